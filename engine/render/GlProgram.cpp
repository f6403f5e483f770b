/*
 * Compiles and links a vertex and fragment shader pair into one GL program and caches its uniform
 * locations. Build must succeed before Location is of use, and the GL calls, the destructor's
 * included, need a current context.
 */
#include "engine/render/GlProgram.h"

#include "engine/render/Shaders.h"

namespace engine {
namespace {

GLuint Compile(GLenum stage, const char* source, std::string& outError) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the two strings, and the version header goes first because a #version directive
    // must precede other code.
    const char* parts[2] = {shaders::VersionHeader, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        outError = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_ != 0) {
        glDeleteProgram(id_);
    }
}

bool GlProgram::Build(const char* name, const char* vertex, const char* fragment, std::string& outError) {
    std::string error;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (vs == 0) {
        outError = std::string(name) + " vertex shader: " + error;
        return false;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (fs == 0) {
        glDeleteShader(vs);
        outError = std::string(name) + " fragment shader: " + error;
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion here; GL frees it once the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof(log), nullptr, log);
        // id_ keeps the failed program, which the destructor deletes.
        outError = std::string(name) + " program: " + log;
        return false;
    }
    return true;
}

GLint GlProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) {
        return it->second;
    }
    const GLint location = glGetUniformLocation(id_, uniform);
    // A missing uniform's -1 is cached too, and glUniform calls ignore that location.
    locations_.emplace(uniform, location);
    return location;
}

}  // namespace engine
