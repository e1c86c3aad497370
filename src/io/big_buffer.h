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
// The same for the whole small pages of bytes [from, to) of such a block.
void release_unused_range(void* block, std::size_t from, std::size_t to) noexcept;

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
#include <span>
#include <type_traits>

namespace pindrel {

// A growing array of plain values in big-buffer memory whose new elements are not set first.
// It may also be filled in stretches from several threads at once: make room, write through
// data(), then set the size; elements never written stay unset, and are not to be read.
template <typename T>
class BigArena {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    void reserve(std::size_t capacity) {
        if (capacity > capacity_) reallocate(capacity);
    }
    // Room for n more elements, doubling the capacity when it grows.
    void reserve_more(std::size_t n) {
        if (size_ + n > capacity_) reallocate(std::max(size_ + n, capacity_ * 2));
    }
    std::size_t size() const { return size_; }
    const T* data() const { return buffer_.get(); }
    T* data() { return buffer_.get(); }
    // The size, after the caller wrote the elements up to it; within the capacity.
    void set_size(std::size_t size) { size_ = size; }

    // n more elements at the end, to be filled by the caller.
    T* grow(std::size_t n) {
        reserve_more(n);
        T* at = buffer_.get() + size_;
        size_ += n;
        return at;
    }
    void append(std::span<const T> values) {
        if (!values.empty()) std::memcpy(grow(values.size()), values.data(), values.size_bytes());
    }
    void push_back(T value) { *grow(1) = value; }
    void release_unused_capacity() noexcept {
        if (buffer_) release_unused(buffer_.get(), size_ * sizeof(T));
    }
    // Gives back the memory of elements [from, to), which were never written or are no longer
    // read.
    void release_range(std::size_t from, std::size_t to) noexcept {
        if (buffer_) release_unused_range(buffer_.get(), from * sizeof(T), to * sizeof(T));
    }

  private:
    void reallocate(std::size_t capacity) {
        std::unique_ptr<T[], BigFree> bigger(static_cast<T*>(allocate_big(capacity * sizeof(T))));
        if (size_ > 0) std::memcpy(bigger.get(), buffer_.get(), size_ * sizeof(T));
        buffer_ = std::move(bigger);
        capacity_ = capacity;
    }

    std::unique_ptr<T[], BigFree> buffer_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

using ByteArena = BigArena<char>;

}  // namespace pindrel
