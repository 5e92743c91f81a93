#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

// Where the rows of a master-data load live. Tens of thousands of small rows made one by
// one cost a malloc and, in a fresh heap, page faults each; while a load runs on a thread,
// the rows it makes are placed one after another in 2 MB blocks instead (huge pages where
// the system has them). A row still owns its memory through its shared_ptr: a block goes
// back to the system once every row in it is released and the load is over, so a row kept
// after the store is replaced keeps its own block (at most 2 MB), not the whole load.
namespace Quillmere::Voranth2::VO::MasterRowMemory {

class Blocks {
public:
    static constexpr size_t kBlockSize = 2 * 1024 * 1024;
    // Larger objects are allocated as usual.
    static constexpr size_t kLargest = 4096;

    // The rows made on this thread go into these blocks until this is destroyed.
    Blocks();
    ~Blocks();
    Blocks(const Blocks&) = delete;
    Blocks& operator=(const Blocks&) = delete;

    // The blocks of the load running on this thread, or null.
    static Blocks* Current();

    void* Take(size_t size);
    // From any thread.
    static void Give(void* at);

private:
    void Retire();

    Blocks* previous_;
    char* block_ = nullptr;
    size_t used_ = 0;
};

// Places what it allocates in the blocks of the load running on this thread. It holds
// nothing (so a row's control block grows by nothing): a release finds its block from the
// address.
template <class U>
struct Allocator {
    using value_type = U;
    static_assert(alignof(U) <= 16, "rows are placed on 16-byte boundaries");

    Allocator() = default;
    template <class V>
    Allocator(const Allocator<V>&) {}  // NOLINT: rebinding

    U* allocate(size_t n) {
        const size_t size = n * sizeof(U);
        if (size > Blocks::kLargest) return static_cast<U*>(::operator new(size));
        auto* blocks = Blocks::Current();
        if (!blocks) throw std::bad_alloc();  // only made while a load runs (see New)
        return static_cast<U*>(blocks->Take(size));
    }
    void deallocate(U* at, size_t n) {
        if (n * sizeof(U) > Blocks::kLargest) {
            ::operator delete(at);
            return;
        }
        Blocks::Give(at);
    }
    template <class V>
    bool operator==(const Allocator<V>&) const {
        return true;  // any one can release what another allocated
    }
};

// A new row (or other object a row holds by shared_ptr): in the running load's blocks, or
// as usual outside a load.
template <class T, class... Args>
std::shared_ptr<T> New(Args&&... args) {
    if (Blocks::Current())
        return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace Quillmere::Voranth2::VO::MasterRowMemory
