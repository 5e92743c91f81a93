#include "model/master/MasterRowMemory.h"

#include <sys/mman.h>

// The leak checker scans only the heap it hands out: blocks mapped here are shown to it as
// roots, or whatever a row holds on the heap (its strings, its lists) would read as leaked.
#if defined(__SANITIZE_ADDRESS__)
#define VORANTH2_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VORANTH2_LEAK_CHECKED 1
#endif
#endif
#ifdef VORANTH2_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace Quillmere::Voranth2::VO::MasterRowMemory {

namespace {

// At the start of each block: how many rows in it are alive, plus one while it is the
// block being filled.
struct Header {
    std::atomic<uint32_t> live{1};
};
constexpr size_t kHeaderSize = 64;

thread_local Blocks* current = nullptr;

char* NewBlock() {
    // Twice the size, then trimmed to one block on a block boundary, so that the block of
    // any address in it is found by masking.
    const size_t size = Blocks::kBlockSize;
    void* raw = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto first = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t start = (first + size - 1) & ~(uintptr_t{size} - 1);
    if (start > first) munmap(raw, start - first);
    const uintptr_t end = first + 2 * size;
    if (end > start + size) munmap(reinterpret_cast<void*>(start + size), end - (start + size));
    auto* block = reinterpret_cast<char*>(start);
#ifdef MADV_HUGEPAGE
    madvise(block, size, MADV_HUGEPAGE);  // a hint: fewer faults where huge pages are on
#endif
#ifdef MADV_POPULATE_WRITE
    // The block is filled whole (but for a load's last one): its pages in one call rather
    // than a fault each where huge pages are off. Older kernels refuse it; faults then do.
    madvise(block, size, MADV_POPULATE_WRITE);
#endif
#ifdef VORANTH2_LEAK_CHECKED
    __lsan_register_root_region(block, size);
#endif
    new (block) Header();
    return block;
}

void Release(Header* header) {
    if (header->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        header->~Header();
#ifdef VORANTH2_LEAK_CHECKED
        __lsan_unregister_root_region(header, Blocks::kBlockSize);
#endif
        munmap(header, Blocks::kBlockSize);
    }
}

}  // namespace

Blocks::Blocks() : previous_(current) { current = this; }

Blocks::~Blocks() {
    Retire();
    current = previous_;
}

Blocks* Blocks::Current() { return current; }

void* Blocks::Take(size_t size) {
    size = (size + 15) & ~size_t{15};
    if (!block_ || used_ + size > kBlockSize) {
        Retire();
        block_ = NewBlock();
        used_ = kHeaderSize;
    }
    void* at = block_ + used_;
    used_ += size;
    reinterpret_cast<Header*>(block_)->live.fetch_add(1, std::memory_order_relaxed);
    return at;
}

void Blocks::Give(void* at) {
    Release(reinterpret_cast<Header*>(reinterpret_cast<uintptr_t>(at) & ~(uintptr_t{kBlockSize} - 1)));
}

void Blocks::Retire() {
    if (block_) Release(reinterpret_cast<Header*>(block_));
    block_ = nullptr;
}

}  // namespace Quillmere::Voranth2::VO::MasterRowMemory
