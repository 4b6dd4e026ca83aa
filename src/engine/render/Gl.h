#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/render/Texture.h"

/// Owners of OpenGL objects, private to this folder. Each needs the context to be current from birth to death.
namespace brakvel::gl {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { generate(1, &id); }
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Name() { release(1, &id); }
    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// Both sources get the version line, high precision and `preamble` put in front. Throws with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view preamble = "");
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

/// Points an attribute of the bound vertex array into the bound buffer. Whole-number types are read as 0..1.
void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);
void SetSampling(GLenum target, GLenum minify, GLenum magnify, GLenum wrap);
void Switch(GLenum capability, bool on);

/// The GPU's copies of shared assets. A copy is made on first use, and goes with the first sweep after its asset.
template <class Source, class Copy>
class Mirror {
public:
    template <class... Arguments>
    Copy& Of(const std::shared_ptr<const Source>& source, Arguments&&... arguments) {
        auto found = entries.find(source.get());
        if (found != entries.end() && !found->second.source.expired()) return found->second.copy;
        return entries.insert_or_assign(source.get(), Entry{source, Copy(std::forward<Arguments>(arguments)...)})
            .first->second.copy;
    }
    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Copy copy;
    };
    std::unordered_map<const Source*, Entry> entries;
};

class TextureCache {
public:
    /// To the active texture unit, uploading what is new or changed.
    void Bind(const std::shared_ptr<const Texture>& texture);
    /// Once a frame.
    void Sweep() { copies.Sweep(); }

private:
    struct Copy {
        TextureName name;
        int version = -1;
    };
    Mirror<Texture, Copy> copies;
};

}  // namespace brakvel::gl
