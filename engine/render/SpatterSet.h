#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

// Flying drops and the splats they leave, drawn flat and low-poly: a drop as a small diamond stretched
// along its flight, a splat as an irregular polygon lying on the surface it marks. Both pools are sized
// once, when the component is created; a full pool gives its oldest entry to the newcomer, so spattering
// never allocates. The owner moves the drops (it knows what they may land on); splats age here, in game
// time, and fade out over the last `splatFade` seconds of their `splatLifetime`.
class SpatterSet : public Component {
public:
    static constexpr const char* TypeName = "SpatterSet";

    struct Drop {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        Color color;
        float size = 0.03f;
        float age = 0.0f;
        bool live = false;
    };

    struct Splat {
        glm::vec3 position{0.0f};
        // Unit normal of the surface it lies on.
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        Color color;
        float radius = 0.1f;
        // Turn about the normal, radians.
        float angle = 0.0f;
        float age = 0.0f;
        // Picks the outline's ragged edge.
        std::uint32_t shape = 0;
        bool live = false;
    };

    int maxDrops = 128;
    int maxSplats = 64;
    float splatLifetime = 8.0f;
    float splatFade = 2.0f;
    // How far a splat is drawn off its surface, so it never fights the surface for depth.
    float splatLift = 0.01f;

    void Reflect(Fields& fields) override;

    // A new drop in the pool (the oldest replaced when it is full).
    Drop& AddDrop(const glm::vec3& position, const glm::vec3& velocity, float size, const Color& color);
    void AddSplat(const glm::vec3& position, const glm::vec3& normal, float radius, float angle,
                  const Color& color, std::uint32_t shape);
    // Drops are killed by their owner (landed, or flown too long).
    void Kill(Drop& drop) { drop.live = false; }
    void Clear();

    std::vector<Drop>& Drops() { return drops_; }
    const std::vector<Drop>& Drops() const { return drops_; }
    const std::vector<Splat>& Splats() const { return splats_; }
    int LiveDrops() const;
    int LiveSplats() const;
    // A splat's opacity factor at its age: 1 until its fade starts, then down to 0.
    float SplatOpacity(const Splat& splat) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    std::vector<Drop> drops_;
    std::vector<Splat> splats_;
    std::size_t nextDrop_ = 0;
    std::size_t nextSplat_ = 0;
};

}  // namespace engine
