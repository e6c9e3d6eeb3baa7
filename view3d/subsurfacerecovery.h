#pragma once

#include <QObject>
#include <QPointer>

class QWindow;

// Shows an embedded window again where Qt's Wayland plugin left it
// unexposed. A widget window shows its child windows before itself, and
// the plugin (Qt 6.4) does not expose a child that was shown before its
// parent when the parent comes on screen: a GL window inside a main window
// would never draw. Once the parent is exposed, such a child is shown once
// more, which exposes it. On every other platform it does nothing.
class SubsurfaceRecovery : public QObject {
public:
    explicit SubsurfaceRecovery(QWindow &child);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ChildShown();
    void ParentExposed();

    QWindow &child_;
    QPointer<QWindow> parent_;  // the window watched for its exposure
    bool shownBeforeParent_ = false;
};
