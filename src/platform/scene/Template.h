#pragma once

#include "platform/base/Math.h"

#include <functional>
#include <optional>
#include <string>

namespace zephyrant {

class SceneObject;

/// Where and how a copy of a template or an object is made. What is left out stays as the original has it.
struct Placement {
    /// In the world.
    std::optional<Vec2> Position;
    std::optional<float> Rotation;
    SceneObject* Parent = nullptr;
    /// Runs when the copy's fields are set and before any of its hooks.
    std::function<void(SceneObject&)> Prepare;
};

/// A stored object, "templates/<name>.xml", from which copies are made. Empty by default.
class Template {
public:
    Template() = default;
    /// Empty when there is no such template.
    static Template Find(std::string_view name);
    /// Empty for ""; throws for an unknown name, and for a faulty template, which is built once as a trial for that.
    static Template Parse(std::string_view name);

    explicit operator bool() const { return !name_.empty(); }
    /// "Props/Chest".
    const std::string& Name() const { return name_; }
    /// The name that its copies have: "Chest".
    const std::string& ObjectName() const;

    /// Throws when the template is empty or faulty.
    SceneObject& Instantiate(const Placement& placement = {}) const;

    bool operator==(const Template&) const = default;

private:
    std::string name_;
};

/// A copy of a live object and all below it, as they are now: the components that scene data can place, wired as the
/// original's are (see SceneBuilder::Copy). What the original's data names and has gone since is left out.
SceneObject& CopyObject(SceneObject& original, const Placement& placement = {});

} // namespace zephyrant
