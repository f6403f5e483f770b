/*
 * Spreads slots over a grid: it settles the slots per row, then the rows really needed, then the
 * spacing, and fills row by row. Spans are taken as |start| + |end|, so the two corners must lie
 * on opposite sides of zero.
 */
#include "game/lobby/PlacePointsLayout.h"

#include <cmath>

namespace game {

std::vector<glm::vec2> PlacePointsLayout(int count, int rowCount, glm::vec2 start, glm::vec2 end,
                                         int targetInRowCount) {
    std::vector<glm::vec2> slots;
    if (count <= 0 || rowCount <= 0) {
        return slots;
    }
    // Rounded up: 5 slots in 2 rows give 3 per row. The row count is then worked out again, as 4
    // slots in 3 rows give 2 per row and fill only 2 rows.
    const int perRow = (count + rowCount - 1) / rowCount;
    if (targetInRowCount != 0 && perRow < targetInRowCount) {
        const float pad = (std::abs(start.x) + std::abs(end.x)) / static_cast<float>(perRow) * 0.5f;
        start.x += pad;
        end.x -= pad;
    }
    const int rows = (count + perRow - 1) / perRow;
    const float width = std::abs(end.x) + std::abs(start.x);
    // A row of one has no spacing: its slot goes to the middle.
    const float step = perRow > 1 ? width / static_cast<float>(perRow - 1) : 0.0f;
    const float middle = (start.x + end.x) * 0.5f;
    const float rowStep =
        rows > 1 ? (std::abs(start.y) + std::abs(end.y)) / static_cast<float>(rows - 1) : 0.0f;
    const float firstRowZ = rows > 1 ? start.y : (start.y + end.y) * 0.5f;
    for (int r = 0; r < rows; ++r) {
        const int inRow = r < rows - 1 ? perRow : count - perRow * (rows - 1);
        const float z = firstRowZ - static_cast<float>(r) * rowStep;
        // Half a step for each missing slot centres a short last row: 2 slots under a row of 3
        // start half a step in.
        const float firstX = perRow > 1 ? start.x + step * static_cast<float>(perRow - inRow) / 2.0f : middle;
        for (int k = 0; k < inRow; ++k) {
            slots.emplace_back(firstX + static_cast<float>(k) * step, z);
        }
    }
    return slots;
}

}  // namespace game
