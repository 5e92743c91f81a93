#include "platform/codec/TextBuffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>

namespace Platform {

namespace {

// Large text is written once from end to end: huge pages, where the system gives them on
// request, spare it a page fault per 4 KB.
void AdviseHugePages(char* data, size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t kHuge = 2u << 20;
    const auto start = (reinterpret_cast<uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kHuge - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

}  // namespace

void TextBuffer::reserve(size_t capacity) {
    if (capacity <= _capacity) return;
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    AdviseHugePages(grown.get(), capacity);
    if (_size) std::memcpy(grown.get(), _data.get(), _size);
    _data = std::move(grown);
    _capacity = capacity;
}

}  // namespace Platform
