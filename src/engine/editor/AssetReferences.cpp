/*
 * Reads GUI skins from XML into styles by name and hands out the styles that the editor uses. The
 * editor's skin is held by a service, and lookups return copies, so a caller can change a style
 * without touching the skin.
 */
#include "engine/editor/AssetReferences.h"

#include "engine/resources/VelkResource.h"
#include "platform/base/Application.h"
#include "platform/base/DataNode.h"

namespace zephyrant {

namespace {

/// Pixels of a style's text and of the room around it, far beyond the editor's own.
constexpr NumberRange TextSize{1, 500};
constexpr NumberRange Padding{0, 500};

struct EditorSkin {
    // Loaded by the initializer, so the file is read when the service is made and not at each
    // lookup.
    GuiSkin Skin = GuiSkin::Load("quillon-editor-skin");
};

} // namespace

GuiSkin GuiSkin::Load(std::string_view name) {
    const DataNode root = DataNode::Load(fmt::format("skins/{}.xml", name));
    GuiSkin skin;
    for (const DataNode& node : root.Children) {
        node.AllowOnly({"name", "face", "size", "align", "color", "background", "padding"});
        // A new name starts as a plain style, and an attribute that is left out keeps the present
        // value. So a second node of the same name adds to the first: size 14, then only a color,
        // gives both.
        GuiStyle& style = skin.Styles[node.Get("name")];
        style.Face = node.Get("face", style.Face);
        style.Size = node.Get("size", style.Size, TextSize);
        style.Align = node.Get("align", style.Align);
        style.TextColor = node.Get("color", style.TextColor);
        style.Background = node.Get("background", style.Background);
        style.Padding = node.Get("padding", style.Padding, Padding);
    }
    return skin;
}

GuiStyle GuiSkin::GetStyle(std::string_view name) const {
    const auto found = Styles.find(name);
    return found == Styles.end() ? GuiStyle() : found->second;
}

namespace AssetReferences {

const GuiSkin& QuillonEditorSkin() {
    return Service<EditorSkin>().Skin;
}

std::optional<FontFace> FontAwesomeFont() {
    return VelkResource::Find<std::optional<FontFace>>(Res::Font, "Fonts/FontAwesome");
}

GuiStyle AccordionHeader() {
    return QuillonEditorSkin().GetStyle("AccordionHeader");
}

GuiStyle FontAwesome() {
    return QuillonEditorSkin().GetStyle("FontAwesome");
}

GuiStyle GetFontAwesomeStyle(GuiStyle style) {
    style.Face = FontAwesomeFont().value_or(style.Face);
    return style;
}

} // namespace AssetReferences

} // namespace zephyrant
