#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace game {

// The (x, z) of `count` slots on a grid of `rowCount` rows between `start` and `end` (x and z of each;
// z falls row by row). Full rows first, the last row centred under them; a row shorter than
// `targetInRowCount` is pulled in from both sides. One slot alone in its row sits in the middle.
std::vector<glm::vec2> PlacePointsLayout(int count, int rowCount, glm::vec2 start, glm::vec2 end,
                                         int targetInRowCount);

}  // namespace game
