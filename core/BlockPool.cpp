#include "core/BlockPool.h"

#include <mutex>
#include <vector>

namespace
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    constexpr bool kPooled = false;
#else
    constexpr bool kPooled = true;
#endif
#else
    constexpr bool kPooled = true;
#endif

    // Sizes go up in steps of the heap's own alignment; larger blocks are rare in the tree
    // and come from the heap.
    constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    constexpr std::size_t kLargest = 1024;
    constexpr std::size_t kChunkBytes = 64 * 1024;
    // Chunks start on a cache line, so that blocks of a whole number of lines (a collider,
    // an object) each span as few lines as they can, and a read of one block's first fields
    // fetches no part of its neighbour.
    constexpr std::align_val_t kChunkAlignment{64};

    // The blocks of one size: a list of freed blocks, and the untouched rest of the chunk
    // being carved.
    class SizeClass
    {
    public:
        void* Take(std::size_t blockSize)
        {
            const std::lock_guard<std::mutex> lock(mMutex);
            ++mInUse;
            if (mFree != nullptr)
            {
                void* block = mFree;
                mFree = *static_cast<void**>(block);
                return block;
            }
            if (mNext == mEnd)
                StartChunk(mNext == nullptr ? 0 : mChunk + 1, blockSize);
            void* block = mNext;
            mNext += blockSize;
            return block;
        }

        void Give(void* block) noexcept
        {
            const std::lock_guard<std::mutex> lock(mMutex);
            *static_cast<void**>(block) = mFree;
            mFree = block;
            if (--mInUse == 0)
            {
                // Every block is back: carve again from the front, in order.
                mFree = nullptr;
                mNext = mEnd = nullptr;
                mChunk = 0;
            }
        }

    private:
        void StartChunk(std::size_t index, std::size_t blockSize)
        {
            const std::size_t bytes = kChunkBytes / blockSize * blockSize;
            if (index == mChunks.size())
                mChunks.push_back(static_cast<std::byte*>(::operator new(bytes, kChunkAlignment)));
            mChunk = index;
            mNext = mChunks[index];
            mEnd = mNext + bytes;
        }

        std::mutex mMutex;
        void* mFree = nullptr;
        std::vector<std::byte*> mChunks;
        std::size_t mChunk = 0;
        std::byte* mNext = nullptr;
        std::byte* mEnd = nullptr;
        std::size_t mInUse = 0;
    };

    bool Pooled(std::size_t size)
    {
        return kPooled && size != 0 && size <= kLargest;
    }

    // Never destroyed: objects may still be deleted while the program's statics go.
    SizeClass& ClassFor(std::size_t size)
    {
        static SizeClass* const classes = new SizeClass[kLargest / kStep];
        return classes[(size - 1) / kStep];
    }

    std::size_t BlockSize(std::size_t size)
    {
        return ((size - 1) / kStep + 1) * kStep;
    }
}

namespace BlockPool
{
    void* Allocate(std::size_t size)
    {
        if (!Pooled(size))
            return ::operator new(size);
        return ClassFor(size).Take(BlockSize(size));
    }

    void Release(void* block, std::size_t size) noexcept
    {
        if (block == nullptr)
            return;
        if (!Pooled(size))
        {
            ::operator delete(block);
            return;
        }
        ClassFor(size).Give(block);
    }

    bool Pools()
    {
        return kPooled;
    }
}
