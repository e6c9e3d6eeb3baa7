// Reads directories with ReadDirectory and, in the same run, with a plain
// loop that makes the same system calls (getdents64, the status of every
// object, the DOS attribute word) on 1 to all of the machine's threads;
// prints ReadDirectory's time against the loop's at the best thread count
// of the run (goal: at most 1.25), and against the one-thread loop in runs
// of those two alone (goal for a small directory: at most 1.1, so that it
// pays no thread start-up).
// A directory of 1,000,000 files, listed by name and by size, is set
// against the least a listing of it must do: every name read and the same
// calls for the 9,999 it shows (by size every status too); it prints wall
// and processor time, and the memory the read holds at its peak per entry
// left unshown (in a process of its own).
// Without arguments it runs the standard cases; "bench_read_directory
// subdirectories files" runs one directory of that make-up, and
// "bench_read_directory --far-past-capacity" the 1,000,000 files alone.
#include "bench/bench_common.h"
#include "bench/bench_directory.h"
#include "bench/same_calls_listing.h"
#include "model/listing.h"
#include "model/sorting.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Case {
    const char *what;
    int dirs, files;
    bool casePair;  // two of the subdirectories are "Aa" and "aA"
};

// Names are created in a scrambled order, so the file system's order is not
// the sorted one.
std::string MakeTree(const Case &c)
{
    std::string root = MakeUniqueDirectory();
    int named = c.casePair ? c.dirs - 2 : c.dirs;
    for (int i = 0; i < named; ++i)
        mkdir((root + "dir" + std::to_string((i * 7919) % named)).c_str(), 0755);
    if (c.casePair) {
        mkdir((root + "Aa").c_str(), 0755);
        mkdir((root + "aA").c_str(), 0755);
    }
    for (int i = 0; i < c.files; ++i)
        close(open((root + "file" + std::to_string(int64_t(i) * 7919 % c.files) + ".txt").c_str(),
                   O_CREAT | O_WRONLY, 0644));
    sync();  // the writing-back of the new tree stays out of the timings
    return root;
}

// 1, 2, 3, 4, 6, 8, ... up to the machine's threads.
std::vector<int> ThreadCounts()
{
    const int most = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<int> counts;
    for (int t = 1; t < most; t = t < 4 ? t + 1 : t + t / 2)
        counts.push_back(t);
    counts.push_back(most);
    return counts;
}

void Measure(const Case &c, int runs)
{
    std::string root = MakeTree(c);
    QuietHost host;
    ListingModel listing(host);
    const std::vector<int> threadCounts = ThreadCounts();
    SameCallsReadDirectory(root, 1);  // warm the caches for both
    listing.ReadDirectory(root);
    // All sides take turns, each run starting at the next, so that a change
    // in the machine's load falls on each alike, and so does coming after
    // a read on many threads (which leaves the directory's records in other
    // processors' caches).
    std::vector<std::vector<double>> loopTimes(threadCounts.size());
    std::vector<double> readTimes;
    const size_t sides = threadCounts.size() + 1;
    for (int run = 0; run < runs; ++run) {
        for (size_t turn = 0; turn < sides; ++turn) {
            const size_t side = (size_t(run) + turn) % sides;
            if (side == threadCounts.size())
                readTimes.push_back(Milliseconds([&] { listing.ReadDirectory(root); }));
            else
                loopTimes[side].push_back(Milliseconds([&] { SameCallsReadDirectory(root, threadCounts[side]); }));
        }
    }
    // Against the one-thread loop alone, the two alternating.
    std::vector<double> pairedLoop, pairedRead;
    for (int run = 0; run < runs; ++run) {
        pairedLoop.push_back(Milliseconds([&] { SameCallsReadDirectory(root, 1); }));
        pairedRead.push_back(Milliseconds([&] { listing.ReadDirectory(root); }));
    }
    size_t best = 0;
    for (size_t t = 1; t < threadCounts.size(); ++t)
        if (Median(loopTimes[t]) < Median(loopTimes[best]))
            best = t;
    const double read = Median(readTimes), one = Median(loopTimes[0]), fastest = Median(loopTimes[best]);
    std::printf("%s: %d subdirectories, %d files (%d listed), median of %d runs\n", c.what, c.dirs, c.files,
                listing.count, runs);
    std::printf("  same calls, 1 thread:   %8.2f ms\n", one);
    std::printf("  same calls, %2d threads: %8.2f ms (the best thread count of this run)\n", threadCounts[best],
                fastest);
    std::printf("  ReadDirectory:          %8.2f ms\n", read);
    std::printf("  ratio to the best loop: %.2f (goal <= 1.25)\n", read / fastest);
    std::printf("  alternating with the one-thread loop alone: %.2f ms against %.2f ms, ratio %.2f%s\n",
                Median(pairedRead), Median(pairedLoop), Median(pairedRead) / Median(pairedLoop),
                c.dirs + c.files < 1000 ? " (goal <= 1.1)" : "");
    std::filesystem::remove_all(root);
}

// Processor time of the whole process (every thread), in milliseconds.
double ProcessorMilliseconds()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Cost {
    double wall = 0, processor = 0;
};

// The median wall and processor times of runs of f.
template <class F> Cost MedianCost(int runs, F &&f)
{
    std::vector<double> walls, processors;
    for (int run = 0; run < runs; ++run) {
        const double before = ProcessorMilliseconds();
        walls.push_back(Milliseconds(f));
        processors.push_back(ProcessorMilliseconds() - before);
    }
    return {Median(walls), Median(processors)};
}

class SortedHost : public QuietHost {
public:
    explicit SortedHost(SortKey key) : key_(key) {}
    SortKey CurrentSortKey() const override { return key_; }

private:
    SortKey key_;
};

// The growth of the peak resident memory of a fresh process reading the
// directory, in bytes per entry found and not listed.
double PeakBytesPerUnlisted(const std::string &root, SortKey sortKey, int entries)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return 0;
    pid_t child = fork();
    if (child == 0) {
        struct rusage before {}, after {};
        getrusage(RUSAGE_SELF, &before);
        SortedHost host(sortKey);
        ListingModel listing(host);
        listing.ReadDirectory(root);
        getrusage(RUSAGE_SELF, &after);
        const double perEntry = double(after.ru_maxrss - before.ru_maxrss) * 1024.0 / double(entries - listing.count);
        ssize_t written = write(pipeFds[1], &perEntry, sizeof perEntry);
        _exit(written == sizeof perEntry ? 0 : 1);
    }
    close(pipeFds[1]);
    double perEntry = 0;
    if (read(pipeFds[0], &perEntry, sizeof perEntry) != sizeof perEntry)
        perEntry = 0;
    close(pipeFds[0]);
    waitpid(child, nullptr, 0);
    return perEntry;
}

void MeasureFarPastCapacity(int files, int runs)
{
    std::string root = MakeTree({"", 0, files, false});
    const double bytesByName = PeakBytesPerUnlisted(root, SortKey::Name, files);
    const double bytesBySize = PeakBytesPerUnlisted(root, SortKey::Size, files);
    const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    const size_t shown = size_t(ListingCapacity);
    std::printf("far past the capacity: %d files, median of %d runs (wall ms, processor ms)\n", files, runs);
    for (SortKey key : {SortKey::Name, SortKey::Size}) {
        SortedHost host(key);
        ListingModel listing(host);
        listing.ReadDirectory(root);  // warm the caches
        const Cost read = MedianCost(runs, [&] { listing.ReadDirectory(root); });
        const Cost least = MedianCost(runs, [&] { SameCallsReadDirectory(root, threads, shown); });
        const Cost all = MedianCost(runs, [&] { SameCallsReadDirectory(root, threads); });
        std::printf("  %s: ReadDirectory %.1f / %.1f\n", key == SortKey::Name ? "by name" : "by size", read.wall,
                    read.processor);
        std::printf("    every name, the calls for the %zu shown: %.1f / %.1f, ratio %.2f / %.2f\n", shown,
                    least.wall, least.processor, read.wall / least.wall, read.processor / least.processor);
        std::printf("    the calls for every entry:            %.1f / %.1f, ratio %.2f / %.2f\n", all.wall,
                    all.processor, read.wall / all.wall, read.processor / all.processor);
    }
    std::printf("  peak memory per entry not listed: %.1f bytes by name, %.1f by size (goal <= 110)\n", bytesByName,
                bytesBySize);
    std::printf("  goal by name: at most 400 ms wall and 1000 ms processor\n");
    std::filesystem::remove_all(root);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::string(argv[1]) == "--far-past-capacity") {
        MeasureFarPastCapacity(1000000, 5);
        return 0;
    }
    if (argc > 2) {
        Measure({"directory", std::atoi(argv[1]), std::atoi(argv[2]), false}, 21);
        return 0;
    }
    const Case cases[] = {
        {"small", 10, 89, false},
        {"mixed", 1000, 8999, false},
        {"subdirectories", 9999, 0, false},
        {"case-only pair", 9990, 0, true},
        {"beyond capacity", 0, 20000, false},
        {"far beyond capacity", 0, 100000, false},
    };
    for (const Case &c : cases)
        Measure(c, c.dirs + c.files > 50000 ? 11 : c.dirs + c.files < 1000 ? 401 : 21);
    MeasureFarPastCapacity(1000000, 5);
    return 0;
}
