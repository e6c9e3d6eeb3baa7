// Reads directories with ReadDirectory and, in the same run, with a plain
// loop that makes the same system calls (getdents64, the status of every
// object, the DOS attribute word) on 1 to all of the machine's threads;
// prints ReadDirectory's time against the loop's at the best thread count
// of the run (goal: at most 1.25), and against the one-thread loop in runs
// of those two alone (goal for a small directory: at most 1.1, so that it
// pays no thread start-up).
// Without arguments it runs the standard cases; "bench_read_directory
// subdirectories files" runs one directory of that make-up.
#include "bench/bench_common.h"
#include "bench/same_calls_listing.h"
#include "model/listing.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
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
    char pattern[] = "/tmp/orvanto-bench-XXXXXX";
    std::string root = std::string(mkdtemp(pattern)) + "/";
    int named = c.casePair ? c.dirs - 2 : c.dirs;
    for (int i = 0; i < named; ++i)
        mkdir((root + "dir" + std::to_string((i * 7919) % named)).c_str(), 0755);
    if (c.casePair) {
        mkdir((root + "Aa").c_str(), 0755);
        mkdir((root + "aA").c_str(), 0755);
    }
    for (int i = 0; i < c.files; ++i)
        close(open((root + "file" + std::to_string((i * 7919) % c.files) + ".txt").c_str(), O_CREAT | O_WRONLY, 0644));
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

}  // namespace

int main(int argc, char **argv)
{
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
    return 0;
}
