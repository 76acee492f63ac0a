#include "support/engine/allocations.h"

#include <cstdlib>
#include <new>

// All of these are weak, so that a test program which counts in its own way keeps its own count: it is kept under
// the same name.

namespace Testing {

__attribute__((weak)) int allocationCount = 0;

}  // namespace Testing

namespace {

void* Allocate(std::size_t size) noexcept {
    __atomic_fetch_add(&Testing::allocationCount, 1, __ATOMIC_RELAXED);
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Every form of new that does not take an alignment counts; delete is the ordinary one. The compiler sees the
// replaced pair inlined and takes them for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

__attribute__((weak)) void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

__attribute__((weak)) void* operator new[](std::size_t size) {
    return operator new(size);
}

__attribute__((weak)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

__attribute__((weak)) void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

__attribute__((weak)) void operator delete(void* memory) noexcept {
    std::free(memory);
}

__attribute__((weak)) void operator delete[](void* memory) noexcept {
    std::free(memory);
}

__attribute__((weak)) void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

__attribute__((weak)) void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

__attribute__((weak)) void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

__attribute__((weak)) void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
