#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

// What the scene needs to know about a component type: its name (the key in content), its execution
// order (lower runs first; ordinary components are 0) and how to make a fresh one for copies.
struct ComponentType {
    std::string name;
    int executionOrder = 0;
    std::unique_ptr<Component> (*create)() = nullptr;
};

std::string SimpleTypeName(const std::type_info& info);

template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; }) {
        return T::ExecutionOrder;
    } else {
        return 0;
    }
}

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type = [] {
        ComponentType t;
        if constexpr (requires { T::TypeName; }) {
            t.name = T::TypeName;
        } else {
            t.name = SimpleTypeName(typeid(T));
        }
        t.executionOrder = ExecutionOrderOf<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return t;
    }();
    return type;
}

}  // namespace engine
