// Reads large directories with ReadDirectory and, in the same run, with a
// bare readdir-and-stat loop over the same directory; prints both times and
// their ratio for each. Without arguments it runs the standard cases;
// "bench_read_directory subdirectories files" runs one directory of that
// make-up.
#include "bench/bare_listing.h"
#include "bench/bench_common.h"
#include "model/listing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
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

void Measure(const Case &c)
{
    std::string root = MakeTree(c);
    QuietHost host;
    ListingModel listing(host);
    BareReadDirectory(root);  // warm the caches for both
    listing.ReadDirectory(root);
    // The two sides take turns, so that a change in the machine's load
    // falls on both alike.
    std::vector<double> bareTimes, readTimes;
    for (int run = 0; run < 21; ++run) {
        bareTimes.push_back(Milliseconds([&] { BareReadDirectory(root); }));
        readTimes.push_back(Milliseconds([&] { listing.ReadDirectory(root); }));
    }
    double bare = Median(bareTimes), read = Median(readTimes);
    std::printf("%s: %d subdirectories, %d files (%d listed)\n", c.what, c.dirs, c.files, listing.count);
    std::printf("  bare readdir+stat: %.2f ms\n  ReadDirectory:     %.2f ms\n  ratio: %.2f\n", bare, read,
                read / bare);
    std::filesystem::remove_all(root);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 2) {
        Measure({"directory", std::atoi(argv[1]), std::atoi(argv[2]), false});
        return 0;
    }
    const Case cases[] = {
        {"mixed", 1000, 8999, false},
        {"subdirectories", 9999, 0, false},
        {"beyond capacity", 0, 20000, false},
        {"case-only pair", 9990, 0, true},
    };
    for (const Case &c : cases)
        Measure(c);
    return 0;
}
