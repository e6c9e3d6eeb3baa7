#include "platform/clipboardhandover.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>

namespace platform {

namespace {

void TakeIntoApplicationClipboard(QMimeData *data) { QGuiApplication::clipboard()->setMimeData(data); }

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

ClipboardHandover::ClipboardHandover() : ClipboardHandover(TakeIntoApplicationClipboard, OnWayland()) {}

ClipboardHandover::ClipboardHandover(Take take, bool selectionEndsWithProgram)
    : take_(std::move(take)), selectionEndsWithProgram_(selectionEndsWithProgram)
{
}

ClipboardHandover::~ClipboardHandover()
{
    if (selectionEndsWithProgram_ && handed_)
        Clear();
}

void ClipboardHandover::Hand(std::unique_ptr<QMimeData> data) { Replace(data.release()); }

void ClipboardHandover::Clear() { Replace(nullptr); }

// The clipboard frees the data it replaces, or it lives on with no owner:
// the clipboard no longer offers it, so nothing reads it any more.
void ClipboardHandover::Replace(QMimeData *data)
{
    const QPointer<QMimeData> replaced = handed_;
    handed_ = data;
    take_(data);
    if (replaced && replaced != data)
        delete replaced.data();
}

}  // namespace platform
