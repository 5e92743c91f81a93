#pragma once

#include <boost/json/fwd.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "model/player/ItemResourceResultVO.h"

namespace Quillmere::Voranth2::VO {

// The "item_resource" object of a reply, and the one place that credits and debits the
// player's currencies, AP, rank experience and holdings by rule.
class ItemResourceVO {
public:
    std::vector<std::shared_ptr<ItemResourceResultVO>> results;

    // Reads every row; applies nothing. KeyNotFoundException without "results" or a row
    // without "result"; InvalidCastException for a row of the wrong kinds.
    static std::shared_ptr<ItemResourceVO> Create(const boost::json::value& json);
    // Create, then Receive.
    static std::shared_ptr<ItemResourceVO> CreateAndReceive(const boost::json::value& json);

    // Applies every row in order by the kind of its item; rows sent to the present box,
    // and rows whose item has no master row (logged), change nothing. Every record a row
    // carries is read before anything changes: a row that cannot be read raises and
    // nothing is applied. Sums stop at the ends of the int range. Not guarded against a
    // second call.
    void Receive() const;

private:
    using Step = std::function<void()>;
    struct Plan;

    static Step ReceiveEquipment(const ItemResourceResultVO& row);
    static Step ReceiveRune(const ItemResourceResultVO& row);
    static Step ReceiveSoul(const ItemResourceResultVO& row);
    static Step ReceiveItem(const ItemResourceResultVO& row, Plan& plan);
};

}  // namespace Quillmere::Voranth2::VO
