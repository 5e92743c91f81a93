#pragma once

#include <utility>

namespace Quillmere::Core::Util {

struct Extensions {
    // Calls `action` on each element in order.
    template <class Range, class Action>
    static void ForEach(Range&& ie, Action&& action) {
        for (auto&& element : ie) action(element);
    }
};

}  // namespace Quillmere::Core::Util
