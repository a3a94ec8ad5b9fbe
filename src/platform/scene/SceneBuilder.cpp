/*
 * Turns definitions or live objects into dormant subtrees, fills their fields in a second pass and
 * wakes them in a third. Build and Copy first make every object and component, noting each
 * component in made_; only then does Fill walk that list, so a field can refer to anything made in
 * the same run. Fill empties made_, while roots_ is kept for Activate, which is to be called once
 * Build or Copy has returned.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/base/ScopeExit.h"
#include "platform/scene/Validated.h"
#include "platform/scene/World.h"

namespace zephyrant {

namespace {

/// Gives the copy the original's values of the fields that can be copied.
void CopyValues(const TypeInfo& type, Component& original, Component& copy, const Counterparts& counterparts) {
    for (const FieldInfo& field : type.Fields) {
        const ValueOperations& operations = *field.Operations;
        if (!operations.Copy || !operations.Assign)
            continue;
        // The cast to void* gives the address of the whole component, not of its Component part.
        // The two can differ when a type has several bases, and the field accessors take the
        // former.
        const std::any value = field.Get(dynamic_cast<void*>(&original));
        field.Access(dynamic_cast<void*>(&copy), true, [&](void* target) {
            operations.Assign(target, value);
            // Has to follow Assign: the value just assigned still refers to the original's
            // objects, and Assign would overwrite anything remapped earlier.
            if (operations.Remap)
                operations.Remap(target, counterparts);
        });
    }
}

/// Where the fields were set last: a level's line that extends a template's component, or the component's own element.
const SourceLocation& PlaceOfLastWord(const DataNode& fields) {
    // An attribute whose place names no file cannot be pointed to, so the element's own place
    // stands in for it, as it does when there are no attributes.
    return fields.Attributes.empty() || !fields.Attributes.back().Where.File ? fields.Where
                                                                             : fields.Attributes.back().Where;
}

} // namespace

template <class Work>
void SceneBuilder::Building(Work&& work) {
    try {
        work();
    } catch (...) {
        // The list is emptied before the first root goes, so the builder keeps no pointers to
        // destroyed objects. Each root takes all below it along.
        for (SceneObject* root : std::exchange(roots_, {}))
            root->DestroyNow();
        // These entries point at components of the roots just destroyed.
        made_.clear();
        throw;
    }
}

void SceneBuilder::Build(std::span<const ObjectDefinition> definitions, const std::shared_ptr<const void>& owner,
                         OpenScene& scene, SceneObject* parent) {
    Building([&] {
        for (const ObjectDefinition& definition : definitions)
            roots_.push_back(&Make(definition, owner, parent, scene));
        // Runs after the last definition is made, so that a field in the first tree can refer to
        // an object in the last one.
        Fill(nullptr);
    });
}

void SceneBuilder::Copy(SceneObject& original, OpenScene& scene, SceneObject* parent) {
    // MakeCopy attaches the copy before it lists the original's children. With the original as
    // parent, the copy would be among them and be copied again without end.
    if (parent && parent->IsWithin(original))
        throw std::logic_error(original.Path() + " cannot be copied below itself");
    Building([&] {
        Counterparts counterparts;
        roots_.push_back(&MakeCopy(original, parent, scene, counterparts));
        // By now every original has its counterpart, including those that come later in the tree
        // than the field that refers to them.
        Fill(&counterparts);
    });
}

void SceneBuilder::BuildTrial(std::span<const ObjectDefinition> definitions, const std::shared_ptr<const void>& owner) {
    // Declared before the guard so that it outlives it: the trial objects are listed in its Roots
    // and have to be detached from there.
    OpenScene trial;
    // The objects are freed at the end of the frame.
    const ScopeExit destroy([&] {
        // DestroyNow takes the root out of trial.Roots, which is what ends the loop.
        while (!trial.Roots.empty())
            trial.Roots.back()->DestroyNow();
    });
    SceneBuilder builder;
    builder.Build(definitions, owner, trial);
}

void SceneBuilder::Activate() {
    std::vector<Component*> affected;
    // Every root is switched before any hook runs, so a hook in the first tree already finds the
    // others active.
    for (SceneObject* root : roots_)
        root->PropagateActivity(affected);
    SceneObject::NotifyActivity(affected);
}

SceneObject& SceneBuilder::Make(const ObjectDefinition& definition, const std::shared_ptr<const void>& owner,
                                SceneObject* parent, OpenScene& scene) {
    SceneObject& object = SceneObject::CreateDormant(definition.Name, parent, &scene);
    // The place is written straight to the members, since a new object's place starts out stale
    // and needs no marking.
    object.localPosition_ = definition.Position;
    object.localRotation_ = definition.Rotation;
    object.localScale_ = definition.Scale;
    // Sets only the object's own switch. activeInHierarchy_ stays false until Activate.
    object.active_ = definition.IsActive;
    object.layer_ = definition.ObjectLayer;
    object.SetTag(definition.Tag);
    // Each pointer to the fields shares ownership with `owner`, so a component that keeps its data
    // keeps the whole definition alive.
    for (const ComponentDefinition& part : definition.Components)
        AddPart(object, *part.Type, std::shared_ptr<const DataNode>(owner, &part.Fields), part.IsEnabled);
    for (const ObjectDefinition& child : definition.Children)
        Make(child, owner, &object, scene);
    return object;
}

SceneObject& SceneBuilder::MakeCopy(SceneObject& original, SceneObject* parent, OpenScene& scene,
                                    Counterparts& counterparts) {
    SceneObject& object = SceneObject::CreateDormant(original.Name(), parent, &scene);
    object.localPosition_ = original.localPosition_;
    object.localRotation_ = original.localRotation_;
    object.localScale_ = original.localScale_;
    object.active_ = original.active_;
    object.layer_ = original.layer_;
    object.SetTag(original.Tag());
    counterparts.Add(original, object);
    // The lookup goes by the component's exact type. One that ComponentTypes does not know is left
    // out of the copy and gets no counterpart.
    for (Component* part : original.GetComponents<Component>())
        if (const TypeInfo* type = ComponentTypes::Find(typeid(*part)))
            counterparts.Add(*part, AddPart(object, *type, part->data_, part->IsEnabled(), part));
    for (SceneObject* child : original.Children())
        MakeCopy(*child, &object, scene, counterparts);
    return object;
}

Component& SceneBuilder::AddPart(SceneObject& object, const TypeInfo& type, std::shared_ptr<const DataNode> data,
                                 bool isEnabled, Component* original) {
    std::unique_ptr<Component> component = type.CreateComponent();
    Component& part = *component;
    part.data_ = std::move(data);
    // A plain pointer is enough: the object takes over the component below, and moving the
    // unique_ptr does not move the component itself.
    made_.push_back({&part, &type, original});
    // Done before Attach, so the component joins its object with its switch already set.
    if (!isEnabled)
        part.SetEnabled(false);
    object.Attach(std::move(component), type.Hooks);
    return part;
}

void SceneBuilder::Fill(const Counterparts* copying) {
    for (const auto& [component, type, original] : made_) {
        // A component without data, such as one whose original had none, skips this and gets only
        // the copied values.
        if (component->data_)
            type->Read(dynamic_cast<void*>(component), *component->data_, {&component->Object(), {}, copying});
        // Comes after Read so that the original's present values win over those in the data.
        // `copying` is set whenever `original` is, since only Copy leads to entries with an
        // original.
        if (original)
            CopyValues(*type, *original, *component, *copying);
    }
    // Once every component has its fields, so that one can be checked together with the others on its object. A
    // copy's values were checked with its original's, and where the game has moved that is none of the data's.
    for (const auto& [component, type, original] : made_) {
        const SourceLocation where = component->data_ ? PlaceOfLastWord(*component->data_) : SourceLocation();
        if (const auto* validated = dynamic_cast<IValidated*>(component); validated && !original)
            where.Blame(component->Object().Path(), [&] { validated->Validate(); });
    }
    // Reached only on success; when a Read or Validate throws, Building clears the list instead.
    made_.clear();
}

} // namespace zephyrant
