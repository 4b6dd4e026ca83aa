/*
 * Hands out slots to tracked objects and moves a slot's generation on at retirement, which empties
 * the handles that remember the old one.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace brakvel {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

std::vector<uint32_t> Tracked::generations;

Tracked::Tracked() {
    if (freeSlots.empty()) {
        slot = static_cast<uint32_t>(generations.size());
        generations.push_back(1);
    } else {
        // The slot keeps its advanced generation, so handles to its former holder stay empty.
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
    // The destructor may follow an earlier retirement; the slot must not be freed twice.
    if (slot == retired) return;
    if (++generations[slot] != 0) freeSlots.push_back(slot);  // a slot whose generations are used up is not reused
    slot = retired;
}

void Tracked::FailEmpty(const std::type_info& handleType) {
    throw std::logic_error("followed an empty " + TypeName(handleType));
}

}  // namespace brakvel
