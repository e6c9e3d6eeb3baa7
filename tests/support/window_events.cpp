#include "tests/support/window_events.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

namespace {

class ShowSpy : public QObject {
public:
    explicit ShowSpy(std::function<void(QWidget &)> then) : then_(std::move(then)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && !qobject_cast<QMainWindow *>(window) && window->windowType() != Qt::Popup
                && window->windowType() != Qt::ToolTip) {
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, window, [window, then = std::move(then_)] { then(*window); });
                deleteLater();
            }
        }
        return false;
    }

private:
    std::function<void(QWidget &)> then_;
};

}  // namespace

void WhenAWindowShows(std::function<void(QWidget &window)> then) { new ShowSpy(std::move(then)); }

void WhenModalShown(std::function<void(QWidget *modal)> then)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, then = std::move(then)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        then(modal);
    });
    timer->start(10);
}
