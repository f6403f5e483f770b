/*
 * Turns the kept and the per-frame debug lines into one vertex list, uploads it and draws it
 * blended in a single call. Build must succeed once before Draw, as it makes the program, the
 * vertex array and the buffer that Draw refills each time.
 */
#include "engine/render/LinePass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/DebugLines.h"
#include "engine/render/Shaders.h"

namespace engine {

LinePass::~LinePass() {
    // GL ignores the name 0, so this also holds when Build failed or never ran.
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

bool LinePass::Build(std::string& outError) {
    if (!program_.Build("lines", shaders::LineVertex, shaders::LineFragment, outError)) {
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment, so buffer_ has to be bound first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

int LinePass::Draw(const DebugLines& lines, const glm::mat4& viewProjection) {
    if (lines.Count() == 0) {
        return 0;
    }
    vertices_.clear();
    for (const auto* list : {&lines.Persistent(), &lines.FrameLines()}) {
        for (const DebugLine& line : *list) {
            const glm::vec4 c(line.color.r, line.color.g, line.color.b, line.color.a);
            // Each line becomes two vertices of one colour: 3 lines give 6 vertices.
            vertices_.push_back(Vertex{line.from, c});
            vertices_.push_back(Vertex{line.to, c});
        }
    }
    program_.Use();
    program_.SetMatrix("u_viewProjection", glm::value_ptr(viewProjection));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array, so the upload needs its own bind.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return 1;
}

}  // namespace engine
