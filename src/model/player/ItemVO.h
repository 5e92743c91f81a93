#pragma once

#include <boost/describe.hpp>

namespace Quillmere::Voranth2::VO {

// One owned stack of an item.
struct ItemVO {
    int id = 0;
    int item_code = 0;
    int num = 0;
};

BOOST_DESCRIBE_STRUCT(ItemVO, (), (id, item_code, num))

}  // namespace Quillmere::Voranth2::VO
