#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

// Names the content shares: physics layers (a layer's index is its position), which layer pairs never
// collide (every other pair does) and tags. Lives in content as "ProjectSettings".
class ProjectSettings : public Asset {
public:
    static constexpr const char* TypeName = "ProjectSettings";
    static constexpr const char* Id = "ProjectSettings";

    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags;
    // Pairs of layer names: ["Ragdoll", "Player"].
    std::vector<std::vector<std::string>> ignoredCollisions;

    void Reflect(Fields& fields) override {
        LONGSHOT_FIELD(fields, layers);
        LONGSHOT_FIELD(fields, tags);
        LONGSHOT_FIELD(fields, ignoredCollisions);
    }

    int LayerIndex(std::string_view name) const {
        for (size_t i = 0; i < layers.size(); ++i) {
            if (layers[i] == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    bool HasTag(std::string_view tag) const {
        for (const auto& t : tags) {
            if (t == tag) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace engine
