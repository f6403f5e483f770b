#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Log;
class Scene;
class Container;

// Bound objects that want a call once every binding is in place and injected.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Scene components that bind services into the container when their scene loads.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

// The composition root's registry of single instances. Installers bind scene components ("instance") or
// let the container make the object ("constructed"); a binding "with interfaces" also answers for the
// listed interfaces and is initialised in binding order. Class-only bindings are never initialised.
class Container {
public:
    explicit Container(Log& log) : log_(log) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Answers for T only.
    template <class T>
    T* BindInstance(T* instance) {
        Register<T>(instance);
        return instance;
    }
    // Answers for T and each listed interface; initialised if it is an IInitializable.
    template <class T, class... Interfaces>
    T* BindInstanceWithInterfaces(T* instance) {
        Register<T>(instance);
        (Register<Interfaces>(static_cast<Interfaces*>(instance)), ...);
        AddInitializable(instance);
        return instance;
    }
    // The container makes and owns the object; it is injected by InjectConstructed.
    template <class T, class... Interfaces>
    T* BindConstructedWithInterfaces() {
        auto owned = std::make_unique<T>();
        T* instance = owned.get();
        owned_.push_back(std::make_unique<Owned<T>>(std::move(owned)));
        Register<T>(instance);
        (Register<Interfaces>(static_cast<Interfaces*>(instance)), ...);
        if constexpr (requires(T & t, Container & c) { t.Inject(c); }) {
            injectors_.push_back([](void* object, Container& c) { static_cast<T*>(object)->Inject(c); });
            injectTargets_.push_back(instance);
        }
        AddInitializable(instance);
        return instance;
    }

    // The bound instance, or nothing (with an error in the log) when there is no binding.
    template <class T>
    T* Resolve() const {
        for (const auto& binding : bindings_) {
            if (binding.key == std::type_index(typeid(T))) {
                return static_cast<T*>(binding.pointer);
            }
        }
        MissingBinding(typeid(T));
        return nullptr;
    }
    template <class T>
    T* TryResolve() const {
        for (const auto& binding : bindings_) {
            if (binding.key == std::type_index(typeid(T))) {
                return static_cast<T*>(binding.pointer);
            }
        }
        return nullptr;
    }
    template <class T>
    bool Has() const {
        return TryResolve<T>() != nullptr;
    }

    // Fills the injected fields of every component of the scene (inactive ones too) and of the
    // constructed bindings.
    void InjectScene(Scene& scene);
    void InjectConstructed();
    // Calls Initialize on the bindings with interfaces, in binding order, once each.
    void InitializeAll();

private:
    struct Binding {
        std::type_index key;
        void* pointer;
    };
    struct OwnedBase {
        virtual ~OwnedBase() = default;
    };
    template <class T>
    struct Owned : OwnedBase {
        explicit Owned(std::unique_ptr<T> v) : value(std::move(v)) {}
        std::unique_ptr<T> value;
    };

    template <class T>
    void Register(T* instance) {
        const std::type_index key(typeid(T));
        for (auto& binding : bindings_) {
            if (binding.key == key) {
                DuplicateBinding(typeid(T));
                binding.pointer = instance;
                return;
            }
        }
        bindings_.push_back(Binding{key, instance});
    }
    template <class T>
    void AddInitializable(T* instance) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* initializable = dynamic_cast<IInitializable*>(instance)) {
                for (IInitializable* existing : initializables_) {
                    if (existing == initializable) {
                        return;
                    }
                }
                initializables_.push_back(initializable);
            }
        }
    }
    void MissingBinding(const std::type_info& type) const;
    void DuplicateBinding(const std::type_info& type) const;

    Log& log_;
    std::vector<Binding> bindings_;
    std::vector<IInitializable*> initializables_;
    std::vector<std::unique_ptr<OwnedBase>> owned_;
    std::vector<void (*)(void*, Container&)> injectors_;
    std::vector<void*> injectTargets_;
    bool initialized_ = false;
};

}  // namespace engine
