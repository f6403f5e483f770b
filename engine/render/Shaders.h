#pragma once

namespace engine::shaders {

// Every effect's source in the common subset of GLSL 3.30 and GLSL ES 3.00: the desktop build prefixes
// "#version 330 core", a phone build would prefix "#version 300 es".
extern const char* const DesktopHeader;
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const BillboardVertex;
extern const char* const BillboardFragment;
extern const char* const PostVertex;
extern const char* const PostFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;
extern const char* const LineVertex;
extern const char* const LineFragment;

}  // namespace engine::shaders
