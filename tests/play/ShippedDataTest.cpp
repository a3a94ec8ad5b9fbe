/*
 * Checks that names written in the game's data and C++ sources lead to something real. Gather
 * flattens XML trees into Mention records and MentionsInCode makes the same records from string
 * literals, so ExpectResolves can judge both by the field that holds a value and by the prefix of
 * each word in it. Other tests build the scenes and templates, or start from the enemy, item,
 * ability and quest tables and look up the terms, pictures and templates their entries need. The
 * two tests ending in Slow go through every level file, one by playing it and one by rendering it
 * with Tiled's command-line tool.
 */
#include "abilities/model/CreatureAbilityController.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/EnemyController.h"
#include "engine/resources/R.h"
#include "items/model/AbstractItemController.h"
#include "items/view/AbstractItemView.h"
#include "kits/localization/Localization.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneLibrary.h"
#include "play/PlayTest.h"

#include <set>

namespace zephyrant {
namespace {

using testing::IsEmpty;

/// An attribute, or a property of a Tiled map, under the last step of its name.
struct Mention {
    std::string Element;
    std::string Name;
    std::string Value;
    std::string Where;
};

void Gather(const DataNode& node, std::vector<Mention>& mentions) {
    const auto add = [&](const std::string& name, std::string value) {
        // The last step becomes Name and the one before it Element, so Shot.Caption gives Shot and
        // Caption, the pair ExpectResolves compares. A name of one step takes the node's own name
        // as Element instead.
        const auto steps = Split(name, "./");
        mentions.push_back({std::string(steps.size() > 1 ? steps[steps.size() - 2] : node.Name),
                            std::string(steps.back()), std::move(value), node.Where.ToString()});
    };
    // A Tiled property carries its real name in an attribute, so it gives one mention under that
    // name instead of one for each attribute. Its value may stand in the text of the node, which
    // is the fallback here.
    if (node.Name == "property")
        add(node.Get("name"), node.Get("value", node.Text));
    else
        for (const DataAttribute& attribute : node.Attributes)
            add(attribute.Name, attribute.Value);
    if (!Trim(node.Text).empty())
        add("text", std::string(Trim(node.Text)));
    for (const DataNode& child : node.Children)
        Gather(child, mentions);
}

std::vector<Mention> MentionsInData() {
    std::vector<Mention> mentions;
    // ListFiles gives names without their extension, so it is added back for loading.
    for (const std::string folder : {"animations", "catalogues", "graphs", "levels", "scenes", "templates"})
        for (const std::string extension : {".xml", ".tmx"})
            for (const std::string& file : ListFiles(DataPath(folder), extension))
                Gather(DataNode::Load(folder + "/" + file + extension), mentions);
    return mentions;
}

/// The string literals of the game's sources that are whole values, rather than the start of one.
std::vector<Mention> MentionsInCode(const std::filesystem::path& sources) {
    // Element and Name stay empty for literals, so only the checks that go by a word's prefix
    // apply to them, not those that go by the field.
    std::vector<Mention> mentions;
    for (const std::string extension : {".h", ".cpp"}) {
        for (const std::string& file : ListFiles(sources, extension)) {
            const std::string text = *ReadFile(sources / (file + extension));
            for (const std::string_view line : Split(text, "\n")) {
                // Literals are every second piece: x("a", "b") splits into x( then a, a comma, b
                // and a bracket, so they sit at 1 and 3. A line that opens with a quote has
                // nothing ahead of its first literal, so counting starts at 0. Literals with a
                // brace are left out because a format pattern is no name until it is filled in.
                const auto pieces = Split(line, "\"");
                for (std::size_t i = line.starts_with('"') ? 0 : 1; i < pieces.size() && !line.starts_with("//");
                     i += 2)
                    if (!pieces[i].ends_with('/') && pieces[i].find('{') == std::string_view::npos)
                        mentions.push_back({"", "", std::string(pieces[i]), file + extension});
            }
        }
    }
    return mentions;
}

class ShippedData : public PlayTest {
protected:
    // The checks ask services such as Localization and World, so a game is launched before the
    // body of each test.
    ShippedData() { Launch("MainMenuScene"); }

    /// Making the objects checks every field: sprites, templates, clips, animators, graphs and references.
    static void Build(std::span<const ObjectDefinition> objects, const std::shared_ptr<const void>& owner) {
        // The objects go into a scene of their own and are destroyed at once, so that one
        // definition's objects do not linger while the next is built.
        OpenScene scratch;
        SceneBuilder builder;
        builder.Build(objects, owner, scratch);
        for (SceneObject* root : builder.Roots())
            root->DestroyNow();
    }

    static void ExpectTerm(const std::string& term, const std::string& where = {}) {
        EXPECT_TRUE(Service<Localization>().HasTerm(term)) << where << ": no term " << term;
    }

    /// Names that are plain strings to their reader, and so are looked up only when their moment comes.
    static void ExpectResolves(const Mention& mention) {
        const std::string problem = mention.Where + ": " + mention.Value;
        // Identifier is too general a name to go by alone, so the element has to match as well,
        // while LootName is enough wherever it occurs.
        const bool isItem =
            mention.Name == "LootName" || (mention.Element == "AbstractItemView" && mention.Name == "Identifier");
        if (mention.Value.empty())
            return;
        if (isItem) {
            EXPECT_TRUE(AbstractItemController::Instance().CreateItem(mention.Value)) << problem;
        } else if (mention.Name == "SceneNameToLoad" || mention.Name == "NextScene") {
            EXPECT_TRUE(World::SceneExists(mention.Value)) << problem;
        } else if (mention.Name == "Term" || (mention.Element == "Shot" && mention.Name == "Caption")) {
            ExpectTerm(mention.Value, mention.Where);
        }
        // This runs whichever branch was taken above, since one value may list several names:
        // Sounds/A;Sounds/B is checked as two words. Spaces do not split, so terms that contain
        // them stay whole.
        for (const std::string_view word : Split(mention.Value, ";()=,"))
            ExpectWordResolves(word, mention);
    }

    static void ExpectWordResolves(std::string_view word, const Mention& mention) {
        const std::string problem = fmt::format("{}: {}", mention.Where, word);
        // The group is the prefix with its slash: Sounds/Hit gives Sounds/. Without a slash, npos
        // + 1 wraps to 0, the group is empty and the word passes unchecked. A word that begins
        // with a slash gives just the slash, which marks an object path below.
        const std::string_view group = word.substr(0, word.find('/') + 1);
        if (group == "Sounds/" || group == "Music/") {
            EXPECT_TRUE(AudioClip::Find(word)) << problem;
        } else if (group == "Prefabs/") {
            EXPECT_TRUE(Template::Find(word)) << problem;
        } else if (group == "GUI/" || group == "Other/" || group == "Tutorial/" || group == "Locations/") {
            ExpectTerm(std::string(word), mention.Where);
        } else if (group == "/" && word.find(':') != std::string_view::npos && !mention.Name.empty()) {
            // Only what precedes the colon is the path of an object. It is sought in the running
            // game, where the fixture has opened the main menu.
            EXPECT_TRUE(Service<World>().FindByPath(word.substr(0, word.find(':')))) << problem;
        }
    }
};

TEST_F(ShippedData, EverySceneAndTemplateBuilds) {
    SceneLibrary& library = Service<SceneLibrary>();
    for (const std::string& name : SceneLibrary::SceneNames())
        EXPECT_NO_THROW({
            const auto scene = std::make_shared<const SceneDefinition>(library.ReadScene(name));
            Build(scene->Objects, scene);
        }) << name;

    // A template that is a part of others may refer to what only they have, and has been built within them.
    std::set<std::string> parts;
    // The set has to be complete before the loop below, which skips every template found in it.
    for (const Mention& mention : MentionsInData())
        if (mention.Name == "template" || mention.Name == "type")
            parts.insert(mention.Value);
    for (const std::string& name : SceneLibrary::TemplateNames()) {
        if (!parts.contains(name)) {
            // Build takes a span, so the single definition is passed as a span of length one, with
            // the shared pointer as its owner.
            EXPECT_NO_THROW({
                const auto& definition = library.GetTemplate(name);
                Build({definition.get(), 1}, definition);
            }) << name;
        }
    }
}

TEST_F(ShippedData, NoNameInDataOrCodeDangles) {
    for (const auto& mentions : {MentionsInData(), MentionsInCode(SourceFolder() / "src")}) {
        // Guards against passing on nothing: a wrong folder would yield few mentions or none, and
        // the loop below would then find no fault.
        EXPECT_GT(mentions.size(), 1000u);
        std::for_each(mentions.begin(), mentions.end(), ExpectResolves);
    }
}

TEST_F(ShippedData, EverythingThatIsShownHasAPictureAndANameInEveryLanguage) {
    for (const Language& language : Service<Localization>().Languages())
        EXPECT_THAT(Service<Localization>().Untranslated(language.Name), IsEmpty()) << language.Name;
    // A location's name serves both as the end of its term and as the name of its scene, so both
    // must exist.
    for (const auto& location : Game().GameMaps) {
        ExpectTerm("Locations/" + location->Name());
        EXPECT_TRUE(World::SceneExists(location->Name())) << location->Name();
    }
    for (const auto& [name, row] : EnemyController::Instance().Descriptors()) {
        ExpectTerm("Enemies/" + name);
        EXPECT_TRUE(Template::Find("Enemies/" + name)) << name;
    }
    // Goes through the entries of the file itself, so that one from which no item can be made is
    // reported with its place.
    for (const DataNode& entry : DataNode::Load(R::textfile::ItemDescriptors().Path).Children) {
        const ItemPtr item = AbstractItemController::Instance().CreateItem(entry.Get("Name"));
        // An assertion rather than an expectation, because the item is dereferenced below.
        ASSERT_TRUE(item) << entry.Where.ToString();
        ExpectTerm("Items/" + item->Name());
        EXPECT_TRUE(AbstractItemView::LoadSubSprite(item->ResolveResourcePath(), item->SpriteName(), {}, true))
            << item->Name();
    }
    for (const AbilityPtr& ability : CreatureAbilityController::AbilitiesCache()) {
        ExpectTerm("Abilities/" + ability->Descriptor().Name);
        EXPECT_TRUE(Sprite::Find("Abilities/Icons/" + ability->Descriptor().Name));
    }
}

TEST_F(ShippedData, TheTermsThatCodeNamesAreTranslated) {
    const struct {
        ScriptLocalization::Term Term;
        const char* English;
        const char* Spanish;
    } terms[] = {
        {ScriptLocalization::GUI::More_games, "More games", "Más juegos"},
        {ScriptLocalization::GUI::Volume, "Volume", "Volumen"},
    };
    Localization& texts = Service<Localization>();
    for (const auto& [term, english, spanish] : terms) {
        // The language is set before each call because term() gives the text in the language
        // current at that moment.
        texts.SetCurrentLanguage("English");
        EXPECT_EQ(term(), english);
        texts.SetCurrentLanguage("Spanish");
        EXPECT_EQ(term(), spanish);
    }
}

TEST_F(ShippedData, EveryQuestNamesWhatExists) {
    const auto isItem = [](const std::string& name) {
        return AbstractItemController::Instance().CreateItem(name) != nullptr;
    };
    // The file nests groups, then quests, then steps.
    for (const DataNode& group : DataNode::Load(R::textfile::QuestDescriptors().Path).Children) {
        for (const DataNode& quest : group.Children) {
            SCOPED_TRACE(quest.Where.ToString());
            ExpectTerm(quest.Get("Title"));
            ExpectTerm(quest.Get("GiverName"));
            // Reads as an implication: the reward is looked up only if the quest has one. The
            // checks of steps below take the same form.
            EXPECT_TRUE(!quest.Has("RewardItem") || isItem(quest.Get("RewardItem")));
            for (const DataNode& step : quest.Children) {
                // The type decides what a target names: an item for Collection, an enemy for
                // Elimination. Targets of other types are not looked up.
                const std::string type = step.Get("Type");
                ExpectTerm(step.Get("Message"));
                EXPECT_TRUE(!step.Has("SceneName") || World::SceneExists(step.Get("SceneName")));
                for (const std::string& target : step.Get<std::vector<std::string>>("Target")) {
                    EXPECT_TRUE(type != "Collection" || isItem(target)) << target;
                    EXPECT_TRUE(type != "Elimination" || EnemyController::Instance().Descriptors().contains(target))
                        << target;
                }
                // For a meeting, ArrivalMessage names a template under Prefabs/ and not a term.
                EXPECT_TRUE(type != "Meeting" ||
                            VelkResource::Find<Template>(Res::Template, "Prefabs/" + step.Get("ArrivalMessage")));
            }
        }
    }
}

TEST_F(ShippedData, EveryLevelRunsWithoutComplaintSlow) {
    for (const std::string& level : ListFiles(DataPath("levels"), ".tmx"))
        Play(fmt::format("travel {0}\nuntil {0}\nwait 1\npress UICancel\nwait 3", level));
    // Asked once after the loop, so that it covers the terms met in all the levels.
    EXPECT_THAT(Service<Localization>().UnknownTerms(), IsEmpty());
}

TEST_F(ShippedData, EveryLevelOpensInTiledSlow) {
    const TemporaryFolder output;
    for (const std::string& level : ListFiles(DataPath("levels"), ".tmx")) {
        const auto picture = output.Path() / (level + ".png");
        // The offscreen platform lets Qt run without a display, and the small scale keeps the
        // pictures small. The quotes hold paths with spaces together.
        const std::string command =
            fmt::format("QT_QPA_PLATFORM=offscreen tmxrasterizer --scale 0.05 '{}' '{}' 2>/dev/null",
                        DataPath("levels/" + level + ".tmx").string(), picture.string());
        EXPECT_TRUE(std::system(command.c_str()) == 0 && std::filesystem::exists(picture)) << level;
    }
}

} // namespace
} // namespace zephyrant
