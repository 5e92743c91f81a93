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

    // The rows' changes, every record read and every step decided; applying them cannot
    // fail. Made by Prepare, so a handler reads its rewards with its other failing steps
    // and applies them with its writes.
    class Changes {
    public:
        // Applies every step in row order. Not guarded against a second call.
        void Apply() const;

    private:
        friend class ItemResourceVO;
        std::vector<std::function<void()>> _steps;
    };

    // Reads every row, not their records; applies nothing. KeyNotFoundException without
    // "results" or a row without "result"; InvalidCastException for a row of the wrong kinds.
    static std::shared_ptr<ItemResourceVO> Create(const boost::json::value& json);
    // Create, then Receive.
    static std::shared_ptr<ItemResourceVO> CreateAndReceive(const boost::json::value& json);

    // Reads the record of every row and decides its change by the kind of its item; rows
    // sent to the present box, and rows whose item has no master row (logged), change
    // nothing. Raises for a record that cannot be read; changes nothing either way. Item
    // stacks are decided against the item registry as it is now, so no item may change
    // between this and Apply.
    Changes Prepare() const;
    // Prepare of each in order under one plan, so each sees the stacks the ones before
    // leave; null entries are skipped.
    static Changes Prepare(const std::vector<std::shared_ptr<ItemResourceVO>>& resources);
    // Prepare, then Apply: a row that cannot be read raises and nothing is applied. Sums
    // stop at the ends of the int range. Not guarded against a second call.
    void Receive() const;

private:
    using Step = std::function<void()>;
    struct Plan;

    void PrepareInto(std::vector<Step>& steps, Plan& plan) const;
    static Step ReceiveEquipment(const ItemResourceResultVO& row);
    static Step ReceiveRune(const ItemResourceResultVO& row);
    static Step ReceiveSoul(const ItemResourceResultVO& row);
    static Step ReceiveItem(const ItemResourceResultVO& row, Plan& plan);
};

}  // namespace Quillmere::Voranth2::VO
