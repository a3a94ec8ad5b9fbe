#include "platform/scene/TypeInfo.h"

#include <gtest/gtest.h>

namespace zephyrant {
namespace {

// Each Describe starts with its base's, so that data reaches the base's members on any component of any layer.
TEST(ComponentTypes, EachOffersTheOperationsOfEveryComponent) {
    const std::vector<const TypeInfo*> types = ComponentTypes::All();
    ASSERT_FALSE(types.empty());
    for (const TypeInfo* type : types)
        EXPECT_TRUE(type->FindOperation("SetEnabled")) << type->Name;
}

} // namespace
} // namespace zephyrant
