#include "engine/render/Welding.h"

#include <bit>

namespace brakvel {

namespace {

uint64_t CellKey(const Vec3& position, float cellSize) {
    // Round numbers, where models like to put their faces, fall well inside a cell.
    const glm::ivec3 cell(glm::floor(position / cellSize + 0.43f));
    const auto bits = [](int value) { return static_cast<uint64_t>(value) & 0x1fffff; };
    return bits(cell.x) << 42 | bits(cell.y) << 21 | bits(cell.z);
}

}  // namespace

Welding::Welding(const std::vector<Vertex>& vertices, float cellSize) {
    // An open hash table: this runs over whole districts while the game is being played.
    struct Slot {
        uint64_t key = 0;
        uint32_t cell = 0;
        bool taken = false;
    };
    std::vector<Slot> slots(std::bit_ceil(vertices.size() * 2 + 1));
    const size_t mask = slots.size() - 1;
    std::vector<Bounds> boxes;
    cellOf.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        const uint64_t key = CellKey(vertex.position, cellSize);
        size_t place = (key * 0x9e3779b97f4a7c15u >> 40) & mask;
        while (slots[place].taken && slots[place].key != key) place = (place + 1) & mask;
        if (!slots[place].taken) {
            slots[place] = {key, static_cast<uint32_t>(boxes.size()), true};
            boxes.emplace_back();
        }
        cellOf.push_back(slots[place].cell);
        boxes[slots[place].cell].Include(vertex.position);
    }
    for (const Bounds& box : boxes) centres.push_back(box.Center());
}

}  // namespace brakvel
