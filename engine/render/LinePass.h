#pragma once

// Internal to the renderer: includes GL.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GlProgram.h"

namespace engine {

class DebugLines;

// Draws the world's debug lines for one camera, over everything (no depth test), in one draw call.
class LinePass {
public:
    LinePass() = default;
    ~LinePass();
    LinePass(const LinePass&) = delete;
    LinePass& operator=(const LinePass&) = delete;

    bool Build(std::string& outError);
    void PrimeProgram() const { program_.Prime(); }
    // Returns the draw calls made (0 with no lines).
    int Draw(const DebugLines& lines, const glm::mat4& viewProjection);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;
    };

    GlProgram program_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
