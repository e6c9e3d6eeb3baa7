#include "app/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class Throwing : public QObject {
public:
    bool event(QEvent *) override { throw std::runtime_error("disk on fire"); }
};

TEST(EscapedError, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn)
{
    Throwing object;
    QString shown;
    QTimer::singleShot(100, [&shown] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                shown = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    EXPECT_EQ(shown, QStringLiteral("disk on fire"));
}

}  // namespace
