#include "engine/render/Shaders.h"

namespace engine::shaders {

#ifdef __EMSCRIPTEN__
const char* const VersionHeader = "#version 300 es\n";
#else
const char* const VersionHeader = "#version 330 core\n";
#endif

// Shared fog: linear in the distance from the eye.
#define LONGSHOT_FOG_GLSL                                                                                 \
    "uniform int u_fog;\n"                                                                                \
    "uniform vec3 u_fogColor;\n"                                                                          \
    "uniform float u_fogStart;\n"                                                                         \
    "uniform float u_fogEnd;\n"                                                                           \
    "vec3 applyFog(vec3 color, float distanceToEye) {\n"                                                  \
    "    if (u_fog == 0) { return color; }\n"                                                             \
    "    float f = clamp((distanceToEye - u_fogStart) / max(u_fogEnd - u_fogStart, 0.0001), 0.0, 1.0);\n" \
    "    return mix(color, u_fogColor, f);\n"                                                             \
    "}\n"

const char* const SurfaceVertex = R"(precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in mat4 a_model;
layout(location = 6) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec4 v_color;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_normal = transpose(inverse(mat3(a_model))) * a_normal;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

const char* const SurfaceFragment = "precision highp float;\n" LONGSHOT_FOG_GLSL R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec4 v_color;
uniform int u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_emission;
uniform int u_faceColors;
uniform vec4 u_frontColor;
uniform vec4 u_topColor;
uniform vec4 u_bottomColor;
uniform vec4 u_rightColor;
uniform vec4 u_rimColor;
uniform vec3 u_cameraPosition;
out vec4 o_color;
void main() {
    vec3 n = normalize(v_normal);
    vec4 base = v_color;
    if (u_faceColors == 1) {
        vec3 w = abs(n);
        w /= max(w.x + w.y + w.z, 0.0001);
        vec4 vertical = n.y >= 0.0 ? u_topColor : u_bottomColor;
        base *= u_rightColor * w.x + vertical * w.y + u_frontColor * w.z;
    }
    vec3 rgb = base.rgb;
    if (u_lit == 1) {
        float diffuse = max(dot(n, -u_lightDirection), 0.0);
        rgb *= u_ambient + u_lightColor * diffuse;
    }
    vec3 toEye = u_cameraPosition - v_worldPosition;
    float distanceToEye = length(toEye);
    float facing = max(dot(n, toEye / max(distanceToEye, 0.0001)), 0.0);
    rgb += u_rimColor.rgb * u_rimColor.a * pow(1.0 - facing, 3.0);
    rgb += u_emission;
    o_color = vec4(applyFog(rgb, distanceToEye), base.a);
}
)";

// One triangle covering the screen, made from the vertex index.
const char* const SkyVertex = R"(precision highp float;
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const SkyFragment = R"(precision highp float;
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_cameraPosition;
uniform vec4 u_topColor;
uniform vec4 u_horizonColor;
uniform vec4 u_bottomColor;
out vec4 o_color;
void main() {
    vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - u_cameraPosition);
    float h = direction.y;
    vec4 c = h >= 0.0 ? mix(u_horizonColor, u_topColor, pow(h, 0.6))
                      : mix(u_horizonColor, u_bottomColor, pow(-h, 0.6));
    o_color = vec4(c.rgb, 1.0);
}
)";

const char* const BillboardVertex = R"(precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
out vec4 v_color;
out vec2 v_uv;
out float v_distance;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    v_distance = distance(a_position, u_cameraPosition);
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const BillboardFragment = "precision highp float;\n" LONGSHOT_FOG_GLSL R"(
in vec4 v_color;
in vec2 v_uv;
in float v_distance;
out vec4 o_color;
void main() {
    float alpha = v_color.a;
    // Particles (uv.y >= 0) are soft discs; trails (uv.y < 0) are plain ribbons.
    if (v_uv.y >= 0.0) {
        float r = length(v_uv * 2.0 - 1.0);
        alpha *= 1.0 - smoothstep(0.6, 1.0, r);
    }
    if (alpha <= 0.003) {
        discard;
    }
    o_color = vec4(applyFog(v_color.rgb, v_distance), alpha);
}
)";

const char* const PostVertex = R"(precision highp float;
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const PostFragment = R"(precision highp float;
in vec2 v_uv;
uniform sampler2D u_scene;
uniform float u_vignetteIntensity;
uniform float u_vignetteSmoothness;
uniform vec3 u_vignetteColor;
out vec4 o_color;
void main() {
    vec3 color = texture(u_scene, v_uv).rgb;
    // 0 at the centre, 1 in the corners.
    float r = length(v_uv - 0.5) * 1.41421356;
    float edge = smoothstep(1.0 - u_vignetteSmoothness - 0.3, 1.0, r);
    color = mix(color, u_vignetteColor, clamp(edge * u_vignetteIntensity, 0.0, 1.0));
    o_color = vec4(color, 1.0);
}
)";

// UI quads in screen pixels (origin bottom-left).
const char* const UiVertex = R"(precision highp float;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// u_mode 0: RGBA sprite atlas or picture, 1: one-channel font coverage (the red channel) as alpha.
const char* const UiFragment = R"(precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_mode;
out vec4 o_color;
void main() {
    vec4 texel = texture(u_texture, v_uv);
    if (u_mode == 1) {
        texel = vec4(1.0, 1.0, 1.0, texel.r);
    }
    vec4 c = texel * v_color;
    if (c.a <= 0.002) {
        discard;
    }
    o_color = c;
}
)";

const char* const LineVertex = R"(precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec4 v_color;
void main() {
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const LineFragment = R"(precision highp float;
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = v_color;
}
)";

#undef LONGSHOT_FOG_GLSL

}  // namespace engine::shaders
