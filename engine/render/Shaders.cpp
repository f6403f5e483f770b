/*
 * Holds the GLSL source of the renderer's programs as plain strings, a vertex and a fragment stage
 * for each, with the version line kept apart. No body has a #version line, so VersionHeader has to
 * go in front of each one before it is compiled. The two stages of a pair are joined by the names
 * and types of their v_ variables, and uniforms carry no fixed locations, so a name changed here
 * must change wherever it is looked up, with no help from the C++ compiler. Vertex attributes do
 * have fixed locations, which the vertex layouts must match. Surfaces and billboards share one fog
 * function, pasted into both fragment sources by a macro.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

#ifdef __EMSCRIPTEN__
// GLSL ES 3.00, the dialect of WebGL 2. It wants #version on the very first line, so nothing may
// come before this string, and the newline is needed because the directive ends with its line.
const char* const VersionHeader = "#version 300 es\n";
#else
// Desktop GLSL 3.30 accepts the precision statements that ES needs and gives them no effect, so
// the same bodies serve both dialects. Anything added to them must be valid in both.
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

// A mat4 attribute takes four locations, so a_model fills 2 to 5 and a_color starts at 6.
// ShadowVertex reads locations 0 and 2 of the same layout, so the two must move together. The
// inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1) the
// normal (1, 1, 0) becomes (0.5, 1, 0). Its length is not restored here, as the fragment stage
// normalizes. A model matrix with a zero scale has no inverse, which leaves the normal undefined.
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

// The precision line comes before the fog macro because ES fragment shaders have no default float
// precision; sampler2DShadow has none either, hence its own highp. u_lightDirection points away
// from the light and must be of unit length. Points beyond the shadow map's sides or far end count
// as lit. The 0.05 shift along the normal and the 0.002 depth bias keep surfaces from shadowing
// themselves. In full shadow a strength of 0.6 leaves 0.4 of the diffuse light. Face weights sum
// to 1: normal (0.6, 0.8, 0) gives about 0.43 right and 0.57 top. Rim and emission are added even
// when unlit, and fog comes last to cover them.
const char* const SurfaceFragment = "precision highp float;\n" LONGSHOT_FOG_GLSL R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec4 v_color;
uniform int u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_ambientGround;
uniform float u_shadowStrength;
uniform vec3 u_emission;
uniform int u_faceColors;
uniform vec4 u_frontColor;
uniform vec4 u_topColor;
uniform vec4 u_bottomColor;
uniform vec4 u_rightColor;
uniform vec4 u_rimColor;
uniform vec3 u_cameraPosition;
uniform int u_shadows;
uniform highp sampler2DShadow u_shadowMap;
uniform mat4 u_lightViewProjection;
uniform float u_shadowTexel;
out vec4 o_color;
// 1 in the light, 0 in shadow: four taps of the map's own 2x2 comparison, softened edges.
float lightReaching(vec3 n) {
    vec4 p = u_lightViewProjection * vec4(v_worldPosition + n * 0.05, 1.0);
    vec3 c = p.xyz / p.w * 0.5 + 0.5;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) {
        return 1.0;
    }
    float z = c.z - 0.002;
    float o = u_shadowTexel * 0.75;
    float sum = texture(u_shadowMap, vec3(c.xy + vec2(-o, -o), z));
    sum += texture(u_shadowMap, vec3(c.xy + vec2(o, -o), z));
    sum += texture(u_shadowMap, vec3(c.xy + vec2(-o, o), z));
    sum += texture(u_shadowMap, vec3(c.xy + vec2(o, o), z));
    return sum * 0.25;
}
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
        if (u_shadows == 1 && diffuse > 0.0) {
            diffuse *= mix(1.0, lightReaching(n), u_shadowStrength);
        }
        vec3 ambient = mix(u_ambientGround, u_ambient, n.y * 0.5 + 0.5);
        rgb *= ambient + u_lightColor * diffuse;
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

// A gradient from the zenith through the horizon to the nadir, with a sun, a glowing band along the
// horizon and two faceted ridges of far hills standing on it (the nearer darker), so that even a white
// ground under a white sky shows where the land ends.
const char* const SkyFragment = R"(precision highp float;
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_cameraPosition;
uniform vec4 u_topColor;
uniform vec4 u_horizonColor;
uniform vec4 u_bottomColor;
uniform vec4 u_bandColor;
uniform vec4 u_ridgeColor;
uniform vec4 u_sunColor;
uniform vec3 u_sunDirection;
out vec4 o_color;
float hash(float i) {
    return fract(sin(i * 127.1 + 11.3) * 43758.5453);
}
// The ridge's height (as the sine of the elevation) in the azimuth a: straight slopes between peaks.
float ridge(float a, float step, float low, float high, float seed) {
    float s = a / step;
    float i = floor(s);
    float h0 = mix(low, high, hash(i + seed));
    float h1 = mix(low, high, hash(i + 1.0 + seed));
    return mix(h0, h1, fract(s));
}
void main() {
    vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - u_cameraPosition);
    float h = direction.y;
    vec3 c = h >= 0.0 ? mix(u_horizonColor.rgb, u_topColor.rgb, pow(h, 0.6))
                      : mix(u_horizonColor.rgb, u_bottomColor.rgb, pow(-h, 0.6));
    c = mix(c, u_bandColor.rgb, u_bandColor.a * exp(-abs(h) * 14.0));
    float toSun = dot(direction, u_sunDirection);
    float disc = smoothstep(0.99905, 0.99935, toSun);
    float glow = pow(max(toSun, 0.0), 120.0) * 0.35;
    // The horizon on the sun's side glows, wide and low, even with the sun itself out of view.
    vec2 flatSun = u_sunDirection.xz;
    vec2 flatView = direction.xz;
    float side = dot(flatView, flatSun) / max(length(flatView) * length(flatSun), 0.0001);
    float horizonGlow = pow(max(side, 0.0), 4.0) * exp(-abs(h) * 9.0) * 0.3 *
                        (1.0 - smoothstep(0.2, 0.9, u_sunDirection.y));
    c = mix(c, u_sunColor.rgb, clamp((disc + glow + horizonGlow) * u_sunColor.a, 0.0, 1.0));
    if (u_ridgeColor.a > 0.0) {
        float a = atan(direction.x, direction.z);
        float back = ridge(a, 0.21, 0.012, 0.075, 3.0);
        float front = ridge(a + 0.05, 0.13, -0.004, 0.04, 17.0);
        vec3 backColor = mix(u_ridgeColor.rgb, u_horizonColor.rgb, 0.45);
        if (h < front) {
            c = mix(c, u_ridgeColor.rgb, u_ridgeColor.a);
        } else if (h < back) {
            c = mix(c, backColor, u_ridgeColor.a);
        }
    }
    o_color = vec4(c, 1.0);
}
)";

// The shadow map: depth only, from the light, with the surfaces' instance matrices.
const char* const ShadowVertex = R"(precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 2) in mat4 a_model;
uniform mat4 u_lightViewProjection;
void main() {
    gl_Position = u_lightViewProjection * (a_model * vec4(a_position, 1.0));
}
)";

// Empty because the rasteriser writes depth from gl_Position by itself. The stage still has to
// exist: in ES a program does not link without a fragment shader.
const char* const ShadowFragment = R"(precision highp float;
void main() {
}
)";

// Positions arrive already in world space, so there is no model matrix. The distance for the fog
// is taken per vertex and interpolated, which is only approximate across a large quad near the
// eye.
const char* const BillboardVertex = R"(precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
out vec4 v_color;
centroid out vec2 v_uv;
out float v_distance;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    v_distance = distance(a_position, u_cameraPosition);
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// The uv maps to -1..1 across the quad, so r is 0 at the centre and 1 at the middle of a side.
// Alpha is full up to 0.6, half at 0.8 and gone at 1, which cuts the corners off. A trail needs a
// negative uv.y at all its vertices, or the interpolated value would cross 0 and turn part of it
// into a disc. Fog tints the colour and leaves alpha alone.
const char* const BillboardFragment = "precision highp float;\n" LONGSHOT_FOG_GLSL R"(
in vec4 v_color;
centroid in vec2 v_uv;
in float v_distance;
out vec4 o_color;
void main() {
    float alpha = v_color.a;
    // Particles (uv.y >= 0) are soft discs; trails (uv.y < 0) are plain ribbons. The uv is taken at the
    // centroid: with multisampling a pixel on a disc's edge must not read a uv from outside its quad.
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

// Vertex indices 0, 1 and 2 give p = (0, 0), (2, 0) and (0, 2), so clip corners (-1, -1), (3, -1)
// and (-1, 3). The part inside the screen has uv from 0 to 1. It reads no attributes, but the draw
// must start at index 0 with three vertices.
const char* const PostVertex = R"(precision highp float;
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A corner lies 0.7071 from the centre in uv, which the factor scales to 1; the middle of a side
// gets about 0.71. Distance is measured in uv, so the vignette is an oval on a picture that is not
// square. With smoothness 0.4 the tint starts at r = 0.3 and is half way at 0.65, where intensity
// 0.4 mixes in 0.2 of the colour. Above 0.7 even the centre is tinted. Smoothness must stay above
// -0.3, since smoothstep is undefined once its lower edge reaches the upper one.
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
centroid out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// u_mode 0: RGBA sprite atlas or picture, 1: one-channel font coverage (the red channel) as alpha.
const char* const UiFragment = R"(precision highp float;
centroid in vec2 v_uv;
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

// Takes line ends in world space with a colour for each, which blends along the line when the two
// differ.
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

// Passes the colour on without light or fog, so a line looks the same at any distance. Alpha has
// an effect only if blending is on.
const char* const LineFragment = R"(precision highp float;
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = v_color;
}
)";

#undef LONGSHOT_FOG_GLSL

}  // namespace engine::shaders
