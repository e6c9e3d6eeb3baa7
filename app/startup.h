#pragma once

#include "model/navigator.h"

#include <memory>
#include <string>

class KeyboardHandover;
class TFmAttr;
class TFmDialog;
class TFmManazer;
class TForma;
class TfmVyber;

// The program's windows, created in their fixed order (main window, file
// panel, the dialogs), the file panel followed by its creation handler and
// the main window's (its rendering context) run once all are made; the main
// window is handed the others and shown, with startDirectory (absolute,
// ending in "/") open in the first view unless it is empty, with the
// object named startObject current when it is not empty. They are
// destroyed in the reverse order, the main window releasing its rendering
// context first. The drives come from driveSource.
class ProgramWindows {
public:
    explicit ProgramWindows(const std::string &startDirectory = std::string(),
                            const std::string &startObject = std::string(),
                            DriveSource driveSource = platform::FindDrivesWithNetworkMounts);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    TForma &Main() { return *main_; }
    TFmManazer &FilePanel() { return *filePanel_; }
    TfmVyber &Selection() { return *selection_; }
    TFmAttr &Attributes() { return *attributes_; }
    TFmDialog &Input() { return *input_; }

private:
    std::unique_ptr<TForma> main_;
    std::unique_ptr<TFmManazer> filePanel_;
    std::unique_ptr<TfmVyber> selection_;
    std::unique_ptr<TFmAttr> attributes_;
    std::unique_ptr<TFmDialog> input_;
};
