// GIO is included before Qt, whose "signals" keyword would clash with it.
#include <gio/gio.h>

#include "platform/bridgedfilecopy.h"

#include "platform/bridgedplace.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

constexpr int Parts = 4;
constexpr size_t PartBufferBytes = 1 << 20;
constexpr auto ProgressInterval = std::chrono::milliseconds(100);

// What the parts share: the bytes written, the first failure, the stop
// that ends them all, and how many still run.
struct PartedCopy {
    std::atomic<int64_t> done = 0;
    std::atomic<int> error = 0;
    GObjectPtr<GCancellable> stop{g_cancellable_new()};
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;

    void Fail(int err)
    {
        int none = 0;
        error.compare_exchange_strong(none, err);
        g_cancellable_cancel(stop.get());
    }
    void PartEnded()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        --running;
        ended.notify_all();
    }
    // Waits until every part has ended or the interval has passed; true
    // when they all have.
    bool WaitForParts(std::chrono::milliseconds interval)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return ended.wait_for(lock, interval, [this] { return running == 0; });
    }
};

int ErrnoOf(GError *error)
{
    int err = ErrnoOfGioError(error->code);
    g_error_free(error);
    return err;
}

// Writes size bytes of data at offset of fd whole, through short writes
// and interruptions. Returns 0 or the errno.
int PutAt(int fd, const char *data, size_t size, off_t offset)
{
    for (size_t written = 0; written < size;) {
        ssize_t put = pwrite(fd, data + written, size - written, offset + off_t(written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        written += size_t(put);
    }
    return 0;
}

// Reads [from, to) of file (to < 0: on to the end) into target at the same
// offsets. Returns 0 or the errno.
int CopyPart(GFile *file, int64_t from, int64_t to, int target, PartedCopy &copy)
{
    GError *error = nullptr;
    GObjectPtr<GFileInputStream> stream(g_file_read(file, copy.stop.get(), &error));
    if (!stream)
        return ErrnoOf(error);
    if (from > 0 && !g_seekable_seek(G_SEEKABLE(stream.get()), from, G_SEEK_SET, copy.stop.get(), &error))
        return ErrnoOf(error);
    std::unique_ptr<char[]> buffer(new char[PartBufferBytes]);
    for (int64_t at = from; to < 0 || at < to;) {
        const size_t wanted = to < 0 ? PartBufferBytes : size_t(std::min<int64_t>(PartBufferBytes, to - at));
        gssize got = g_input_stream_read(G_INPUT_STREAM(stream.get()), buffer.get(), wanted, copy.stop.get(), &error);
        if (got < 0)
            return ErrnoOf(error);
        if (got == 0)
            break;
        if (int err = PutAt(target, buffer.get(), size_t(got), off_t(at)))
            return err;
        at += got;
        copy.done += got;
    }
    return 0;
}

std::string PathOfDescriptor(int fd)
{
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::string path(4096, '\0');
    ssize_t length = readlink(link.c_str(), path.data(), path.size());
    if (length <= 0 || size_t(length) >= path.size())
        return "";
    path.resize(size_t(length));
    return path;
}

}  // namespace

std::optional<int> CopyFromPlace(int source, int64_t size, int target, const CopyProgress &progress)
{
    if (size < PartedCopyBytes)
        return std::nullopt;
    const std::string path = PathOfDescriptor(source);
    GObjectPtr<GFile> file = path.empty() ? nullptr : PlaceFileOf(source, path);
    if (!file)
        return std::nullopt;
    PartedCopy copy;
    copy.running = Parts;
    std::vector<std::thread> parts;
    for (int part = 0; part < Parts; ++part) {
        const int64_t from = size * part / Parts;
        const int64_t to = part + 1 == Parts ? -1 : size * (part + 1) / Parts;
        parts.emplace_back([&, from, to] {
            if (int err = CopyPart(file.get(), from, to, target, copy))
                copy.Fail(err);
            copy.PartEnded();
        });
    }
    int64_t told = 0;
    while (!copy.WaitForParts(ProgressInterval)) {
        const int64_t done = copy.done;
        if (progress && done != told) {
            told = done;
            if (!progress(done))
                copy.Fail(ECANCELED);
        }
    }
    for (std::thread &part : parts)
        part.join();
    if (copy.error == 0 && progress && copy.done != told)
        progress(copy.done);
    return copy.error.load();
}

}  // namespace platform
