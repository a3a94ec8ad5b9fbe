#include "kits/localization/Localization.h"
#include "platform/base/DataNode.h"
#include "platform/render/WorldText.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiProbe.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "play/ClickingThrough.h"

#include <set>

namespace zephyrant {
namespace {

/// The words of a text, in lower case: its runs of two or more letters, markup left out. Short runs of capitals, such
/// as the "LB" of a gamepad, are codes rather than words.
std::set<std::string> WordsOf(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    bool inTag = false;
    bool isCode = true;
    const auto end = [&] {
        if (word.size() > 1 && !(isCode && word.size() <= 3))
            words.insert(word);
        word.clear();
        isCode = true;
    };
    for (const char c : text) {
        const auto letter = static_cast<unsigned char>(c);
        if (c == '<' || c == '>') {
            inTag = c == '<';
            end();
        } else if (!inTag && (std::isalpha(letter) || letter >= 0x80)) {
            isCode = isCode && std::isupper(letter);
            word += static_cast<char>(std::tolower(letter));
        } else {
            end();
        }
    }
    end();
    return words;
}

/// The words that a Spanish player may read: those of the Spanish texts, and each language's own name in the list
/// of languages.
struct Vocabulary {
    std::set<std::string> Words;

    static Vocabulary InSpanish() {
        Vocabulary vocabulary;
        const auto add = [&](std::string_view text) {
            std::ranges::copy(WordsOf(text), std::inserter(vocabulary.Words, vocabulary.Words.end()));
        };
        for (const std::string& file : ListFiles(DataPath("text"), ".xml"))
            for (const DataNode& term : DataNode::Load("text/" + file + ".xml").Children)
                add(term.Get("es", ""));
        const auto addOptions = [&](const auto& self, const DataNode& node) -> void {
            if (node.Name == "Dropdown")
                add(node.Get("Options", ""));
            for (const DataNode& child : node.Children)
                self(self, child);
        };
        addOptions(addOptions, DataNode::Load("templates/Menus/Settings.xml"));
        return vocabulary;
    }

    /// The words of a text that no Spanish text has: the sign of one that did not go through the translation.
    std::vector<std::string> ForeignIn(std::string_view text) const {
        std::vector<std::string> found;
        std::ranges::copy_if(WordsOf(text), std::back_inserter(found),
                             [this](const std::string& word) { return !Words.contains(word); });
        return found;
    }
};

/// Plays in Spanish and keeps every text that is on show in any frame: labels, texts in the world and the boxes that
/// are described anew each frame.
class InSpanish : public ClickingThrough {
protected:
    InSpanish() {
        Launch("MainMenuScene");
        Service<Localization>().SetCurrentLanguage("Spanish");
        Relaunch("MainMenuScene");
        Watch();
    }

    void Watch() {
        watch_ = App().On(Phase::LateUpdate).Subscribe([this] { Gather(); });
    }

    void Gather() {
        const UiTree tree = Service<UiSystem>().Tree();
        for (const UiNode& node : tree.Nodes())
            if (const Text* text = node.Object->GetComponent<Text>();
                text && text->IsActiveAndEnabled() && node.Alpha > 0)
                Note(text->Value, node.Object->Path());
        for (const WorldText* text : Service<World>().FindComponents<WorldText>())
            if (text->IsActiveAndEnabled())
                Note(text->Text, text->Object().Path());
        for (const ImmediateGui::Element& element : Service<ImmediateGui>().Elements())
            Note(element.Text, "a box described this frame");
    }

    void Note(const std::string& text, const std::string& where) {
        if (!text.empty())
            shown_.try_emplace(text, where);
    }

    void ExpectNothingEnglish() {
        const Vocabulary vocabulary = Vocabulary::InSpanish();
        EXPECT_GT(shown_.size(), 100u);
        for (const auto& [text, where] : shown_)
            if (std::getenv("DUMP"))
                std::cerr << where << " = " << text << "\n";
        for (const auto& [text, where] : shown_)
            EXPECT_THAT(vocabulary.ForeignIn(text), testing::IsEmpty()) << where << ": " << text;
    }

    std::map<std::string, std::string> shown_;

private:
    Subscription watch_;
};

TEST(Vocabulary, TellsTheWordsThatItLacks) {
    const Vocabulary vocabulary{.Words = {"volumen", "oro", "combo"}};
    EXPECT_THAT(vocabulary.ForeignIn("Volume: 100"), testing::ElementsAre("volume"));
    EXPECT_THAT(vocabulary.ForeignIn("<color=gold>Volumen</color>: 100 oro, Combo x2 (LB)"), testing::IsEmpty());
    EXPECT_THAT(vocabulary.ForeignIn("GOLD Back"), testing::ElementsAre("back", "gold"));
}

TEST_F(InSpanish, TheMenusSpeakSpanish) {
    ClickEverything({.Depth = 3, .Left = {"ExitButton", "NewGameButton", "ContinueButton", "English"}, .Start = [this] {
                         Relaunch("MainMenuScene");
                         Watch();
                     }});
    ExpectNothingEnglish();
}

TEST_F(InSpanish, TheGameSpeaksSpanish) {
    const auto start = [this] {
        Relaunch("Village");
        Watch();
        // Too little for the gambler.
        Hero().GameResources()->Gold = 0;
        Play("console CREATEITEM Gold 30");
    };
    start();
    ClickEverything({.Depth = 2, .Left = {"QuitButton", "MainMenuButton", "English"}, .Start = start});
    start();
    UseEverything();
    ExpectNothingEnglish();
}

TEST_F(InSpanish, TheStoryAndEveryLevelSpeakSpanishSlow) {
    Play("click NewGameButton\nuntil Wreckage\nwait 2");
    // The first steps of the tutorial, as a player takes them.
    Play("hold Right\nwait 2\nrelease Right\nwait 1\npress Jump\nwait 2");
    UseEverything();
    for (const std::string& level : ListFiles(DataPath("levels"), ".tmx")) {
        Play(fmt::format("travel {0}\nuntil {0}\nwait 1", level));
        UseEverything();
    }
    ExpectNothingEnglish();
}

} // namespace
} // namespace zephyrant
