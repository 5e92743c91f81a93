#pragma once

#include <boost/describe.hpp>
#include <boost/json.hpp>

#include <memory>
#include <string>

#include "model/master/ItemMasterVO.h"

namespace Quillmere::Voranth2::VO {

// One change of a reply's rewards or costs.
struct ItemResourceResultVO {
    int item_code = 0;
    // Positive for a grant, negative for a consumption.
    int num = 0;
    // The server's resulting record of the thing (an item, equipment, rune or unit row).
    boost::json::value result;
    // The grant went to the present box instead; shown, never applied.
    bool send_present = false;
    // Looked up once when the row is read; null when no master row has the code.
    std::shared_ptr<ItemMasterVO> master;

    // "item_code", "num" and "send_present" by name, then the required "result".
    static std::shared_ptr<ItemResourceResultVO> Create(const boost::json::value& json);

    // MasterDataException when the row has no master.
    std::string name() const;
};

BOOST_DESCRIBE_STRUCT(ItemResourceResultVO, (), (item_code, num, send_present))

}  // namespace Quillmere::Voranth2::VO
