#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>

#include "core/util/RandomGenerator.h"

namespace Quillmere::Core::Util {

struct LinqExtensions {
    // An element at a uniform random index; a default value for an empty sequence.
    template <class Range>
    static auto RandomAt(const Range& source) {
        using T = std::remove_cv_t<std::remove_reference_t<decltype(*std::begin(source))>>;
        auto count = static_cast<int64_t>(std::distance(std::begin(source), std::end(source)));
        if (count == 0) return T{};
        auto it = std::begin(source);
        std::advance(it, RandomGenerator::Current().Range(0, count));
        return T(*it);
    }
};

}  // namespace Quillmere::Core::Util
