/*
 * Compiles one variant of the mesh shader from shared GLSL sources and a block of defines, and
 * feeds it its uniforms. Begin makes the program current and sets what a pass shares, Place sets
 * where an item stands, and Dress sets how it looks. Place and Dress do not bind the program, so
 * they must follow Begin on the same object. The vertex stage works out a sunlit and a shaded
 * colour, and the fragment stage mixes them by its shadow lookup.
 */
#include "engine/render/SurfaceProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace brakvel {

namespace {

constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aSkin;
uniform mat4 uWorldToClip, uModel, uWorldToShadow;
uniform mat3x4 uBones[MAX_BONES];
uniform vec3 uEye, uTowardsSun, uSunColor, uSkyLight, uGroundLight, uEmission;
uniform vec4 uColor;
uniform vec4 uFinish;   // gloss, metal, 1 when lit, 1 when it adds light
uniform vec3 uMapping;  // scrolled offset; tiles per metre, or 0 for the mesh's coordinates
uniform vec2 uFog;      // share of fog per metre, and at the eye
#if !DEPTH_ONLY
out vec4 vSunlit;  // alpha in w
out vec4 vShaded;  // fog in w
out vec3 vShadow, vNormal, vToEye, vAlbedo;
out vec2 vUv;
#endif

void main() {
#if SKINNED
    ivec2 pair = ivec2(aSkin.xy * 255.0 + 0.5);
    mat3x4 bone = uBones[pair.x] * (1.0 - aSkin.z) + uBones[pair.y] * aSkin.z;
    vec4 world = vec4(vec4(aPosition, 1.0) * bone, 1.0);
    vec3 normal = vec4(aNormal, 0.0) * bone;
#else
    vec4 world = uModel * vec4(aPosition, 1.0);
    mat3 axes = mat3(uModel);
    vec3 normal = axes * (aNormal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])));
#endif
    gl_Position = uWorldToClip * world;
#if !DEPTH_ONLY
    normal *= inversesqrt(dot(normal, normal) + 1e-12);
    vec3 albedo = aColor.rgb * uColor.rgb;
    vec3 glow = aColor.rgb * uEmission;
    // Colours are display values, so lights add as squares. The sun's side of a shaded thing gets some bounce.
    float facing = dot(normal, uTowardsSun);
    vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.09 * facing);
    vec3 daylight = sqrt(ambient * ambient + uSunColor * uSunColor * max(facing, 0.0));
    vSunlit = vec4(albedo * mix(vec3(1.0), daylight, uFinish.z) + glow, aColor.a * uColor.a);
    vShaded = vec4(albedo * mix(vec3(1.0), ambient, uFinish.z) + glow, gl_Position.w * uFog.x + uFog.y);
    vShadow = (uWorldToShadow * vec4(world.xyz + normal * 0.015, 1.0)).xyz;
    vUv = (uMapping.z > 0.0 ? world.xz * uMapping.z : aUv) + uMapping.xy;
    vNormal = normal;
    vToEye = uEye - world.xyz;
    vAlbedo = albedo;
#endif
}
)";

constexpr std::string_view depthSource = "void main() {}";

constexpr std::string_view fragmentSource = R"(
uniform mediump sampler2D uTexture;
uniform highp sampler2DArrayShadow uShadowMap;
uniform vec3 uCloseScale, uCloseShift, uFogColor, uZenith, uTowardsSun, uSunColor, uGroundLight;
uniform vec4 uFinish;
uniform float uShadowTexel;
in vec4 vSunlit, vShaded;
in vec3 vShadow, vNormal, vToEye, vAlbedo;
in vec2 vUv;
out vec4 oColor;

float Sunshine() {
#if SHADOWED
    vec3 close = vShadow * uCloseScale + uCloseShift;
    bool isClose = max(abs(close.x), abs(close.y)) < 0.495;
    vec3 point = (isClose ? close : vShadow) + 0.5;
    vec4 lookup = vec4(point.xy, isClose ? 0.0 : 1.0, point.z);
#if SOFT_SHADOWED
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) lit += texture(uShadowMap, lookup + vec4(x, y, 0, 0) * uShadowTexel) / 9.0;
#else
    float lit = texture(uShadowMap, lookup);
#endif
    return clamp(max(abs(vShadow.x), abs(vShadow.y)) * 12.0 - 5.0, lit, 1.0);
#else
    return 1.0;
#endif
}

vec3 Polished(vec3 matt, float sunshine) {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    vec3 mirrored = reflect(-toEye, normal);
    vec3 above = mix(vec3(1.0), uZenith, max(mirrored.y, 0.0) * 0.55);
    vec3 below = uGroundLight * (0.55 - 0.5 * mirrored.y);
    vec3 surroundings = mix(below, above, smoothstep(-0.2, 0.05, mirrored.y)) * (0.8 + 0.2 * sunshine);
    float grazing = 1.0 - abs(dot(normal, toEye));
    float sheen = uFinish.x * (0.05 + 0.4 * grazing * grazing * grazing);
    float highlight = smoothstep(0.88, 1.0, dot(mirrored, uTowardsSun));
    vec3 body = mix(matt, vAlbedo * surroundings * 1.15, uFinish.y);
    return mix(body, surroundings, sheen) + uSunColor * (highlight * highlight * uFinish.x * sunshine * 0.55);
}

void main() {
    float sunshine = Sunshine();
    vec4 color = vec4(mix(vShaded.rgb, vSunlit.rgb, sunshine), vSunlit.a);
#if TEXTURED
    color *= texture(uTexture, vUv);
#endif
#if GLOSSY
    color.rgb = Polished(color.rgb, sunshine);
#endif
    float fog = clamp(vShaded.a, 0.0, 1.0);
    oColor = vec4(mix(color.rgb, uFogColor * (1.0 - uFinish.w), fog * (0.35 + 0.65 * fog)), color.a);
}
)";

// The names must stand in the bit order of SurfaceProgram::Feature, because each round takes the
// lowest bit and shifts. For 5, SHADOWED and GLOSSY become 1 and the rest 0. SOFT_SHADOWED has an
// effect only together with SHADOWED.
std::string Switches(unsigned features) {
    std::string lines = "#define MAX_BONES " + std::to_string(DrawList::maxBones) + "\n";
    for (const char* name : {"SHADOWED", "SOFT_SHADOWED", "GLOSSY", "TEXTURED", "SKINNED", "DEPTH_ONLY"}) {
        lines += std::string("#define ") + name + (features & 1 ? " 1\n" : " 0\n");
        features >>= 1;
    }
    return lines;
}

void Set(GLint uniform, const Vec3& value) { glUniform3fv(uniform, 1, glm::value_ptr(value)); }
void Set(GLint uniform, const Color& value) { glUniform3f(uniform, value.r, value.g, value.b); }
void Set(GLint uniform, const Mat4& value) { glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(value)); }

}  // namespace

SurfaceProgram::SurfaceProgram(unsigned features)
    : program(vertexSource, features & depthOnly ? depthSource : fragmentSource, Switches(features)),
      model(program.Uniform("uModel")),
      bones(program.Uniform("uBones")),
      color(program.Uniform("uColor")),
      emission(program.Uniform("uEmission")),
      finish(program.Uniform("uFinish")),
      mapping(program.Uniform("uMapping")) {
    // Sampler units are stored in the program, so it must be current here, and setting them once
    // is enough.
    program.Use();
    glUniform1i(program.Uniform("uTexture"), textureUnit);
    glUniform1i(program.Uniform("uShadowMap"), shadowUnit);
}

void SurfaceProgram::Begin(const Pass& pass) const {
    const Atmosphere& air = pass.atmosphere;
    program.Use();
    Set(program.Uniform("uWorldToClip"), pass.view.worldToClip);
    Set(program.Uniform("uEye"), pass.view.eye.position);
    Set(program.Uniform("uTowardsSun"), air.TowardsSun());
    Set(program.Uniform("uSunColor"), air.sunColor);
    Set(program.Uniform("uSkyLight"), air.skyLight);
    Set(program.Uniform("uGroundLight"), air.groundLight);
    Set(program.Uniform("uZenith"), air.zenith);
    Set(program.Uniform("uFogColor"), air.horizon);
    // With fog from 20 to 120 metres this is 0.01, and the share at the eye is -0.2, so 70 metres
    // gives 0.5. The lower bound keeps an empty or reversed range from dividing by zero or turning
    // the fog around.
    const float fogPerMetre = pass.fog ? 1 / std::max(air.fogEnd - air.fogStart, 0.01f) : 0;
    glUniform2f(program.Uniform("uFog"), fogPerMetre, -air.fogStart * fogPerMetre);
    // A shadowed variant needs a pass with shadows, since otherwise these uniforms keep their
    // earlier values.
    if (!pass.shadows) return;
    Set(program.Uniform("uWorldToShadow"), pass.shadows->worldToWide);
    Set(program.Uniform("uCloseScale"), pass.shadows->wideToCloseScale);
    Set(program.Uniform("uCloseShift"), pass.shadows->wideToCloseShift);
    glUniform1f(program.Uniform("uShadowTexel"), pass.shadows->texel);
}

void SurfaceProgram::Place(const DrawItem& item, const DrawList& list) const {
    // A negative determinant means the matrix mirrors the mesh, which reverses the winding of its
    // triangles.
    glFrontFace(glm::determinant(glm::mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
    // The skinned branch of the shader never reads uModel, so an item sets either its matrix or
    // its bones. The variant must match: skinned exactly when boneCount is not 0.
    if (item.boneCount == 0) return Set(model, item.matrix);
    glUniformMatrix3x4fv(bones, static_cast<GLsizei>(item.boneCount), GL_FALSE,
                         glm::value_ptr(list.bones[item.firstBone]));
}

void SurfaceProgram::Dress(const DrawItem& item, const Pass& pass) const {
    const Material& material = *item.material;
    const Color shade = material.color * item.tint;
    glUniform4f(color, shade.r, shade.g, shade.b, item.IsSolid() ? 1 : shade.a);
    Set(emission, material.emission.value_or(black));
    glUniform4f(finish, material.gloss, material.metal, !material.unlit, material.blend == Blend::additive);
    // The product is cut to its fraction in double precision before it becomes a float, so
    // scrolling stays smooth after a long time. A scroll of 0.25 at 10 seconds gives 2.5, hence
    // 0.5.
    const Vec2 scrolled = glm::fract(glm::dvec2(material.scroll) * pass.time);
    Set(mapping, Vec3(scrolled, material.tileSize > 0 ? 1 / material.tileSize : 0));
}

}  // namespace brakvel
