#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace engine {
namespace {

constexpr int AtlasWidth = 1024;
constexpr int Gap = 2;  // empty texels between sprites so filtering does not bleed
constexpr int WhiteSize = 4;
// Atlases with fewer texels than this are drawn on the calling thread alone.
constexpr std::size_t ParallelTexels = 1 << 16;

// Signed distance to a box of half extents `half` with rounded corners of `radius`, centred at 0.
float RoundedBoxDistance(glm::vec2 p, glm::vec2 half, float radius) {
    radius = std::min(radius, std::min(half.x, half.y));
    const glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Signed distance to the upward triangle filling the box of `size` (apex top centre).
float TriangleDistance(glm::vec2 p, glm::vec2 size) {
    const glm::vec2 a(0.0f, 0.0f);
    const glm::vec2 b(size.x, 0.0f);
    const glm::vec2 c(size.x * 0.5f, size.y);
    const glm::vec2 corners[3] = {a, b, c};
    float distance = 1e30f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 e0 = corners[i];
        const glm::vec2 e1 = corners[(i + 1) % 3];
        const glm::vec2 edge = e1 - e0;
        const glm::vec2 rel = p - e0;
        const float t = std::clamp(glm::dot(rel, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        distance = std::min(distance, glm::length(rel - edge * t));
        // Counter-clockwise corners: inside is to the left of every edge.
        if (edge.x * rel.y - edge.y * rel.x < 0.0f) {
            inside = false;
        }
    }
    return inside ? -distance : distance;
}

// Signed distance to a heart filling the box of `size`, standing on its point (bottom centre): two round
// lobes on a square turned on its corner.
float HeartDistance(glm::vec2 p, glm::vec2 size) {
    // In the heart's own units it spans x -0.604..0.604 and y 0..1.104.
    const float scale = std::min(size.x / 1.21f, size.y / 1.11f);
    glm::vec2 q((p.x - size.x * 0.5f) / scale, (p.y - (size.y - 1.104f * scale) * 0.5f) / scale);
    q.x = std::abs(q.x);
    const auto lengthSquared = [](glm::vec2 v) { return glm::dot(v, v); };
    float distance = 0.0f;
    if (q.y + q.x > 1.0f) {
        distance = std::sqrt(lengthSquared(q - glm::vec2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
    } else {
        const float toTop = lengthSquared(q - glm::vec2(0.0f, 1.0f));
        const float toDiagonal = lengthSquared(q - glm::vec2(0.5f * std::max(q.x + q.y, 0.0f)));
        distance = std::sqrt(std::min(toTop, toDiagonal)) * (q.x - q.y < 0.0f ? -1.0f : 1.0f);
    }
    return distance * scale;
}

}  // namespace

SpriteAtlas::SpriteAtlas() {
    Build({});
}

float SpriteAtlas::Coverage(const VectorShape& shape, glm::vec2 point) {
    const glm::vec2 size(shape.size);
    const glm::vec2 half = size * 0.5f;
    const glm::vec2 centred = point - half;
    float distance = 0.0f;
    switch (shape.shape) {
        case SpriteShape::Rect:
            distance = RoundedBoxDistance(centred, half, 0.0f);
            break;
        case SpriteShape::RoundedRect:
            distance = RoundedBoxDistance(centred, half, shape.cornerRadius);
            break;
        case SpriteShape::Circle:
            distance = glm::length(centred / half) * std::min(half.x, half.y) - std::min(half.x, half.y);
            break;
        case SpriteShape::Ring: {
            const float outer = std::min(half.x, half.y);
            const float r = glm::length(centred);
            const float inner = std::max(0.0f, outer - shape.thickness);
            distance = std::max(r - outer, inner - r);
            break;
        }
        case SpriteShape::Triangle:
            distance = TriangleDistance(point, size);
            break;
        case SpriteShape::Heart:
            distance = HeartDistance(point, size);
            break;
    }
    // One pixel of antialiasing across the edge.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

void SpriteAtlas::Build(const std::vector<Entry>& entries) {
    regions_.clear();
    // Tall sprites first keeps the shelves tight.
    std::vector<const Entry*> order;
    for (const Entry& entry : entries) {
        order.push_back(&entry);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->shape.size.y > b->shape.size.y; });

    struct Placement {
        const Entry* entry;
        glm::ivec2 origin;
        glm::ivec2 size;
    };
    std::vector<Placement> placements;
    glm::ivec2 pen(WhiteSize + Gap, 0);
    int shelfHeight = WhiteSize;
    for (const Entry* entry : order) {
        const glm::ivec2 size =
            glm::clamp(entry->shape.size, glm::ivec2(1), glm::ivec2(AtlasWidth - 2 * Gap));
        if (pen.x + size.x > AtlasWidth) {
            pen = {0, pen.y + shelfHeight + Gap};
            shelfHeight = 0;
        }
        placements.push_back(Placement{entry, pen, size});
        pen.x += size.x + Gap;
        shelfHeight = std::max(shelfHeight, size.y);
    }
    const int usedHeight = pen.y + shelfHeight;
    width_ = AtlasWidth;
    height_ = 16;
    while (height_ < usedHeight) {
        height_ *= 2;
    }
    pixels_.assign(static_cast<size_t>(width_ * height_ * 4), 0);
    const glm::vec2 atlasSize(static_cast<float>(width_), static_cast<float>(height_));

    const auto region = [&](glm::ivec2 origin, glm::ivec2 size) {
        UvRect uv;
        uv.min = glm::vec2(origin) / atlasSize;
        uv.max = glm::vec2(origin + size) / atlasSize;
        return uv;
    };
    for (int y = 0; y < WhiteSize; ++y) {
        for (int x = 0; x < WhiteSize; ++x) {
            std::fill_n(&pixels_[static_cast<size_t>((y * width_ + x) * 4)], 4, std::uint8_t{255});
        }
    }
    // Sample the middle of the white block so filtering never reaches its edge.
    white_.uv.min = glm::vec2(1.5f) / atlasSize;
    white_.uv.max = glm::vec2(WhiteSize - 1.5f) / atlasSize;
    white_.size = {WhiteSize, WhiteSize};

    struct Row {
        const Placement* placement;
        VectorShape shape;
        int row;
    };
    std::vector<Row> rows;
    std::size_t texels = 0;
    for (const Placement& p : placements) {
        VectorShape shape = p.entry->shape;
        shape.size = p.size;
        for (int row = 0; row < p.size.y; ++row) {
            rows.push_back(Row{&p, shape, row});
        }
        texels += static_cast<std::size_t>(p.size.x) * static_cast<std::size_t>(p.size.y);
        regions_[p.entry->id] = SpriteRegion{region(p.origin, p.size), p.size, shape.border};
    }
    const auto rasterise = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < rows.size(); i += step) {
            const Row& r = rows[i];
            const Placement& p = *r.placement;
            for (int x = 0; x < p.size.x; ++x) {
                // Rows go top-down in the buffer; the shape is y-up.
                const glm::vec2 point(static_cast<float>(x) + 0.5f,
                                      static_cast<float>(p.size.y - r.row) - 0.5f);
                const float coverage = Coverage(r.shape, point);
                std::uint8_t* texel =
                    &pixels_[static_cast<size_t>(((p.origin.y + r.row) * width_ + p.origin.x + x) * 4)];
                texel[0] = texel[1] = texel[2] = 255;
                texel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
            }
        }
    };
    // The start-up atlas is over a million texels; every row is its own texels, so rows can be shared out
    // between threads. Small atlases are not worth a thread.
    const std::size_t threads =
        texels < ParallelTexels ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        helpers.emplace_back(rasterise, t, threads);
    }
    rasterise(0, threads);
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

const SpriteRegion* SpriteAtlas::Find(std::string_view id) const {
    auto it = regions_.find(id);
    return it == regions_.end() ? nullptr : &it->second;
}

}  // namespace engine
