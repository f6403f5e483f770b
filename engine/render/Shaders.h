#pragma once

namespace engine::shaders {

// Every effect's source in the common subset of GLSL 3.30 and GLSL ES 3.00, prefixed with the version line
// of the platform's GL: "#version 330 core" on the desktop, "#version 300 es" in the browser.
extern const char* const VersionHeader;
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;
extern const char* const BillboardVertex;
extern const char* const BillboardFragment;
extern const char* const PostVertex;
extern const char* const PostFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;
extern const char* const LineVertex;
extern const char* const LineFragment;

}  // namespace engine::shaders
