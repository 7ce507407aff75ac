#pragma once
// The small blocks of the object tree (objects, components, the nodes of their maps) come
// from chunks of equal-sized blocks rather than from the general heap. A level of many
// thousand objects then lies in a few runs of memory in the order it was built, so walking
// it touches neighbouring memory, and freeing a block is a push onto a list instead of the
// heap's bookkeeping. When every block of a size is free (a level cleared), that size
// starts again from the front of its first chunk, so the next level is laid out in order
// too. Chunks are kept for reuse, never given back.
//
// Any thread may take and free blocks. In AddressSanitizer builds every block comes from
// the general heap, so that the sanitizer still sees each use after a free.
#include <cstddef>
#include <new>

namespace BlockPool
{
    // A block of at least size bytes, aligned for any fundamental type.
    void* Allocate(std::size_t size);
    // Gives back a block Allocate returned for the same size.
    void Release(void* block, std::size_t size) noexcept;
    // Whether blocks come from the chunks (not in AddressSanitizer builds).
    bool Pools();
}

// A standard allocator over BlockPool, for the node containers of the object tree.
template <class T>
struct PoolAllocator
{
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Release(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

// Class allocation functions that take a class's objects from BlockPool; put it in the
// public part of a class body.
#define DORVEL_POOLED_ALLOCATION                                                             \
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }        \
    static void operator delete(void* block, std::size_t size) noexcept                      \
    {                                                                                        \
        BlockPool::Release(block, size);                                                     \
    }                                                                                        \
    static void* operator new(std::size_t size, std::align_val_t align)                      \
    {                                                                                        \
        return ::operator new(size, align);                                                  \
    }                                                                                        \
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept   \
    {                                                                                        \
        ::operator delete(block, align);                                                     \
    }
