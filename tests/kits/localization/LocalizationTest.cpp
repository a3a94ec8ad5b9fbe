/*
 * Writes a list of languages and two files of terms, then checks how Localization picks, turns and
 * refuses texts. Tests of good data ask the application's shared service, while those of faulty
 * files construct a Localization of their own, so that its constructor reads the changed files and
 * throws.
 */
#include "kits/localization/Localization.h"
#include "platform/base/DataNode.h"
#include "support/ApplicationTest.h"

namespace zephyrant {
namespace {

class Translation : public ApplicationTest {
protected:
    Translation() {
        WriteData("text/Languages.xml",
                  R"(<Languages><Language name="English" code="en"/><Language name="Spanish" code="es"/>
                                           <Language name="Hebrew" code="he" rightToLeft="true"/>
                                           <Terms file="Test"/><Terms file="Bad"/></Languages>)");
        // Languages.xml names this file, so it must be there even without terms.
        WriteData("text/Bad.xml", "<Terms/>");
        WriteData(
            "text/Test.xml",
            R"(<Terms><Term key="Test/Yes" en="Yes" es="Sí" he="אב 12 גד"/><Term key="Test/No" en="Nay"/></Terms>)");
    }

    static Localization& Texts() { return Service<Localization>(); }
};

TEST_F(Translation, TheLanguageIsRememberedAndEnglishFillsItsGaps) {
    int changes = 0;
    Texts().LanguageChanged.Subscribe([&] { ++changes; }).Detach();
    EXPECT_EQ(Texts().Translate("Test/Yes"), "Yes");
    // Only the first Spanish counts as a change: the second is already current, and Martian is not
    // a listed language.
    for (const char* name : {"Spanish", "Spanish", "Martian"})
        Texts().SetCurrentLanguage(name);
    EXPECT_EQ(changes, 1);
    Restart();
    EXPECT_EQ(Texts().Translate("Test/Yes"), "Sí");
    EXPECT_EQ(Texts().Translate("Test/No"), "Nay");
    // A term found nowhere yields the part after its slash and is recorded as unknown; Test/No,
    // which merely lacks Spanish, falls back to English and is not.
    EXPECT_EQ(Texts().Translate("Test/Perhaps"), "Perhaps");
    EXPECT_THAT(Texts().UnknownTerms(), testing::ElementsAre("Test/Perhaps"));
}

TEST_F(Translation, RightToLeftTextIsTurnedRoundLineByLine) {
    Texts().SetCurrentLanguage("Hebrew");
    EXPECT_EQ(Texts().Translate("Test/Yes", false), "אב 12 גד");
    EXPECT_EQ(Texts().Translate("Test/Yes", true, {.IgnoreNumbers = true}), "דג 12 בא");
    // The limit of 5 breaks the text after the number, and each line is turned on its own, so the
    // first words stay in the first line. Without IgnoreNumbers the digits also take their Arabic
    // forms.
    EXPECT_EQ(Texts().Translate("Test/Yes", true, {.MaxLineLength = 5}), "١٢ בא\nדג");
    EXPECT_EQ(Texts().Translate("Test/No"), "Nay");
}

TEST_F(Translation, AMisspeltTermIsRefusedWithItsFileLineAndName) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Terms>\n<Term key='Test/Maybe' en='Maybe' sp='Quizás'/></Terms>",
         "text/Bad.xml:2: <Term> has no attribute \"sp\""},
        {"<Terms>\n<Trem key='Test/Maybe' en='Maybe'/></Terms>", "text/Bad.xml:2: expected <Term>, found <Trem>"},
    };
    for (const auto& [terms, message] : cases) {
        WriteData("text/Bad.xml", terms);
        EXPECT_THAT([] { Localization(); }, testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
    }
}

// What the languages name is read, not what the folder holds.
TEST_F(Translation, AFileOfTermsThatTheLanguagesNameMustBeThereAndNoOtherIsRead) {
    WriteData("text/Stray.xml", "<Terms><Term key='Test/Stray' en='Stray'/></Terms>");
    EXPECT_FALSE(Texts().HasTerm("Test/Stray"));
    RemoveData("text/Test.xml");
    EXPECT_THAT([] { Localization(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("text/Test.xml")));
}

TEST_F(Translation, UntranslatedTermsAreAllThoseOfAnUnknownLanguage) {
    using testing::Contains;
    EXPECT_THAT(Texts().Untranslated("Spanish"),
                testing::AllOf(Contains("Test/No"), testing::Not(Contains("Test/Yes"))));
    // No term has text in a language that is not listed, so even Test/Yes is reported.
    EXPECT_THAT(Texts().Untranslated("Martian"), Contains("Test/Yes"));
}

} // namespace
} // namespace zephyrant
