/*
 * Checks PlacePointsLayout against written-out slot positions for counts from 0 to 8. Each case
 * passes its count together with the row number, grid corners and target per row taken from
 * GunPartsLoader, then compares the result slot by slot, so the order of the slots matters as well
 * as their places. The expected numbers are fixed here, so changing those loader constants can
 * fail the cases with the layout function untouched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/lobby/GunPartsLoader.h"
#include "game/lobby/PlacePointsLayout.h"

namespace {

struct LayoutCase {
    int count;
    std::vector<glm::vec2> slots;  // (x, z), row by row
};

constexpr float Top = 0.65f;
constexpr float Bottom = -0.83f;

class PlacePointsLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PlacePointsLayoutTest, SpreadsTheSlotsOverTwoRowsWithTheLastRowCentred) {
    const LayoutCase& c = GetParam();
    const std::vector<glm::vec2> slots =
        game::PlacePointsLayout(c.count, game::GunPartsLoader::Rows, game::GunPartsLoader::GridStart,
                                game::GunPartsLoader::GridEnd, game::GunPartsLoader::TargetInRow);
    ASSERT_EQ(slots.size(), c.slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_NEAR(slots[i].x, c.slots[i].x, 1e-3f) << "slot " << i;
        EXPECT_NEAR(slots[i].y, c.slots[i].y, 1e-3f) << "slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LobbyGrid, PlacePointsLayoutTest,
    testing::Values(
        LayoutCase{0, {}},
        // One slot, or one a row: in the middle of its row.
        LayoutCase{1, {{0.0f, (Top + Bottom) / 2.0f}}}, LayoutCase{2, {{0.0f, Top}, {0.0f, Bottom}}},
        LayoutCase{3, {{-0.55f, Top}, {0.55f, Top}, {0.0f, Bottom}}},
        LayoutCase{4, {{-0.55f, Top}, {0.55f, Top}, {-0.55f, Bottom}, {0.55f, Bottom}}},
        LayoutCase{5, {{-1.1f, Top}, {0.0f, Top}, {1.1f, Top}, {-0.55f, Bottom}, {0.55f, Bottom}}},
        LayoutCase{6,
                   {{-1.1f, Top}, {0.0f, Top}, {1.1f, Top}, {-1.1f, Bottom}, {0.0f, Bottom}, {1.1f, Bottom}}},
        LayoutCase{7,
                   {{-1.1f, Top},
                    {-0.3667f, Top},
                    {0.3667f, Top},
                    {1.1f, Top},
                    {-0.7333f, Bottom},
                    {0.0f, Bottom},
                    {0.7333f, Bottom}}},
        LayoutCase{8,
                   {{-1.1f, Top},
                    {-0.3667f, Top},
                    {0.3667f, Top},
                    {1.1f, Top},
                    {-1.1f, Bottom},
                    {-0.3667f, Bottom},
                    {0.3667f, Bottom},
                    {1.1f, Bottom}}}));

}  // namespace
