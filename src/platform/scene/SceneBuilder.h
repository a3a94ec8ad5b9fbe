#pragma once

#include "platform/scene/ObjectDefinition.h"

namespace zephyrant {

/// Makes objects from definitions, or copies of live objects, in two steps, so that no hook runs until every field and
/// reference is set.
class SceneBuilder {
public:
    /// Makes dormant objects from definitions that `owner` keeps alive. Each component keeps the data that it was read
    /// from, so that its copies are wired as it is. Throws DataError, and then leaves none behind.
    void Build(std::span<const ObjectDefinition> definitions, const std::shared_ptr<const void>& owner,
               OpenScene& scene, SceneObject* parent = nullptr);
    /// Makes a dormant copy of a live object and all below it as they are now, with the components that scene data can
    /// place. A copy reads what its original was read from, and then takes the values that can be copied. Whatever
    /// either refers to within the original is the copy's counterpart; all else is kept, and what has gone since the
    /// original was made is left out. Throws DataError, and then leaves nothing behind; std::logic_error for a parent
    /// within the original.
    void Copy(SceneObject& original, OpenScene& scene, SceneObject* parent = nullptr);
    /// Wakes all that was built, together.
    void Activate();
    /// Builds the objects dormant in a scene that nothing else sees and destroys them again, so that all that loading
    /// them reads is read and no hook runs. Throws what Build throws.
    static void BuildTrial(std::span<const ObjectDefinition> definitions, const std::shared_ptr<const void>& owner);

    const std::vector<SceneObject*>& Roots() const { return roots_; }

private:
    struct Made {
        Component* Part;
        const TypeInfo* Type;
        /// For a copy.
        Component* Original = nullptr;
    };

    SceneObject& Make(const ObjectDefinition& definition, const std::shared_ptr<const void>& owner, SceneObject* parent,
                      OpenScene& scene);
    SceneObject& MakeCopy(SceneObject& original, SceneObject* parent, OpenScene& scene, Counterparts& counterparts);
    /// A component whose fields Fill sets: from `data`, and then from `original` when it copies one.
    Component& AddPart(SceneObject& object, const TypeInfo& type, std::shared_ptr<const DataNode> data, bool isEnabled,
                       Component* original = nullptr);
    /// Sets the fields of all that was made.
    void Fill(const Counterparts* copying);
    /// On a failure, leaves nothing behind.
    template <class Work>
    void Building(Work&& work);

    std::vector<SceneObject*> roots_;
    std::vector<Made> made_;
};

} // namespace zephyrant
