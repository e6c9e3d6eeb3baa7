#include "fileops/transferinto.h"
#include "tests/fileops/case_text.h"
#include "tests/fileops/recording_report.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TransferInto : ::testing::Test {
    ScratchDir dir;
    std::string from = dir.AddDir("from");
    std::string to = dir.AddDir("to");
    RecordingReport report;
    platform::TrashPlaces places{dir.Path() + "data", getuid(), [](const std::string &) { return std::string("/"); }};

    // The events so far, the scratch directory written as "@".
    std::string Events()
    {
        std::string text = std::exchange(report, RecordingReport()).Text();
        for (size_t at; (at = text.find(dir.Path())) != std::string::npos;)
            text.replace(at, dir.Path().size(), "@");
        return text;
    }
};

TEST_F(TransferInto, APasteCopiesOrMovesWithTheCommandsLinesAndNeverOverwrites)
{
    WriteFile(from + "a b", "a");
    dir.AddDir("from/tree");
    WriteFile(from + "tree/inner", "inner");
    WriteFile(to + "taken", "old");
    WriteFile(from + "taken", "new");
    PasteInto(to, {{from + "a b", from + "tree", from + "taken"}, {}, false}, report, places);
    EXPECT_EQ(Events(), "log: Zaciatok kopirovania.\n"
                        "log: Kopírovanie z @from/a b do @to/a b\n"
                        "log: Bude vytvorený adresár - @to/tree\n"
                        "log: Kopírovanie z @from/tree/inner do @to/tree/inner\n"
                        "ask existing: @to/taken\n"
                        "log: Vynechané, v cieli už existuje: @to/taken\n"
                        "log: Koniec kopirovania.\n");
    EXPECT_EQ(ReadFile(to + "a b"), "a");
    EXPECT_EQ(ReadFile(to + "tree/inner"), "inner");
    EXPECT_EQ(ReadFile(to + "taken"), "old");

    RemoveTree(to + "a b");
    PasteInto(to, {{from + "a b"}, {}, true}, report, places);
    EXPECT_EQ(Events(), "log: Zaciatok premenovania/presuvania.\n"
                        "log: Presúvanie z @from/a b do @to/a b\n"
                        "log: Koniec presuvania/premenovania.\n");
    EXPECT_EQ(ReadFile(to + "a b"), "a");
    EXPECT_EQ(ReadFile(from + "a b"), "<missing>");
}

TEST_F(TransferInto, WhatNamesNoLocalObjectOrHasNowhereToGoIsTold)
{
    WriteFile(from + "a", "a");
    PasteInto(to, {{from + "a"}, {"http://example.org/x", "line one\nline two"}, false}, report, places);
    EXPECT_EQ(Events(), "box Vloženie objektov: Vložiť sa dajú len súbory tohto počítača (adresy file:). "
                        "Nevložené: http://example.org/x, line one\n"
                        "log: Nevložené, nie sú súbormi tohto počítača: http://example.org/x, line one\n"
                        "log: Zaciatok kopirovania.\n"
                        "log: Kopírovanie z @from/a do @to/a\n"
                        "log: Koniec kopirovania.\n");
    PasteInto(to, {}, report, places);
    EXPECT_EQ(Events(), "box Vloženie objektov: Schránka neobsahuje žiadne súbory.\n");
    PasteInto("", {{from + "a"}, {}, false}, report, places);  // the drive level
    EXPECT_EQ(Events(), "box Vloženie objektov: Objekty sa dajú vložiť len do adresára.\n");
    EXPECT_EQ(ReadFile(from + "a"), "a");
}

// However many addresses a paste refuses, the box and the log name ten.
TEST_F(TransferInto, ALongListOfRefusedAddressesNamesTheFirstTenAndCountsTheRest)
{
    const struct {
        size_t refused;
        std::string listEnd;
    } cases[] = {{10, "http://h/9"}, {11, "http://h/9 … a 1 ďalších"}, {100000, "http://h/9 … a 99990 ďalších"}};
    for (const auto &c : cases) {
        IncomingObjects objects;
        for (size_t i = 0; i < c.refused; ++i)
            objects.refused.push_back("http://h/" + std::to_string(i));
        PasteInto(to, objects, report, places);
        const std::string list = "http://h/0, http://h/1, http://h/2, http://h/3, http://h/4, http://h/5, "
                                 "http://h/6, http://h/7, http://h/8, " + c.listEnd;
        EXPECT_EQ(Events(), "box Vloženie objektov: Vložiť sa dajú len súbory tohto počítača (adresy file:). "
                            "Nevložené: " + list + "\n"
                            "log: Nevložené, nie sú súbormi tohto počítača: " + list + "\n") << c.refused;
    }
}

TEST_F(TransferInto, ADropOntoTheDirectoryItCameFromDoesNothing)
{
    WriteFile(from + "a", "a");
    WriteFile(to + "b", "b");
    EXPECT_FALSE(DropInto(from, {{from + "a"}, {}, true}, report, places).tried);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(ReadFile(from + "a"), "a");
    // Of a mixed drop only what comes from elsewhere moves.
    EXPECT_TRUE(DropInto(from, {{from + "a", to + "b"}, {}, true}, report, places).transferred);
    EXPECT_EQ(Events(), "log: Zaciatok premenovania/presuvania.\n"
                        "log: Presúvanie z @to/b do @from/b\n"
                        "log: Koniec presuvania/premenovania.\n");
}

// Objects pasted onto names that exist: what the user answers, and what
// is logged and left.
struct ConflictCase {
    const char *what;
    std::vector<std::pair<std::string, std::string>> files;  // "from/..." or "to/..." and content
    std::vector<std::string> pasted;                         // below from/ ("" pastes from/ itself into from/)
    bool cut;
    std::vector<ConflictAnswer> answers;
    const char *events;      // between the start and the end line; "{ENAME}" as WithReasons reads it
    const char *box;         // after the end line
    const char *left;        // Tree of from/ and to/, "--" between
    const char *trashed;     // what the trash's files/ holds, with contents
    bool transferred;
};

void PrintTo(const ConflictCase &c, std::ostream *os)
{
    *os << c.what;
}

class ConflictCases : public TransferInto, public ::testing::WithParamInterface<ConflictCase> {
protected:
    // Every object below dir in sorted order, a line each: a directory's
    // path ends in "/", a file's is followed by "=" and its content.
    static std::string Tree(const std::string &dir)
    {
        std::vector<std::string> lines;
        if (!std::filesystem::exists(dir))
            return "";
        for (const auto &entry : std::filesystem::recursive_directory_iterator(dir)) {
            std::string path = entry.path().string().substr(dir.size());
            lines.push_back(entry.is_directory() ? path + "/" : path + "=" + ReadFile(entry.path().string()));
        }
        std::sort(lines.begin(), lines.end());
        std::string text;
        for (const std::string &line : lines)
            text += line + "\n";
        return text;
    }
};

TEST_P(ConflictCases, TheUsersAnswerDecidesAndNothingIsLost)
{
    const ConflictCase &c = GetParam();
    for (const auto &[path, content] : c.files) {
        std::filesystem::create_directories(std::filesystem::path(dir.Path() + path).parent_path());
        WriteFile(dir.Path() + path, content);
    }
    IncomingObjects objects;
    for (const std::string &name : c.pasted)
        objects.paths.push_back(name.empty() ? from + "a" : from + name);
    objects.move = c.cut;
    report.conflictAnswers = c.answers;
    std::string into = c.pasted.size() == 1 && c.pasted.front().empty() ? from : to;
    PasteOutcome outcome = PasteInto(into, objects, report, places);
    const std::string start = c.cut ? "log: Zaciatok premenovania/presuvania.\n" : "log: Zaciatok kopirovania.\n";
    const std::string end = c.cut ? "log: Koniec presuvania/premenovania.\n" : "log: Koniec kopirovania.\n";
    EXPECT_EQ(Events(), WithReasons(start + c.events + end + c.box));
    EXPECT_EQ(Tree(from) + "--\n" + Tree(to), c.left);
    EXPECT_EQ(Tree(dir.Path() + "data/Trash/files/"), c.trashed);
    EXPECT_EQ(outcome.transferred, c.transferred);
}

const ConflictAnswer Skip{ConflictChoice::Skip, false}, KeepBoth{ConflictChoice::KeepBoth, false},
    KeepBothForAll{ConflictChoice::KeepBoth, true}, Replace{ConflictChoice::Replace, false},
    Merge{ConflictChoice::Merge, false}, Cancel{ConflictChoice::Cancel, false};

INSTANTIATE_TEST_SUITE_P(
    Paste, ConflictCases,
    ::testing::Values(
        ConflictCase{"a file left as it is", {{"from/n.txt", "new"}, {"to/n.txt", "old"}}, {"n.txt"}, false, {Skip},
                     "ask existing: @to/n.txt\nlog: Vynechané, v cieli už existuje: @to/n.txt\n", "",
                     "n.txt=new\n--\nn.txt=old\n", "", false},
        ConflictCase{"both kept: the new one beside under a free name",
                     {{"from/n.txt", "new"}, {"to/n.txt", "old"}, {"to/n (2).txt", "older"}}, {"n.txt"}, false,
                     {KeepBoth}, "ask existing: @to/n.txt\nlog: Kopírovanie z @from/n.txt do @to/n (3).txt\n", "",
                     "n.txt=new\n--\nn (2).txt=older\nn (3).txt=new\nn.txt=old\n", "", true},
        ConflictCase{"replaced: the old one goes to the trash first", {{"from/n.txt", "new"}, {"to/n.txt", "old"}},
                     {"n.txt"}, false, {Replace},
                     "ask existing: @to/n.txt\nlog: Do koša bude presunutý : @to/n.txt\n"
                     "log: Kopírovanie z @from/n.txt do @to/n.txt\n",
                     "", "n.txt=new\n--\nn.txt=new\n", "n.txt=old\n", true},
        ConflictCase{"cancelled: nothing further is pasted",
                     {{"from/a", "a"}, {"from/b", "b"}, {"to/a", "old a"}, {"to/b", "old b"}}, {"a", "b"}, false,
                     {Cancel}, "ask existing: @to/a\nlog: Akcia bola prerušená.\n", "", "a=a\nb=b\n--\na=old a\nb=old b\n", "",
                     false},
        ConflictCase{"an answer for all is asked once",
                     {{"from/a", "a"}, {"from/b", "b"}, {"to/a", "old a"}, {"to/b", "old b"}}, {"a", "b"}, false,
                     {KeepBothForAll},
                     "ask existing: @to/a\nlog: Kopírovanie z @from/a do @to/a (2)\n"
                     "log: Kopírovanie z @from/b do @to/b (2)\n",
                     "",
                     "a=a\nb=b\n--\na (2)=a\na=old a\nb (2)=b\nb=old b\n", "", true},
        ConflictCase{"a directory merged, its own conflicts asked in turn",
                     {{"from/d/x", "x"}, {"from/d/y", "new y"}, {"to/d/y", "old y"}, {"to/d/z", "z"}}, {"d"}, false,
                     {Merge, Skip},
                     "ask merge: @to/d\nlog: Bude doplnený adresár - @to/d\nlog: Kopírovanie z @from/d/x do @to/d/x\n"
                     "ask existing: @to/d/y\nlog: Vynechané, v cieli už existuje: @to/d/y\n", "",
                     "d/\nd/x=x\nd/y=new y\n--\nd/\nd/x=x\nd/y=old y\nd/z=z\n", "", true},
        ConflictCase{"a directory moved into one there leaves nothing behind",
                     {{"from/d/x", "x"}, {"to/d/z", "z"}}, {"d"}, true, {Merge},
                     "ask merge: @to/d\nlog: Bude doplnený adresár - @to/d\nlog: Presúvanie z @from/d/x do @to/d/x\n", "",
                     "--\nd/\nd/x=x\nd/z=z\n", "", true},
        ConflictCase{"a cut left as it is moves nothing", {{"from/n", "new"}, {"to/n", "old"}}, {"n"}, true, {Skip},
                     "ask existing: @to/n\nlog: Vynechané, v cieli už existuje: @to/n\n", "", "n=new\n--\nn=old\n", "", false},
        ConflictCase{"a copy into its own directory goes beside itself without a question", {{"from/a", "a"}}, {""},
                     false, {}, "log: Kopírovanie z @from/a do @from/a (2)\n", "", "a (2)=a\na=a\n--\n", "", true},
        ConflictCase{"what fails ends with one box: how many of how many, and why", {{"from/a", "a"}},
                     {"gone", "a"}, false, {},
                     "log: Kopírovanie z @from/gone do @to/gone\n"
                     "log: Nepodarilo sa kopírovať @from/gone do @to/gone: {ENOENT}\n"
                     "log: Kopírovanie z @from/a do @to/a\n",
                     "box Vloženie objektov: Nepodarilo sa vložiť 1 z 2 objektov.\n"
                     "Nepodarilo sa kopírovať @from/gone do @to/gone: {ENOENT}\n",
                     "a=a\n--\na=a\n", "", true}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

}  // namespace
