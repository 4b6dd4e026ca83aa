/*
 * Builds shader programs and sets up attributes and textures for the painters. A program compiles
 * both stages with the same preamble, then links them, and throws at the first stage that fails.
 * `TextureCache` uploads a texture only when its version differs from that of the GPU's copy.
 */
#include "engine/render/Gl.h"

#include <stdexcept>
#include <string>

namespace brakvel::gl {

namespace {

// Serves shaders and programs alike, as both log readers have this signature. A log longer than
// the buffer is cut short.
std::string LogOf(GLuint object, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::string log(2048, '\0');
    GLsizei length = 0;
    read(object, static_cast<GLsizei>(log.size()), &length, log.data());
    return log.substr(0, length);
}

void AttachShader(GLuint program, GLenum stage, std::string_view preamble, std::string_view body) {
    // The version line must be the very first, so the preamble can only follow it.
    std::string source = "#version 300 es\nprecision highp float;\n";
    source.append(preamble).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on for as long as it is attached
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw std::runtime_error("a shader does not compile: " + LogOf(shader, glGetShaderInfoLog));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view preamble)
    : id(glCreateProgram()) {
    AttachShader(id, GL_VERTEX_SHADER, preamble, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, preamble, fragmentSource);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("a shader does not link: " + LogOf(id, glGetProgramInfoLog));
}

void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: a byte of 255 reaches the shader as 1.0. While a
    // buffer is bound, the pointer is taken as an offset into it.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void SetSampling(GLenum target, GLenum minify, GLenum magnify, GLenum wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minify));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magnify));
    glTexParameteri(target, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void TextureCache::Bind(const std::shared_ptr<const Texture>& texture) {
    Copy& copy = copies.Of(texture);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // The bind above must happen even when nothing has changed, since the caller draws with it.
    // Size, pixels, filters and wrapping are all sent below this check, so a change to any of them
    // shows only with a new version.
    if (copy.version == texture->version) return;
    copy.version = texture->version;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels.data());
    // A filter that uses mipmaps needs all their levels, or the texture is incomplete and does not
    // sample properly. Only textures that get levels below may ask for it.
    SetSampling(GL_TEXTURE_2D, texture->mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace brakvel::gl
