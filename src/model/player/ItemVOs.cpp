/*
 * Looks up the player's item stacks and counts what the player holds of an item. The finders scan
 * this registry, the ones by kind reading each stack's master row; HasCount picks its source by
 * the item's kind and falls back on the stack with the item's own code.
 */
#include "model/player/ItemVOs.h"

#include <boost/json.hpp>

#include "model/master/ItemMasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/PlayerState.h"
#include "model/player/RuneVOs.h"

namespace Quillmere::Voranth2::VO {

using KIND = ItemMasterVO::ITEM_KIND;

ItemVOs::RowPtr ItemVOs::FindByItemCode(int item_code) {
    return FindFirst([&](const ItemVO& row) { return row.item_code == item_code; });
}

ItemVOs::RowPtr ItemVOs::FindByKindCode(int kind_code) {
    return FindFirst([&](const ItemVO& row) {
        auto master = row.master();
        return master && master->kind_code == kind_code;
    });
}

ItemVOs::RowPtr ItemVOs::FindByKindAndKindCode(int kind, int kind_code) {
    return FindFirst([&](const ItemVO& row) {
        auto master = row.master();
        return master && master->kind == kind && master->kind_code == kind_code;
    });
}

RowList<ItemVO> ItemVOs::FindAll(int kind) {
    return FindEvery([&](const ItemVO& row) {
        auto master = row.master();
        return master && master->kind == kind;
    });
}

int ItemVOs::HasCount(const ItemMasterVO& vo) {
    const auto& me = *PlayerState::MyPlayer();
    switch (vo.kind) {
        // Equipment and runes are counted by kind_code, while ordinary stacks below are found by
        // the item's own code.
        case KIND::EQUIPMENT: return EquipmentVOs::HasCount(vo.kind_code);
        // Paid and free together, where PAID_POWER counts the paid part alone: with 30 paid and 70
        // free, 100 against 30.
        case KIND::POWER: return me.power();
        case KIND::AP: return me.ap;
        case KIND::PLAYER_EXP: return 0;
        case KIND::MONEY: return me.money;
        case KIND::RUNE: return RuneVOs::HasCount(vo.kind_code);
        case KIND::PAID_POWER: return me.paid_power;
        case KIND::SOUL: return 0;
        default: {
            auto stack = FindByItemCode(vo.code);
            return stack ? stack->num : 0;
        }
    }
}

void ItemVOs::Update(const boost::json::value& json) {
    Synchronise(json, &ItemVO::Create, [](const ItemVO& row) { return row.item_code; });
}

}  // namespace Quillmere::Voranth2::VO
