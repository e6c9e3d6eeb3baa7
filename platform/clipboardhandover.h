#pragma once

#include <QPointer>
#include <functional>
#include <memory>

class QMimeData;

namespace platform {

// Hands data to the desktop's clipboard, which takes it over, and frees
// what the clipboard lets go of without freeing. Qt's X plugin frees the
// data that other data replaces; Qt 6.4's Wayland plugin frees none of
// what it was handed, so every copy would keep its whole file list for the
// rest of the run. Data that still lives once the clipboard no longer
// offers it (replaced, cleared) is freed here; data the clipboard freed
// itself is left alone.
class ClipboardHandover {
public:
    // How the clipboard takes data, or nothing to clear it.
    using Take = std::function<void(QMimeData *)>;

    // The application's clipboard; its selection ends with the program
    // under Wayland, where no clipboard manager takes it over.
    ClipboardHandover();
    // selectionEndsWithProgram: the clipboard is cleared at the end, as it
    // loses nothing then. Otherwise the clipboard keeps what it holds (Qt's
    // X plugin hands it to the desktop's clipboard manager at the end).
    ClipboardHandover(Take take, bool selectionEndsWithProgram);
    ~ClipboardHandover();
    ClipboardHandover(const ClipboardHandover &) = delete;
    ClipboardHandover &operator=(const ClipboardHandover &) = delete;

    void Hand(std::unique_ptr<QMimeData> data);
    void Clear();

private:
    void Replace(QMimeData *data);

    Take take_;
    bool selectionEndsWithProgram_;
    QPointer<QMimeData> handed_;  // the data offered last, while it lives
};

}  // namespace platform
