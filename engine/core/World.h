#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// The points in a frame where engine systems run, in the order World::Frame raises them. Each system has
// a phase of its own, so the order between systems is this list, not the order they were made or asked
// for in.
enum class FramePhase {
    Input,        // Input: this frame's pointer and keys from the queued events
    UiPointer,    // UiSystem: press, release, exit and click, seeing this frame's input
    Ads,          // AdNetwork: loads answer, a shown advert counts down
    DebugLines,   // DebugLines: last frame's lines are dropped
    PhysicsStep,  // Physics: once per fixed step, after that step's fixed updates
    Navigation,   // NavigationService: crowd agents move, after the updates and routines
    Timers,       // Timers: delayed and repeating calls
    Tweens,       // Tweens
    Animators,    // AnimationSystem: animators and their state behaviours
    CameraRig,    // CameraBrain: after the late updates
    Layout,       // UiSystem: layout and the draw list
    Render,       // Renderer (window runs only)
    Audio,        // Audio: silent voices run out on real time
    Count
};

class World;

// State a game keeps class-wide, in static members (an event every bullet raises, the current instance of
// a type). It lives on the World, so two worlds stay apart, and is made on first use as a static member
// would be. A type opts in with `static constexpr bool IsClassWide = true;`: engine systems never do, so
// none of them can appear on first use through this door.
template <class T>
concept ClassWideState = bool(T::IsClassWide) &&
                         (std::is_default_constructible_v<T> || std::is_constructible_v<T, World&>);

struct WorldOptions {
    std::uint64_t seed = 0;
    std::string logName = "longshot";
};

// One running game: its scenes, clocks, randomness, log, services and class-wide state. Nothing is global,
// so two worlds can run side by side.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Log& GetLog() { return *log_; }
    Random& GetRandom() { return random_; }
    LifeRegistry& Lives() { return lives_; }
    RoutineScheduler& Routines() { return *routines_; }

    // The scene being played, and the dormant store that holds templates.
    Scene& ActiveScene() { return *activeScene_; }
    Scene& Templates() { return *templates_; }
    // Replaces the active scene by an empty one (the old one is destroyed with all its hooks).
    Scene& ReplaceActiveScene(std::string name);
    // Makes a scene built in the background the active one. The old scene is cleared first, with all its
    // hooks, while it is still the active one; then it goes.
    Scene& AdoptActiveScene(std::unique_ptr<Scene> scene);

    // One frame of `realDelta` seconds: input and UI pointer, fixed steps, updates, routines, navigation,
    // timers, tweens, animators, late updates, camera rig, layout, render and audio, then the frame's
    // destructions.
    void Frame(float realDelta);
    // Engine systems hook their work into their phase.
    Event<>& Phase(FramePhase phase) { return phases_[static_cast<size_t>(phase)]; }

    // Copies a template (or any object) into the active scene, or under `parent`. Fields are copied and
    // references that pointed inside the original point inside the copy; hooks run once it is complete.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position,
                             const glm::quat& rotation, Transform* parent = nullptr);
    // The same into a given scene (content building uses it for the template store).
    SceneObject& InstantiateInto(Scene& scene, const SceneObject& original, Transform* parent);

    // A service that was put in place: an engine system (BuildEngineSystems) or one the app, an installer
    // or a test made. Asking for one that was never made is a mistake in the code, logged and thrown as
    // MissingService; a service some runs go without is asked for with Find.
    template <class T>
    T& Get() {
        static_assert(!ClassWideState<T>, "class-wide state is reached through ClassWide<T>()");
        if (T* found = Find<T>()) {
            return *found;
        }
        ReportMissing(typeid(T));
    }
    // Class-wide state, made on first use (with World& if the type takes it), as a static member would be.
    template <ClassWideState T>
    T& ClassWide() {
        if (T* found = Find<T>()) {
            return *found;
        }
        if constexpr (std::is_constructible_v<T, World&>) {
            return Emplace<T>(*this);
        } else {
            return Emplace<T>();
        }
    }
    // The service or class-wide state if it exists yet, otherwise null.
    template <class T>
    T* Find() const {
        const std::type_index key(typeid(T));
        for (const auto& service : services_) {
            if (service.key == key) {
                return static_cast<T*>(service.pointer);
            }
        }
        return nullptr;
    }
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        return Adopt<T>(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& Adopt(std::unique_ptr<T> service) {
        T* raw = service.get();
        const std::type_index key(typeid(T));
        for (auto& existing : services_) {
            if (existing.key == key) {
                existing.holder = std::make_unique<Holder<T>>(std::move(service));
                existing.pointer = raw;
                return *raw;
            }
        }
        services_.push_back(Service{key, raw, std::make_unique<Holder<T>>(std::move(service))});
        return *raw;
    }

private:
    [[noreturn]] void ReportMissing(const std::type_info& type);
    // Raises the phases from `first` to `last`, both included, in order.
    void RaisePhases(FramePhase first, FramePhase last);

    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder : HolderBase {
        explicit Holder(std::unique_ptr<T> v) : value(std::move(v)) {}
        std::unique_ptr<T> value;
    };
    struct Service {
        std::type_index key;
        void* pointer;
        std::unique_ptr<HolderBase> holder;
    };

    Time time_;
    LifeRegistry lives_;
    std::unique_ptr<Log> log_;
    Random random_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<Service> services_;
    Signal<> phases_[static_cast<size_t>(FramePhase::Count)];
    std::unique_ptr<Scene> templates_;
    std::unique_ptr<Scene> activeScene_;
    bool inFrame_ = false;
};

}  // namespace engine
