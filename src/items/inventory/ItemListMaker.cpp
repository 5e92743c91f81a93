/*
 * Builds the lists behind the inventory tabs by filtering the player's equipment, rune and item
 * registries through their master rows. Equipment is picked by type, items by kind, and runes are
 * taken whole; runes and items are then sorted by their item row. Entries without the needed rows
 * are dropped before sorting, which lets the comparators read masters unchecked. No list is
 * cached, so each call reflects the registries at that moment. Two small sound helpers used by the
 * panes live here too.
 */
#include "items/inventory/ItemListMaker.h"

#include <algorithm>
#include <string>

#include "core/sound/SESoundAssets.h"
#include "model/master/ItemMasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/RuneVOs.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

// Stays silent when no sound asset instance exists, so click handlers can call it without a check
// of their own.
void PlayDecide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void PlayCancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

namespace {
using Type = VO::EquipmentMasterVO::EQUIPMENT_TYPE;

void LeftOut(const char* what, int id, int code) {
    Platform::Log::Warning("[ItemList] " + std::string(what) + " " + std::to_string(id) + " (code " +
                           std::to_string(code) + ") has no master row: left out of the list");
}

// Null entries are skipped silently, unreadable ones with a warning. The warning comes before the
// type test, so a broken accessory is also reported while the weapon list is gathered.
EquipmentList Equipment(Type type) {
    EquipmentList list;
    for (const auto& piece : VO::EquipmentVOs::List()) {
        if (!piece) continue;
        if (!ItemListMaker::Readable(*piece)) {
            LeftOut("equipment", piece->id, piece->equipment_code);
            continue;
        }
        if (piece->master()->equipment_type == type) list.push_back(piece);
    }
    return list;
}

ItemList Items(std::initializer_list<int> kinds) {
    ItemList list;
    // Reports missing masters in a pass of its own. Inside the loop over kinds, the same item
    // would be logged once per kind, six times for GetOtherList.
    for (const auto& item : VO::ItemVOs::List())
        if (item && !item->master()) LeftOut("item", item->id, item->item_code);
    for (int kind : kinds)
        for (const auto& item : VO::ItemVOs::List()) {
            if (!item) continue;
            auto master = item->master();
            if (master && master->kind == kind) list.push_back(item);
        }
    // Stability keeps the gathering order among equals: a GRADEUP_ITEM with sort order 5, a
    // GOLD_COIN with 5 and a SHOP_COIN with 3 come out as SHOP_COIN, GRADEUP_ITEM, GOLD_COIN.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->master()->sort_order < b->master()->sort_order; });
    return list;
}
}  // namespace

// Equipment and runes need two rows, their own master and the item row behind it, because the
// panes read the icon through the second. A plain item's master is itself the item row, so one
// check is enough there.
bool ItemListMaker::Readable(const VO::EquipmentVO& piece) {
    auto master = piece.master();
    return master && master->item_master();
}
bool ItemListMaker::Readable(const VO::RuneVO& rune) {
    auto master = rune.master();
    return master && master->item_master();
}
bool ItemListMaker::Readable(const VO::ItemVO& item) { return item.master() != nullptr; }

EquipmentList ItemListMaker::GetWeaponList() const { return Equipment(Type::weapon); }
EquipmentList ItemListMaker::GetArmorList() const { return Equipment(Type::armor); }
EquipmentList ItemListMaker::GetAccessoryList() const { return Equipment(Type::accessory); }

RuneList ItemListMaker::GetRuneList() const {
    RuneList list;
    for (const auto& rune : VO::RuneVOs::List()) {
        if (!rune) continue;
        if (!Readable(*rune)) {
            LeftOut("rune", rune->id, rune->rune_code);
            continue;
        }
        list.push_back(rune);
    }
    // The comparator dereferences both rows without a check and relies on the Readable filter
    // above.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->master()->item_master()->sort_order < b->master()->item_master()->sort_order;
    });
    return list;
}

ItemList ItemListMaker::GetEnhanceList() const { return Items({VO::ItemMasterVO::ITEM_KIND::SPIRITS}); }
ItemList ItemListMaker::GetMaterialList() const { return Items({VO::ItemMasterVO::ITEM_KIND::MATERIAL}); }
ItemList ItemListMaker::GetRaidTrigerList() const { return Items({VO::ItemMasterVO::ITEM_KIND::RAID_TRIGGER}); }
ItemList ItemListMaker::GetHairColorList() const { return Items({VO::ItemMasterVO::ITEM_KIND::UNIT_HAIR_COLOR}); }
ItemList ItemListMaker::GetOtherList() const {
    using K = VO::ItemMasterVO::ITEM_KIND;
    return Items({K::GRADEUP_ITEM, K::OTHER, K::GOLD_COIN, K::SHOP_COIN, K::GACHA_TICKET, K::SPEED_TICKET});
}

ItemList ItemListMaker::ItemsOf(LIST_STATUS status) const {
    switch (status) {
        case LIST_STATUS::ENHANCEMENT: return GetEnhanceList();
        case LIST_STATUS::MATERIAL: return GetMaterialList();
        case LIST_STATUS::RAID_T: return GetRaidTrigerList();
        case LIST_STATUS::HAIR_COLOR: return GetHairColorList();
        case LIST_STATUS::OTHER: return GetOtherList();
        default: return {};
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Inventory
