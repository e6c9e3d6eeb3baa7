// GIO is included before Qt, whose "signals" keyword would clash with it.
#include <gio/gio.h>

#include "platform/placewatch.h"

#include "platform/bridgedplace.h"
#include "platform/fstree.h"

#include <sys/stat.h>

namespace platform {
namespace {

constexpr const char *WatchKey = "orvanto-watch";

// The answer to a question of a watch, which learns of it only while the
// question was not cancelled (a new one, or the watch ended).
void Answered(GObject *file, GAsyncResult *result, gpointer data)
{
    GObjectPtr<GCancellable> cancellable(G_CANCELLABLE(data));
    GError *error = nullptr;
    GObjectPtr<GFileInfo> info(g_file_query_info_finish(G_FILE(file), result, &error));
    const bool gone = error && error->code == G_IO_ERROR_NOT_FOUND;
    if (error)
        g_error_free(error);
    if (g_cancellable_is_cancelled(cancellable.get()))
        return;
    auto *watch = static_cast<PlaceWatch *>(g_object_get_data(G_OBJECT(cancellable.get()), WatchKey));
    if (!info) {
        watch->Answer(std::nullopt, gone);
        return;
    }
    watch->Answer(g_file_info_get_attribute_uint64(info.get(), G_FILE_ATTRIBUTE_TIME_MODIFIED) * 1000000 +
                      g_file_info_get_attribute_uint32(info.get(), G_FILE_ATTRIBUTE_TIME_MODIFIED_USEC),
                  false);
}

}  // namespace

PlaceWatch::PlaceWatch()
{
    timer_.setInterval(PollMs);
    connect(&timer_, &QTimer::timeout, this, &PlaceWatch::Poll);
}

PlaceWatch::~PlaceWatch() { Stop(); }

bool PlaceWatch::Watch(const std::string &path)
{
    Stop();
    UniqueFd dir = OpenDirectoryPath(path.ends_with('/') ? path : path + "/");
    GObjectPtr<GFile> file = dir.Valid() ? PlaceFileOf(dir.Get(), path) : nullptr;
    if (!file)
        return false;
    file_ = file.release();
    // The time the bridge tells now is what the first answer is set
    // against: a change made before that answer comes is a change too.
    struct stat status {};
    if (fstat(dir.Get(), &status) == 0)
        stamp_ = uint64_t(status.st_mtim.tv_sec) * 1000000 + uint64_t(status.st_mtim.tv_nsec) / 1000;
    timer_.start();
    Poll();
    return true;
}

void PlaceWatch::Stop()
{
    timer_.stop();
    if (cancellable_) {
        // The answer still comes, cancelled, and finds the watch gone.
        g_cancellable_cancel(G_CANCELLABLE(cancellable_));
        cancellable_ = nullptr;
    }
    if (file_)
        g_object_unref(file_);
    file_ = nullptr;
    stamp_.reset();
}

void PlaceWatch::Poll()
{
    if (cancellable_ || !file_)
        return;  // the last question is still out
    GCancellable *cancellable = g_cancellable_new();
    cancellable_ = cancellable;
    g_object_set_data(G_OBJECT(cancellable), WatchKey, this);
    g_file_query_info_async(G_FILE(file_), G_FILE_ATTRIBUTE_TIME_MODIFIED "," G_FILE_ATTRIBUTE_TIME_MODIFIED_USEC,
                            G_FILE_QUERY_INFO_NONE, G_PRIORITY_LOW, cancellable, Answered, cancellable);
}

// A server that does not answer changes nothing: the mount's end, if it
// comes, is told by GIO's volume monitor.
void PlaceWatch::Answer(std::optional<uint64_t> stamp, bool gone)
{
    cancellable_ = nullptr;  // given back by the answer
    if (gone) {
        timer_.stop();
        emit changed();
        return;
    }
    if (!stamp)
        return;
    const bool known = stamp_.has_value();
    const bool differs = known && *stamp_ != *stamp;
    stamp_ = stamp;
    if (differs)
        emit changed();
}

}  // namespace platform
