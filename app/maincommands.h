#pragma once

#include "fileops/attributechange.h"
#include "fileops/viewtargets.h"
#include "view3d/renderswitches.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QMimeData;
class TForma;
class TrashCommand;
class FileOpening;
class PropertiesWindow;
namespace platform {
class ClipboardHandover;
}

// The commands of the main window's menus, toolbars and keys: the tables
// that build them (app/menus.cpp, app/toolbars.cpp) bind each item to one
// of these. They stand beside the main window and act on its navigator,
// scene view, file commands and the windows it was handed; the main window
// keeps its construction and wiring.
class MainCommands {
public:
    explicit MainCommands(TForma &form);
    ~MainCommands();
    MainCommands(const MainCommands &) = delete;
    MainCommands &operator=(const MainCommands &) = delete;

    // --- file operations (app/fileoperations.cpp)
    void CopyObjects();
    void MoveObjects();
    void MakeDirectory();
    void DeleteObjects();
    void OpenAttributeDialog();
    // --- opening files (app/openingcommands.cpp)
    // A file acted on (Enter, the act button, a double click): path in directory.
    void OpenFile(const std::string &path, const std::string &directory);
    // "Otvoriť pomocou…": the marked files, else the current one.
    void OpenWithChosenProgram();
    // "Vlastnosti": the properties window of the marked objects, else the current one.
    void ShowProperties();
    // --- the trash (app/trashcommands.cpp)
    void MoveToTrash();
    void UndoTrashMove();
    // --- the clipboard and drops (app/clipboardcommands.cpp)
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    // Objects another program or window dropped: copied into the current
    // view's directory, moved with move; nothing for what lies there already.
    void DropObjects(const QMimeData &mime, bool move);

    // --- network places and drives (app/networkplacecommands.cpp)
    void ConnectToServer();
    void UnmountDrive();

    // --- marking by group (app/markingcommands.cpp)
    void MarkGroupByMask();
    void UnmarkGroupByMask();
    void InvertAllMarks();

    // --- layouts, windows and which command is available (app/commands.cpp)
    void UpdateCommandAvailability();
    void ShowMatrixLayout();
    void ShowPlanetaryLayout();
    void ToggleLogWindow();
    void ToggleFilePanel();
    void ResizeTo640x480();
    void ResizeTo1024x768();
    void ResizeTo1600x1200();
    void ResizeTo1920x1050();
    void AskToExit();
    void ShowHelp();  // app/helpwindows.cpp
    void ShowAbout();

    // --- the render and label switches (app/switchcommands.cpp)
    void ToggleSky();
    void ToggleTexturing();
    void UseNearestFilter();
    void UseLinearFilter();
    void ToggleLighting();
    void ToggleBlending();
    void UseFlatShading();
    void UseSmoothShading();
    void ShowEdges();
    void ShowFaces();
    void ToggleBackFaces();
    void ToggleNames();
    void ToggleSizes();
    void ToggleDates();
    void ToggleAttributeLabels();
    void TogglePreviews();
    void ToggleAutoMove();
    void ToggleAutoLook();

    // --- navigation, views and sorting (app/navigationcommands.cpp)
    void ActOnCurrentObject();
    void MoveLeft();
    void MoveDown();
    void MoveUp();
    void MoveRight();
    void GoBack();
    void ShowDriveLevel();
    void SwitchToFirstView();
    void SwitchToSecondView();
    void ReReadView();
    void SortFilesByName();
    void SortFilesByExtension();
    void SortFilesBySize();
    void SortFilesByTime();

private:
    ViewTargets FileTargets() const;  // the current view as the file operations read it
    void ApplyAttributes(const std::array<BoxState, 4> &states);
    void PlaceOnClipboard(bool cut);
    void Toggle(RenderSwitch which);

    TForma &form_;
    std::unique_ptr<TrashCommand> trash_;
    std::unique_ptr<FileOpening> opening_;
    std::unique_ptr<PropertiesWindow> properties_;
    std::unique_ptr<platform::ClipboardHandover> clipboard_;  // what Ctrl+C and Ctrl+X offer
    std::vector<std::string> ActedOnPaths() const;  // the marked objects or the current one, never ".."
};
