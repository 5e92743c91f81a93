#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace Platform {

// Text in an allocation of its own, with room past its end, grown without clearing what it
// adds: a decoder writes the bytes, so they are never zeroed first.
class TextBuffer {
public:
    TextBuffer() = default;

    char* data() { return _data.get(); }
    const char* data() const { return _data.get(); }
    size_t size() const { return _size; }
    size_t capacity() const { return _capacity; }
    bool empty() const { return _size == 0; }
    std::string_view view() const { return {_data.get(), _size}; }

    // Sets the size; bytes beyond the old size are left for the caller to write. Shrinking
    // keeps the allocation; growing past it moves the text to a larger one.
    void resize(size_t size) {
        if (size > _capacity) reserve(size);
        _size = size;
    }
    void reserve(size_t capacity);

private:
    std::unique_ptr<char[]> _data;
    size_t _size = 0;
    size_t _capacity = 0;
};

}  // namespace Platform
