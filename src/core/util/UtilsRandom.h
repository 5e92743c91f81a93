#pragma once

#include <charconv>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/JsonErrors.h"
#include "core/util/RandomGenerator.h"

namespace Quillmere::Core::Util {

// A random permutation drawn lazily while it is walked; every walk reshuffles.
//   for (const auto& unit : Utils::Shuffle(units)) ...
template <class T>
class ShuffledRange {
public:
    explicit ShuffledRange(std::vector<T> source) : _source(std::move(source)) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(std::vector<T> list) : _list(std::make_shared<std::vector<T>>(std::move(list))) { Pick(); }
        const T& operator*() const { return (*_list)[_j]; }
        const T* operator->() const { return &(*_list)[_j]; }
        iterator& operator++() {
            (*_list)[_j] = (*_list)[_i];
            ++_i;
            Pick();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& other) const { return Done() == other.Done(); }

    private:
        bool Done() const { return !_list || _i >= _list->size(); }
        void Pick() {
            if (!Done())
                _j = static_cast<size_t>(RandomGenerator::Current().Range(
                    static_cast<int64_t>(_i), static_cast<int64_t>(_list->size())));
        }
        std::shared_ptr<std::vector<T>> _list;
        size_t _i = 0;
        size_t _j = 0;
    };

    iterator begin() const { return iterator(_source); }
    iterator end() const { return iterator(); }

private:
    std::vector<T> _source;
};

namespace Utils {

// A uniform integer in [min(a, b), max(a, b)].
int RandomInt(int nInt1, int nInt2);

// `dict` maps a number written as text to a weight; returns the key drawn by weight, in
// the dictionary's order, or -1 when nothing can be drawn (empty, or all weights 0).
// ArgumentException when the drawn key is not a number.
template <class Dictionary>
int RandomPick(const Dictionary& dict) {
    int64_t sum = 0;
    for (const auto& [key, weight] : dict) sum += weight;
    int64_t r = RandomGenerator::Current().Range(0, sum);
    for (const auto& [key, weight] : dict) {
        r -= weight;
        if (r < 0) {
            std::string_view text(key);
            int value = 0;
            auto res = std::from_chars(text.data(), text.data() + text.size(), value);
            if (res.ec != std::errc() || res.ptr != text.data() + text.size())
                throw ArgumentException("RandomPick: key is not a number: " + std::string(text));
            return value;
        }
    }
    return -1;
}

// The index drawn by weight, or -1 when all weights are 0.
int GetRandomIndex(const std::vector<int>& weightTable);

template <class Range>
auto Shuffle(const Range& source) {
    using T = std::remove_cv_t<std::remove_reference_t<decltype(*std::begin(source))>>;
    return ShuffledRange<T>(std::vector<T>(std::begin(source), std::end(source)));
}

}  // namespace Utils

}  // namespace Quillmere::Core::Util
