/*
 * Sorts equipment and rune lists by one of twenty keys and handles the buttons that choose the
 * key. A click stores the key, runs the action set from outside and hides the window, but sorts
 * nothing itself. Sorting happens when a caller passes a list, a direction and a key to
 * SetEquipmentList or SetRuneList, which share one template and leave the incoming list unchanged.
 * Buttons and keys are matched by position alone, so the enum, kKeyCount and the button array have
 * to stay in step.
 */
#include "items/inventory/ItemSortController.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

namespace {
using Key = ItemSortController::SORT_STATUS;

// Rejects values cast from arbitrary integers: 19 passes, while 20 and -1 do not. SetButtonLabel
// relies on it before using the key as an array index.
bool InTable(Key key) {
    const int k = static_cast<int>(key);
    return k >= 0 && k < ItemSortController::kKeyCount;
}

// The stat both kinds share for a stat key; 0 for the two keys that are not stats.
template <class T>
int Stat(const T& vo, Key key) {
    // Compiled for both equipment and runes, so an accessor used here has to exist on both types.
    // KeyOf answers ORDER_GET, RARITY and LEVEL itself before it comes here.
    switch (key) {
        case Key::HP: return vo.total_hp();
        case Key::MP: return vo.total_mp();
        case Key::ATTACK: return vo.total_p_offense();
        case Key::MAGIC_ATTACK: return vo.total_m_offense();
        case Key::DEFENSE: return vo.total_p_defense();
        case Key::MAGIC_DEFEMSE: return vo.total_m_defense();
        case Key::MIND: return vo.total_mind();
        case Key::AGILITY: return vo.total_agility();
        case Key::CONSECUTIVE: return vo.total_double_ratio();
        case Key::COUNTER_ATTACK: return vo.total_counter_ratio();
        case Key::CRITICAL: return vo.total_critical_ratio();
        case Key::CUT_PHYSICS: return vo.total_resistance_blow();
        case Key::CUT_FIRE: return vo.total_resistance_fire();
        case Key::CUT_WATER: return vo.total_resistance_water();
        case Key::CUT_WIND: return vo.total_resistance_wind();
        case Key::CUT_HOLY: return vo.total_resistance_holy();
        case Key::CUT_DARK: return vo.total_resistance_dark();
        default: return 0;
    }
}

// Copies each pointer into an entry with its keys, sorts the entries, then moves the pointers out
// into a new list.
template <class T>
std::vector<std::shared_ptr<T>> Sorted(const std::vector<std::shared_ptr<T>>& list, int toggleFlg, Key key) {
    if (!InTable(key)) return list;
    // Keys are read once, so a sort never reads a master twice per comparison.
    struct Entry {
        std::shared_ptr<T> vo;
        int key = 0, code = 0;
    };
    std::vector<Entry> entries;
    entries.reserve(list.size());
    for (const auto& vo : list) {
        Entry e{vo};
        // A null element is kept, with key 0 and code 0. It therefore lands before positive keys
        // when ascending and after them when descending.
        if (vo) {
            // Order of acquisition needs only the id, so the master is not looked up and code
            // stays 0.
            if (key == Key::ORDER_GET) {
                e.key = vo->id;
            } else {
                e.key = ItemSortController::KeyOf(*vo, key);
                auto master = vo->master();
                e.code = master ? master->code : 0;
            }
        }
        entries.push_back(std::move(e));
    }
    const bool ascending = toggleFlg != 0;
    // Equal keys are decided by master code, in the same direction as the key. Pieces with
    // key/code 50/7, 50/3 and 80/1 come out descending as 80/1, 50/7, 50/3 and ascending as 50/3,
    // 50/7, 80/1. Both comparisons are strict, as the sort requires. Elements equal in key and
    // code keep their incoming order either way, so one direction is not always the exact reverse
    // of the other.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.key != b.key) return ascending ? a.key < b.key : a.key > b.key;
        if (key == Key::ORDER_GET) return false;
        return ascending ? a.code < b.code : a.code > b.code;
    });
    std::vector<std::shared_ptr<T>> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(std::move(e.vo));
    return out;
}
}  // namespace

// The click bindings are left out, since they belong to the original's buttons; the copy makes its
// own when OnEnable calls InitializeButton. The action is copied, so a clone calls the same target
// until SetAction replaces it.
ItemSortController::ItemSortController(const ItemSortController& other)
    : Platform::Cloneable<ItemSortController>(other),
      _sortButtons(other._sortButtons),
      _action(other._action),
      _buttonLabel(other._buttonLabel),
      _sortStatus(other._sortStatus) {}

void ItemSortController::OnCloned(const Platform::CloneMap& map) {
    for (auto& b : _sortButtons) map.Remap(b);
}

int ItemSortController::KeyOf(const VO::EquipmentVO& piece, SORT_STATUS key) {
    switch (key) {
        case Key::ORDER_GET: return piece.id;
        // A piece without a master ranks as rarity 0 instead of failing.
        case Key::RARITY: {
            auto master = piece.master();
            return master ? master->rarity : 0;
        }
        case Key::LEVEL: return piece.level;
        default: return Stat(piece, key);
    }
}

int ItemSortController::KeyOf(const VO::RuneVO& rune, SORT_STATUS key) {
    switch (key) {
        case Key::ORDER_GET: return rune.id;
        case Key::RARITY: return rune.rune_rarity();
        case Key::LEVEL: return rune.level;
        default: return Stat(rune, key);
    }
}

// Changes nothing despite its name: it looks up the caption and returns it. A missing button or a
// button without text also gives `_buttonLabel`.
std::string ItemSortController::SetButtonLabel(SORT_STATUS val) const {
    if (!InTable(val)) return _buttonLabel;
    const auto& button = _sortButtons[static_cast<size_t>(val)];
    if (!Platform::IsAlive(button)) return _buttonLabel;
    auto text = button->object()->GetComponentInChildren<Platform::Text>(true);
    return text ? text->text : _buttonLabel;
}

EquipmentList ItemSortController::SetEquipmentList(const EquipmentList& equipmentList, int toggleFlg,
                                                   SORT_STATUS sortInfo) {
    return Sorted(equipmentList, toggleFlg, sortInfo);
}

RuneList ItemSortController::SetRuneList(const RuneList& runeList, int toggleFlg, SORT_STATUS sortInfo) {
    return Sorted(runeList, toggleFlg, sortInfo);
}

void ItemSortController::InitializeButton() {
    // Old handles go first, so that enabling the window again rebinds the buttons instead of
    // adding a second binding to each.
    _bindings.clear();
    std::weak_ptr<ItemSortController> weak = std::static_pointer_cast<ItemSortController>(shared_from_this());
    for (int k = 0; k < kKeyCount; ++k) {
        const auto& button = _sortButtons[static_cast<size_t>(k)];
        if (!Platform::IsAlive(button)) continue;
        // k is captured by value because the loop moves on before any click. The weak pointer
        // keeps the button's callback from holding the window alive.
        _bindings.push_back(button->onClick.Subscribe([weak, k] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickSortList(static_cast<SORT_STATUS>(k));
        }));
    }
}

void ItemSortController::OnClickSortList(SORT_STATUS val) {
    // Stored before the action runs, so that an action reading sortStatus() gets the new key.
    _sortStatus = val;
    std::weak_ptr<ItemSortController> weak = std::static_pointer_cast<ItemSortController>(shared_from_this());
    if (_action) {
        auto action = _action;  // the action may replace it
        action();
    }
    // The action may have destroyed the window, so it is looked up again before being hidden.
    auto self = weak.lock();
    if (self && !self->destroyed() && self->object()) self->object()->SetActive(false);
    PlayDecide();
}

}  // namespace Quillmere::Voranth2::Scenes::Inventory
