#pragma once

#include "platform/base/Strings.h"
#include "platform/ui/ImmediateGui.h"

namespace zephyrant {

/// Styles of the immediate-mode GUI by name, from a file of data/skins.
struct GuiSkin {
    StringMap<GuiStyle> Styles;

    /// Throws DataError.
    static GuiSkin Load(std::string_view name);
    /// The plain style when there is none of that name.
    GuiStyle GetStyle(std::string_view name) const;
};

/// The editor's icons and styles: `AssetReferences::SaveIcon()`.
namespace AssetReferences {

struct Icon {
    std::string_view Path;
    Sprite operator()() const { return Sprite::Find(std::string("Editor/").append(Path)); }
};

inline constexpr Icon Logo{"Textures/logo"};
inline constexpr Icon HelpIconEnable{"Textures/help_icon_enable"};
inline constexpr Icon HelpIconDisable{"Textures/help_icon_disable"};
inline constexpr Icon SearchIcon{"Textures/search_icon"};
inline constexpr Icon MinusIcon{"Textures/minus_icon"};
inline constexpr Icon PlusIcon{"Textures/plus_icon"};
inline constexpr Icon SaveIcon{"Textures/save_icon"};
inline constexpr Icon LoadIcon{"Textures/load_icon"};
inline constexpr Icon EditIcon{"Textures/edit_icon"};
inline constexpr Icon FbICon{"Textures/facebook_icon"};
inline constexpr Icon TwitterIcon{"Textures/twitter_icon"};
inline constexpr Icon DocIcon{"Textures/doc_icon"};
inline constexpr Icon RateIcon{"Textures/rate_icon"};
inline constexpr Icon MoreIcon{"Textures/more_games_icon"};
inline constexpr Icon SupportIcon{"Textures/support_icon"};
inline constexpr Icon AchievementIconEnable{"Textures/achievement_enable"};
inline constexpr Icon LeaderboardIconEnable{"Textures/leaderboard_enable"};
inline constexpr Icon AchievementIconDisable{"Textures/achievement_disable"};
inline constexpr Icon LeaderboardIconDisable{"Textures/leaderboard_disable"};
inline constexpr Icon GoogleTranslateIcon{"Textures/google_translate_icon"};

const GuiSkin& QuillonEditorSkin();
/// The face that the registry holds as "Fonts/FontAwesome"; the game ships none.
std::optional<FontFace> FontAwesomeFont();
GuiStyle AccordionHeader();
GuiStyle FontAwesome();
/// A copy of the style in FontAwesomeFont, if there is that font.
GuiStyle GetFontAwesomeStyle(GuiStyle style);

} // namespace AssetReferences

} // namespace zephyrant
