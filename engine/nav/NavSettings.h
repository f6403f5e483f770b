#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

// How a level's walkable surface is worked out from its geometry. Lengths are metres, the slope degrees.
struct NavBakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlope = 45.0f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    // Islands smaller than this many cells are dropped; regions below the merge size are merged.
    int minRegionArea = 8;
    int mergeRegionArea = 20;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, agentRadius, {0.0, 100.0});
        LONGSHOT_FIELD(fields, agentHeight, {0.01, 100.0});
        LONGSHOT_FIELD(fields, maxClimb, {0.0, 100.0});
        LONGSHOT_FIELD(fields, maxSlope, {0.0, 90.0});
        LONGSHOT_FIELD(fields, cellSize, {0.01, 10.0});
        LONGSHOT_FIELD(fields, cellHeight, {0.01, 10.0});
        LONGSHOT_FIELD(fields, minRegionArea, {0.0, 100000.0});
        LONGSHOT_FIELD(fields, mergeRegionArea, {0.0, 100000.0});
    }
};

// Navigation settings shared by the content: the bake and the named areas. An area's index is its
// position in `areas`; queries and agents take a mask with bit `index` set per area they may use.
// Lives in content as "NavSettings"; without it the defaults below apply.
class NavSettings : public Asset {
public:
    static constexpr const char* TypeName = "NavSettings";
    static constexpr const char* Id = "NavSettings";
    // Detour keeps 16 polygon flag bits, one per area.
    static constexpr int MaxAreas = 16;

    NavBakeSettings bake;
    std::vector<std::string> areas{"Walkable", "Boss"};
    // Crowd capacity: agents and obstacles together, and the largest agent radius it plans for.
    int maxAgents = 128;
    float maxAgentRadius = 3.0f;

    void Reflect(Fields& fields) override {
        LONGSHOT_FIELD(fields, bake);
        LONGSHOT_FIELD(fields, areas);
        LONGSHOT_FIELD(fields, maxAgents, {1.0, 1024.0});
        LONGSHOT_FIELD(fields, maxAgentRadius, {0.01, 100.0});
    }

    // The area's index, or -1 when no area has that name.
    int AreaIndex(std::string_view name) const {
        for (std::size_t i = 0; i < areas.size() && i < MaxAreas; ++i) {
            if (areas[i] == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

// Every area: the mask queries use unless told otherwise.
inline constexpr int AllNavAreas = -1;

}  // namespace engine
