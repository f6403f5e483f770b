#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA rows (top row first) as a PNG; false with `outError` when the file cannot be written.
bool WritePng(const std::filesystem::path& path, glm::ivec2 size, const std::vector<std::uint8_t>& rgba,
              std::string& outError);

}  // namespace engine
