#pragma once

// Internal to the renderer: includes GL, so only engine/render sources include it.
#include <string>
#include <unordered_map>

#include "engine/render/Gl.h"

namespace engine {

// A linked shader program with its uniform locations looked up once.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles both stages behind the desktop version line; false with `outError` naming the stage.
    bool Build(const char* name, const char* vertex, const char* fragment, std::string& outError);
    void Use() const { glUseProgram(id_); }
    // One throwaway draw with whatever vertex array and target are bound: drivers finish a program on its
    // first draw, so warming up does this before the frames that matter.
    void Prime() const {
        glUseProgram(id_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    GLint Location(const char* uniform);

    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, const float* vec3) { glUniform3fv(Location(uniform), 1, vec3); }
    void Set4(const char* uniform, const float* vec4) { glUniform4fv(Location(uniform), 1, vec4); }
    void SetMatrix(const char* uniform, const float* mat4) {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, mat4);
    }

private:
    GLuint id_ = 0;
    // Keyed by the literal's address: callers pass string constants.
    std::unordered_map<const char*, GLint> locations_;
};

}  // namespace engine
