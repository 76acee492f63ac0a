#include "support/counting_new.h"

#include <cstdlib>
#include <new>
#include <thread>

namespace Testing {

int allocationCount = 0;
std::atomic<long> processAllocationCount{0};

namespace {

// The thread that starts the program. Not a thread-local count: with one, the linker lays out the largest test
// programs in a way that the loader refuses.
const std::thread::id mainThread = std::this_thread::get_id();

void Count() {
    processAllocationCount.fetch_add(1, std::memory_order_relaxed);
    if (std::this_thread::get_id() == mainThread) ++allocationCount;
}

}  // namespace
}  // namespace Testing

// Every form of new that does not take an alignment counts; delete is the ordinary one. The compiler sees the
// replaced pair inlined and takes them for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    Testing::Count();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Testing::Count();
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
