#include "core/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace
{
    // A size nothing else in the program takes blocks of, so that its blocks are all this
    // test's.
    constexpr std::size_t kSize = 1000;
    // kSize rounded up to the pool's steps of 16 bytes.
    constexpr std::size_t kBlock = 1008;

    std::vector<void*> Take(std::size_t count, std::size_t size = kSize)
    {
        std::vector<void*> blocks;
        for (std::size_t i = 0; i < count; ++i)
            blocks.push_back(BlockPool::Allocate(size));
        return blocks;
    }

    void GiveShuffled(std::vector<void*> blocks, std::size_t size = kSize)
    {
        std::shuffle(blocks.begin(), blocks.end(), std::mt19937(7));
        for (void* block : blocks)
            BlockPool::Release(block, size);
    }
}

TEST(BlockPool, BlocksAreAlignedAndDisjointAcrossChunksAndSizes)
{
    // Enough blocks to span several chunks, of sizes on both sides of a step and beyond the
    // largest pooled size.
    for (const std::size_t size : {std::size_t{1}, std::size_t{16}, std::size_t{17}, kSize, std::size_t{4096}})
    {
        std::vector<void*> blocks = Take(300, size);
        std::set<std::uintptr_t> starts;
        for (void* block : blocks)
        {
            const auto start = reinterpret_cast<std::uintptr_t>(block);
            EXPECT_EQ(start % alignof(std::max_align_t), 0u) << size;
            starts.insert(start);
            std::memset(block, 0xab, size);
        }
        ASSERT_EQ(starts.size(), blocks.size());
        for (auto at = starts.begin(); std::next(at) != starts.end(); ++at)
            EXPECT_GE(*std::next(at) - *at, size) << "blocks of " << size << " bytes overlap";
        GiveShuffled(blocks, size);
    }
}

TEST(BlockPool, BlocksOfWholeCacheLinesStartOnALine)
{
    if (!BlockPool::Pools())
        GTEST_SKIP() << "blocks come from the heap in this build";
    // Sizes of 13 and 15 lines: enough blocks for several chunks, whose ends are no whole
    // number of lines from their starts.
    for (const std::size_t size : {std::size_t{832}, std::size_t{960}})
    {
        const std::vector<void*> blocks = Take(200, size);
        for (void* block : blocks)
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u) << size;
        GiveShuffled(blocks, size);
    }
}

TEST(BlockPool, OnceEveryBlockIsBackTheNextOnesAreLaidOutInOrder)
{
    if (!BlockPool::Pools())
        GTEST_SKIP() << "blocks come from the heap in this build";
    GiveShuffled(Take(500));
    const std::vector<void*> again = Take(500);
    // Within each chunk the blocks follow one another in the order they were taken.
    std::size_t inOrder = 0;
    for (std::size_t i = 1; i < again.size(); ++i)
        if (static_cast<char*>(again[i]) == static_cast<char*>(again[i - 1]) + kBlock)
            ++inOrder;
    EXPECT_GE(inOrder, again.size() - again.size() / 60 - 1);

    // While some are still out, a freed block is the next one given.
    void* freed = again[123];
    BlockPool::Release(freed, kSize);
    void* next = BlockPool::Allocate(kSize);
    EXPECT_EQ(next, freed);
    GiveShuffled(again);
}

TEST(BlockPool, ThreadsTakeAndGiveBlocksAtOnce)
{
    auto work = [](unsigned char mark) {
        for (int round = 0; round < 200; ++round)
        {
            std::vector<void*> blocks = Take(20, 48);
            for (void* block : blocks)
                std::memset(block, mark, 48);
            for (void* block : blocks)
            {
                const auto* bytes = static_cast<const unsigned char*>(block);
                if (std::count(bytes, bytes + 48, mark) != 48)
                    return false;
            }
            GiveShuffled(blocks, 48);
        }
        return true;
    };
    bool results[4] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] { results[i] = work(static_cast<unsigned char>(i + 1)); });
    for (std::thread& thread : threads)
        thread.join();
    for (bool result : results)
        EXPECT_TRUE(result);
}
