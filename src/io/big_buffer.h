// Memory for the few large arrays a store and its index need (the file's bytes, the lines, the
// index arenas). Large blocks are aligned to 2 MiB and marked for transparent huge pages, so the
// first touch of tens of megabytes costs a few page faults instead of thousands.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace pindrel {

void* allocate_big(std::size_t bytes);
void free_big(void* p) noexcept;

struct BigFree {
    void operator()(void* p) const noexcept { free_big(p); }
};

// A char buffer from allocate_big, left uninitialised.
using BigBytes = std::unique_ptr<char[], BigFree>;
inline BigBytes make_big_bytes(std::size_t size) {
    return BigBytes(static_cast<char*>(allocate_big(size)));
}

template <typename T>
struct BigAllocator {
    using value_type = T;
    BigAllocator() = default;
    template <typename U>
    BigAllocator(const BigAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(allocate_big(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { free_big(p); }
    template <typename U>
    bool operator==(const BigAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace pindrel
