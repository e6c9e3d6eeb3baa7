// The English interface: the windows made after English is chosen show no
// Slovak text, Qt's own buttons speak the same language, and Slovak comes
// back when it is chosen again.
#include "app/application.h"
#include "app/forma.h"
#include "app/interfacetexts.h"
#include "tests/support/app_fixture.h"
#include "tests/support/shown_texts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

OrvantoApplication &App() { return *static_cast<OrvantoApplication *>(QCoreApplication::instance()); }

QString CancelButtonText()
{
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

class EnglishInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        StopApplication();
        ASSERT_TRUE(App().UseLanguage(UiLanguage::English)) << InterfaceTexts::TranslationFile(UiLanguage::English).toStdString();
        dir_.AddDir("docs");
        dir_.AddFile("notes.txt", 1234);
        StartApplication(dir_.Path());
    }

    void TearDown() override
    {
        StopApplication();
        App().UseLanguage(UiLanguage::Slovak);
    }

    ScratchDir dir_;
};

TEST_F(EnglishInterface, NoWindowShowsATextLeftInSlovak)
{
    const std::map<QString, QString> translations = TranslationsOf(QStringLiteral(ORVANTO_ENGLISH_TS));
    ASSERT_GT(translations.size(), 200u);
    QStringList shown;
    for (const QWidget *window : QApplication::topLevelWidgets())
        shown << ShownTexts(*window);
    ASSERT_TRUE(shown.contains(QStringLiteral("&Files"))) << "the main menu is English";
    ASSERT_TRUE(shown.contains(QStringLiteral("Browser"))) << "the file panel is English";
    EXPECT_EQ(UntranslatedTexts(shown, translations).join(QStringLiteral("\n")).toStdString(), "");
}

TEST_F(EnglishInterface, QtsOwnButtonsSpeakTheInterfacesLanguage)
{
    EXPECT_EQ(CancelButtonText(), QStringLiteral("Cancel"));
    App().UseLanguage(UiLanguage::Slovak);
    EXPECT_EQ(CancelButtonText(), QStringLiteral("Zrušiť"));
}

// The English texts write "OK" as English does (the Slovak forms mix "Ok"
// and "OK") and ask with one question mark.
TEST(EnglishTranslation, WritesOKAndAsksWithOneQuestionMark)
{
    const std::map<QString, QString> translations = TranslationsOf(QStringLiteral(ORVANTO_ENGLISH_TS));
    ASSERT_GT(translations.size(), 200u);
    const QRegularExpression mixedOk(QStringLiteral("\\bOk\\b"));
    for (const auto &[slovak, english] : translations) {
        EXPECT_FALSE(mixedOk.match(english).hasMatch()) << english.toStdString();
        EXPECT_FALSE(english.contains(QStringLiteral("??"))) << english.toStdString();
    }
}

// The check itself: it finds a Slovak text, whether or not the translation
// knows it, and lets English, names and numbers pass.
TEST(UntranslatedTexts, FindsSlovakAndPassesEverythingElse)
{
    const std::map<QString, QString> translations{{QStringLiteral("&Súbory"), QStringLiteral("&Files")},
                                                  {QStringLiteral("Zmazany bude : FILE - "), QStringLiteral("To be deleted : FILE - ")},
                                                  {QStringLiteral("Open&GL"), QStringLiteral("Open&GL")}};
    const QStringList shown{QStringLiteral("&Files"), QStringLiteral("Súbory"), QStringLiteral("Zmazany bude : FILE - /tmp/a"),
                            QStringLiteral("Nový text"), QStringLiteral("OpenGL"), QStringLiteral("notes.txt"),
                            QStringLiteral("1  234")};
    EXPECT_EQ(UntranslatedTexts(shown, translations),
              (QStringList{QStringLiteral("Súbory"), QStringLiteral("Zmazany bude : FILE - /tmp/a"), QStringLiteral("Nový text")}));
}

}  // namespace
