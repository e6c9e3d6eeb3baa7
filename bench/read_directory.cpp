// Reads a large directory with ReadDirectory and, in the same run, with a
// bare readdir-and-stat loop over the same directory; prints both times and
// their ratio. Usage: bench_read_directory [subdirectories files]
#include "model/listing.h"

#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <algorithm>

namespace {

class QuietHost : public ListingHost {
public:
    void Log(const QString &) override {}
    int SortKey() const override { return 0; }
    int DirTexture() const override { return 0; }
    int FileTexture() const override { return 1; }
    std::string WalkedDriveRoot() const override { return "/"; }
    void EntriesReset(int) override {}
    void CurrentSelected(int) override {}
    void PathWalked(const std::string &) override {}
    void DirectoryRead(const std::string &) override {}
};

std::string MakeTree(int dirs, int files)
{
    char pattern[] = "/tmp/orvanto-bench-XXXXXX";
    std::string root = std::string(mkdtemp(pattern)) + "/";
    for (int i = 0; i < dirs; ++i)
        mkdir((root + "dir" + std::to_string((i * 7919) % dirs)).c_str(), 0755);
    for (int i = 0; i < files; ++i)
        close(open((root + "file" + std::to_string((i * 7919) % files) + ".txt").c_str(), O_CREAT | O_WRONLY, 0644));
    return root;
}

long BareLoop(const std::string &path)
{
    long seen = 0;
    DIR *dir = opendir(path.c_str());
    while (dirent *entry = readdir(dir)) {
        struct stat st {};
        if (fstatat(dirfd(dir), entry->d_name, &st, 0) == 0)
            seen += st.st_size >= 0;
    }
    closedir(dir);
    return seen;
}

template <class F> double MedianMs(int runs, F &&f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        f();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    int dirs = argc > 2 ? std::atoi(argv[1]) : 1000;
    int files = argc > 2 ? std::atoi(argv[2]) : 8999;
    std::string root = MakeTree(dirs, files);
    QuietHost host;
    ListingModel listing(host);
    int runs = dirs > 5000 ? 3 : 15;
    BareLoop(root);  // warm the caches for both
    double bare = MedianMs(runs, [&] { BareLoop(root); });
    double read = MedianMs(runs, [&] { listing.ReadDirectory(root); });
    std::printf("directory: %d subdirectories, %d files (%d listed)\n", dirs, files, listing.count);
    std::printf("bare readdir+stat: %.2f ms\nReadDirectory:     %.2f ms\nratio: %.2f\n", bare, read, read / bare);
    std::filesystem::remove_all(root);
    return 0;
}
