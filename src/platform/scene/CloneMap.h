/*
 * Finds the copy of an original object or component by its raw address and redirects references
 * through that table. Both Remap forms end in CopyOf, and a miss leaves the reference as it was.
 * The tables are private, with SceneObject as a friend.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "platform/scene/Ref.h"

namespace Platform {

class Component;
class SceneObject;

// Original-to-copy table of one object copy, handed to `Component::OnCloned`.
class CloneMap {
public:
    std::shared_ptr<SceneObject> CopyOf(const SceneObject* original) const {
        auto it = _objects.find(original);
        return it == _objects.end() ? nullptr : it->second;
    }
    std::shared_ptr<Component> CopyOf(const Component* original) const {
        auto it = _components.find(original);
        return it == _components.end() ? nullptr : it->second;
    }

    // Points a reference into the copied tree at its copy; references elsewhere stay.
    template <class T>
    void Remap(std::shared_ptr<T>& ref) const {
        if (!ref) return;
        // Picks the table at compile time. The cast back to T relies on the copy having the same
        // type as its original.
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            if (auto copy = CopyOf(static_cast<const SceneObject*>(ref.get())))
                ref = std::static_pointer_cast<T>(copy);
        } else {
            static_assert(std::is_base_of_v<Component, T>, "only objects and components are copied");
            if (auto copy = CopyOf(static_cast<const Component*>(ref.get())))
                ref = std::static_pointer_cast<T>(copy);
        }
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        // Holds the target strongly only for this call; an empty or destroyed target leaves the
        // Ref untouched.
        auto p = ref.get();
        if (!p) return;
        Remap(p);
        ref = p;
    }

private:
    friend class SceneObject;
    std::unordered_map<const SceneObject*, std::shared_ptr<SceneObject>> _objects;
    std::unordered_map<const Component*, std::shared_ptr<Component>> _components;
};

}  // namespace Platform
