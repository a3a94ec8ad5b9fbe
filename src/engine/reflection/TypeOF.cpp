/*
 * Turns a short name into the type_info of a commonly used type by scanning a table fixed at
 * compile time. It keeps no state, so calls may come in any order.
 */
#include "engine/reflection/TypeOF.h"

#include "engine/resources/Res.h"
#include "engine/tween/Easing.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/DataNode.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace zephyrant {

namespace {

// A type_info lives until the program ends, so a reference to it can be stored and handed out.
struct NamedType {
    std::string_view Name;
    const std::type_info& Type;
};

// A name need not be that of the C++ type: "Transform" gives SceneObject and "Long" gives
// std::int64_t. The AssetFile entries differ only in their Res argument, which still makes each a
// type of its own. Names have to be unique, as Find stops at the first match.
constexpr NamedType Types[] = {
    {"String", typeid(std::string)},
    {"Boolean", typeid(bool)},
    {"Color", typeid(Color)},
    {"Int32", typeid(int)},
    {"XmlDocument", typeid(DataNode)},
    {"Animation", typeid(AssetFile<Res::Animation>)},
    {"Sound", typeid(AudioClip)},
    {"Font", typeid(std::optional<FontFace>)},
    {"Template", typeid(Template)},
    {"Skin", typeid(AssetFile<Res::Skin>)},
    {"Material", typeid(AssetFile<Res::Material>)},
    {"Mesh", typeid(AssetFile<Res::Mesh>)},
    {"PhysicsMaterial3D", typeid(AssetFile<Res::PhysicsMaterial3D>)},
    {"PhysicsMaterial2D", typeid(AssetFile<Res::PhysicsMaterial2D>)},
    {"Shader", typeid(AssetFile<Res::Shader>)},
    {"Sprite", typeid(Sprite)},
    {"TextFile", typeid(TextFile)},
    {"Texture2D", typeid(AssetFile<Res::Texture2D>)},

    {"Object", typeid(HandleTarget)},
    {"Long", typeid(std::int64_t)},
    {"Double", typeid(double)},
    {"Float", typeid(float)},
    {"Vector2", typeid(Vec2)},
    {"Vector3", typeid(Vec3)},
    {"Vector4", typeid(Vec4)},
    {"Quaternion", typeid(Quaternion)},
    {"Rect", typeid(Rect)},
    {"RectOffset", typeid(RectOffset)},
    {"LayerMask", typeid(LayerMask)},
    {"Transform", typeid(SceneObject)},
    {"UiRect", typeid(UiRect)},
    {"RigidBody", typeid(RigidBody)},
    {"Text", typeid(Text)},
    {"CanvasGroup", typeid(CanvasGroup)},
    {"Canvas", typeid(Canvas)},
    {"SpriteRenderer", typeid(SpriteRenderer)},
    {"Renderer", typeid(Renderer)},
    {"Camera", typeid(Camera)},
    {"Image", typeid(Image)},
    {"Animator", typeid(Animator)},
};

} // namespace

// Case matters: "Sprite" is found, "sprite" gives null. The pointer goes to the type_info itself,
// not into the table.
const std::type_info* TypeOF::Find(std::string_view name) {
    const auto* found = std::ranges::find(Types, name, &NamedType::Name);
    return found == std::end(Types) ? nullptr : &found->Type;
}

} // namespace zephyrant
