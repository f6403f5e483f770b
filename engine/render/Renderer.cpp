/*
 * Draws the world with OpenGL when the frame reaches its Render phase. Render picks the light,
 * sorts the cameras and runs DrawCamera for each, then draws the UI, resolves multisampling and
 * sends the picture through PostProcess to the window or an offscreen target. Within a camera,
 * PrepareSurfaces comes first, because the shadow map and the surfaces draw from the same batches
 * and instance buffer. The passes share GL state such as the depth mask and the bound framebuffer,
 * so their order and the state they restore matter. Creating, using and destroying a Renderer
 * needs its GL context current.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Batching.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTarget.h"
#include "engine/render/LinePass.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderWarmup.h"
#include "engine/render/Shaders.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/UiPass.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Per instance: the model matrix and the colour.
constexpr GLsizei InstanceFloats = 20;
// The shadow map covers a square this many metres across around where the camera looks, in this many
// texels a side: 4 cm a texel, sharp enough for a character's legs.
constexpr float ShadowExtent = 84.0f;
constexpr int ShadowMapSize = 2048;
// The shadow map has a unit of its own, because PostProcess binds the scene picture to unit 0.
// Unit 0 is also the one left active after the shadow map is bound.
constexpr GLint ShadowTextureUnit = 1;

// Plain GL names without a destructor, so MeshFor can copy one into its map. ~Impl deletes them.
struct GlMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
glm::vec3 ToVec3(const Color& c) {
    return {c.r, c.g, c.b};
}

// Cameras, meshes, lights and volumes pass this test before use. A destroyed component is turned
// away before it is asked about its active state.
bool Visible(const Component& c) {
    return !c.IsDestroyed() && c.IsActiveAndEnabled();
}

}  // namespace

// The GL objects, settings and per-frame lists behind Renderer. It lives on the heap at a fixed
// address, which the warm-up callback set in Create relies on.
struct Renderer::Impl {
    World& world;
    GlProgram surface;
    GlProgram sky;
    GlProgram billboard;
    GlProgram post;
    GlProgram shadowDepth;
    UiPass ui;
    LinePass lines;
    // Keyed by address and filled by MeshFor on first use. A mesh must therefore stay in place and
    // unchanged, since later edits to its data are not uploaded.
    std::map<const MeshData*, GlMesh> meshes;
    GLuint instanceBuffer = 0;
    GLuint billboardVao = 0;
    GLuint billboardBuffer = 0;
    // Bound for draws that read no vertex attributes, the sky and post triangles: a core profile
    // refuses to draw without a vertex array object.
    GLuint emptyVao = 0;
    GlTarget scene;
    GlMultisampleTarget multisampled;
    GlShadowMap shadowMap;
    GlTarget offscreenOutput;
    // One target per render texture, made when a camera first draws into it and kept until Impl
    // goes. The destructor writes to the keys, so the textures must still exist then.
    std::map<const RenderTexture*, std::unique_ptr<GlTarget>> textures;
    bool batching = true;
    bool offscreen = false;
    // `samples` is what was asked for and `maxSamples` what the driver allows. The two are
    // combined where they are read, so the request itself is not lost.
    int samples = 4;
    int maxSamples = 1;
    bool shadows = true;
    // The light of the frame being drawn.
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 lightColor{1.0f};
    float shadowStrength = 1.0f;
    // Written by DrawShadowMap and read by DrawSurfaces. For a camera without shadows it keeps an
    // older value, and u_shadows is 0.
    glm::mat4 lightViewProjection{1.0f};
    RenderStats stats;
    ScopedConnection phase;
    // Reused every frame so that drawing does not allocate once warmed up.
    std::vector<DrawItem> items;
    std::vector<DrawBatch> batches;
    std::vector<float> instanceData;
    // Kept apart because the two kinds need different blend functions, which makes them two draws.
    std::vector<BillboardVertex> blended;
    std::vector<BillboardVertex> additive;
    std::vector<Camera*> cameras;

    explicit Impl(World& w) : world(w) {}

    // Primes the collection's programs with one draw each into a 1x1 picture nobody sees.
    int WarmUp(std::string_view collection) {
        // The UI and line passes own their programs, so those are primed through the passes and do
        // not appear in this list.
        std::vector<const GlProgram*> programs;
        if (collection == "World") {
            programs = {&surface, &sky, &billboard, &shadowDepth};
        } else if (collection == "Post") {
            programs = {&post};
        }
        const bool canvas = collection == "Ui";
        const bool debug = collection == "Debug";
        // An unknown name gives -1, and no GL object has been made by then.
        if (programs.empty() && !canvas && !debug) {
            return -1;
        }
        GLuint fbo = 0;
        GLuint colour = 0;
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glViewport(0, 0, 1, 1);
        glBindVertexArray(emptyVao);
        for (const GlProgram* program : programs) {
            program->Prime();
        }
        if (canvas) {
            ui.PrimeProgram();
        }
        if (debug) {
            lines.PrimeProgram();
        }
        // Waits until the driver has carried out the priming draws, so that their cost falls here
        // and not in the first frame that uses the programs.
        glFinish();
        glBindVertexArray(0);
        glUseProgram(0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(1, &colour);
        glDeleteFramebuffers(1, &fbo);
        // The number of programs primed: 4 for "World" and 1 for "Post", "Ui" or "Debug".
        return static_cast<int>(programs.size()) + (canvas || debug ? 1 : 0);
    }

    // The warm-up callback holds a plain pointer to this object, so it is cleared before anything
    // is torn down. Find is used because the world may have no ShaderWarmup.
    ~Impl() {
        if (auto* warmup = world.Find<ShaderWarmup>()) {
            warmup->ClearWarmer();
        }
        for (auto& [data, mesh] : meshes) {
            glDeleteVertexArrays(1, &mesh.vao);
            glDeleteBuffers(1, &mesh.vertices);
            glDeleteBuffers(1, &mesh.indices);
        }
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteBuffers(1, &billboardBuffer);
        glDeleteVertexArrays(1, &billboardVao);
        glDeleteVertexArrays(1, &emptyVao);
        // The assets can outlive the renderer, so they go back to 0, their value for no picture,
        // before the targets are destroyed with the map. The map's keys are const, hence the cast.
        for (auto& [texture, target] : textures) {
            const_cast<RenderTexture*>(texture)->SetNativeTexture(0);
        }
    }

    // The chain stops at the first program that fails, with `error` passed to each step. The names
    // made below are still 0 then, and GL ignores deleting 0, so ~Impl can run after a failed
    // build.
    bool Build(std::string& error) {
        if (!surface.Build("surface", shaders::SurfaceVertex, shaders::SurfaceFragment, error) ||
            !sky.Build("sky", shaders::SkyVertex, shaders::SkyFragment, error) ||
            !billboard.Build("billboard", shaders::BillboardVertex, shaders::BillboardFragment, error) ||
            !post.Build("post", shaders::PostVertex, shaders::PostFragment, error) ||
            !shadowDepth.Build("shadow", shaders::ShadowVertex, shaders::ShadowFragment, error) ||
            !ui.Build(error) || !lines.Build(error)) {
            return false;
        }
        glGenBuffers(1, &instanceBuffer);
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // A software rasteriser shades every sample: multisampling would more than double its frame, so
        // there it starts off (a caller may still ask for it).
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // glGetString may return null. An empty name matches none of the software rasterisers and
        // leaves `samples` as it was.
        const std::string_view rendererName = name != nullptr ? name : "";
        for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
            if (rendererName.find(software) != std::string_view::npos) {
                samples = 1;
            }
        }
        // The map exists from the start, so the surface shader's sampler always has a depth texture.
        shadowMap.Ensure(ShadowMapSize);
        glGenVertexArrays(1, &emptyVao);
        glGenVertexArrays(1, &billboardVao);
        glGenBuffers(1, &billboardBuffer);
        // The vertex array remembers both the layout and the buffer it reads from. DrawBillboards
        // then has to refill this same buffer and bind the array, without describing the
        // attributes again.
        glBindVertexArray(billboardVao);
        glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(BillboardVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(BillboardVertex, color)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(BillboardVertex, uv)));
        glBindVertexArray(0);
        return true;
    }

    // Uploads the mesh on its first use and returns the stored names afterwards. The first use
    // leaves no vertex array bound, so callers bind theirs after this call. The reference stays
    // valid as the map grows, because std::map does not move its elements.
    GlMesh& MeshFor(const MeshData* data) {
        auto it = meshes.find(data);
        if (it != meshes.end()) {
            return it->second;
        }
        GlMesh mesh;
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vertices);
        glGenBuffers(1, &mesh.indices);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->vertices.size() * sizeof(MeshVertex)),
                     data->vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        // The index buffer binding belongs to the vertex array, so it is made while that array is
        // bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data->indices.size() * sizeof(std::uint32_t)),
                     data->indices.data(), GL_STATIC_DRAW);
        // Attributes 2 to 5 are the columns of the model matrix and 6 is the colour. A divisor of
        // 1 advances them once per instance instead of once per vertex. Their pointers depend on
        // the batch, so DrawBatchInstances sets them.
        for (GLuint a = 2; a <= 6; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        glBindVertexArray(0);
        mesh.indexCount = static_cast<GLsizei>(data->indices.size());
        return meshes.emplace(data, mesh).first->second;
    }

    // Draws one frame. Statistics start from zero here and the passes add to them, so they cover
    // shadow draws as well as visible ones.
    void Render() {
        const auto start = std::chrono::steady_clock::now();
        stats = RenderStats{};
        const glm::ivec2 screenSize = world.Get<Screen>().Size();
        scene.Ensure(screenSize);
        // The inner max keeps the clamp's upper bound from falling below its lower one. With 4
        // samples asked for and a driver limit of 2, the result is 2; a result of 1 means plain
        // drawing into `scene`.
        const int screenSamples = std::clamp(samples, 1, std::max(maxSamples, 1));
        if (screenSamples > 1) {
            multisampled.Ensure(screenSize, screenSamples);
        } else {
            multisampled.Release();
        }

        RenderWorld& render = world.Get<RenderWorld>();
        FindLight(render);
        cameras.clear();
        for (Camera* camera : render.cameras) {
            if (Visible(*camera)) {
                cameras.push_back(camera);
            }
        }
        // Pictures for the UI first, then the screen, each group by depth.
        std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
            const bool aTexture = a->targetTexture != nullptr;
            const bool bTexture = b->targetTexture != nullptr;
            if (aTexture != bTexture) {
                return aTexture;
            }
            // The sort is stable, so cameras of equal depth keep their order in the RenderWorld
            // list. A texture camera at depth 5 still comes before a screen camera at depth -1.
            return a->depth < b->depth;
        });

        glBindFramebuffer(GL_FRAMEBUFFER, ScreenFbo());
        glViewport(0, 0, screenSize.x, screenSize.y);
        glClearColor(0, 0, 0, 1);
        // Gives a black start to frames without a screen camera, and to cameras that clear depth
        // or nothing. glClear obeys the depth mask, so the passes that switch it off must switch
        // it on again.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (Camera* camera : cameras) {
            DrawCamera(*camera, render);
        }
        // The UI is drawn before PostProcess, so the vignette covers it too. The framebuffer is
        // bound again because the last camera may have drawn into a texture.
        if (UiSystem* canvasUi = world.Find<UiSystem>()) {
            glBindFramebuffer(GL_FRAMEBUFFER, ScreenFbo());
            glViewport(0, 0, screenSize.x, screenSize.y);
            stats.uiDrawCalls = ui.Draw(*canvasUi, screenSize, stats.triangles);
            stats.drawCalls += stats.uiDrawCalls;
        }
        // PostProcess samples `scene` as an ordinary texture, so the multisampled picture has to
        // be resolved into it first.
        if (multisampled.fbo != 0) {
            multisampled.ResolveInto(scene);
        }
        PostProcess(render, screenSize);
        stats.cameras = static_cast<int>(cameras.size());
        // Time spent on the CPU issuing the frame. GL may still be drawing after this; Finish
        // waits for that.
        stats.renderMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    // Where the screen's cameras and the UI draw: the multisampled picture when there is one.
    GLuint ScreenFbo() const { return multisampled.fbo != 0 ? multisampled.fbo : scene.fbo; }

    // The first visible light in the list wins. Without one, a white light slanting down is used,
    // so a scene without lights still gets shading and shadows. The direction is the way the light
    // travels, which DrawSky turns round to place the sun.
    void FindLight(RenderWorld& render) {
        lightDirection = glm::normalize(glm::vec3(-0.3f, -1.0f, 0.45f));
        lightColor = glm::vec3(1.0f);
        shadowStrength = 1.0f;
        for (DirectionalLight* light : render.lights) {
            if (Visible(*light)) {
                lightDirection = light->GetTransform().Forward();
                lightColor = ToVec3(light->color) * light->intensity;
                shadowStrength = light->shadowStrength;
                break;
            }
        }
    }

    // The light's view of the square of ground the camera looks at, moved in whole texels so that the
    // shadows' edges do not crawl as the camera turns.
    glm::mat4 ShadowMatrix(const Camera& camera) const {
        const glm::vec3 eye = camera.GetTransform().Position();
        const glm::vec3 forward = camera.GetTransform().Forward();
        float reach = 0.4f * ShadowExtent;
        // When the camera looks clearly down, its line of sight meets the ground y = 0 at eye.y /
        // -forward.y: from height 20 with forward.y -0.5 that is 40. The result is held between 21
        // and 63. Near the horizon or upward that distance would be huge or negative, so a fixed
        // 33.6 is used.
        if (forward.y < -0.05f) {
            reach = std::clamp(eye.y / -forward.y, 0.25f * ShadowExtent, 0.75f * ShadowExtent);
        }
        glm::vec3 centre = eye + forward * reach;
        centre.y = 0.0f;
        // lookAt cannot work with an up vector parallel to the view direction, so a light that is
        // almost vertical takes Z as up.
        const glm::vec3 up = std::abs(lightDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const float depth = 200.0f;
        // The light's eye stands 100 back from the centre and the projection is 200 deep, so
        // casters up to 100 before or behind the centre along the light are kept.
        glm::mat4 view = glm::lookAt(centre - lightDirection * (depth * 0.5f), centre, up);
        const float texel = ShadowExtent / static_cast<float>(ShadowMapSize);
        const glm::vec4 origin = view * glm::vec4(centre, 1.0f);
        const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
        view = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * view;
        const float half = ShadowExtent * 0.5f;
        return glm::ortho(-half, half, -half, half, 0.0f, depth) * view;
    }

    // Draws the prepared opaque lit batches' depth from the light.
    void DrawShadowMap(const Camera& camera) {
        lightViewProjection = ShadowMatrix(camera);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.fbo);
        glViewport(0, 0, shadowMap.size, shadowMap.size);
        // The mask must be on before the clear, or the previous camera's shadows would stay in the
        // map.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        // Without culling, surfaces cast a shadow whichever side faces the light, including a
        // one-sided plane.
        glDisable(GL_CULL_FACE);
        // Pushes the stored depth slightly away from the light, more on steep slopes. Without it
        // lit surfaces would shadow themselves in stripes.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.0f);
        shadowDepth.Use();
        shadowDepth.SetMatrix("u_lightViewProjection", glm::value_ptr(lightViewProjection));
        for (const DrawBatch& batch : batches) {
            // Transparent and unlit batches cast no shadow. A batch without a material counts as
            // lit, the same as in SetMaterial.
            if (batch.transparent ||
                (batch.material != nullptr && batch.material->shader == ShaderKind::Unlit)) {
                continue;
            }
            DrawBatchInstances(batch);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindVertexArray(0);
    }

    // Draws one batch with whichever program the caller has in use, for shadows and surfaces
    // alike. It reads the instance buffer, so PrepareSurfaces must have filled it for the same
    // batches.
    void DrawBatchInstances(const DrawBatch& batch) {
        GlMesh& mesh = MeshFor(batch.mesh);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const auto stride = static_cast<GLsizei>(InstanceFloats * sizeof(float));
        // The instanced draw starts counting at 0, so the batch's place in the shared buffer goes
        // into the attribute pointers. A batch starting at instance 3 begins at 3 * 20 * 4 = 240
        // bytes, with its colours at 304. Batches can share a mesh, so the pointers are set again
        // for each draw.
        const std::size_t base = batch.first * InstanceFloats * sizeof(float);
        for (GLuint column = 0; column < 5; ++column) {
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++stats.drawCalls;
        stats.triangles += static_cast<std::int64_t>(batch.mesh->TriangleCount() * batch.count);
    }

    // Binds the target, sets the viewport to its full size and reports that size.
    void BindCameraTarget(Camera& camera, glm::ivec2& outSize) {
        if (camera.targetTexture != nullptr) {
            auto& target = textures[camera.targetTexture];
            if (!target) {
                target = std::make_unique<GlTarget>();
            }
            target->Ensure({camera.targetTexture->width, camera.targetTexture->height});
            // Set after each Ensure, since a change of size may give the target a new GL texture.
            camera.targetTexture->SetNativeTexture(target->color);
            glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
            outSize = target->size;
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, ScreenFbo());
            outSize = scene.size;
        }
        glViewport(0, 0, outSize.x, outSize.y);
    }

    void DrawCamera(Camera& camera, RenderWorld& render) {
        const RenderSettings& settings = world.Get<RenderSettings>();
        const glm::mat4 view = camera.ViewMatrix();
        const glm::mat4 projection = camera.ProjectionMatrix();
        const glm::mat4 viewProjection = projection * view;
        const glm::vec3 eye = camera.GetTransform().Position();
        // Fills `batches` and the instance buffer for this camera, overwriting the previous
        // camera's. The shadow test below already reads the result.
        PrepareSurfaces(camera, render, eye);
        // Texture cameras go without shadows. The map is also skipped when the light's shadows
        // have no strength or there is no surface to draw.
        const bool shadowed =
            shadows && shadowStrength > 0.0f && camera.targetTexture == nullptr && !batches.empty();
        if (shadowed) {
            // This binds its own framebuffer and viewport, so it has to come before
            // BindCameraTarget.
            DrawShadowMap(camera);
        }
        glm::ivec2 size{1};
        BindCameraTarget(camera, size);

        glDepthMask(GL_TRUE);
        const Color bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        // Skybox clears to the background colour as well, which is what shows when the settings
        // hold no sky. Depth keeps the colours of earlier cameras and lets this one draw over
        // them.
        switch (camera.clearFlags) {
            case CameraClearFlags::Skybox:
            case CameraClearFlags::SolidColor:
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Depth:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
        // The sky comes right after the clear and writes no depth, so whatever is drawn later
        // covers it.
        if (camera.clearFlags == CameraClearFlags::Skybox && settings.skybox != nullptr) {
            DrawSky(*settings.skybox, glm::inverse(viewProjection), eye);
        }

        DrawSurfaces(settings, viewProjection, eye, shadowed);
        // Effects follow the surfaces because they are tested against the surfaces' depth without
        // writing their own.
        DrawBillboards(camera, render, settings, viewProjection, eye);
        // Debug lines appear on screen cameras alone and stay out of pictures made for the UI.
        if (camera.targetTexture == nullptr) {
            if (const DebugLines* debug = world.Find<DebugLines>()) {
                stats.drawCalls += lines.Draw(*debug, viewProjection);
            }
        }
    }

    void DrawSky(const Material& material, const glm::mat4& inverseViewProjection, const glm::vec3& eye) {
        // The camera drawn before may have left back-face culling on (its meshes turn it on, only its
        // effects turned it off again), and the sky's triangle must never be culled.
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        sky.Use();
        sky.SetMatrix("u_inverseViewProjection", glm::value_ptr(inverseViewProjection));
        sky.Set("u_cameraPosition", glm::value_ptr(eye));
        const glm::vec4 top = ToVec4(material.GetColor("_TopColor", material.color));
        const glm::vec4 horizon = ToVec4(material.GetColor("_HorizonColor", material.color));
        // A missing bottom colour falls back to the horizon colour, and that one to the material's
        // own colour.
        const glm::vec4 bottom =
            ToVec4(material.GetColor("_BottomColor", material.GetColor("_HorizonColor", material.color)));
        sky.Set4("u_topColor", glm::value_ptr(top));
        sky.Set4("u_horizonColor", glm::value_ptr(horizon));
        sky.Set4("u_bottomColor", glm::value_ptr(bottom));
        // A sky that names no band, ridge or sun still gets them, in tones of its own gradient.
        const glm::vec4 white(1.0f);
        // The default band lies 35% of the way from the horizon colour to white: a horizon channel
        // of 0.6 becomes 0.74. Its alpha is fixed at 0.55.
        const glm::vec4 band = material.HasColor("_BandColor")
                                   ? ToVec4(material.GetColor("_BandColor"))
                                   : glm::vec4(glm::vec3(glm::mix(horizon, white, 0.35f)), 0.55f);
        // The default ridge is halfway between horizon and top, darkened to 80%: channels of 0.6
        // and 0.2 give 0.32.
        const glm::vec4 ridge = material.HasColor("_RidgeColor")
                                    ? ToVec4(material.GetColor("_RidgeColor"))
                                    : glm::vec4(glm::vec3(glm::mix(horizon, top, 0.5f)) * 0.8f, 1.0f);
        const glm::vec4 sun =
            material.HasColor("_SunColor")
                ? ToVec4(material.GetColor("_SunColor"))
                : glm::vec4(glm::vec3(glm::mix(horizon, glm::vec4(1.0f, 0.97f, 0.88f, 1.0f), 0.75f)), 1.0f);
        // The sun stands where the light comes from, in view or not.
        const glm::vec3 sunDirection = -lightDirection;
        sky.Set4("u_bandColor", glm::value_ptr(band));
        sky.Set4("u_ridgeColor", glm::value_ptr(ridge));
        sky.Set4("u_sunColor", glm::value_ptr(sun));
        sky.Set("u_sunDirection", glm::value_ptr(sunDirection));
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        ++stats.triangles;
        glDepthMask(GL_TRUE);
    }

    // The program must be in use already. A material's "_FogColor" replaces the scene's fog
    // colour, while the on switch and the distances come from the settings; billboards pass no
    // material and take the scene's colour.
    void SetFog(GlProgram& program, const RenderSettings& settings, const Material* material) {
        program.Set("u_fog", settings.fog ? 1 : 0);
        const glm::vec3 fogColor = ToVec3(
            material != nullptr ? material->GetColor("_FogColor", settings.fogColor) : settings.fogColor);
        program.Set("u_fogColor", glm::value_ptr(fogColor));
        program.Set("u_fogStart", settings.fogStartDistance);
        program.Set("u_fogEnd", settings.fogEndDistance);
    }

    // Makes one item for each visible renderer on a layer the camera draws. Nothing is dropped for
    // being out of view, as an object behind the camera can still cast a shadow into the picture.
    void CollectItems(const Camera& camera, RenderWorld& render, const glm::vec3& eye) {
        MeshLibrary& library = world.Get<MeshLibrary>();
        items.clear();
        for (MeshRenderer* renderer : render.meshRenderers) {
            if (!Visible(*renderer)) {
                continue;
            }
            if (!CameraDrawsLayer(camera, renderer->Object().Layer())) {
                continue;
            }
            DrawItem item;
            item.mesh = &library.Get(renderer->mesh);
            item.material = renderer->SharedMaterial();
            item.model = renderer->GetTransform().LocalToWorld();
            item.color = renderer->DrawColor();
            // The threshold lies just under 1, so an opaque colour with a small rounding error is
            // not blended. An alpha of 0.99 is transparent.
            item.transparent = item.color.a < 0.999f;
            // Measured from the eye to the object's origin, the matrix's translation column, not
            // to its nearest surface.
            item.distance = glm::distance(glm::vec3(item.model[3]), eye);
            items.push_back(item);
        }
    }

    // Collects, batches and uploads the camera's surfaces, for the shadow map and the surfaces both.
    void PrepareSurfaces(const Camera& camera, RenderWorld& render, const glm::vec3& eye) {
        CollectItems(camera, render, eye);
        BuildBatches(items, batching, batches);
        // The buffer keeps old data here, but without batches the later passes do not read it.
        if (batches.empty()) {
            return;
        }
        // Written after BuildBatches, so that a batch's `first` and `count` address the items in
        // the order that call leaves them. An instance is 16 floats of matrix, column by column,
        // and 4 of colour.
        instanceData.resize(items.size() * InstanceFloats);
        for (std::size_t i = 0; i < items.size(); ++i) {
            float* out = instanceData.data() + i * InstanceFloats;
            std::copy_n(glm::value_ptr(items[i].model), 16, out);
            const glm::vec4 c = ToVec4(items[i].color);
            std::copy_n(glm::value_ptr(c), 4, out + 16);
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Fresh storage for each camera lets the driver finish earlier draws from the old contents
        // without holding up this upload.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)),
                     instanceData.data(), GL_STREAM_DRAW);
    }

    void DrawSurfaces(const RenderSettings& settings, const glm::mat4& viewProjection, const glm::vec3& eye,
                      bool shadowed) {
        if (batches.empty()) {
            return;
        }
        surface.Use();
        surface.Set("u_shadows", shadowed ? 1 : 0);
        // Bound even when this camera has no shadows, since the shader's sampler still needs a
        // depth texture behind it.
        glActiveTexture(GL_TEXTURE0 + ShadowTextureUnit);
        glBindTexture(GL_TEXTURE_2D, shadowMap.depth);
        glActiveTexture(GL_TEXTURE0);
        surface.Set("u_shadowMap", static_cast<int>(ShadowTextureUnit));
        surface.SetMatrix("u_lightViewProjection", glm::value_ptr(lightViewProjection));
        surface.Set("u_shadowTexel", 1.0f / static_cast<float>(shadowMap.size));
        surface.SetMatrix("u_viewProjection", glm::value_ptr(viewProjection));
        surface.Set("u_cameraPosition", glm::value_ptr(eye));
        surface.Set("u_lightDirection", glm::value_ptr(lightDirection));
        surface.Set("u_lightColor", glm::value_ptr(lightColor));
        const glm::vec3 ambient = ToVec3(settings.ambientLight);
        // Flat mode sends the same colour for sky and ground, so the shader needs no switch for
        // the mode.
        const glm::vec3 ambientGround =
            settings.ambientMode == AmbientMode::SkyGround ? ToVec3(settings.ambientGroundLight) : ambient;
        surface.Set("u_ambient", glm::value_ptr(ambient));
        surface.Set("u_ambientGround", glm::value_ptr(ambientGround));
        surface.Set("u_shadowStrength", shadowStrength);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        // Meshes wind outward-facing triangles clockwise on screen (the world is +Z forward).
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        // A marker that matches no real material, so the first batch sets its uniforms even when
        // its material is null. It is compared and not dereferenced.
        const Material* bound = reinterpret_cast<const Material*>(1);
        for (const DrawBatch& batch : batches) {
            if (batch.material != bound) {
                bound = batch.material;
                SetMaterial(batch.material, settings);
            }
            // Transparent surfaces are hidden by opaque ones in front of them but write no depth,
            // so they do not cut out what is drawn behind them afterwards.
            if (batch.transparent) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
            DrawBatchInstances(batch);
        }
        // The last batch may have been transparent. With the mask left off, the next camera's
        // clear would leave the old depth in place.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }

    // Uniforms keep their values between batches, so the optional features are set or switched off
    // for every material. A null material is lit, with no emission, face colours or rim.
    void SetMaterial(const Material* material, const RenderSettings& settings) {
        const bool lit = material == nullptr || material->shader != ShaderKind::Unlit;
        surface.Set("u_lit", lit ? 1 : 0);
        const glm::vec3 emission = material != nullptr ? ToVec3(material->emission) : glm::vec3(0.0f);
        surface.Set("u_emission", glm::value_ptr(emission));
        // One named face colour is enough to turn the feature on, and the faces left unnamed are
        // then white. When it is off, the four colour uniforms may hold older values.
        const bool faces =
            material != nullptr && (material->HasColor("_FrontColor") || material->HasColor("_TopColor") ||
                                    material->HasColor("_BottomColor") || material->HasColor("_RightColor"));
        surface.Set("u_faceColors", faces ? 1 : 0);
        if (faces) {
            const Color white = Color::White();
            const glm::vec4 front = ToVec4(material->GetColor("_FrontColor", white));
            const glm::vec4 top = ToVec4(material->GetColor("_TopColor", white));
            const glm::vec4 bottom = ToVec4(material->GetColor("_BottomColor", white));
            const glm::vec4 right = ToVec4(material->GetColor("_RightColor", white));
            surface.Set4("u_frontColor", glm::value_ptr(front));
            surface.Set4("u_topColor", glm::value_ptr(top));
            surface.Set4("u_bottomColor", glm::value_ptr(bottom));
            surface.Set4("u_rightColor", glm::value_ptr(right));
        }
        const glm::vec4 rim =
            material != nullptr ? ToVec4(material->GetColor("_RimColor", Color::Clear())) : glm::vec4(0);
        surface.Set4("u_rimColor", glm::value_ptr(rim));
        SetFog(surface, settings, material);
    }

    void DrawBillboards(const Camera& camera, RenderWorld& render, const RenderSettings& settings,
                        const glm::mat4& viewProjection, const glm::vec3& eye) {
        // Effects obey the culling mask like meshes do: the bullet's trail stays out of the X-ray picture.
        CollectBillboards(camera, render, blended, additive);
        // Leaves GL state as DrawSurfaces set it, culling included.
        if (blended.empty() && additive.empty()) {
            return;
        }
        billboard.Use();
        billboard.SetMatrix("u_viewProjection", glm::value_ptr(viewProjection));
        billboard.Set("u_cameraPosition", glm::value_ptr(eye));
        SetFog(billboard, settings, nullptr);
        // Surfaces in front hide effects, but effects write no depth, so overlapping particles do
        // not cut holes in one another. Culling is off so that both sides of a billboard show.
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBindVertexArray(billboardVao);
        glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer);
        for (auto* list : {&blended, &additive}) {
            if (list->empty()) {
                continue;
            }
            // Both kinds scale the source by its alpha. Additive ones then keep the whole
            // background and can only brighten it: a channel of 0.5 at alpha 0.4 adds 0.2.
            glBlendFunc(GL_SRC_ALPHA, list == &additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->size() * sizeof(BillboardVertex)),
                         list->data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list->size()));
            ++stats.drawCalls;
            // The lists hold separate triangles, so 12 vertices count as 4.
            stats.triangles += static_cast<std::int64_t>(list->size() / 3);
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

    // Carries the finished scene picture to the output, so it has to run even without a volume.
    // The first visible volume in the list supplies the vignette.
    void PostProcess(RenderWorld& render, glm::ivec2 size) {
        const PostProcessVolume* volume = nullptr;
        for (PostProcessVolume* v : render.volumes) {
            if (Visible(*v)) {
                volume = v;
                break;
            }
        }
        if (offscreen) {
            offscreenOutput.Ensure(size);
            glBindFramebuffer(GL_FRAMEBUFFER, offscreenOutput.fbo);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        post.Use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, scene.color);
        post.Set("u_scene", 0);
        // Without an enabled vignette the intensity is 0. The other two uniforms still get plain
        // values, so nothing stays behind from an earlier frame.
        const bool vignette = volume != nullptr && volume->vignetteEnabled;
        post.Set("u_vignetteIntensity", vignette ? volume->vignetteIntensity : 0.0f);
        post.Set("u_vignetteSmoothness", vignette ? volume->vignetteSmoothness : 0.4f);
        const glm::vec3 color = vignette ? ToVec3(volume->vignetteColor) : glm::vec3(0.0f);
        post.Set("u_vignetteColor", glm::value_ptr(color));
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        ++stats.drawCalls;
        ++stats.triangles;
    }
};

// Returns null with the reason in `outError` when a program does not build. The world is hooked up
// only after that, so a failed renderer leaves no callback behind.
std::unique_ptr<Renderer> Renderer::Create(World& world, std::string& outError) {
    auto impl = std::make_unique<Impl>(world);
    if (!impl->Build(outError)) {
        return nullptr;
    }
    auto renderer = std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
    // The callbacks hold plain pointers to the Renderer and its Impl. Both are on the heap, so
    // moving the returned unique_ptr does not change their addresses.
    Renderer* raw = renderer.get();
    raw->impl_->phase = world.Phase(FramePhase::Render).Connect([raw] { raw->Render(); });
    Impl* state = raw->impl_.get();
    world.Get<ShaderWarmup>().SetWarmer(
        [state](std::string_view collection) { return state->WarmUp(collection); });
    return renderer;
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, because unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

// Read when a camera's surfaces are prepared, so a change shows from the next Render.
void Renderer::SetBatching(bool batching) {
    impl_->batching = batching;
}
bool Renderer::Batching() const {
    return impl_->batching;
}
// PostProcess draws according to this flag and ReadPixels reads according to it, so change it
// before rendering the frame that is to be read.
void Renderer::SetOffscreenOutput(bool offscreen) {
    impl_->offscreen = offscreen;
}
// Keeps the request as given, raised to at least 1. Multisampling returns what is really used: 16
// asked for with a driver limit of 8 gives 8.
void Renderer::SetMultisampling(int samples) {
    impl_->samples = std::max(samples, 1);
}
int Renderer::Multisampling() const {
    return std::clamp(impl_->samples, 1, std::max(impl_->maxSamples, 1));
}
void Renderer::SetShadows(bool shadows) {
    impl_->shadows = shadows;
}
bool Renderer::Shadows() const {
    return impl_->shadows;
}
void Renderer::Render() {
    impl_->Render();
}
const RenderStats& Renderer::LastStats() const {
    return impl_->stats;
}
void Renderer::Finish() const {
    glFinish();
}

// Reads the last frame as RGBA with the top row first. Returns false without touching the outputs
// when the scene picture has no size yet.
bool Renderer::ReadPixels(std::vector<std::uint8_t>& outRgba, glm::ivec2& outSize) const {
    const glm::ivec2 size = impl_->scene.size;
    if (size.x <= 0 || size.y <= 0) {
        return false;
    }
    // For the window this reads the back buffer, whose contents are undefined after a swap, so
    // call it between Render and the swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->offscreen ? impl_->offscreenOutput.fbo : 0);
    glReadBuffer(impl_->offscreen ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(size.x) * size.y * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows start at the bottom; pictures start at the top.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    outRgba.resize(bottomUp.size());
    for (int y = 0; y < size.y; ++y) {
        // Turns the picture over row by row: with a height of 3, output row 0 comes from GL row 2.
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(size.y - 1 - y) * row, row,
                    outRgba.data() + static_cast<std::size_t>(y) * row);
    }
    outSize = size;
    // glGetError also reports an error raised by an earlier call and not yet collected, so false
    // need not come from the read itself. The outputs are filled either way.
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
