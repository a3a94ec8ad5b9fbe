/*
 * Lists the readers that can be fuzzed, each wrapped to take plain text. The XML ones share
 * `ReadXml`, which parses the text, passes the document on and then runs a frame. The save reader
 * goes through the preferences instead, as a real load does.
 */
#include "fuzz/Readers.h"

#include "core/model/SettingsService.h"
#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/EnemyDescriptor.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "items/model/ItemCatalogue.h"
#include "kits/mvvm/Container.h"
#include "kits/mvvm/Kernel.h"
#include "kits/mvvm/SerializerStream.h"
#include "platform/device/Preferences.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Template.h"
#include "platform/scene/TiledMap.h"
#include "platform/scene/World.h"
#include "quests/model/QuestCatalogue.h"
#include "quests/model/QuestController.h"
#include "services/advertising/ConsentGate.h"

namespace zephyrant {

namespace {

/// Lets go of what the last input left behind.
void EndFrame() {
    Application::Current().RunFrame(0);
}

template <void (*ReadDocument)(const DataNode&)>
void ReadXml(std::string_view text) {
    // Only `DataError` counts as a proper refusal. Anything else escapes to the fuzzer as a
    // failure, so this must not be widened to other exceptions.
    try {
        ReadDocument(DataNode::FromText(text, "input"));
    } catch (const DataError&) {
    }
    EndFrame();
}

void ReadScene(const DataNode& document) {
    const auto definition = std::make_shared<const SceneDefinition>(SceneDefinition::Read(document));
    OpenScene scene;
    SceneBuilder builder;
    builder.Build(definition->Objects, definition, scene);
    // The application outlives the input, so the built objects are destroyed at once and don't
    // pile up from one input to the next.
    for (SceneObject* root : builder.Roots())
        root->DestroyNow();
}

void ReadLevel(const DataNode& map) {
    ReadScene(SceneFromTiledMap(map, "Level"));
}

void ReadItems(const DataNode& document) {
    // The lookup exercises the finished catalogue too, not just its construction.
    ItemCatalogue(document).Find("Pulse gun");
}

void ReadEnemies(const DataNode& document) {
    ReadEnemyDescriptors(document);
}

void ReadQuestCatalogue(const DataNode& document) {
    ReadQuests(document, Service<Container>().Require<QuestController>());
}

/// The hero's record, and after a line break the first quest's. What loads must save as something that loads again.
void ReadSave(std::string_view text) {
    // Without a line break `split` is the text's size, so the hero gets everything and the quest
    // an empty string. With one, the second part starts at the break itself, which `Trim` removes.
    const std::size_t split = std::min(text.find('\n'), text.size());
    Preferences& preferences = Service<Preferences>();
    preferences.SetString(MyCharacterViewModel::Id, text.substr(0, split));
    preferences.SetString(ZEFGameViewModel::Instance().Quests[0]->Identifier, Trim(text.substr(split)));
    // A save that is refused is a normal outcome and ends here. Once one has loaded, nothing
    // catches an exception from writing it or reading it back, so a failed round trip surfaces.
    if (SettingsService::LoadGame()) {
        SerializerStream written;
        MyCharacterViewModel::Instance().Write(written);
        MyCharacterViewModel::Instance().Read(SerializerStream::FromText(written.Text()));
    }
    EndFrame();
}

// Names here are what the fuzzing program compares with its environment variable. The entries
// without `ReadXml` must hold back their own refusals, as no wrapper catches for them.
constexpr FuzzedReader Readers[] = {
    {"preferences", [](std::string_view text) { Preferences::Parse(text); }},
    {"save", ReadSave},
    {"items", ReadXml<ReadItems>},
    {"enemies", ReadXml<ReadEnemies>},
    {"quests", ReadXml<ReadQuestCatalogue>},
    {"scene", ReadXml<ReadScene>},
    {"level", ReadXml<ReadLevel>},
    {"geocoding", [](std::string_view text) { ReadCountryCode(text); }},
};

} // namespace

std::span<const FuzzedReader> FuzzedReaders() {
    return Readers;
}

void PrepareFuzzedReaders() {
    Template::Parse("Kernel/Rules").Instantiate().AddComponent<Kernel>();
    EndFrame();
}

} // namespace zephyrant
