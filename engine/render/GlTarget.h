/*
 * Owns the OpenGL framebuffers and attachments for three uses: a plain colour target, a
 * multisampled one that is averaged into it, and a depth-only map for shadows. Each Ensure
 * compares the wanted size with what it holds, returns at once on a match, and otherwise releases
 * everything and builds it anew, so it can be called before every use. The fbo name doubles as the
 * flag that the attachments exist. Copying is deleted because two owners would delete the same GL
 * names. Building and freeing both call GL, so its context must be current, also when an owner
 * that still holds something is destroyed.
 */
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

    // A rebuild loses the old picture and leaves the new framebuffer bound, while the early return
    // binds nothing, so a caller has to bind fbo itself before drawing.
    void Ensure(glm::ivec2 wanted) {
        if (fbo != 0 && wanted == size) {
            return;
        }
        Release();
        size = wanted;
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Only level 0 is given storage, and GL's default minifying filter reads mipmaps; without
        // this line the texture would be incomplete when sampled.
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

    // Zeroing the names and the size makes a second call do nothing and makes the next Ensure
    // rebuild.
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

// A multisampled colour and depth picture the screen's cameras draw into; resolved into a GlTarget.
struct GlMultisampleTarget {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};
    int samples = 0;

    GlMultisampleTarget() = default;
    GlMultisampleTarget(const GlMultisampleTarget&) = delete;
    GlMultisampleTarget& operator=(const GlMultisampleTarget&) = delete;
    ~GlMultisampleTarget() { Release(); }

    // The sample count is part of the match: going from 4 to 8 samples at an unchanged size still
    // rebuilds both renderbuffers.
    void Ensure(glm::ivec2 wanted, int wantedSamples) {
        if (fbo != 0 && wanted == size && wantedSamples == samples) {
            return;
        }
        Release();
        size = wanted;
        samples = wantedSamples;
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }

    // Copies the samples' average into `target` (of the same size).
    void ResolveInto(const GlTarget& target) const {
        // A blit that resolves samples needs equal source and destination rectangles, so one size
        // serves for both. Only colour is copied, so the target's depth stays as it was.
        // Afterwards the default framebuffer is bound, not the target.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.fbo);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void Release() {
        if (fbo != 0) {
            glDeleteFramebuffers(1, &fbo);
            glDeleteRenderbuffers(1, &depth);
            glDeleteRenderbuffers(1, &color);
        }
        fbo = color = depth = 0;
        size = glm::ivec2(0);
        samples = 0;
    }
};

// A depth texture the light's view is drawn into, compared against when the surfaces are lit.
struct GlShadowMap {
    GLuint fbo = 0;
    GLuint depth = 0;
    int size = 0;

    GlShadowMap() = default;
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap() { Release(); }

    void Ensure(int wanted) {
        if (fbo != 0 && wanted == size) {
            return;
        }
        Release();
        size = wanted;
        glGenTextures(1, &depth);
        glBindTexture(GL_TEXTURE_2D, depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // A shadow sampler now returns the result of a comparison instead of the depth: a
        // reference of 0.4 against a stored 0.6 passes, being less or equal, and 0.7 fails.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
        // With no colour attachment, colour drawing and reading are switched off. Both settings
        // belong to the bound framebuffer, so they must be made before it is unbound.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void Release() {
        if (fbo != 0) {
            glDeleteFramebuffers(1, &fbo);
            glDeleteTextures(1, &depth);
        }
        fbo = depth = 0;
        size = 0;
    }
};

}  // namespace engine
