#include "fileops/copyormove.h"
#include "fileops/treetransfer.h"
#include "platform/fileattributes.h"
#include "platform/fstree.h"
#include "tests/fileops/case_text.h"
#include "tests/fileops/recording_report.h"
#include "tests/platform/object_look.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <fcntl.h>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A scratch directory with the two views' directories src/ and dst/.
struct Views {
    ScratchDir dir;
    std::string src = dir.AddDir("src");
    std::string dst = dir.AddDir("dst");

    ViewTargets View(const std::vector<std::string> &names, int current, const std::vector<std::string> &marked = {})
    {
        ViewTargets view;
        view.directory = src;
        view.otherDirectory = dst;
        view.current = current;
        for (const std::string &name : names) {
            TargetEntry entry;
            entry.name = name;
            struct stat st {};
            if (name != ".." && lstat((src + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                entry.attr = AttrDirectory;
            if (name == "..")
                entry.attr = AttrDirectory;
            entry.marked = std::find(marked.begin(), marked.end(), name) != marked.end();
            view.markedCount += entry.marked;
            view.entries.push_back(entry);
        }
        return view;
    }
};

struct TransferCase {
    const char *what;
    bool copy;
    std::vector<std::string> dirs, files, readOnly;  // below the scratch directory
    std::vector<std::string> names;                  // the listing of src/
    int current;
    std::vector<std::string> marked;
    const char *typed;     // nullptr: the offered text is confirmed
    std::string offered;   // with @ for the scratch directory
    std::string events;    // after the input line, without the start and end lines
    std::string left;      // the shape of the scratch directory afterwards
};

void PrintTo(const TransferCase &c, std::ostream *os)
{
    *os << c.what;
}

std::string Framed(bool copy, const std::string &events)
{
    std::string start = copy ? "log: Zaciatok kopirovania.\n" : "log: Zaciatok premenovania/presuvania.\n";
    std::string input = copy ? "input Kopírovanie objektov: Vyberte cieľ pre kopírovanie objektov \n"
                             : "input Presuvanie/premenovanie objektov: Vyberte cieľ pre presuvanie/premenovanie objektov \n";
    std::string end = copy ? "log: Koniec kopirovania.\n" : "log: Koniec presuvania/premenovania.\n";
    return start + input + events + end;
}

class TransferCases : public ::testing::TestWithParam<TransferCase> {};

TEST_P(TransferCases, LogsAndLeaves)
{
    const TransferCase &c = GetParam();
    Views views;
    for (const std::string &d : c.dirs)
        views.dir.AddDir(d);
    for (const std::string &f : c.files)
        WriteFile(views.dir.Path() + f, "data of " + f);
    for (const std::string &r : c.readOnly)
        chmod((views.dir.Path() + r).c_str(), 0444);
    HandOverToUnprivileged(views.dir.Path());
    ViewTargets view = views.View(c.names, c.current, c.marked);
    std::string result = RunUnprivileged([&] {
        RecordingReport report;
        if (c.typed) {
            report.typeOver = true;
            report.typed = Expand(c.typed, views.dir.Path());
        }
        CopyOrMove(c.copy, view, report, report);
        return report.offered + "\n" + report.Text();
    });
    EXPECT_EQ(result, Expand(c.offered + "\n" + Framed(c.copy, c.events), views.dir.Path()));
    EXPECT_EQ(Shape(views.dir.Path()), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    CopyAndMove, TransferCases,
    ::testing::Values(
        TransferCase{"copy of a file with the offered text", true, {}, {"src/a"}, {}, {"..", "a"}, 1, {},
                     nullptr, "@dst/a", "log: Kopírovanie z @src/a do @dst/a\n",
                     "dst d\ndst/a f\nsrc d\nsrc/a f\n"},
        TransferCase{"a second copy fails and leaves the existing file", true, {}, {"src/a", "dst/a"}, {},
                     {"..", "a"}, 1, {}, nullptr, "@dst/a",
                     "log: Kopírovanie z @src/a do @dst/a\nlog: Nepodarilo sa kopírovať @src/a do @dst/a: {EEXIST}\n",
                     "dst d\ndst/a f\nsrc d\nsrc/a f\n"},
        TransferCase{"copy of a directory into the offered directory", true, {"src/t", "src/t/u"},
                     {"src/t/u/.hidden"}, {}, {"..", "t"}, 1, {}, nullptr, "@dst/",
                     "log: Bude vytvorený adresár - @dst/t\nlog: Bude vytvorený adresár - @dst/t/u\n"
                     "log: Kopírovanie z @src/t/u/.hidden do @dst/t/u/.hidden\n",
                     "dst d\ndst/t d\ndst/t/u d\ndst/t/u/.hidden f\nsrc d\nsrc/t d\nsrc/t/u d\nsrc/t/u/.hidden f\n"},
        TransferCase{"an existing target directory skips the whole directory", false, {"src/t", "dst/t"},
                     {"src/t/x"}, {}, {"..", "t"}, 1, {}, nullptr, "@dst/",
                     "log: Koncový adresár existuje - nie je možné vytvoriť\n",
                     "dst d\ndst/t d\nsrc d\nsrc/t d\nsrc/t/x f\n"},
        TransferCase{"move with a bare name renames a file in place", false, {}, {"src/a"}, {}, {"..", "a"}, 1,
                     {}, "b", "@dst/a", "log: Presúvanie z @src/a do @src/b\n", "dst d\nsrc d\nsrc/b f\n"},
        TransferCase{"move with a bare name renames a directory whole, in one line", false, {"src/t"},
                     {"src/t/x"}, {}, {"..", "t"}, 1, {}, "n", "@dst/", "log: Presúvanie z @src/t do @src/n\n",
                     "dst d\nsrc d\nsrc/n d\nsrc/n/x f\n"},
        TransferCase{"several marked go to the other view whatever was typed", true, {}, {"src/a", "src/b", "src/c"},
                     {}, {"..", "a", "b", "c"}, 1, {"c", "a"}, "elsewhere/zzz", "@dst/",
                     "log: Kopírovanie z @src/a do @dst/a\nlog: Kopírovanie z @src/c do @dst/c\n",
                     "dst d\ndst/a f\ndst/c f\nsrc d\nsrc/a f\nsrc/b f\nsrc/c f\n"},
        TransferCase{"a file copy into a path ending in a separator fails", true, {}, {"src/a"}, {}, {"..", "a"}, 1,
                     {}, "@dst/", "@dst/a",
                     "log: Kopírovanie z @src/a do @dst/\nlog: Nepodarilo sa kopírovať @src/a do @dst/: {ENOENT}\n",
                     "dst d\nsrc d\nsrc/a f\n"},
        TransferCase{"a relative target is taken from the source directory", true, {"src/sub"}, {"src/a"}, {},
                     {"..", "sub", "a"}, 2, {}, "sub/b", "@dst/a", "log: Kopírovanie z @src/a do @src/sub/b\n",
                     "dst d\nsrc d\nsrc/a f\nsrc/sub d\nsrc/sub/b f\n"},
        TransferCase{"\"..\" as the single object is refused", true, {}, {"src/a"}, {}, {"..", "a"}, 0, {}, nullptr,
                     "@dst/", "log: Nad objektom sa akcia nevykoná: ..\n", "dst d\nsrc d\nsrc/a f\n"},
        TransferCase{"a directory copied into itself is refused before anything is written", true,
                     {"src/t", "src/t/in"}, {"src/t/x"}, {}, {"..", "t"}, 1, {}, "@src/t/in/", "@dst/",
                     "log: Adresár nie je možné kopírovať do seba samého: @src/t/in/t\n"
                     "box Chyba kopírovania: Adresár nie je možné kopírovať do seba samého: @src/t/in/t\n",
                     "dst d\nsrc d\nsrc/t d\nsrc/t/in d\nsrc/t/x f\n"},
        TransferCase{"a directory moved into itself is refused", false, {"src/t"}, {"src/t/x"}, {}, {"..", "t"}, 1,
                     {}, "@src/t/t2", "@dst/",
                     "log: Adresár nie je možné presunúť do seba samého: @src/t/t2\n"
                     "box Chyba presúvania: Adresár nie je možné presunúť do seba samého: @src/t/t2\n",
                     "dst d\nsrc d\nsrc/t d\nsrc/t/x f\n"},
        TransferCase{"a read-only file moves along with its directory", false, {"src/t"}, {"src/t/ro"},
                     {"src/t/ro"}, {"..", "t"}, 1, {}, nullptr, "@dst/", "log: Presúvanie z @src/t do @dst/t\n",
                     "dst d\ndst/t d\ndst/t/ro f\nsrc d\n"},
        TransferCase{"a read-only file moved alone is renamed", false, {}, {"src/ro"}, {"src/ro"}, {"..", "ro"}, 1,
                     {}, nullptr, "@dst/ro", "log: Presúvanie z @src/ro do @dst/ro\n", "dst d\ndst/ro f\nsrc d\n"},
        TransferCase{"a target directory that cannot be created: every file inside fails", false, {"src/t"},
                     {"src/t/x"}, {}, {"..", "t"}, 1, {}, "@missing/t", "@dst/",
                     "log: Bude vytvorený adresár - @missing/t\nlog: Nepodarilo sa vytvoriť adresár - @missing/t\n"
                     "box Chyba vytvorenia: Nepodarilo sa vytvoriť adresár - @missing/t\n"
                     "log: Presúvanie z @src/t/x do @missing/t/x\nlog: Nepodarilo sa presunúť @src/t/x do @missing/t/x: {EBADF}\n",
                     "dst d\nsrc d\nsrc/t d\nsrc/t/x f\n"}),
    NamedByWhat());

TEST(CopyOrMove, CancelLogsTheStartAndTheEndOnly)
{
    Views views;
    WriteFile(views.src + "a", "x");
    RecordingReport report;
    report.inputAnswer = false;
    CopyOrMove(true, views.View({"..", "a"}, 1), report, report);
    EXPECT_EQ(report.Text(), Framed(true, ""));
    EXPECT_EQ(Shape(views.dst), "");
}

// The stop applies after the file being copied, which arrives whole.
TEST(CopyOrMove, CancelStopsAfterTheCurrentFileAndSaysSo)
{
    Views views;
    std::string t = views.dir.AddDir("src/t");
    for (int i = 0; i < 5; ++i)
        WriteFile(t + "f" + std::to_string(i), "content " + std::to_string(i));
    RecordingReport report;
    report.stopAfterObjects = 2;
    CopyOrMove(true, views.View({"..", "t"}, 1), report, report);
    ASSERT_GE(report.events.size(), 4u);
    EXPECT_EQ(report.events[report.events.size() - 2], "log: Akcia bola prerušená.");
    EXPECT_EQ(report.events.back(), "log: Koniec kopirovania.");
    platform::UniqueFd copied = platform::OpenDirectoryPath(views.dst + "t");
    std::vector<std::string> names = platform::ReadNames(copied.Get()).names;
    ASSERT_EQ(names.size(), 2u);
    for (const std::string &name : names)
        EXPECT_EQ(ReadFile(views.dst + "t/" + name), ReadFile(t + name));
    for (const std::string &event : report.events)
        EXPECT_EQ(event.find("Nepodarilo"), std::string::npos) << event;
}

TEST(CopyOrMove, TheOfferedTextAtTheDriveLevelIsTheBareNameOrNothing)
{
    Views views;
    WriteFile(views.src + "a", "x");
    views.dir.AddDir("src/d");
    RecordingReport report;
    report.inputAnswer = false;
    ViewTargets view = views.View({"..", "d", "a"}, 2);
    view.otherDirectory.clear();
    CopyOrMove(false, view, report, report);
    EXPECT_EQ(report.offered, "a");
    view.current = 1;
    CopyOrMove(false, view, report, report);
    EXPECT_EQ(report.offered, "");
}

TEST(CopyTree, KeepsContentModesTimesAndLinksOfAWholeTree)
{
    Views views;
    std::string t = views.dir.AddDir("src/t");
    std::string outside = views.dir.AddDir("outside");
    WriteFile(outside + "precious", "outside");
    WriteFile(t + "plain", "plain", 1000000000);
    WriteFile(t + "script", "#!/bin/sh\n");
    chmod((t + "script").c_str(), 0750);
    for (const std::string &name : {std::string("-dash"), std::string("new\nline"), std::string("bad\xff\xfe"),
                                    std::string(255, 'n')})
        WriteFile(t + name, name);
    symlink(outside.c_str(), (t + "to outside").c_str());
    symlink("loop", (t + "loop").c_str());
    std::string before = DescribeTree(t);
    RecordingReport report;
    OperationProgress progress(report);
    TreeTransfer(report, progress).CopyTree(views.src + "t", views.dst + "t");
    EXPECT_EQ(DescribeTree(views.dst + "t"), before);
    EXPECT_EQ(DescribeTree(t), before);
    EXPECT_EQ(DescribeTree(outside), "precious f " + ContentHash(outside + "precious") + " 0644\n");
    struct stat copied {};
    stat((views.dst + "t/plain").c_str(), &copied);
    EXPECT_EQ(copied.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(progress.State().filesDone, 8);  // six files, two links
}

// Within one file system a directory goes by one rename, whatever lies in
// it (a read-only file too): the very same directory arrives, told in one
// line, one object of the progress.
TEST(MoveTree, WithinOneFileSystemADirectoryGoesByOneRenameInOneLine)
{
    Views views;
    std::string t = views.dir.AddDir("src/t");
    views.dir.AddDir("src/t/u");
    WriteFile(t + "u/x", "x");
    chmod((t + "u/x").c_str(), 0444);
    chmod(t.c_str(), 0750);
    struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, t.c_str(), times, 0);
    struct stat original {};
    stat(t.c_str(), &original);
    RecordingReport report;
    OperationProgress progress(report);
    TreeTransfer(report, progress).MoveTree(views.src + "t", views.dst + "t");
    struct stat moved {};
    stat((views.dst + "t").c_str(), &moved);
    EXPECT_EQ(moved.st_ino, original.st_ino);
    EXPECT_EQ(moved.st_mode & 07777, 0750u);
    EXPECT_EQ(moved.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(report.Text(), "log: Presúvanie z " + views.src + "t do " + views.dst + "t\n");
    EXPECT_EQ(progress.State().filesDone, 1);
    EXPECT_EQ(Shape(views.dir.Path()), "dst d\ndst/t d\ndst/t/u d\ndst/t/u/x f\nsrc d\n");
}

// A directory the system will not rename (one without write permission,
// whose ".." a rename would change) goes object by object, as copy and
// delete: its files arrive, what cannot be deleted stays, and that file and
// the directory, which cannot be removed, say why.
TEST(MoveTree, ADirectoryThatWillNotRenameGoesObjectByObject)
{
    Views views;
    std::string t = views.dir.AddDir("src/t");
    WriteFile(t + "x", "x");
    HandOverToUnprivileged(views.dir.Path());
    chmod(t.c_str(), 0555);
    std::string result = RunUnprivileged([&] {
        RecordingReport report;
        OperationProgress progress(report);
        TreeTransfer(report, progress).MoveTree(views.src + "t", views.dst + "t");
        return report.Text();
    });
    const std::string route = t + "x do " + views.dst + "t/x";
    EXPECT_EQ(result, "log: Bude vytvorený adresár - " + views.dst + "t\nlog: Presúvanie z " + route +
                          "\nlog: Nepodarilo sa presunúť " + route + ": " + std::strerror(EACCES) +
                          "\nlog: Nepodarilo sa presunúť " + views.src + "t do " + views.dst + "t: " +
                          std::strerror(ENOTEMPTY) + "\n");
    EXPECT_EQ(ReadFile(views.dst + "t/x"), "x");
    EXPECT_EQ(ReadFile(t + "x"), "x");
}

struct MoveCountCase {
    const char *what;
    bool across;                       // from a RAM disk
    std::vector<std::string> sources;  // below the source directory; a name ending in "/" is a directory
    bool locked;                       // the directories without write permission: they will not rename
    int64_t total;                     // the objects counted at the end, all done
};

void PrintTo(const MoveCountCase &c, std::ostream *os)
{
    *os << c.what;
}

class MoveCountCases : public ::testing::TestWithParam<MoveCountCase> {};

// A move counts what one rename takes as one object and the files of what
// goes object by object; an object counted as one that goes so after all
// adds its files once it is reached. Each directory holds two files.
TEST_P(MoveCountCases, CountObjectsAsTheyGo)
{
    const MoveCountCase &c = GetParam();
    ScratchDir disk;
    ScratchDir ram("/dev/shm");
    if (c.across && OnOneFileSystem(disk.Path(), ram.Path()))
        GTEST_SKIP() << "one file system";
    std::string from = (c.across ? ram : disk).AddDir("from"), to = disk.AddDir("to");
    Transfers transfers;
    for (const std::string &source : c.sources) {
        std::string name = source;
        if (source.back() == '/') {
            name.pop_back();
            (c.across ? ram : disk).AddDir("from/" + name);
            WriteFile(from + source + "a", "a");
            WriteFile(from + source + "b", "b");
            if (c.locked)
                chmod((from + name).c_str(), 0555);
        } else {
            WriteFile(from + name, name);
        }
        transfers.emplace_back(from + name, to + name);
    }
    HandOverToUnprivileged(from);
    HandOverToUnprivileged(to);
    std::string result = RunUnprivileged([&] {
        RecordingReport report;
        OperationProgress progress(report);
        SetTransferTotals(false, transfers, progress);
        const int64_t counted = progress.State().filesTotal;
        TreeTransfer transfer(report, progress);
        for (const auto &[source, target] : transfers)
            transfer.MoveTree(source, target);
        const ProgressState &state = progress.State();
        return std::to_string(counted) + " counted, " + std::to_string(state.filesDone) + " of " +
               std::to_string(state.filesTotal) + (state.counted == Counted::Objects ? " objects" : " files");
    });
    const std::string total = std::to_string(c.total);
    const int64_t first = c.locked ? int64_t(c.sources.size()) : c.total;
    EXPECT_EQ(result, std::to_string(first) + " counted, " + total + " of " + total + " objects");
}

INSTANTIATE_TEST_SUITE_P(
    Move, MoveCountCases,
    ::testing::Values(MoveCountCase{"within one file system: one each", false, {"d/", "e/", "f"}, false, 3},
                      MoveCountCase{"across file systems: the files", true, {"d/", "e/", "f"}, false, 5},
                      MoveCountCase{"a directory that will not rename: its files", false, {"d/", "f"}, true, 3}),
    NamedByWhat());

TEST(MoveTree, AcrossFileSystemsTheSourceGoesOnlyWithItsCopyWritten)
{
    ScratchDir disk;
    char pattern[] = "/dev/shm/orvanto-test-XXXXXX";
    if (!mkdtemp(pattern))
        GTEST_SKIP() << "no RAM disk";
    std::string ram = std::string(pattern) + "/";
    if (OnOneFileSystem(disk.Path(), ram)) {
        RemoveTree(ram);
        GTEST_SKIP() << "one file system";
    }
    mkdir((ram + "t").c_str(), 0755);
    mkdir((ram + "t/sub").c_str(), 0755);
    std::string big(3 << 20, 'b');
    WriteFile(ram + "t/big", big);
    WriteFile(ram + "t/sub/small", "small");
    std::string before = DescribeTree(ram + "t");
    RecordingReport report;
    OperationProgress progress(report);
    TreeTransfer(report, progress).MoveTree(ram + "t", disk.Path() + "t");
    EXPECT_EQ(DescribeTree(disk.Path() + "t"), before);
    EXPECT_EQ(DescribeTree(ram), "");
    RemoveTree(ram);
}

TEST(MoveTree, ADeepTreeMovesWhole)
{
    Views views;
    std::string name(250, 'm');
    MakeDeepTree(views.src, name, 20, "deep leaf");
    RecordingReport report;
    OperationProgress progress(report);
    TreeTransfer(report, progress).CopyTree(views.src + name, views.dst + name);
    std::string leaf;
    EXPECT_EQ(DeepTreeLevels(views.dst, name, leaf), 20);
    EXPECT_EQ(leaf, "deep leaf");
    TreeTransfer(report, progress).MoveTree(views.src + name, views.dir.Path() + name);
    EXPECT_EQ(DeepTreeLevels(views.dir.Path(), name, leaf), 20);
    EXPECT_EQ(leaf, "deep leaf");
    EXPECT_EQ(DescribeTree(views.src), "");
}

// A file size limit stands for a full disk: the file that does not fit
// fails and leaves nothing; the others arrive; the sources stay whole.
TEST(CopyTree, ATargetThatCannotHoldAFileLeavesNoPartOfIt)
{
    Views views;
    std::string t = views.dir.AddDir("src/t");
    WriteFile(t + "big", std::string(2 << 20, 'B'));
    WriteFile(t + "small", "small");
    std::string before = DescribeTree(t);
    HandOverToUnprivileged(views.dir.Path());
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "copy" : "move");
        std::string result = RunUnprivileged([&] {
            platform::PrepareForTreeWalks();
            struct rlimit limit = {1 << 20, 1 << 20};
            setrlimit(RLIMIT_FSIZE, &limit);
            RecordingReport report;
            OperationProgress progress(report);
            // Across to a target of its own, so that the move has to copy.
            TreeTransfer transfer(report, progress);
            if (copy)
                transfer.CopyTree(views.src + "t", views.dst + "t");
            else
                transfer.MoveTree(views.src + "t", views.dst + "t");
            return report.Text();
        });
        std::string failed = (copy ? "Nepodarilo sa kopírovať " : "Nepodarilo sa presunúť ") + t + "big do " +
                             views.dst + "t/big";
        if (copy) {
            EXPECT_NE(result.find(failed), std::string::npos) << result;
            EXPECT_EQ(DescribeTree(views.dst + "t"), "small f " + ContentHash(t + "small") + " 0644\n");
            EXPECT_EQ(DescribeTree(t), before);
        } else {
            // The move renames within the file system, which no size limit stops.
            EXPECT_EQ(result.find("Nepodarilo"), std::string::npos) << result;
        }
        RemoveTree(views.dst + "t");
    }
}

TEST(CopyTree, ASourceVanishingMidWalkFailsThatFileOnly)
{
    Views views;
    std::string t = views.dir.AddDir("src/t");
    for (const char *name : {"a", "b", "c"})
        WriteFile(t + name, name);
    // Whichever file comes first takes the others with it.
    struct Vanishing : RecordingReport {
        std::string dir;
        bool done = false;
        void Progress(const ProgressState &state) override
        {
            if (!done && !state.path.empty()) {
                done = true;
                for (const char *name : {"a", "b", "c"})
                    if (state.path != dir + name)
                        unlink((dir + name).c_str());
            }
        }
    } report;
    report.dir = t;
    OperationProgress progress(report);
    TreeTransfer(report, progress).CopyTree(views.src + "t", views.dst + "t");
    int failures = 0;
    for (const std::string &event : report.events)
        failures += event.find("Nepodarilo sa kopírovať") != std::string::npos;
    EXPECT_EQ(failures, 2);
    platform::UniqueFd copied = platform::OpenDirectoryPath(views.dst + "t");
    EXPECT_EQ(platform::ReadNames(copied.Get()).names.size(), 1u);
    EXPECT_EQ(DescribeTree(views.dst + "t"), DescribeTree(t));
}

// The directory that cannot be read is reported as not copied (not moved:
// it stays, and so does the directory around it, across file systems).
TEST(CopyTree, ADirectoryWithoutPermissionIsCreatedEmptyAndTheRestCopied)
{
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "copy" : "move across file systems");
        ScratchDir disk;
        ScratchDir ram("/dev/shm");
        if (!copy && OnOneFileSystem(disk.Path(), ram.Path()))
            GTEST_SKIP() << "one file system";
        ScratchDir &home = copy ? disk : ram;
        std::string t = home.AddDir("t");
        std::string locked = home.AddDir("t/locked");
        WriteFile(locked + "secret", "s");
        chmod(locked.c_str(), 0);
        HandOverToUnprivileged(home.Path());
        HandOverToUnprivileged(disk.Path());
        std::string result = RunUnprivileged([&] {
            RecordingReport report;
            OperationProgress progress(report);
            TreeTransfer transfer(report, progress);
            if (copy)
                transfer.CopyTree(home.Path() + "t", disk.Path() + "to");
            else
                transfer.MoveTree(home.Path() + "t", disk.Path() + "to");
            return report.Text();
        });
        const std::string failed = copy ? "Nepodarilo sa kopírovať " : "Nepodarilo sa presunúť ";
        std::string expected = "log: Bude vytvorený adresár - " + disk.Path() + "to\nlog: Bude vytvorený adresár - " +
                               disk.Path() + "to/locked\nlog: " + failed + locked.substr(0, locked.size() - 1) +
                               " do " + disk.Path() + "to/locked: " + std::strerror(EACCES) + "\n";
        if (!copy)
            expected += "log: " + failed + home.Path() + "t do " + disk.Path() + "to: " + std::strerror(ENOTEMPTY) + "\n";
        EXPECT_EQ(result, expected);
        chmod(locked.c_str(), 0700);
        EXPECT_EQ(ReadFile(locked + "secret"), "s");
    }
}

}  // namespace

namespace {

// A socket bound at path, closed at the end of the test: the node stays.
void MakeSocket(const std::string &path)
{
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    close(sock);
}

ino_t InodeOf(const std::string &path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

bool IsFifo(const std::string &path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

struct SpecialCase {
    const char *what;
    bool copy;
    bool across;  // from a RAM disk
};

void PrintTo(const SpecialCase &c, std::ostream *os)
{
    *os << c.what;
}

class SpecialCases : public ::testing::TestWithParam<SpecialCase> {};

// A FIFO travels, made anew where it is copied; a socket, bound to its
// program, is skipped with its line and stays where the walk goes object by
// object. Within one file system the directory moves whole, both in it.
TEST_P(SpecialCases, FifosTravelSocketsAreSkippedWithALine)
{
    const SpecialCase &c = GetParam();
    ScratchDir disk;
    ScratchDir ram("/dev/shm");
    if (c.across && OnOneFileSystem(disk.Path(), ram.Path()))
        GTEST_SKIP() << "one file system";
    std::string from = (c.across ? ram : disk).AddDir("t");
    mkfifo((from + "fifo").c_str(), 0640);
    MakeSocket(from + "socket");
    WriteFile(from + "file", "f");
    ino_t fifo = InodeOf(from + "fifo"), socket = InodeOf(from + "socket");
    std::string to = disk.Path() + "moved";
    RecordingReport report;
    OperationProgress progress(report);
    TreeTransfer transfer(report, progress);
    if (c.copy)
        transfer.CopyTree(from.substr(0, from.size() - 1), to);
    else
        transfer.MoveTree(from.substr(0, from.size() - 1), to);
    EXPECT_TRUE(IsFifo(to + "/fifo"));
    EXPECT_EQ(ReadFile(to + "/file"), "f");
    if (!c.copy && !c.across) {
        EXPECT_EQ(report.Text(), "log: Presúvanie z " + from.substr(0, from.size() - 1) + " do " + to + "\n");
        EXPECT_EQ(InodeOf(to + "/fifo"), fifo);
        EXPECT_EQ(InodeOf(to + "/socket"), socket);
        return;
    }
    EXPECT_NE(report.Text().find("log: Nad objektom sa akcia nevykoná: " + from + "socket\n"), std::string::npos)
        << report.Text();
    // The socket stays, and so does the moved directory, which says why.
    std::string notRemoved = "log: Nepodarilo sa presunúť " + from.substr(0, from.size() - 1) + " do " + to + ": " +
                             std::strerror(ENOTEMPTY) + "\n";
    EXPECT_EQ(FailureLines(report.Text()), c.copy ? "" : notRemoved) << report.Text();
    EXPECT_EQ(InodeOf(to + "/socket"), 0u);
    EXPECT_NE(InodeOf(from + "socket"), 0u);
    EXPECT_EQ(IsFifo(from + "fifo"), c.copy);
}

INSTANTIATE_TEST_SUITE_P(Transfer, SpecialCases,
                         ::testing::Values(SpecialCase{"copy", true, false},
                                           SpecialCase{"move within one file system", false, false},
                                           SpecialCase{"move across file systems", false, true}),
                         NamedByWhat());

// Read Only and Hidden, an ACL and the set-group-ID bit of a directory go
// along with a copied and with a moved tree, across file systems too.
TEST(CopyTree, ATreeKeepsItsAttributesAcrossFileSystems)
{
    ScratchDir disk;
    ScratchDir ram("/dev/shm");
    std::string t = ram.AddDir("t");
    WriteFile(t + "f", "f");
    if (setxattr((t + "f").c_str(), "user.DOSATTRIB", "0x2", 3, 0) != 0 ||
        setxattr(t.c_str(), "user.DOSATTRIB", "0x4", 3, 0) != 0)
        GTEST_SKIP() << "the RAM disk keeps no extended attributes";
    chmod((t + "f").c_str(), 0444);
    chmod(t.c_str(), 02750);
    std::string fileLook = LookOf(t + "f"), dirLook = LookOf(t);
    RecordingReport report;
    OperationProgress progress(report);
    TreeTransfer(report, progress).CopyTree(ram.Path() + "t", disk.Path() + "copy");
    TreeTransfer(report, progress).MoveTree(ram.Path() + "t", disk.Path() + "moved");
    for (const std::string &name : {std::string("copy"), std::string("moved")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LookOf(disk.Path() + name + "/f"), fileLook);
        EXPECT_EQ(LookOf(disk.Path() + name), dirLook);
    }
    // The read-only file is copied and stays, and so does its directory;
    // both say why.
    EXPECT_EQ(FailureLines(report.Text()), "log: Nepodarilo sa presunúť " + t + "f do " + disk.Path() + "moved/f: " +
                                               std::strerror(EACCES) + "\nlog: Nepodarilo sa presunúť " + ram.Path() +
                                               "t do " + disk.Path() + "moved: " + std::strerror(ENOTEMPTY) + "\n");
}

// What cannot be kept (a capability, for an ordinary user) is told; a move
// then keeps its source.
TEST(MoveTree, WhatCannotBeKeptIsToldAndTheSourceStays)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "needs root to give a file a capability";
    ScratchDir disk;
    ScratchDir ram("/dev/shm");
    std::string t = ram.AddDir("t");
    WriteFile(t + "tool", "t");
    HandOverToUnprivileged(ram.Path());
    HandOverToUnprivileged(disk.Path());
    chown((t + "tool").c_str(), 0, 0);
    const unsigned char capability[20] = {0, 0, 0, 2, 0, 0x20, 0, 0};
    if (setxattr((t + "tool").c_str(), "security.capability", capability, sizeof capability, 0) != 0)
        GTEST_SKIP() << "no file capabilities on the RAM disk";
    std::string result = RunUnprivileged([&] {
        RecordingReport report;
        OperationProgress progress(report);
        TreeTransfer(report, progress).MoveTree(ram.Path() + "t", disk.Path() + "t");
        return report.Text();
    });
    std::string route = t + "tool do " + disk.Path() + "t/tool";
    EXPECT_EQ(result, "log: Bude vytvorený adresár - " + disk.Path() + "t\nlog: Presúvanie z " + route +
                          "\nlog: Nepodarilo sa preniesť atribúty z " + route + "\nlog: Nepodarilo sa presunúť " +
                          route + "\nlog: Nepodarilo sa presunúť " + t.substr(0, t.size() - 1) + " do " + disk.Path() +
                          "t: " + std::strerror(ENOTEMPTY) + "\n");
    EXPECT_EQ(ReadFile(t + "tool"), "t");
    EXPECT_EQ(ReadFile(disk.Path() + "t/tool"), "t");
}

}  // namespace
