// The clipboard shared with the desktop's other programs (Ctrl+C, Ctrl+X,
// Ctrl+V) and objects dropped on the windows: pastes and drops go through
// the copy and move walks of F5 and F6.
#include "app/maincommands.h"

#include "app/forma.h"
#include "app/operation.h"
#include "app/texts.h"

#include "fileops/transferinto.h"
#include "fileops/trashcommand.h"
#include "platform/clipboardhandover.h"
#include "platform/filelist.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

namespace {

IncomingObjects Incoming(const QMimeData &mime)
{
    platform::FileList list = platform::DecodeFileList(mime, platform::LocalHostName());
    return {list.paths, list.refused, list.cut};
}

}  // namespace

void MainCommands::PlaceOnClipboard(bool cut)
{
    ViewTargets view = FileTargets();
    std::vector<std::string> paths;
    for (int index : view.Targets())
        if (MayActOn(view.directory, view.entries[size_t(index)].name))
            paths.push_back(view.directory + view.entries[size_t(index)].name);
    if (paths.empty())
        return;
    auto mime = std::make_unique<QMimeData>();
    platform::EncodeFileList(paths, cut, *mime);
    clipboard_->Hand(std::move(mime));
    form_.Log((cut ? AppText::tr("Do schránky na presun: ") : AppText::tr("Do schránky na kopírovanie: ")) +
          QString::number(paths.size()) + QStringLiteral(" obj."));
}

void MainCommands::CopyToClipboard() { PlaceOnClipboard(false); }

void MainCommands::CutToClipboard() { PlaceOnClipboard(true); }

void MainCommands::PasteFromClipboard()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    IncomingObjects objects = mime ? Incoming(*mime) : IncomingObjects();
    PasteOutcome outcome;
    {
        Operation operation(form_, *form_.input_);
        outcome = PasteInto(FileTargets().directory, objects, operation, trash_->Places());
    }
    // What was cut has moved: it is on the clipboard no more. A cut that
    // moved nothing stays there, to be pasted again.
    if (objects.move && outcome.transferred)
        clipboard_->Clear();
    form_.Nav().ReReadView();
}

void MainCommands::DropObjects(const QMimeData &mime, bool move)
{
    IncomingObjects objects = Incoming(mime);
    objects.move = move;
    PasteOutcome outcome;
    {
        Operation operation(form_, *form_.input_);
        outcome = DropInto(FileTargets().directory, objects, operation, trash_->Places());
    }
    if (outcome.tried)
        form_.Nav().ReReadView();
}
