// In a file of its own, so that no caller sees its allocation and its release as a mismatched pair.

#include "AllocatedBytes.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> allocatedBytes{0};

}  // namespace

void* operator new(size_t size) {
    allocatedBytes += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace brakvel {

size_t AllocatedBytes() { return allocatedBytes; }

}  // namespace brakvel
