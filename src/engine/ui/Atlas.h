#pragma once

#include <array>
#include <map>
#include <utility>

#include "engine/ui/Coverage.h"
#include "engine/ui/Rect.h"

namespace brakvel {

/// One grey picture that holds every glyph, icon and corner at the size it is shown, so that a whole canvas is
/// drawn from one texture by the simplest of shaders.
class Atlas {
public:
    enum class Kind { solid, corner, glyph, icon };
    struct Key {
        Kind kind;
        std::array<uint64_t, 4> values = {};
        auto operator<=>(const Key&) const = default;
    };
    struct Region {
        Rect uv;
        Rect pixels;  ///< from the shape's origin
    };

    explicit Atlas(int side);

    /// Calls `make` for the coverage the first time. Gives an empty region when there is no room.
    template <class Make>
    const Region& Get(const Key& key, Make&& make) {
        const auto found = regions.find(key);
        return found != regions.end() ? found->second : regions[key] = Pack(make());
    }
    /// Something has found no room since the last `Clear`.
    bool IsFull() const { return full; }
    void Clear();

    int Side() const { return side; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    /// The first row, and the one after the last, that changed since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    struct Shelf {
        int bottom, height, used;
    };

    Region Pack(const Coverage& coverage);
    Shelf* ShelfFor(const glm::ivec2& size);

    int side;
    std::vector<uint8_t> pixels;
    std::map<Key, Region> regions;
    std::vector<Shelf> shelves;
    std::pair<int, int> changedRows;
    bool full = false;
};

}  // namespace brakvel
