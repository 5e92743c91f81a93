/*
 * Checks which memory a row comes from and when that memory goes back, by asking the kernel
 * whether a block is still mapped. While a Blocks object lives it is the current one, and rows
 * made through MasterRowMemory::New go into its blocks; a block is unmapped once its rows are
 * released and it is no longer being filled. The tests therefore keep raw addresses past the rows'
 * lifetime, only to pass them to BlockMapped.
 */
#include "model/master/MasterRowMemory.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using namespace Quillmere::Voranth2::VO;
using MasterRowMemory::Blocks;

namespace {

struct Row {
    int code = 0;
    std::string name;
    std::array<int, 20> stats{};
};

// Whether the block holding `at` is still mapped (msync fails with ENOMEM on unmapped memory).
bool BlockMapped(const void* at) {
    // Clearing the low bits gives the start of the block, which holds only if the size is a power
    // of two and blocks are aligned to it: with 0x10000, 0x12345 becomes 0x10000.
    const auto start = reinterpret_cast<uintptr_t>(at) & ~(uintptr_t{Blocks::kBlockSize} - 1);
    errno = 0;
    if (msync(reinterpret_cast<void*>(start), static_cast<size_t>(getpagesize()), MS_ASYNC) == 0) return true;
    EXPECT_EQ(errno, ENOMEM);
    return false;
}

std::vector<std::shared_ptr<Row>> MakeRows(size_t n) {
    std::vector<std::shared_ptr<Row>> rows;
    for (size_t i = 0; i < n; ++i) {
        auto row = MasterRowMemory::New<Row>();
        row->code = static_cast<int>(i);
        row->name = "a name long enough to leave the string's own buffer " + std::to_string(i);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(MasterRowMemory, RowsOfALoadShareBlocksAndABlockGoesOnceItsRowsAreReleased) {
    std::vector<std::shared_ptr<Row>> rows;
    {
        Blocks blocks;
        EXPECT_EQ(Blocks::Current(), &blocks);
        rows = MakeRows(40000);  // several blocks
    }
    EXPECT_EQ(Blocks::Current(), nullptr);
    const auto blockOf = [](const void* at) {
        return reinterpret_cast<uintptr_t>(at) & ~(uintptr_t{Blocks::kBlockSize} - 1);
    };
    EXPECT_EQ(blockOf(rows[0].get()), blockOf(rows[1].get()));
    ASSERT_NE(blockOf(rows.front().get()), blockOf(rows.back().get()));

    // One row kept: its block stays with it, readable, while the first block goes.
    auto kept = rows.back();
    const Row* first = rows.front().get();
    // kept still shares ownership of the last row, so clearing releases all the others.
    rows.clear();
    EXPECT_FALSE(BlockMapped(first));
    ASSERT_TRUE(BlockMapped(kept.get()));
    EXPECT_EQ(kept->code, 39999);
    EXPECT_EQ(kept->name, "a name long enough to leave the string's own buffer 39999");
    const Row* last = kept.get();
    kept.reset();
    EXPECT_FALSE(BlockMapped(last));
}

TEST(MasterRowMemory, TheBlockBeingFilledStaysUntilTheLoadEndsAndRowsMayGoOnAnyThread) {
    const Row* row = nullptr;
    {
        Blocks blocks;
        auto rows = MakeRows(100);
        row = rows[0].get();
        // Released on another thread while the load still fills the block.
        std::thread([moved = std::move(rows)]() mutable { moved.clear(); }).join();
        EXPECT_TRUE(BlockMapped(row));
        // Allocating again shows that the load can go on making rows after earlier ones were
        // released elsewhere.
        auto more = MakeRows(10);
        EXPECT_EQ(more[9]->code, 9);
    }
    EXPECT_FALSE(BlockMapped(row));
}

TEST(MasterRowMemory, OutsideALoadAndForLargeObjectsTheUsualHeapServes) {
    auto plain = MasterRowMemory::New<Row>();
    EXPECT_EQ(plain->code, 0);
    // Twice kLargest is over the limit for a block, and declaring the pointer out here lets it
    // outlive both Blocks objects.
    std::shared_ptr<std::array<char, 2 * Blocks::kLargest>> large;
    {
        Blocks outer;
        {
            Blocks inner;
            EXPECT_EQ(Blocks::Current(), &inner);
        }
        EXPECT_EQ(Blocks::Current(), &outer);
        large = MasterRowMemory::New<std::array<char, 2 * Blocks::kLargest>>();
        (*large)[0] = 'x';
    }
    EXPECT_EQ((*large)[0], 'x');  // released by the heap it came from (checked under the sanitizers)
}
