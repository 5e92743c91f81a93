#pragma once

#include <memory>
#include <vector>

#include "model/master/ItemVO.h"
#include "model/player/EquipmentVO.h"
#include "model/player/RuneVO.h"
#include "platform/loop/Loop.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

using EquipmentList = std::vector<std::shared_ptr<VO::EquipmentVO>>;
using RuneList = std::vector<std::shared_ptr<VO::RuneVO>>;
using ItemList = std::vector<std::shared_ptr<VO::ItemVO>>;

// The inventory screen's states: nine tabs and the accessory strengthening.
enum class LIST_STATUS : int {
    WEAPON = 0,
    ARMOR = 1,
    ACCESSORY = 2,
    RUNE = 3,
    ENHANCEMENT = 4,
    MATERIAL = 5,
    RAID_T = 6,
    HAIR_COLOR = 7,
    OTHER = 8,
    ACCESSORY_STRENGTHEN = 9,
};
inline constexpr int kListStatusCount = 10;

// Subscriptions a component holds for its own object; a copy of the component starts
// without them.
class Bindings {
public:
    Bindings() = default;
    Bindings(const Bindings&) {}
    Bindings& operator=(const Bindings&) { return *this; }
    void push_back(Platform::HookHandle h) { _list.push_back(std::move(h)); }
    void clear() { _list.clear(); }

private:
    std::vector<Platform::HookHandle> _list;
};

// The shared sounds of the screen.
void PlayDecide();
void PlayCancel();

}  // namespace Quillmere::Voranth2::Scenes::Inventory
