#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Filled-image shapes in the image's unit square (0..1, y up), as four-cornered pieces (a triangle
// repeats its last corner). The image maps them onto its rectangle and its sprite.
using UnitQuad = std::array<glm::vec2, 4>;

// Horizontal: origin 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
void HorizontalFill(float amount, int origin, std::vector<UnitQuad>& out);
void VerticalFill(float amount, int origin, std::vector<UnitQuad>& out);
// A full turn about the centre, starting at origin 0 bottom, 1 right, 2 top, 3 left, clockwise or not.
// The filled part is every direction within amount × 360° of the start.
void RadialFill360(float amount, int origin, bool clockwise, std::vector<UnitQuad>& out);

// Whether a point lies in any of the pieces (for tests and hit checks).
bool PiecesContain(const std::vector<UnitQuad>& pieces, glm::vec2 point);

}  // namespace engine
