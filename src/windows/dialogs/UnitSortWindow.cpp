/*
 * Connects the sort window to the saved unit sort settings and sorts unit lists by them.
 * SortStatus is the shared state: a click writes the key there, and the label text and
 * GetSortedList read it back on their next call. The numeric value of TYPE is at once the saved
 * value, the index into the labels and the index of the clicked key, so these must stay in step.
 */
#include "windows/dialogs/UnitSortWindow.h"

#include <algorithm>

#include "core/save/SortStatus.h"
#include "core/util/UtilsText.h"
#include "platform/log/Log.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {
using Core::LocalSaveData::SortStatus;

// A value outside the enum gives 0, which makes all units tie on the key. With no default case,
// compilers that warn about switches can point out a new TYPE that lacks a case.
int PrimaryKey(const VO::UnitVO& u, UnitSortWindow::TYPE type) {
    switch (type) {
        case UnitSortWindow::TYPE::LEVEL: return u.level;
        case UnitSortWindow::TYPE::POWER: return u.power();
        case UnitSortWindow::TYPE::RARITY: return u.grade;
        case UnitSortWindow::TYPE::SOUL: return u.enhancement_level;
        case UnitSortWindow::TYPE::HP: return u.max_hp();
        case UnitSortWindow::TYPE::MP: return u.max_mp();
        case UnitSortWindow::TYPE::ATK: return u.total_p_offense();
        case UnitSortWindow::TYPE::MAG_ATK: return u.total_m_offense();
        case UnitSortWindow::TYPE::DEF: return u.total_p_defense();
        case UnitSortWindow::TYPE::MAG_DEF: return u.total_m_defense();
        case UnitSortWindow::TYPE::HEAL: return u.total_mind();
        case UnitSortWindow::TYPE::AGI: return u.total_agility();
    }
    return 0;
}
}  // namespace

const std::array<std::string, UnitSortWindow::kTypeCount>& UnitSortWindow::LABEL() {
    // The order must follow TYPE: index 3, for instance, is the label of SOUL. Too few entries
    // would still compile and leave empty labels at the end.
    static const std::array<std::string, kTypeCount> labels{"Lv",      "戦闘力",   "レアリティ", "御霊強化",
                                                            "HP",      "MP",       "物理攻撃",   "魔法攻撃",
                                                            "物理防御", "魔法防御", "精神力",     "素早さ"};
    return labels;
}

std::string UnitSortWindow::Label(int type) {
    // The saved value comes from outside this class, so it is checked before it is used as an
    // array index.
    if (type < 0 || type >= kTypeCount) {
        Platform::Log::Warning("the saved unit sort key " + std::to_string(type) + " is no key");
        return {};
    }
    return LABEL()[static_cast<size_t>(type)];
}

void UnitSortWindow::SetSortText(Platform::Text& sortText, Platform::Text& ascendingText, bool vertical) {
    const auto& status = SortStatus::Instance();
    const std::string label = Label(status.unit_sort_type);
    sortText.text = vertical ? Core::Util::Utils::ConvertVerticalText(label) : label;
    ascendingText.text = status.unit_sort_is_ascending ? "▲" : "▼";
}

void UnitSortWindow::SortAcsendingChange() {
    auto& status = SortStatus::Instance();
    status.unit_sort_is_ascending = !status.unit_sort_is_ascending;
    status.Save();
}

std::vector<std::shared_ptr<VO::UnitVO>> UnitSortWindow::GetSortedList(const std::vector<std::shared_ptr<VO::UnitVO>>& units) {
    const auto& status = SortStatus::Instance();
    if (status.unit_sort_type < 0 || status.unit_sort_type >= kTypeCount) return units;
    const auto type = static_cast<TYPE>(status.unit_sort_type);
    const bool ascending = status.unit_sort_is_ascending;
    struct Keyed {
        std::shared_ptr<VO::UnitVO> unit;
        int key = 0;
        int power = 0;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(units.size());
    // Keys are read once per unit: the totals are recomputed on every read.
    for (const auto& u : units) {
        if (!u) {
            // Empty entries stay in the list with key and power 0, so the result has as many
            // entries as the input.
            keyed.push_back({u, 0, 0});
            continue;
        }
        const int power = u->power();
        keyed.push_back({u, type == TYPE::POWER ? power : PrimaryKey(*u, type), power});
    }
    // The direction applies to the key alone. Ascending by level, units of level 5 with power 100,
    // level 5 with power 300 and level 3 with power 50 come out as level 3, then power 300, then
    // power 100.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return ascending ? a.key < b.key : a.key > b.key;
        // Equal keys here already mean equal power. Returning false calls them a tie, and the
        // stable sort then keeps their input order.
        if (type == TYPE::POWER) return false;
        return a.power > b.power;
    });
    std::vector<std::shared_ptr<VO::UnitVO>> sorted;
    sorted.reserve(keyed.size());
    for (auto& k : keyed) sorted.push_back(std::move(k.unit));
    return sorted;
}

std::shared_ptr<UnitSortWindow> UnitSortWindow::Build() {
    auto manager = WindowManager::instance();
    auto source = manager ? manager->unitSortWindowTemplate : nullptr;
    if (!source || !source->object()) return nullptr;
    auto made = Platform::Instantiate(source->object());
    return made ? made->GetComponent<UnitSortWindow>() : nullptr;
}

void UnitSortWindow::Initialize(std::function<void()> onDecide) {
    // The base makes its buttons from `_label`, so the labels must be in place before it runs; the
    // mark for the saved key must wait until the buttons exist.
    _label.assign(LABEL().begin(), LABEL().end());
    SortBase::Initialize(std::move(onDecide));
    SetChoiceButton(SortStatus::Instance().unit_sort_type);
}

void UnitSortWindow::OnClickDecideButton() {
    // Stored before the base call, which saves the settings and then runs the callback. A callback
    // that re-sorts its list therefore already gets the new order.
    SortStatus::Instance().unit_sort_type = _sortType;
    SortBase::OnClickDecideButton();
}

void UnitSortWindow::SetCenter() { transform().setPosition({0.0f, 0.0f, 0.0f}); }

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
