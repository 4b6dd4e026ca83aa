#include "engine/render/EdgeSmoother.h"

namespace brakvel {

namespace {

constexpr std::string_view vertexSource = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view fragmentSource = R"(
uniform mediump sampler2D uScene;
uniform vec2 uPixel;
in vec2 vUv;
out vec4 oColor;

vec3 At(vec2 offset) { return texture(uScene, vUv + offset * uPixel).rgb; }
float Brightness(vec3 color) { return dot(color, vec3(0.4, 0.5, 0.1)); }

void main() {
    float rising = Brightness(At(vec2(0.5, 0.5))) - Brightness(At(vec2(-0.5, -0.5)));
    float falling = Brightness(At(vec2(-0.5, 0.5))) - Brightness(At(vec2(0.5, -0.5)));
    vec2 along = vec2(rising + falling, falling - rising);
    vec2 reach = along / (min(abs(along.x), abs(along.y)) + 0.06);
    reach = clamp(reach * 0.3, -0.9, 0.9);
    oColor = vec4((At(reach) + At(-reach)) * 0.5, 1.0);
}
)";

}  // namespace

EdgeSmoother::EdgeSmoother() : program(vertexSource, fragmentSource) {}

void EdgeSmoother::Begin(const glm::ivec2& size, const Color& background) {
    if (!scene || scene->size != size) scene = std::make_unique<RenderTarget>(size);
    BeginDrawing(scene->framebuffer, size, background);
}

DrawStats EdgeSmoother::End() {
    const glm::ivec2 size = scene->size;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    program.Use();
    glUniform2f(program.Uniform("uPixel"), 1.f / static_cast<float>(size.x), 1.f / static_cast<float>(size.y));
    glBindTexture(GL_TEXTURE_2D, scene->color);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return {1, 1};
}

}  // namespace brakvel
