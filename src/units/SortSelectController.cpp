/*
 * Turns a chosen key into an ordering of units and a button press into a new choice. A press
 * stores the key here and in the saved record, then runs the stored action, through which the
 * owner can refresh its list. SortUnitList reads the stored key, asks KeyValue for one number per
 * unit and returns a fresh list, recording the key's button caption on the way. The buttons are
 * wired only while the panel is enabled, through handles kept in _bindings.
 */
#include "units/SortSelectController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/save/SortInfo.h"
#include "core/sound/SESoundAssets.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes {

long long SortSelectController::KeyValue(const VO::UnitVO& u, UNIT_SORT_STATUS key) {
    using K = UNIT_SORT_STATUS;
    // There is no default case: a value cast from an int that matches no key falls out of the
    // switch and compares as 0.
    switch (key) {
        case K::RARITY: return static_cast<int>(u.rarity());
        case K::LEVEL: return u.level;
        case K::GRADE: return u.grade;
        case K::ENHANCEMENT: return u.enhancement_level;
        case K::COST: {
            // The master row can be absent, in which case the cost counts as 0 instead of being
            // read through a null pointer.
            auto master = u.unit_master();
            return master ? master->cost : 0;
        }
        case K::AWAKE_POINT: return u.awake_point;
        case K::POWER: return u.power();
        case K::HIT_POINT: return u.max_hp();
        case K::MAGIC_POINT: return u.max_mp();
        case K::ATTACK: return u.total_p_offense();
        case K::MAGIC_ATTACK: return u.total_m_offense();
        case K::DEFENSE: return u.total_p_defense();
        case K::MAGIC_DEFENSE: return u.total_m_defense();
        case K::MIND: return u.total_mind();
        case K::AGILITY: return u.total_agility();
        case K::CONSECUTIVE: return u.total_double_ratio();
        case K::COUNTER_ATTACK: return u.total_counter_ratio();
        case K::CRITICAL: return u.total_critical_ratio();
        case K::CUT_PHYSICS: return u.total_resistance_blow();
        case K::CUT_FIRE: return u.total_resistance_fire();
        case K::CUT_WATER: return u.total_resistance_water();
        case K::CUT_WIND: return u.total_resistance_wind();
        case K::CUT_HOLY: return u.total_resistance_holy();
        case K::CUT_DARK: return u.total_resistance_dark();
    }
    return 0;
}

std::string SortSelectController::Caption(int key) const {
    if (key < 0 || key >= kKeyCount) return {};
    const auto& button = _sortButtons[static_cast<size_t>(key)];
    if (!Platform::IsAlive(button)) return {};
    auto text = button->object()->GetComponentInChildren<Platform::Text>(true);
    return text ? text->text : std::string();
}

SortSelectController::UnitList SortSelectController::SortUnitList(const UnitList& list, bool ascending) {
    UnitList byId = list;
    // This pass decides ties in the later key sort, which is stable. With ids 1, 2, 3 at levels
    // 10, 20, 10, ascending gives 1, 3, 2 and descending gives 2, 3, 1, so switching direction
    // reverses the whole list, ties included. A null unit counts as id 0.
    std::stable_sort(byId.begin(), byId.end(), [ascending](const auto& a, const auto& b) {
        const int ia = a ? a->id : 0, ib = b ? b->id : 0;
        return ascending ? ia < ib : ia > ib;
    });
    const int key = static_cast<int>(_unitSortStatus);
    // Checked before Caption, so an unknown key leaves the previous label in place as well as the
    // order.
    if (key < 0 || key >= kKeyCount) return list;
    _buttonLabel = Caption(key);
    // The totals add up every source on each read: one read per unit, then compare.
    std::vector<std::pair<long long, std::shared_ptr<VO::UnitVO>>> keyed;
    keyed.reserve(byId.size());
    bool missing = false;
    for (const auto& unit : byId) {
        long long value = 0;
        if (unit) {
            // Caught per unit, so one failing read does not abandon the sort; null units also keep
            // the 0 set above.
            try {
                value = KeyValue(*unit, _unitSortStatus);
            } catch (const std::exception&) {
                missing = true;  // a unit without its master rows sorts as 0
            }
        }
        keyed.emplace_back(value, unit);
    }
    // Logged after the loop, so one sort warns once however many units failed.
    if (missing) Platform::Log::Warning("[SortSelectController] a unit without master rows sorts by 0");
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : a.first > b.first;
    });
    UnitList sorted;
    sorted.reserve(keyed.size());
    for (auto& [value, unit] : keyed) sorted.push_back(std::move(unit));
    return sorted;
}

void SortSelectController::OnClickUnitSortList(int key) {
    _unitSortStatus = static_cast<UNIT_SORT_STATUS>(key);
    auto& info = UnitMenu::SortInfo::Instance();
    info.is_default_sort = false;
    info.current_sort = key;
    // Saved before the action runs, so a refresh that reads the record finds the new key.
    info.Save();
    // Only a weak reference is held across the action, because the action may destroy this picker;
    // it is checked again before the panel is hidden.
    std::weak_ptr<Platform::Component> self = shared_from_this();
    if (_action) {
        auto action = _action;  // the refresh may rebuild whoever holds this picker
        action();
    }
    if (auto alive = self.lock(); alive && !alive->destroyed() && object()) object()->SetActive(false);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

void SortSelectController::OnEnable() {
    // Dropping the old handles first keeps a repeated enable from subscribing a button twice,
    // which would run the choice twice per press.
    _bindings.clear();
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    for (int key = 0; key < kKeyCount; ++key) {
        const auto& button = _sortButtons[static_cast<size_t>(key)];
        if (!Platform::IsAlive(button)) continue;
        _bindings.push_back(button->onClick.Subscribe([weak, key] {
            auto self = std::static_pointer_cast<SortSelectController>(weak.lock());
            if (self && !self->destroyed()) self->OnClickUnitSortList(key);
        }));
    }
}

}  // namespace Quillmere::Voranth2::Scenes
