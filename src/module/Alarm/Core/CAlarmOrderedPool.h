#ifndef KELO_MODULE_ALARM_CORE_CALARMORDEREDPOOL_H
#define KELO_MODULE_ALARM_CORE_CALARMORDEREDPOOL_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <boost/pool/object_pool.hpp>

namespace Kelo7310 {

// boost's object pool of T whose free list stays in address order, as its
// ordered free keeps it, without that free's walk from the head of the
// list. When a whole site reports at once the list holds thousands of
// blocks, and blocks come back in the order they were taken, that is
// mostly ascending: every walk went to the far end of the list, so giving
// back the queue cost its square. A bitmap of the free blocks of each chunk
// finds the free block just below the one given back in a few words, and
// the block is linked in after it: the list, what malloc hands out next and
// what the pool's destructor finds still taken are exactly those of the
// ordered free.
//
// The bitmaps grow with the pool's chunks, so a pool that has grown takes
// and gives back without a heap allocation. Not thread-safe: the owner
// locks.
template <class T>
class CAlarmOrderedPool : public boost::object_pool<T> {
    using Base = boost::object_pool<T>;

public:
    CAlarmOrderedPool(std::size_t firstBlocks, std::size_t maxBlocks) : Base(firstBlocks, maxBlocks) {}

    // The lowest free block; null when the pool cannot grow.
    T* Malloc() {
        // The pool grows only when no block is free; the index for the new
        // chunk is made first, so a failure leaves both as they were.
        const bool grows = this->empty();
        SChunk added;
        if (grows) {
            added.free.resize(Words(this->get_next_size()));
            added.summary.resize(Words(added.free.size()));
            m_chunks.reserve(m_chunks.size() + 1);
        }
        T* block = Base::malloc();
        if (block == nullptr) {
            return nullptr;
        }
        if (grows) {
            AddChunk(std::move(added), reinterpret_cast<char*>(block));
        }
        MarkTaken(block);
        return block;
    }

    // Gives the block back into its place in address order.
    void Free(T* block) {
        SChunk* chunk = ChunkOf(block);
        if (chunk == nullptr) {
            // Not one of this pool's blocks: the caller's fault, left to the
            // pool's own handling as before.
            Base::free(block);
            return;
        }
        const std::size_t index = IndexIn(*chunk, block);
        void* previous = FreeBelow(chunk, index);
        if (previous == nullptr) {
            this->nextof(block) = this->first;
            this->first = block;
        } else {
            this->nextof(block) = this->nextof(previous);
            this->nextof(previous) = block;
        }
        SetBit(*chunk, index);
    }

    // Runs T's destructor, then gives the block back.
    void Destroy(T* object) {
        object->~T();
        Free(object);
    }

    std::size_t CountChunks() const {
        std::size_t count = 0;
        for (auto chunk = this->list; chunk.valid(); chunk = chunk.next()) {
            ++count;
        }
        return count;
    }

private:
    struct SChunk {
        char* begin = nullptr;
        std::size_t blocks = 0;
        std::vector<std::uint64_t> free;     // bit per block: free
        std::vector<std::uint64_t> summary;  // bit per word of `free`: not zero
    };

    static std::size_t Words(std::size_t bits) { return (bits + 63) / 64; }

    static int HighestBit(std::uint64_t word) { return 63 - __builtin_clzll(word); }

    // The chunk that was just made holds `block` as its first block; every
    // other block of it is free.
    void AddChunk(SChunk&& chunk, char* block) {
        chunk.begin = block;
        for (auto node = this->list; node.valid(); node = node.next()) {
            if (node.begin() == block) {
                chunk.blocks = node.element_size() / this->alloc_size();
                break;
            }
        }
        chunk.free.resize(Words(chunk.blocks));
        chunk.summary.resize(Words(chunk.free.size()));
        for (std::size_t i = 0; i < chunk.blocks; ++i) {
            SetBit(chunk, i);
        }
        const auto at = std::upper_bound(m_chunks.begin(), m_chunks.end(), block, [](char* address, const SChunk& c) {
            return std::less<const void*>()(address, c.begin);
        });
        m_chunks.insert(at, std::move(chunk));
    }

    SChunk* ChunkOf(const void* block) {
        const auto at = std::upper_bound(
            m_chunks.begin(), m_chunks.end(), block,
            [](const void* address, const SChunk& c) { return std::less<const void*>()(address, c.begin); });
        if (at == m_chunks.begin()) {
            return nullptr;
        }
        SChunk& chunk = *(at - 1);
        const char* address = static_cast<const char*>(block);
        if (!std::less<const void*>()(address, chunk.begin + chunk.blocks * this->alloc_size())) {
            return nullptr;
        }
        return &chunk;
    }

    std::size_t IndexIn(const SChunk& chunk, const void* block) const {
        return static_cast<std::size_t>(static_cast<const char*>(block) - chunk.begin) / this->alloc_size();
    }

    void MarkTaken(const void* block) {
        if (SChunk* chunk = ChunkOf(block)) {
            const std::size_t index = IndexIn(*chunk, block);
            std::uint64_t& word = chunk->free[index / 64];
            word &= ~(std::uint64_t{1} << (index % 64));
            if (word == 0) {
                chunk->summary[index / 4096] &= ~(std::uint64_t{1} << (index / 64 % 64));
            }
        }
    }

    static void SetBit(SChunk& chunk, std::size_t index) {
        chunk.free[index / 64] |= std::uint64_t{1} << (index % 64);
        chunk.summary[index / 4096] |= std::uint64_t{1} << (index / 64 % 64);
    }

    // The highest free block of `chunk` below block `index` (all of them
    // for the chunk's block count), or -1.
    static std::ptrdiff_t HighestFreeBelow(const SChunk& chunk, std::size_t index) {
        if (index == 0) {
            return -1;
        }
        const std::size_t last = index - 1;
        std::size_t wordIndex = last / 64;
        const std::uint64_t inWord = chunk.free[wordIndex] & (~std::uint64_t{0} >> (63 - last % 64));
        if (inWord != 0) {
            return static_cast<std::ptrdiff_t>(wordIndex * 64 + HighestBit(inWord));
        }
        // The summary finds the next word below with a free block.
        if (wordIndex == 0) {
            return -1;
        }
        const std::size_t below = wordIndex - 1;
        std::size_t summaryIndex = below / 64;
        std::uint64_t summary = chunk.summary[summaryIndex] & (~std::uint64_t{0} >> (63 - below % 64));
        for (;;) {
            if (summary != 0) {
                wordIndex = summaryIndex * 64 + static_cast<std::size_t>(HighestBit(summary));
                return static_cast<std::ptrdiff_t>(wordIndex * 64 + HighestBit(chunk.free[wordIndex]));
            }
            if (summaryIndex == 0) {
                return -1;
            }
            summary = chunk.summary[--summaryIndex];
        }
    }

    // The free block with the highest address below block `index` of
    // `chunk`, in it or in a chunk below; null when there is none.
    void* FreeBelow(SChunk* chunk, std::size_t index) {
        for (;;) {
            const std::ptrdiff_t found = HighestFreeBelow(*chunk, index);
            if (found >= 0) {
                return chunk->begin + static_cast<std::size_t>(found) * this->alloc_size();
            }
            if (chunk == m_chunks.data()) {
                return nullptr;
            }
            --chunk;
            index = chunk->blocks;
        }
    }

    std::vector<SChunk> m_chunks;  // in address order
};

}  // namespace Kelo7310

#endif
