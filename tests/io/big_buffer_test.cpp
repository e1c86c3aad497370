// Giving back the unused end of a big block keeps every byte in use, lets the array grow into
// it again, and leaves small blocks (from malloc) alone.
#include "io/big_buffer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pindrel {
namespace {

char pattern(std::size_t i) {
    return static_cast<char>('a' + i % 23);
}

TEST(BigBuffer, GivingBackTheUnusedEndKeepsWhatIsUsedAndTheRoomToGrow) {
    // Ends inside a huge page and inside a small page; exactly on a small page; nothing used.
    for (const std::size_t used : {std::size_t{5} << 20 | 12345, std::size_t{3} << 20,
                                   std::size_t{4096} * 3, std::size_t{0}}) {
        SCOPED_TRACE(used);
        const std::size_t capacity = std::size_t{12} << 20;
        char* block = static_cast<char*>(allocate_big(capacity));
        for (std::size_t i = 0; i < capacity; ++i)
            block[i] = pattern(i);
        release_unused(block, used);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < used; ++i)
            wrong += block[i] != pattern(i);
        EXPECT_EQ(wrong, 0u);
        // The room is still there to write and read.
        for (std::size_t i = used; i < capacity; i += 999)
            block[i] = pattern(i);
        for (std::size_t i = used; i < capacity; i += 999)
            wrong += block[i] != pattern(i);
        EXPECT_EQ(wrong, 0u);
        free_big(block);
    }
    // A small block is malloc's, and left as it is.
    char* small = static_cast<char*>(allocate_big(1000));
    std::memset(small, 'x', 1000);
    release_unused(small, 10);
    EXPECT_EQ(std::string(small, 1000), std::string(1000, 'x'));
    free_big(small);
}

TEST(BigBuffer, AnArenaGrowsOnAfterItsUnusedEndWasGivenBack) {
    ByteArena arena;
    arena.reserve(std::size_t{6} << 20);
    const std::string chunk(1 << 16, 'q');
    for (int i = 0; i < 40; ++i)
        arena.append(chunk);  // 2.5 MiB
    arena.release_unused_capacity();
    for (int i = 0; i < 100; ++i)
        arena.append(chunk);  // past the first reservation
    ASSERT_EQ(arena.size(), std::size_t{140} << 16);
    EXPECT_EQ(std::string_view(arena.data(), arena.size()).find_first_not_of('q'),
              std::string_view::npos);
}

}  // namespace
}  // namespace pindrel
