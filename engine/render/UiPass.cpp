/*
 * Draws the UI's quads in list order, with one draw call for each run of neighbours that share
 * texture, picture and clip. Build has to succeed first, since it makes the program and the GL
 * objects that Draw relies on. Draw brings the atlas textures up to date through Upload, then sets
 * clip, texture and mode for each run and has Append expand its quads into the shared vertex list.
 * GL calls are made throughout, so the context must be current, in the destructor too.
 */
#include "engine/render/UiPass.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/RenderTexture.h"
#include "engine/render/Shaders.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Beyond this a clip rectangle is "no clip" (UiRect::Unbounded).
constexpr float UnboundedEdge = 1e30f;

// Only neighbours are compared: textures in the order A, B, A take three draws, because regrouping
// them could change which quad lies on top.
bool SameBatch(const UiQuad& a, const UiQuad& b) {
    return a.texture == b.texture && a.picture == b.picture && a.clip == b.clip;
}

void UploadTexture(GLuint texture, GLint format, GLenum channels, int width, int height,
                   const std::vector<std::uint8_t>& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. At GL's default alignment of 4, a one-channel atlas 10 pixels wide
    // would be read as 12 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, channels, GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

UiPass::~UiPass() {
    glDeleteTextures(1, &sprites_);
    glDeleteTextures(1, &font_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

bool UiPass::Build(std::string& outError) {
    // Compiling comes first, so a failure returns before any GL object is made.
    if (!program_.Build("ui", shaders::UiVertex, shaders::UiFragment, outError)) {
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glGenTextures(1, &sprites_);
    glGenTextures(1, &font_);
    glBindVertexArray(vao_);
    // glVertexAttribPointer stores the buffer bound at that moment in the vertex array, so this
    // must come before the attribute calls. Locations 0 to 2 are those of UiVertex.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void UiPass::Upload(UiSystem& ui) {
    // Asking for the atlases bakes them if nobody did yet, which bumps the version: ask first.
    const SpriteAtlas& sprites = ui.Sprites();
    const FontAtlas& font = ui.Font();
    if (ui.AtlasVersion() == uploadedVersion_) {
        return;
    }
    uploadedVersion_ = ui.AtlasVersion();
    // An empty atlas is skipped, and its texture keeps what it held.
    if (sprites.Width() > 0 && sprites.Height() > 0) {
        UploadTexture(sprites_, GL_RGBA8, GL_RGBA, sprites.Width(), sprites.Height(), sprites.Pixels());
    }
    if (font.Width() > 0 && font.Height() > 0) {
        UploadTexture(font_, GL_R8, GL_RED, font.Width(), font.Height(), font.Pixels());
    }
}

void UiPass::Append(const UiDrawList& list, std::size_t first, std::size_t end) {
    // Clearing keeps the capacity, so later runs reuse the memory. Each quad adds six vertices: 10
    // quads make 60 vertices and 20 triangles.
    vertices_.clear();
    for (std::size_t i = first; i < end; ++i) {
        const UiQuad& q = list.quads[i];
        const glm::vec4 c(q.color.r, q.color.g, q.color.b, q.color.a);
        // Two triangles: 0 1 2 and 0 2 3.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            vertices_.push_back(Vertex{q.positions[corner], q.uvs[corner], c});
        }
    }
}

int UiPass::Draw(UiSystem& ui, glm::ivec2 screenSize, std::int64_t& inOutTriangles) {
    const UiDrawList& list = ui.DrawList();
    if (list.quads.empty()) {
        return 0;
    }
    Upload(ui);
    // List order alone decides what covers what, so depth left by the scene must not hide a quad.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    const glm::vec2 size(screenSize);
    glUniform2fv(program_.Location("u_screenSize"), 1, glm::value_ptr(size));
    program_.Set("u_texture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);

    int drawCalls = 0;
    std::size_t first = 0;
    while (first < list.quads.size()) {
        std::size_t end = first + 1;
        while (end < list.quads.size() && SameBatch(list.quads[first], list.quads[end])) {
            ++end;
        }
        const UiQuad& head = list.quads[first];
        GLuint texture = head.texture == UiTexture::Font ? font_ : sprites_;
        if (head.texture == UiTexture::Picture) {
            // A picture no camera has drawn yet shows nothing.
            texture = head.picture != nullptr ? head.picture->NativeTexture() : 0;
        }
        // A run without a texture is left out of both counts, but the loop still steps past it.
        if (texture != 0) {
            const UiRect& clip = head.clip;
            if (clip.max.x >= UnboundedEdge && clip.min.x <= -UnboundedEdge) {
                glDisable(GL_SCISSOR_TEST);
            } else {
                glEnable(GL_SCISSOR_TEST);
                // Rounds outwards so partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21, a
                // width of 11. Clamping the upper corner to at least the lower one keeps the size
                // from going negative, which glScissor rejects; a clip wholly off screen becomes
                // empty.
                const glm::ivec2 lo = glm::clamp(glm::ivec2(glm::floor(clip.min)), glm::ivec2(0), screenSize);
                const glm::ivec2 hi = glm::clamp(glm::ivec2(glm::ceil(clip.max)), lo, screenSize);
                glScissor(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
            }
            glBindTexture(GL_TEXTURE_2D, texture);
            program_.Set("u_mode", head.texture == UiTexture::Font ? 1 : 0);
            Append(list, first, end);
            // Respecifying the whole buffer for each run leaves the data of draws already queued
            // intact.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                         vertices_.data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
            ++drawCalls;
            inOutTriangles += static_cast<std::int64_t>(vertices_.size() / 3);
        }
        first = end;
    }
    // A scissor left on would also cut later clears and draws, and a closed depth mask would stop
    // depth clears. Depth test and culling stay off, so the next pass has to set its own.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return drawCalls;
}

}  // namespace engine
