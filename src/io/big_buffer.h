// Memory for the few large arrays a store and its index need (the file's bytes, the lines, the
// index arenas). Large blocks are aligned to 2 MiB and marked for transparent huge pages, so the
// first touch of tens of megabytes costs a few page faults instead of thousands.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace pindrel {

void* allocate_big(std::size_t bytes);
void free_big(void* p) noexcept;
// Gives back to the system the memory of a block from allocate_big beyond its first `used`
// bytes. A huge page is backed whole once touched: the part of the last one past the end of what
// an array holds would otherwise stay resident. Those bytes read as zero afterwards.
void release_unused(void* block, std::size_t used) noexcept;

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

template <typename T>
using BigVector = std::vector<T, BigAllocator<T>>;

template <typename T>
void release_unused_capacity(BigVector<T>& v) noexcept {
    if (v.capacity() > 0) release_unused(v.data(), v.size() * sizeof(T));
}

}  // namespace pindrel

#include <cstring>
#include <string_view>

namespace pindrel {

// A growing byte array in big-buffer memory whose new bytes are not zeroed first.
class ByteArena {
  public:
    void reserve(std::size_t capacity) {
        if (capacity > capacity_) reallocate(capacity);
    }
    std::size_t size() const { return size_; }
    const char* data() const { return buffer_.get(); }

    // n more bytes at the end, to be filled by the caller.
    char* grow(std::size_t n) {
        if (size_ + n > capacity_) reallocate(std::max(size_ + n, capacity_ * 2));
        char* at = buffer_.get() + size_;
        size_ += n;
        return at;
    }
    void append(std::string_view bytes) {
        if (!bytes.empty()) std::memcpy(grow(bytes.size()), bytes.data(), bytes.size());
    }
    void push_back(char c) { *grow(1) = c; }
    void release_unused_capacity() noexcept {
        if (buffer_) release_unused(buffer_.get(), size_);
    }

  private:
    void reallocate(std::size_t capacity) {
        BigBytes bigger = make_big_bytes(capacity);
        if (size_ > 0) std::memcpy(bigger.get(), buffer_.get(), size_);
        buffer_ = std::move(bigger);
        capacity_ = capacity;
    }

    BigBytes buffer_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace pindrel
