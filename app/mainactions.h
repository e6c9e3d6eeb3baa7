#pragma once

class QAction;

// The main window's commands, held by what they do. A menu item and its
// toolbar twin are two actions that their handler keeps in step. The menu
// and toolbar tables (app/menus.cpp, app/toolbars.cpp) create and wire them.
struct MainActions {
    // files
    QAction *copyAction = nullptr, *moveAction = nullptr, *makeDirectoryAction = nullptr, *deleteAction = nullptr,
            *attributesAction = nullptr, *exitAction = nullptr;
    // opening
    QAction *openWithAction = nullptr, *propertiesAction = nullptr;
    // the trash and the clipboard
    QAction *trashAction = nullptr, *undoTrashAction = nullptr, *clipboardCopyAction = nullptr,
            *clipboardCutAction = nullptr, *pasteAction = nullptr;
    // network places and drives
    QAction *connectServerAction = nullptr, *unmountAction = nullptr;
    // marking
    QAction *markGroupAction = nullptr, *unmarkGroupAction = nullptr, *invertGroupAction = nullptr;
    // views, layouts, sorting, labels, windows
    QAction *firstViewAction = nullptr, *secondViewAction = nullptr;
    QAction *matrixLayoutAction = nullptr, *planetaryLayoutAction = nullptr;
    QAction *sortByNameAction = nullptr, *sortByExtensionAction = nullptr, *sortByTimeAction = nullptr,
            *sortBySizeAction = nullptr;
    QAction *namesAction = nullptr, *sizesAction = nullptr, *datesAction = nullptr, *attributeLabelsAction = nullptr,
            *previewsAction = nullptr, *skyAction = nullptr;
    QAction *logWindowAction = nullptr, *filePanelAction = nullptr, *reReadAction = nullptr;
    // settings: camera, window size, OpenGL
    QAction *autoMoveAction = nullptr, *autoLookAction = nullptr;
    QAction *size640x480Action = nullptr, *size1024x768Action = nullptr, *size1600x1200Action = nullptr,
            *size1920x1050Action = nullptr;
    QAction *backFacesAction = nullptr, *edgesAction = nullptr, *facesAction = nullptr;
    QAction *texturingAction = nullptr, *nearestFilterAction = nullptr, *linearFilterAction = nullptr;
    QAction *lightingAction = nullptr, *blendingAction = nullptr, *flatShadingAction = nullptr,
            *smoothShadingAction = nullptr;
    QAction *helpAction = nullptr, *aboutAction = nullptr;

    // top toolbar
    QAction *matrixLayoutButton = nullptr, *planetaryLayoutButton = nullptr, *autoMoveButton = nullptr,
            *autoLookButton = nullptr, *edgesButton = nullptr, *facesButton = nullptr, *backFacesButton = nullptr,
            *texturingButton = nullptr, *lightingButton = nullptr, *namesButton = nullptr, *sizesButton = nullptr,
            *datesButton = nullptr, *attributeLabelsButton = nullptr, *previewsButton = nullptr,
            *firstViewButton = nullptr,
            *secondViewButton = nullptr;
    // bottom toolbar
    QAction *attributesButton = nullptr, *markGroupButton = nullptr, *unmarkGroupButton = nullptr,
            *invertGroupButton = nullptr, *copyButton = nullptr, *moveButton = nullptr, *makeDirectoryButton = nullptr,
            *deleteButton = nullptr, *sortByNameButton = nullptr, *sortByExtensionButton = nullptr,
            *sortByTimeButton = nullptr, *sortBySizeButton = nullptr, *backButton = nullptr,
            *driveLevelButton = nullptr, *leftButton = nullptr, *downButton = nullptr, *upButton = nullptr,
            *rightButton = nullptr, *actButton = nullptr;
};
