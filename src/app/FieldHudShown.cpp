/*
 * Reports what the field HUD shows at the moment of the call, as text handed to the trace.
 * WatchFieldPanels reads the party panel, the notice band and the mission overlay in turn and
 * builds an optional value for each. A value stays unset while its panel is not shown, and is
 * still handed over, so the trace hears of a panel that is gone as well. It changes nothing in the
 * scene.
 */
#include "FieldHudShown.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Trace.h"
#include "core/util/SceneObjectExtensions.h"
#include "field/FieldUIManager.h"
#include "field/ui/DailyMissionListController.h"
#include "field/ui/FieldIconUnitController.h"
#include "field/ui/NoticeController.h"
#include "field/ui/PartyUnitListController.h"
#include "field/ui/QuestBoardList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Voranth2App {

namespace {
bool Shown(const std::shared_ptr<Platform::SceneObject>& o) { return o && !o->destroyed() && o->activeInHierarchy(); }

// The gauge's fill amount, or -1 when the icon has no such holder or no "Gauge" image in it, so a
// missing gauge can be told from an empty one at 0.
float Fill(const std::shared_ptr<Platform::SceneObject>& icon, const char* root) {
    auto holder = SceneObjectExtensions::FindDeep(icon, root, true);
    auto gauge = holder ? SceneObjectExtensions::FindDeep<Platform::Image>(holder, "Gauge", true) : nullptr;
    return gauge ? gauge->fillAmount() : -1.0f;
}
}  // namespace

void WatchFieldPanels(Trace& t) {
    namespace F = Quillmere::Voranth2::Scenes::Field;
    auto hud = F::FieldUIManager::Instance();
    // Both the party panel and the notice count as not shown while the HUD itself is missing or
    // hidden.
    const bool on = hud && Shown(hud->object());

    std::optional<std::string> party;
    std::optional<std::vector<std::string>> icons;
    if (auto panel = on ? hud->FieldPartyInfo : nullptr; panel && Shown(panel->object())) {
        party = panel->shown ? "shown" : "folded";
        if (Shown(panel->Party1)) {
            // Set before the loop, so a shown panel without units gives an empty list, not an
            // unset one.
            icons.emplace();
            for (const auto& [row, name] : {std::pair{panel->Party1, "Party1"}, std::pair{panel->Party2, "Party2"},
                                            std::pair{panel->Party3, "Party3"}})
                for (int k = 1; k <= F::PartyUnitListController::PARTY_LIMIT; ++k) {
                    // The icons are numbered from 1 in each row, up to and including PARTY_LIMIT.
                    auto icon = SceneObjectExtensions::FindDeep(row, "FieldIconUnit" + std::to_string(k), true);
                    auto c = icon ? icon->GetComponent<F::FieldIconUnitController>() : nullptr;
                    // A hidden icon or one that has no unit gets no row.
                    if (!Shown(icon) || !c || !c->Unitvo()) continue;
                    std::string unit;
                    try {
                        unit = c->Unitvo()->name();
                    } catch (const std::exception&) {
                        // A name that cannot be had must not end the watch; the row still carries
                        // the id and the gauges.
                        unit = "?";
                    }
                    char gauges[48];
                    std::snprintf(gauges, sizeof gauges, " HP %.2f MP %.2f", Fill(icon, "HpGaugeRoot"), Fill(icon, "MpGaugeRoot"));
                    icons->push_back(std::string(name) + " " + icon->name() + ": " + unit + " (id " +
                                     std::to_string(c->Unitvo()->id) + ")" + gauges);
                }
        }
    }
    t.Show("party panel", "state", party);
    t.ShowList("party icons", icons);

    std::optional<std::string> goal;
    if (on && Shown(hud->fieldNoticeObject))
        if (auto band = hud->fieldNoticeObject->GetComponent<F::NoticeController>()) {
            // A band without its text gives an empty goal, which is still a shown band.
            goal = band->_clearText ? band->_clearText->text : std::string();
            if (band->_goalNum && Shown(band->_goalNum->object())) goal->append(" " + band->_goalNum->text);
            if (Shown(band->_executionEffect)) goal->append(" [walking to the goals]");
        }
    t.Show("notice", "goal", goal);

    std::optional<std::string> overlay;
    if (auto missions = F::DailyMissionListController::Instance(); missions && missions->_questBoardList)
        if (auto o = missions->_questBoardList->_completeOverlay; Shown(o)) {
            auto c = o->GetComponent<F::CompleteOverlay>();
            overlay = c && c->_receiveButton && Shown(c->_receiveButton->object()) ? "[QuestBoardReceiveButton]" : "shown";
        }
    t.Show("board", "reward overlay", overlay);
}

}  // namespace Voranth2App
