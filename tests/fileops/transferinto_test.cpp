#include "fileops/transferinto.h"
#include "tests/fileops/case_text.h"
#include "tests/fileops/recording_report.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <gtest/gtest.h>

namespace {

struct TransferInto : ::testing::Test {
    ScratchDir dir;
    std::string from = dir.AddDir("from");
    std::string to = dir.AddDir("to");
    RecordingReport report;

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
    PasteInto(to, {{from + "a b", from + "tree", from + "taken"}, {}, false}, report);
    EXPECT_EQ(Events(), WithReasons("log: Zaciatok kopirovania.\n"
                                    "log: Kopírovanie z @from/a b do @to/a b\n"
                                    "log: Bude vytvorený adresár - @to/tree\n"
                                    "log: Kopírovanie z @from/tree/inner do @to/tree/inner\n"
                                    "log: Kopírovanie z @from/taken do @to/taken\n"
                                    "log: Nepodarilo sa kopírovať @from/taken do @to/taken: {EEXIST}\n"
                                    "log: Koniec kopirovania.\n"));
    EXPECT_EQ(ReadFile(to + "a b"), "a");
    EXPECT_EQ(ReadFile(to + "tree/inner"), "inner");
    EXPECT_EQ(ReadFile(to + "taken"), "old");

    RemoveTree(to + "a b");
    PasteInto(to, {{from + "a b"}, {}, true}, report);
    EXPECT_EQ(Events(), "log: Zaciatok premenovania/presuvania.\n"
                        "log: Presúvanie z @from/a b do @to/a b\n"
                        "log: Koniec presuvania/premenovania.\n");
    EXPECT_EQ(ReadFile(to + "a b"), "a");
    EXPECT_EQ(ReadFile(from + "a b"), "<missing>");
}

TEST_F(TransferInto, WhatNamesNoLocalObjectOrHasNowhereToGoIsTold)
{
    WriteFile(from + "a", "a");
    PasteInto(to, {{from + "a"}, {"http://example.org/x", "line one\nline two"}, false}, report);
    EXPECT_EQ(Events(), "box Vloženie objektov: Vložiť sa dajú len súbory tohto počítača (adresy file:). "
                        "Nevložené: http://example.org/x, line one\n"
                        "log: Nevložené, nie sú súbormi tohto počítača: http://example.org/x, line one\n"
                        "log: Zaciatok kopirovania.\n"
                        "log: Kopírovanie z @from/a do @to/a\n"
                        "log: Koniec kopirovania.\n");
    PasteInto(to, {}, report);
    EXPECT_EQ(Events(), "box Vloženie objektov: Schránka neobsahuje žiadne súbory.\n");
    PasteInto("", {{from + "a"}, {}, false}, report);  // the drive level
    EXPECT_EQ(Events(), "box Vloženie objektov: Objekty sa dajú vložiť len do adresára.\n");
    EXPECT_EQ(ReadFile(from + "a"), "a");
}

TEST_F(TransferInto, ADropOntoTheDirectoryItCameFromDoesNothing)
{
    WriteFile(from + "a", "a");
    WriteFile(to + "b", "b");
    EXPECT_FALSE(DropInto(from, {{from + "a"}, {}, true}, report));
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(ReadFile(from + "a"), "a");
    // Of a mixed drop only what comes from elsewhere moves.
    EXPECT_TRUE(DropInto(from, {{from + "a", to + "b"}, {}, true}, report));
    EXPECT_EQ(Events(), "log: Zaciatok premenovania/presuvania.\n"
                        "log: Presúvanie z @to/b do @from/b\n"
                        "log: Koniec presuvania/premenovania.\n");
}

}  // namespace
