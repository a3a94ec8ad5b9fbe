#pragma once

#include "engine/resources/Res.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zephyrant {

/// The kinds of resource as the editing tool lists them.
struct ResKinds {
    /// Every kind but None: the assets, then the values.
    static constexpr std::array ResTypes{Res::Animation,
                                         Res::Sound,
                                         Res::Font,
                                         Res::Template,
                                         Res::Skin,
                                         Res::Material,
                                         Res::Mesh,
                                         Res::PhysicsMaterial3D,
                                         Res::PhysicsMaterial2D,
                                         Res::Shader,
                                         Res::Sprite,
                                         Res::TextFile,
                                         Res::Texture2D,
                                         Res::String,
                                         Res::Boolean,
                                         Res::Color,
                                         Res::Int32,
                                         Res::XmlDocument};
    static constexpr std::span<const Res> AssetResTypes = std::span(ResTypes).first(13);
    static constexpr std::span<const Res> XmlResTypes = std::span(ResTypes).last(5);

    static std::vector<std::string_view> ResNames() { return NamesOf(ResTypes); }
    static std::vector<std::string_view> AssetResNames() { return NamesOf(AssetResTypes); }
    static std::vector<std::string_view> XmlResNames() { return NamesOf(XmlResTypes); }

private:
    static std::vector<std::string_view> NamesOf(std::span<const Res> kinds);
};

namespace Extensions {

constexpr bool IsAssetResource(Res res) {
    return std::ranges::count(ResKinds::AssetResTypes, res) > 0;
}

constexpr bool IsXmlResource(Res res) {
    return std::ranges::count(ResKinds::XmlResTypes, res) > 0;
}

/// By the registry's settings; false outside the editor.
bool IsToInclude(Res res);
bool IsToExclude(Res res);
/// The type that a kind stands for; null for None.
const std::type_info* ToSystemType(Res res);
/// None when no kind stands for the type.
Res ToResType(const std::type_info& type);

} // namespace Extensions

} // namespace zephyrant
