/*
 * Template bodies that carry Ref fields through copying and JSON. When a tree is cloned, Remap
 * re-aims a reference at the copy of its target. Read turns a JSON string into a live reference
 * through the reader's object lookup, and Write turns the reference back into the object's name.
 * Reflectable structs are written field by field, each through its own ops.
 */
#pragma once

// The parts of the field traits that need the scene model complete (included at the end of Fields.h).

#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
Ref<T> CloneContext::Remap(const Ref<T>& original) const {
    T* target = original.Get();
    if (target == nullptr) {
        return {};
    }
    Trackable* mapped = Lookup(LifeOf(target));
    if (mapped == nullptr) {
        return original;  // points outside the copied tree: keep it
    }
    // For a Transform the lookup yields the copied SceneObject that owns it, so the new reference
    // goes through that object.
    if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>) {
        auto* object = dynamic_cast<SceneObject*>(mapped);
        return object != nullptr ? Ref<T>(&object->GetTransform()) : Ref<T>();
    } else {
        // A copy of another type fails the cast and gives an empty reference.
        return Ref<T>(dynamic_cast<T*>(mapped));
    }
}

template <class T>
void FieldTraits<Ref<T>>::Read(const nlohmann::json& j, Ref<T>& v, FieldReader& r, const FieldLimits&) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    // Every error path returns before assigning, so v keeps its previous value.
    if (!j.is_string()) {
        r.Error("expected a path to an object");
        return;
    }
    const std::string path = j.get<std::string>();
    SceneObject* object = r.ResolveObject(path);
    if (object == nullptr) {
        r.Error("no object at '" + path + "'");
        return;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        v = object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        v = &object->GetTransform();
    } else {
        T* component = object->GetComponent<T>();
        if (component == nullptr) {
            r.Error("object '" + path + "' has no " + detail::TypeNameOf<T>());
            return;
        }
        v = component;
    }
}

template <class T>
bool FieldTraits<Ref<T>>::Accepts(SceneObject& object) {
    // No lookup is needed here: Read takes these two from any object it resolves.
    if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Transform>) {
        return true;
    } else {
        return object.GetComponent<T>() != nullptr;
    }
}

template <class T>
SceneObject* FieldTraits<Ref<T>>::Target(const Ref<T>& v) {
    T* target = v.Get();
    if constexpr (std::is_same_v<std::remove_const_t<T>, SceneObject>) {
        return const_cast<SceneObject*>(target);
    } else {
        return target != nullptr ? &const_cast<std::remove_const_t<T>*>(target)->Object() : nullptr;
    }
}

template <class T>
nlohmann::json FieldTraits<Ref<T>>::Write(const Ref<T>& v) {
    T* target = v.Get();
    // Read maps null back to an empty reference.
    if (target == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        return target->Name();
    } else {
        return target->Object().Name();
    }
}

template <class T>
nlohmann::json FieldTraits<T, std::enable_if_t<Reflectable<T> && !std::is_base_of_v<Component, T> &&
                                               !std::is_base_of_v<Asset, T>>>::Write(const T& v) {
    FieldCollector fields;
    const_cast<T&>(v).Reflect(fields);
    // Starting from an object makes a type with no fields write {} instead of null.
    nlohmann::json out = nlohmann::json::object();
    for (const FieldEntry& entry : fields.entries) {
        out[entry.name] = entry.ops->write(entry.value);
    }
    return out;
}

}  // namespace engine
