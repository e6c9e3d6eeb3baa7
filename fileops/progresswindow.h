#pragma once

#include "fileops/operationreport.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a long file operation. Told the state at every object,
// it keeps the program painting (the event loop runs now and then, input
// held back while no window of its own is up) and, once the operation has
// run for half a second, shows itself with the current path, the files (or
// a move's objects) and bytes done of the total, and a button that stops
// after the current file.
class ProgressWindow : public QDialog {
public:
    explicit ProgressWindow(QWidget *owner);

    void Update(const ProgressState &state);
    bool CancelRequested() const { return cancelRequested_; }

    QLabel *pathLabel = nullptr;
    QLabel *filesLabel = nullptr;
    QLabel *bytesLabel = nullptr;
    QProgressBar *bar = nullptr;
    QPushButton *cancelButton = nullptr;

protected:
    void reject() override;  // Esc and the close button stop the operation too

private:
    void Show(const ProgressState &state);
    QElapsedTimer running_;
    QElapsedTimer sinceEvents_;
    bool cancelRequested_ = false;
};

// Shown before this much of an operation has passed: nothing.
inline constexpr int ProgressDelayMs = 500;
