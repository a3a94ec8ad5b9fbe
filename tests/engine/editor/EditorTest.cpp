/*
 * Checks the parts that serve the editor: routines stepped by the Editor service's Update, type
 * lookup by name, and the resource registry with its shipped counterpart. VelkResource is the
 * registry that tests fill and clear; ReleaseDatabase is the shipped copy, and R.h holds the
 * constants that name its keys. The fixture turns the editor option on, and a registry written by
 * a test is picked up by a Restart.
 */
#include "engine/editor/AssetReferences.h"
#include "engine/editor/EditorRoutine.h"
#include "engine/editor/InspectorAttributes.h"
#include "engine/extensions/CollectionExtensions.h"
#include "engine/host/Quillon.h"
#include "engine/reflection/ReflectionUtils.h"
#include "engine/reflection/TypeOF.h"
#include "engine/resources/R.h"
#include "engine/resources/ReleaseDatabase.h"
#include "engine/shell/Timer.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;

class EditorTest : public SceneTest {
protected:
    EditorTest() {
        // The base fixture has already started the application, so the option takes effect through
        // the restart.
        Options.IsEditor = true;
        Restart();
    }
};

// Each co_await splits the body, so the counter shows how far the routine has come. It is passed
// by pointer because the coroutine outlives the call that makes it.
Routine CountAroundAWait(int* steps) {
    ++*steps;
    co_await NextFrame();
    ++*steps;
    co_await EditorWaitForSeconds(2);
    ++*steps;
}

TEST_F(EditorTest, ARoutineTakesAStepAtEachUpdateAndWaitsOnTheEditorsClock) {
    int steps = 0, stoppedSteps = 0;
    const auto runner = Quillon::DOEditorRoutine(CountAroundAWait(&steps));
    EditorRoutine::Start(CountAroundAWait(&stoppedSteps))->Stop();
    std::vector<int> seen{steps};
    for (int update = 0; update < 4; ++update) {
        Service<Editor>().Update(1);
        seen.push_back(steps);
    }
    // Creating the routine runs nothing, hence 0. The first update makes 1 and the second 2, where
    // the two-second wait begins; the third passes one second of it and the fourth completes it.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 2, 3));
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(stoppedSteps, 0);
}

TEST_F(EditorTest, TypesAndPropertiesAreFoundByName) {
    const TypeInfo* loader = ReflectionUtils::FindType("SceneLoader");
    EXPECT_TRUE(ReflectionUtils::GetCachedProperty(loader, "Delay"));
    EXPECT_FALSE(ReflectionUtils::GetCachedProperty(loader, "LoadOnStart")) << "a field is no property";
    EXPECT_EQ(ReflectionUtils::FindType("QuillonEditor")->Name, "QuillonEditor.QuillonEditor");

    EXPECT_FALSE(ReflectionUtils::FindType("Hider"));
    TypeInfo hider = *loader;
    hider.Name = "Tools.Hider";
    // With its first field held twice, the copy no longer yields Delay, which the original did: an
    // ambiguous name finds nothing.
    hider.Fields.push_back(hider.Fields.front());
    ReflectionUtils::Modules().push_back({"Tools, Version=2", {&hider}});
    EXPECT_EQ(ReflectionUtils::FindType("Hider"), &hider);
    EXPECT_FALSE(ReflectionUtils::GetCachedProperty(&hider, "Delay"));

    EXPECT_FALSE(ReflectionUtils::FindType("a,b"));
    // A name with a comma is refused with one logged error, unlike an unknown name, which just
    // finds nothing.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(*TypeOF::Find("Float"), typeid(float));
    EXPECT_FALSE(TypeOF::Find("float"));
    for (const Res res : VelkResource::ResTypes)
        EXPECT_EQ(Extensions::ToResType(*Extensions::ToSystemType(res)), res);
    EXPECT_EQ(Extensions::ToResType(typeid(float)), Res::None);
}

TEST_F(EditorTest, ATypesRecordKnowsItsDefaultAndWhatExtendsIt) {
    const TypeInfo integer{"Int32", typeid(int)};
    const auto& number = ReflectionUtils::CacheTypeIfNot(integer);
    EXPECT_TRUE(number.IsBuiltin);
    EXPECT_EQ(std::any_cast<int>(number.DefaultValue), 0);
    ASSERT_EQ(number.ExtensionMethods.size(), 1);
    EXPECT_TRUE(std::any_cast<bool (*)(int)>(number.ExtensionMethods[0].Function)(-1));

    const auto& kind = ReflectionUtils::CacheTypeIfNot(*ReflectionUtils::FindType("TimerType"));
    EXPECT_TRUE(kind.IsBuiltin);
    EXPECT_EQ(std::any_cast<TimerType>(kind.DefaultValue), TimerType::Timer);

    const auto& group = ReflectionUtils::CacheTypeIfNot(*ReflectionUtils::FindType("CanvasGroup"));
    EXPECT_FALSE(group.IsBuiltin || group.DefaultValue.has_value());
    EXPECT_THAT(ArrayExtensions::Select(group.ExtensionMethods, &ExtensionMethod::Name),
                ElementsAre("DOFade", "DOFadeIn", "DOFadeOut"));
}

TEST_F(EditorTest, InspectorAttributesNameMembersThatExist) {
    int checked = 0;
    for (const TypeInfo* type : ComponentTypes::All())
        for (const FieldInfo& field : type->Fields) {
            // Each attribute whose named member exists adds 1. A broken name lowers the sum, and a
            // new valid attribute raises it, so the expected 3 must follow such additions.
            for (const auto& button : AttributesOf<InspectorButtonAttribute>(field))
                checked += button.Label == button.MethodName && type->FindOperation(button.MethodName);
            for (const auto& condition : AttributesOf<VisibleIfAttribute>(field))
                checked += type->FindField(condition.MemberName) != nullptr;
        }
    EXPECT_EQ(checked, 3);
    EXPECT_TRUE(AssetReferences::GoogleTranslateIcon());
    EXPECT_EQ(AssetReferences::AccordionHeader().Face, FontFace::Bold);
}

TEST_F(EditorTest, TheRegistryTakesEachKeyOnceAndOnlyTheKindsType) {
    EXPECT_TRUE(VelkResource::Add(Res::Sound, "Key", AudioClip("Sounds/Coin")));
    EXPECT_FALSE(VelkResource::Add(Res::Sound, "Key", AudioClip("Sounds/Button")));
    EXPECT_TRUE(VelkResource::Add(Res::Template, "Key", {}));
    EXPECT_TRUE(VelkResource::Add(Res::String, "Key", {}));
    EXPECT_FALSE(VelkResource::Add(Res::None, "Key", 1));
    // A value of the wrong type, or none at all, throws before anything is stored, so the total
    // below counts just the Sound, Template and String entries.
    EXPECT_THROW(VelkResource::Add(Res::Int32, "Key", std::string("1")), std::bad_any_cast);
    EXPECT_THROW(VelkResource::Add(Res::Int32, "Key", {}), std::bad_any_cast);
    EXPECT_EQ(VelkResource::TotalResource(), 3);
    EXPECT_EQ(VelkResource::MissingResource(), 1);
    EXPECT_EQ(VelkResource::FindSound("Key").Key(), "Sounds/Coin");

    ReleaseDatabase::Find(Res::Sound, "Key");
    // The order matters: CreateTemplate takes over the registry's entries, so the one sound is
    // still in the release database after Clear.
    ReleaseDatabase::CreateTemplate();
    VelkResource::Clear();
    EXPECT_EQ(VelkResource::TotalResource(), 0);
    EXPECT_TRUE(Extensions::IsToExclude(Res::Sound));
    EXPECT_EQ(ReleaseDatabase::GetResources(Res::Sound).size(), 1);

    Service<Editor>().IsPlaying = true;
    EXPECT_FALSE(VelkResource::Add(Res::Int32, "Key", 1));
}

TEST_F(EditorTest, AStoredRegistryServesLookupsUnlessItDefersToTheShippedCopy) {
    EXPECT_EQ(R::font::AnonymousPro(), FontFace::Mono) << "the game can be played inside the editor as it is";

    WriteData(VelkResource::AssetPath, R"(<VelkResource ResToInclude="Font">
        <Entries><Font key="Fonts/FontAwesome" value="Bold"/></Entries></VelkResource>)");
    Restart();
    // The stored registry lists just FontAwesome, and a font it lacks is not looked up in the
    // shipped copy.
    EXPECT_FALSE(R::font::AnonymousPro());
    EXPECT_EQ(AssetReferences::GetFontAwesomeStyle({}).Face, FontFace::Bold);
    EXPECT_TRUE(Extensions::IsToInclude(Res::Font));
    EXPECT_THAT(VelkResource::XmlResNames(), ElementsAre("String", "Boolean", "Color", "Int32", "XmlDocument"));
}

/// What R.h must hold for a key: a constant named after the key's last part.
std::string DeclarationOf(Res res, const std::string& key) {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole key is taken.
    // Fonts/FontAwesome becomes FontAwesome.
    std::string name = key.substr(key.rfind('/') + 1);
    name[0] = static_cast<char>(std::toupper(name[0]));
    return fmt::format(R"(inline constexpr {}Key {}{{"{}"}};)", EnumName(res), name, key);
}

TEST_F(EditorTest, TheShippedRegistryIsWholeAndAgreesWithItsIndex) {
    Template::Parse(ReleaseDatabase::PrebaName).Instantiate();
    const std::map<Res, std::string_view> indexed{{Res::Sound, R::sound::Names},
                                                  {Res::Font, R::font::Names},
                                                  {Res::Template, R::template_::Names},
                                                  {Res::TextFile, R::textfile::Names}};
    // The header is read as text because its constants cannot be listed at run time.
    const std::string index = ReadFile(SourceFolder() / "src/engine/resources/R.h").value();
    for (const Res res : VelkResource::ResTypes) {
        const auto declared = ArrayExtensions::Where(Split(index, "\n"), [res](std::string_view line) {
            return line.starts_with(fmt::format("inline constexpr {}Key ", EnumName(res)));
        });
        std::vector<std::string> keys, declarations;
        for (const KeyValue& entry : ReleaseDatabase::GetResources(res)) {
            // Add refuses a key it holds, which exposes duplicates; it also fills the registry for
            // the catalogue check at the end.
            EXPECT_TRUE(VelkResource::Add(res, entry.Key, entry.Value)) << entry.Key << " is there twice";
            EXPECT_FALSE(entry.IsMissing()) << entry.Key;
            keys.push_back(entry.Key);
            declarations.push_back(DeclarationOf(res, entry.Key));
        }
        // ElementsAreArray compares order too, so R.h has to declare its keys in the database's
        // order.
        EXPECT_THAT(declared, testing::ElementsAreArray(declarations));
        EXPECT_THAT(keys, testing::ElementsAreArray(Split(indexed.contains(res) ? indexed.at(res) : "", ",")));
    }
    for (const std::string_view catalogue : Split(R::xmls::Names, ","))
        EXPECT_TRUE(VelkResource::Contains(Res::TextFile, catalogue)) << catalogue;
}

TEST_F(EditorTest, CollectionHelpersAreLazyAndFair) {
    std::vector<std::string> words{"apple", "avocado"};
    // The view reads words when walked, so banana, added later, is seen. The word avocado shares
    // its first letter with apple and is skipped, and a second walk starts with no letters seen.
    const auto distinct = Extensions::DistinctBy(words, [](const std::string& word) { return word[0]; });
    words.emplace_back("banana");
    std::string walked;
    for (int walk = 0; walk < 2; ++walk)
        for (const std::string& word : distinct)
            walked += word + " ";
    EXPECT_EQ(walked, "apple banana apple banana ");

    std::map<std::vector<int>, int> orders;
    for (int shuffle = 0; shuffle < 3000; ++shuffle) {
        std::vector list{1, 2, 3};
        ++orders[ListExtensions::Shuffle(list)];
    }
    EXPECT_EQ(orders.size(), 6);
    // Six orders in 3000 shuffles give 500 each on average, with a standard deviation of about 20,
    // so 70 leaves over three of them as margin.
    Extensions::ForEach(orders, [](const auto&, int count) { EXPECT_NEAR(count, 500, 70); });
}

} // namespace
} // namespace zephyrant
