/*
 * Builds and fills a report window with three rows of unit icons, one row for each party position,
 * showing damage taken, damage dealt and healing. Build creates the window once; Initialize then
 * turns an achievement record into per-unit items and hands them to the icons, hiding slots that
 * have no unit. The total and average buttons only switch what the icons display, as both figures
 * are computed beforehand. A tap on the modal hides the report and leaves its objects in place.
 */
#include "battle/ui/BattleReportRoot.h"

#include "battle/ui/HudLayout.h"
#include "model/battle/BattlePartyVO.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<BattleReportRoot> BattleReportRoot::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Stretched("BattleReportRoot", parent);
    auto report = root->AddComponent<BattleReportRoot>();
    // The mask first, so the window's own parts lie above it; over the whole screen and beyond
    // its bottom, so that its centre lies below the window, where a tap reaches it.
    auto mask = Hud::Element("BattleReportModal", root, {0.0f, -400.0f}, {1400.0f, 2000.0f});
    mask->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.5f};
    auto modal = mask->AddComponent<Common::WindowModal>();
    modal->button = mask->AddComponent<Platform::Button>();
    // Over the window, less its margin, and no child of the mask's button: a tap there is
    // the window's and closes nothing.
    auto inner = Hud::Element("BattleReportModalMask", root);
    inner->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    modal->buttonMask = inner->GetComponent<Platform::RectTransform>();
    auto window = Hud::Element("BattleReportWindow", root, {0.0f, 0.0f}, {1000.0f, 640.0f});
    window->AddComponent<Platform::Image>();
    modal->windowBase = window->GetComponent<Platform::RectTransform>();
    report->windowModal = modal;
    const std::array<std::pair<const char*, float>, 3> rows{{{"Main", 180.0f}, {"Sub1", -20.0f}, {"Sub2", -220.0f}}};
    for (size_t r = 0; r < rows.size(); ++r) {
        // All three arrays have the same type, so this binds to the report's own field, and the
        // assignment to icons[i] below fills it.
        auto& icons = r == 0 ? report->mainUnitIcons : r == 1 ? report->sub1UnitIcons : report->sub2UnitIcons;
        for (size_t i = 0; i < RowSlots; ++i) {
            auto icon = BattleReportUnitIcon::Build(std::string("ReportUnit") + rows[r].first, window);
            if (auto rect = icon->GetComponent<Platform::RectTransform>())
                rect->anchoredPosition = {-300.0f + 200.0f * static_cast<float>(i), rows[r].second};
            icons[i] = icon;
        }
    }
    report->totalButton = Hud::MakeButton("ReportTotalButton", window, {-420.0f, 280.0f});
    report->averageButton = Hud::MakeButton("ReportAverageButton", window, {-300.0f, 280.0f});
    // The taps go through a Ref that is checked on each call, so a tap arriving after the report
    // is gone does nothing.
    Platform::Ref<BattleReportRoot> self = report;
    report->_clicks.push_back(report->totalButton->onClick.Subscribe([self] {
        if (auto r = self.get()) r->ShowTotal();
    }));
    report->_clicks.push_back(report->averageButton->onClick.Subscribe([self] {
        if (auto r = self.get()) r->ShowAverage();
    }));
    return report;
}

std::shared_ptr<ReportUnitListItemVO> BattleReportRoot::BuildReportUnitListItemVO(
    const std::shared_ptr<VO::BattleAchievementVO>& achievement, const std::shared_ptr<VO::PlayerBattleUnitVO>& unit) {
    auto record = std::make_shared<ReportUnitListItemVO>();
    record->unitVO = unit;
    // Without an achievement the unit is still listed, with the item's initial figures.
    if (!achievement || !unit) return record;
    using Map = std::shared_ptr<VO::BattleAchievementVO::Dictionary>;
    // Looks up one kind of figure by unit id and writes the total and average through the
    // references. A unit missing from totals leaves both as they were. A total of 100 over a count
    // of 3 gives an average of 33, as integer division drops the remainder.
    auto figures = [&](const Map& totals, const Map& counts, int& total, int& average) {
        if (!totals) return;
        auto it = totals->find(unit->id);
        if (it == totals->end()) return;
        total = it->second;
        average = 0;
        // The average is already 0 here, so a missing count map still leaves a defined result.
        if (total == 0 || !counts) return;
        auto count = counts->find(unit->id);
        // No count, or a count of 0, gives no average rather than a division by zero.
        if (count != counts->end() && count->second != 0) average = total / count->second;
    };
    figures(achievement->takeDamages, achievement->takeDamagesCount, record->takeDamage, record->averageTakeDamage);
    figures(achievement->giveDamages, achievement->giveDamagesCount, record->giveDamage, record->averageGiveDamage);
    figures(achievement->heal, achievement->healCount, record->heal, record->averageHeal);
    return record;
}

std::array<std::optional<BattleReportRoot::Row>, 3> BattleReportRoot::BuildReportUnitListItemLists(
    const std::shared_ptr<VO::BattleAchievementVO>& achievement) {
    std::array<std::optional<Row>, 3> lists;
    for (int position = 0; position < 3; ++position) {
        auto party = VO::BattlePartyVOs::FindByPartyPosition(position);
        // Leaves the entry empty, which InitializePartyUnits treats as a row with all its slots
        // hidden.
        if (!party) continue;
        Row row;
        // An empty formation slot stays in the row as null. Skipping it would shift the later
        // units onto the wrong icons, since items and icons are paired by index.
        for (const auto& unit : party->formationUnits)
            row.push_back(unit ? BuildReportUnitListItemVO(achievement, unit) : nullptr);
        lists[static_cast<size_t>(position)] = std::move(row);
    }
    return lists;
}

void BattleReportRoot::InitializePartyUnits(const std::optional<Row>& list,
                                            const std::array<std::shared_ptr<BattleReportUnitIcon>, RowSlots>& icons) {
    for (size_t i = 0; i < icons.size(); ++i) {
        auto& icon = icons[i];
        if (!icon) continue;
        // Covers a missing party, a row shorter than the icon array and an empty slot. Units
        // beyond the last icon are not shown.
        const bool present = list && i < list->size() && (*list)[i];
        icon->object()->SetActive(present);
        if (present) icon->Initialize((*list)[i]);
    }
}

void BattleReportRoot::Initialize(const std::shared_ptr<VO::BattleAchievementVO>& achievement) {
    if (windowModal) {
        Platform::Ref<BattleReportRoot> self = std::static_pointer_cast<BattleReportRoot>(shared_from_this());
        // Assigned rather than subscribed, so calling Initialize again replaces the handler
        // instead of adding a second one.
        windowModal->OnClick = [self] {
            if (auto r = self.get()) r->OnClickModal();
        };
    }
    // Worked out afresh on each call, so icons shown for an earlier achievement are refilled or
    // hidden.
    const auto lists = BuildReportUnitListItemLists(achievement);
    InitializePartyUnits(lists[0], mainUnitIcons);
    InitializePartyUnits(lists[1], sub1UnitIcons);
    InitializePartyUnits(lists[2], sub2UnitIcons);
}

void BattleReportRoot::ShowTotal() {
    // Walks pointers to the three arrays, which avoids copying them and their shared pointers.
    for (const auto* row : {&mainUnitIcons, &sub1UnitIcons, &sub2UnitIcons})
        for (const auto& icon : *row)
            if (icon) icon->ShowTotal();
}

void BattleReportRoot::ShowAverage() {
    for (const auto* row : {&mainUnitIcons, &sub1UnitIcons, &sub2UnitIcons})
        for (const auto& icon : *row)
            if (icon) icon->ShowAverage();
}

void BattleReportRoot::OnClickModal() {
    // Hidden, not destroyed: the icons and subscriptions survive, and the report can be filled
    // again. Initialize does not activate the object, so whoever reopens it must do that.
    if (auto o = object()) o->SetActive(false);
    Hud::Cancel();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
