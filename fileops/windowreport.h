#pragma once

#include "fileops/operationreport.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;
class ProgressWindow;
class TFmDialog;

// The report of a file operation started from the windows: lines to the
// event log, modal message boxes owned by the main window, the input line
// through TFmDialog and the progress window, made on first use.
class WindowReport : public OperationReport, public InputLine {
public:
    WindowReport(QWidget *owner, std::function<void(const QString &)> log, TFmDialog &dialog);
    ~WindowReport() override;

    void Log(const std::string &line) override;
    void Message(const std::string &text, const std::string &caption) override;
    bool Confirm(const std::string &text, const std::string &caption) override;
    void Progress(const ProgressState &state) override;
    bool CancelRequested() override;
    // A box naming the object there, with the buttons "&Preskočiť", "Ponechať
    // &oba", "&Nahradiť", "&Zlúčiť" (directories only) and "Zrušiť", and the
    // check box "Rovnako pre &všetky ďalšie".
    ConflictAnswer AskConflict(const std::string &target, bool directories) override;
    bool Ask(const std::string &label, const std::string &caption, std::string &text) override;

private:
    QWidget *owner_;
    std::function<void(const QString &)> log_;
    TFmDialog &dialog_;
    std::unique_ptr<ProgressWindow> progress_;
};
