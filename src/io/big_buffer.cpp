#include "io/big_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace pindrel {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Large blocks are mapped on their own, so that freeing one gives its memory back to the system
// at once. Through malloc they would raise its mapping threshold after the first free, and later
// blocks of up to 32 MiB would stay in its heap after they were freed: a store saved ten times
// then held ten indexes' worth of memory.
struct Mappings {
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> sizes;
};

Mappings& mappings() {
    static Mappings* m = new Mappings;  // never destroyed: blocks may be freed at exit
    return *m;
}

void* map_aligned(std::size_t rounded) {
    // Map one huge page more than needed and cut the ends off, leaving an aligned mapping.
    const std::size_t span = rounded + kHugePage;
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::uintptr_t end = aligned + rounded;
    if (start + span > end) ::munmap(reinterpret_cast<void*>(end), start + span - end);
    void* p = reinterpret_cast<void*>(aligned);
    ::madvise(p, rounded, MADV_HUGEPAGE);  // advice only: fine if refused
    return p;
}

}  // namespace

void* allocate_big(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (bytes < kHugePage) {
        if (void* p = std::malloc(bytes)) return p;
        throw std::bad_alloc();
    }
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = map_aligned(rounded);
    if (!p) throw std::bad_alloc();
    Mappings& m = mappings();
    std::lock_guard lock(m.mutex);
    m.sizes.emplace(p, rounded);
    return p;
}

void release_unused_range(void* block, std::size_t from, std::size_t to) noexcept {
    if (!block) return;
    std::size_t mapped = 0;
    {
        Mappings& m = mappings();
        std::lock_guard lock(m.mutex);
        const auto it = m.sizes.find(block);
        if (it == m.sizes.end()) return;  // from malloc: small, nothing to give back
        mapped = it->second;
    }
    const std::size_t kPage = 4096;
    const std::size_t first = (from + kPage - 1) / kPage * kPage;
    const std::size_t last = std::min(to, mapped) / kPage * kPage;
    if (first < last) ::madvise(static_cast<char*>(block) + first, last - first, MADV_DONTNEED);
}

void release_unused(void* block, std::size_t used) noexcept {
    release_unused_range(block, used, SIZE_MAX);
}

void free_big(void* p) noexcept {
    if (!p) return;
    Mappings& m = mappings();
    {
        std::lock_guard lock(m.mutex);
        if (auto it = m.sizes.find(p); it != m.sizes.end()) {
            ::munmap(p, it->second);
            m.sizes.erase(it);
            return;
        }
    }
    std::free(p);
}

}  // namespace pindrel
