// Entering a directory of 9,999 entries with the file panel's table
// following the listing, against the same reading without a table, in one
// run; prints both times and their ratio. The table is a view over the
// listing, so filling it should cost nothing measurable beside the reading.
#include "bench/bench_common.h"
#include "bench/bench_directory.h"
#include "model/listing.h"
#include "panel/filegrid.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The table follows the listing as the file panel's does.
class TableHost : public QuietHost {
public:
    void EntriesReset(int count) override { grid->SetRowCount(count); }
    void CurrentSelected(int index) override { grid->SetRow(index); }
    FileGrid *grid = nullptr;
};

std::string MakeTree(int files)
{
    std::string root = MakeUniqueDirectory();
    for (int i = 0; i < files; ++i)
        close(open((root + "file" + std::to_string((i * 7919) % files) + ".txt").c_str(), O_CREAT | O_WRONLY, 0644));
    sync();
    return root;
}

}  // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string root = MakeTree(9998);  // and ".." makes 9,999 entries

    QuietHost bareHost;
    ListingModel bare(bareHost);
    TableHost tableHost;
    ListingModel shown(tableHost);
    FileGrid grid(shown, nullptr);
    grid.resize(471, 172);
    grid.show();
    tableHost.grid = &grid;
    bare.ReadDirectory(root);
    shown.ReadDirectory(root);

    // The two take turns, so that a change in the machine's load falls on
    // both alike; the table's time includes drawing its visible rows.
    std::vector<double> bareTimes, tableTimes;
    for (int run = 0; run < 21; ++run) {
        bareTimes.push_back(Milliseconds([&] { bare.ReadDirectory(root); }));
        tableTimes.push_back(Milliseconds([&] {
            shown.ReadDirectory(root);
            grid.viewport()->repaint();
        }));
    }
    double without = Median(bareTimes), with = Median(tableTimes);
    std::printf("entering %d entries\n  listing alone:        %.2f ms\n  listing and table:    %.2f ms\n"
                "  ratio: %.2f (table rows %d)\n",
                shown.count, without, with, with / without, grid.model()->rowCount());
    std::filesystem::remove_all(root);
    return 0;
}
