#pragma once

// Internal to the renderer.
#include <glm/glm.hpp>

#include "engine/render/Gl.h"

namespace engine {

// A framebuffer with a colour texture and a depth buffer, remade when its size changes.
struct GlTarget {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};

    GlTarget() = default;
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget() { Release(); }

    void Ensure(glm::ivec2 wanted) {
        if (fbo != 0 && wanted == size) {
            return;
        }
        Release();
        size = wanted;
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }

    void Release() {
        if (fbo != 0) {
            glDeleteFramebuffers(1, &fbo);
            glDeleteRenderbuffers(1, &depth);
            glDeleteTextures(1, &color);
        }
        fbo = color = depth = 0;
        size = glm::ivec2(0);
    }
};

}  // namespace engine
