#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "model/player/ItemResourceResultVO.h"

namespace Quillmere::Voranth2::Scenes::Field {

// Results of one item count as one, whatever their counts: the key for totalling
// acquired items by item.
struct ItemResourceResultVOComparer {
    bool Equals(const std::shared_ptr<VO::ItemResourceResultVO>& x,
                const std::shared_ptr<VO::ItemResourceResultVO>& y) const {
        if (!x || !y) return !x && !y;
        return x->item_code == y->item_code;
    }
    std::size_t GetHashCode(const std::shared_ptr<VO::ItemResourceResultVO>& x) const {
        return x ? std::hash<int>{}(x->item_code) : 0;
    }
    // For unordered containers.
    bool operator()(const std::shared_ptr<VO::ItemResourceResultVO>& x,
                    const std::shared_ptr<VO::ItemResourceResultVO>& y) const {
        return Equals(x, y);
    }
    std::size_t operator()(const std::shared_ptr<VO::ItemResourceResultVO>& x) const { return GetHashCode(x); }
};

}  // namespace Quillmere::Voranth2::Scenes::Field
