// The commands that move through the scene and the views: the arrow and
// act buttons press the scene's keys, the rest are the navigator's.
#include "app/maincommands.h"

#include "app/forma.h"
#include "view3d/keymap.h"
#include "view3d/sceneview.h"

namespace {

void PressKey(SceneView &view, uint16_t key) { view.Input().KeyDown(key, ShiftNone); }

}  // namespace

void MainCommands::ActOnCurrentObject() { form_.View().Input().ActOnCurrentObject(); }
void MainCommands::MoveLeft() { PressKey(form_.View(), VK_LEFT); }
void MainCommands::MoveDown() { PressKey(form_.View(), VK_DOWN); }
void MainCommands::MoveUp() { PressKey(form_.View(), VK_UP); }
void MainCommands::MoveRight() { PressKey(form_.View(), VK_RIGHT); }
void MainCommands::GoBack() { form_.Nav().GoBack(); }
void MainCommands::ShowDriveLevel() { form_.Nav().ShowDriveLevel(); }
void MainCommands::SwitchToFirstView() { form_.Nav().SwitchToFirstView(); }
void MainCommands::SwitchToSecondView() { form_.Nav().SwitchToSecondView(); }
void MainCommands::ReReadView() { form_.Nav().ReReadView(); }
void MainCommands::SortFilesByName() { form_.Nav().SortListing(SortKey::Name); }
void MainCommands::SortFilesByExtension() { form_.Nav().SortListing(SortKey::Extension); }
void MainCommands::SortFilesBySize() { form_.Nav().SortListing(SortKey::Size); }
void MainCommands::SortFilesByTime() { form_.Nav().SortListing(SortKey::Time); }
