#pragma once

// Internal to the renderer: includes GL.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GlProgram.h"

namespace engine {

class UiSystem;
struct UiDrawList;

// Draws the UI's quads over the scene picture: the sprite and font atlases are uploaded whenever the UI
// rebuilds them, consecutive quads that share a texture and a clip rectangle go out as one draw call, and
// each clip rectangle becomes the scissor box.
class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Build(std::string& outError);
    void PrimeProgram() const { program_.Prime(); }
    // Draws into the bound framebuffer of `screenSize` pixels; returns the draw calls made.
    int Draw(UiSystem& ui, glm::ivec2 screenSize, std::int64_t& inOutTriangles);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };

    void Upload(UiSystem& ui);
    void Append(const UiDrawList& list, std::size_t first, std::size_t end);

    GlProgram program_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    GLuint sprites_ = 0;
    GLuint font_ = 0;
    int uploadedVersion_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
