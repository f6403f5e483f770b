/*
 * Cuts the filled part of a unit square into quads and appends them to `out`, which is not cleared
 * here. Straight fills give one rectangle, the radial fill up to four pieces round the centre. In
 * each piece the triangles 0-1-2 and 0-2-3 cover the shape, which PiecesContain relies on.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Pi = 3.14159265358979f;

// Where a ray from the centre at `degrees` from the origin direction leaves the unit square.
glm::vec2 EdgePoint(glm::vec2 originDirection, float degrees, bool clockwise) {
    const float a = degrees * Pi / 180.0f;
    const float c = std::cos(a);
    const float s = clockwise ? -std::sin(a) : std::sin(a);
    const glm::vec2 d(originDirection.x * c - originDirection.y * s,
                      originDirection.x * s + originDirection.y * c);
    // Scales the longer axis to exactly 0.5, which puts the point on the border; at 45° both axes
    // reach 0.5 and it lands on a corner.
    const float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * reach;
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Only mixed signs reject a point, so either winding works and a point on an edge, which gives a
// zero, counts as inside.
bool TriangleContains(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p) {
    const float d1 = Cross(b - a, p - a);
    const float d2 = Cross(c - b, p - b);
    const float d3 = Cross(a - c, p - c);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

}  // namespace

void HorizontalFill(float amount, int origin, std::vector<UnitQuad>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    // Origin 1 is anchored at the right edge: amount 0.25 covers x from 0.75 to 1.
    const float x0 = origin == 1 ? 1.0f - amount : 0.0f;
    const float x1 = origin == 1 ? 1.0f : amount;
    out.push_back({glm::vec2(x0, 0), glm::vec2(x1, 0), glm::vec2(x1, 1), glm::vec2(x0, 1)});
}

void VerticalFill(float amount, int origin, std::vector<UnitQuad>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    const float y0 = origin == 1 ? 1.0f - amount : 0.0f;
    const float y1 = origin == 1 ? 1.0f : amount;
    out.push_back({glm::vec2(0, y0), glm::vec2(1, y0), glm::vec2(1, y1), glm::vec2(0, y1)});
}

void RadialFill360(float amount, int origin, bool clockwise, std::vector<UnitQuad>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    static const glm::vec2 directions[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const glm::vec2 start = directions[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360.0f;
    const glm::vec2 centre(0.5f);
    // Four quarter turns, each from an edge midpoint through one corner (at 45°) to the next midpoint.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float from = 90.0f * static_cast<float>(quarter);
        // Amount 0.4 sweeps 144° and gives two pieces, 0° to 90° and 90° to 144°; the second
        // passes 135° and so includes its corner. A zero sweep stops here at once.
        if (sweep <= from) {
            break;
        }
        const float to = std::min(sweep, from + 90.0f);
        const glm::vec2 first = EdgePoint(start, from, clockwise);
        const glm::vec2 last = EdgePoint(start, to, clockwise);
        UnitQuad piece;
        if (to > from + 45.0f) {
            piece = {centre, first, EdgePoint(start, from + 45.0f, clockwise), last};
        } else {
            piece = {centre, first, last, last};
        }
        // Keep every piece counter-clockwise so the renderer's culling (if any) treats them alike.
        if (clockwise) {
            std::reverse(piece.begin() + 1, piece.end());
            // Reversing a triangle moves its repeated corner to the middle, as centre, last, last,
            // first. This puts the repeat back at the end.
            if (piece[1] == piece[2]) {
                piece = {piece[0], piece[2], piece[3], piece[3]};
            }
        }
        out.push_back(piece);
    }
}

bool PiecesContain(const std::vector<UnitQuad>& pieces, glm::vec2 point) {
    for (const UnitQuad& q : pieces) {
        if (TriangleContains(q[0], q[1], q[2], point) || TriangleContains(q[0], q[2], q[3], point)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
