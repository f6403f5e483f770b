#include "engine/render/Screenshot.h"

// Kept private to this file so no other user of the library clashes with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
// The library's own code trips the optimiser's null-dereference guess; it is not ours to change.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool WritePng(const std::filesystem::path& path, glm::ivec2 size, const std::vector<std::uint8_t>& rgba,
              std::string& outError) {
    if (size.x <= 0 || size.y <= 0 || rgba.size() < static_cast<std::size_t>(size.x) * size.y * 4) {
        outError = "no picture to write";
        return false;
    }
    if (stbi_write_png(path.string().c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) == 0) {
        outError = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
