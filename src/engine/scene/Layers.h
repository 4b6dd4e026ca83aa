#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brakvel {

class Json;

inline constexpr int layerCount = 32;

/// A set of layers. In content: "everything", a list of layer names or numbers, or `{"except": [...]}`.
struct LayerMask {
    uint32_t bits = 0;

    bool Holds(int layer) const { return (bits >> layer) & 1u; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask allLayers{~0u};

/// The names of the layers and the tags that content may use.
class Layers {
public:
    explicit Layers(const Json& settings);

    /// -1 for an unknown name.
    int Named(std::string_view name) const;
    /// From a name or a number.
    int ReadLayer(const Json& value) const;
    const std::string& ReadTag(const Json& value) const;

private:
    std::vector<std::string> names;
    std::vector<std::string> tags;
};

}  // namespace brakvel
