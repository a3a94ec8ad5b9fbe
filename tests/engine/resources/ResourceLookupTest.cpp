/*
 * Checks typed resource lookup in two ways, directly through VelkResource::Find and through the
 * functions of R. Both depend on the ReleaseDatabase, so whether a scene brings its own entries,
 * adds them by hand or has none decides what a lookup finds.
 */
#include "engine/resources/R.h"
#include "engine/resources/ReleaseDatabase.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using ResourceLookup = SceneTest;

TEST_F(ResourceLookup, FindsTheFirstEntryOfExactlyThatKindAndKey) {
    Load(R"(<Object><ReleaseDatabase><Entries>
              <Int32 key="Lives" value="3"/><Int32 key="Lives" value="9"/><String key="Lives" value="many"/>
              <XmlDocument key="Note" value="&lt;Note to='you'/>"/><XmlDocument key="Torn" value="&lt;Note"/>
              <Template key="Lost" value="No/Such"/>
            </Entries></ReleaseDatabase></Object>)");
    // Kind and key must both match, including case: Int32 with Lives gives 3, the first of two
    // entries, while lives finds nothing and gives 0.
    EXPECT_EQ(VelkResource::Find<int>(Res::Int32, "Lives"), 3);
    EXPECT_EQ(VelkResource::Find<std::string>(Res::String, "Lives"), "many");
    EXPECT_EQ(VelkResource::Find<int>(Res::Int32, "lives"), 0);
    EXPECT_FALSE(VelkResource::Find<Template>(Res::Template, "Lost"));
    // The entry holds an int and is not converted, so asking for a bool throws.
    EXPECT_THROW(VelkResource::Find<bool>(Res::Int32, "Lives"), std::bad_any_cast);
    EXPECT_EQ(VelkResource::Find<std::optional<DataNode>>(Res::XmlDocument, "Note")->Get("to"), "you");
    EXPECT_THROW(VelkResource::Find(Res::XmlDocument, "Torn"), DataError);
    EXPECT_FALSE(R::font::AnonymousPro()) << "the copy in the scene serves, not the template";
}

TEST_F(ResourceLookup, TheIndexKeepsItsDocuments) {
    ReleaseDatabase::Add(Res::XmlDocument, "ItemDescriptors", std::string("<Items/>"));
    EXPECT_EQ(R::xmls::ItemDescriptors()->Name, "Items");
    // This entry comes after the first use of R::xmls, which is too late for the index to show it.
    ReleaseDatabase::Add(Res::XmlDocument, "QuestDescriptors", std::string("<Quests/>"));
    EXPECT_FALSE(R::xmls::QuestDescriptors());
}

TEST_F(ResourceLookup, TheShippedCopyIsMadeAtTheFirstRealLookup) {
    // A lookup of kind None must not create the database; the font lookup below is the first that
    // needs it.
    VelkResource::Find(Res::None, "AnonymousPro");
    EXPECT_TRUE(ReleaseDatabase::IsMissingInScene());
    EXPECT_EQ(R::font::AnonymousPro(), FontFace::Mono);
    EXPECT_THAT(R::textfile::Localization().Text(), testing::HasSubstr("English"));
}

} // namespace
} // namespace zephyrant
