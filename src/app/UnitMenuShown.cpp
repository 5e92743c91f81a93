/*
 * Turns what the unit menu has on screen into trace values. Both functions reach the menu through
 * the main menu hub, check that it is alive and active, and fill optionals that stay empty while
 * their part is not shown. They pass every value on at each call, the empty ones too, because
 * Trace::Show prints only changes and learns from nullopt that a thing has gone. Apart from a
 * cell's unit id and the kind of result, the values are read from the displayed texts and
 * textures, so the trace tells what the player sees.
 */
#include "UnitMenuShown.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Trace.h"
#include "home/MainMenuScreenController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "units/SortMainController.h"
#include "units/UnitIconController.h"
#include "units/UnitListController.h"
#include "units/UnitListScroller.h"
#include "units/UnitMenuSceneController.h"
#include "windows/icons/ElementalChartController.h"
#include "windows/icons/StatusRootController.h"
#include "windows/icons/UnitParamatorController.h"
#include "windows/icons/UpDownParamator.h"

namespace Voranth2App {

namespace {
using Menu = Quillmere::Voranth2::Scenes::UnitMenu::UnitMenuSceneController;
using TextPtr = std::shared_ptr<Platform::Text>;

// A text that is not there reads as empty, so its entry keeps its name and place in the line.
std::string Of(const TextPtr& text) { return text ? text->text : std::string(); }

// "+12%", "-3" or "250" as a number.
int Number(const std::string& text) {
    // strtol stops at the first character that is no digit, which drops a percent sign: "+12%"
    // gives 12 and "-3" gives -3. Text without a number, the empty one included, gives 0.
    const char* s = text.c_str();
    if (*s == '+') ++s;
    return static_cast<int>(std::strtol(s, nullptr, 10));
}

// The row is the object that holds the text, and it is the row that gets switched on or off. A
// text without an object or a parent counts as hidden.
bool RowShown(const TextPtr& text) {
    auto row = text && text->object() ? text->object()->parent() : nullptr;
    return row && row->activeSelf();
}
}  // namespace

void WatchUnitStatus(Trace& t) {
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto menu = hub ? hub->unitMenu() : nullptr;
    const auto state = Menu::menuState();
    auto object = menu && !menu->destroyed() ? menu->object() : nullptr;
    // object is null whenever menu is, so testing it first makes the later uses of menu valid. The
    // page must be switched on and the state must be one of its two; otherwise everything below
    // stays empty.
    const bool on = object && object->activeInHierarchy() && menu->_statusDisplay && menu->_statusDisplay->activeSelf() &&
                    (state == Menu::MenuState::status_menu || state == Menu::MenuState::status_lvup);
    std::optional<std::string> status, elements, result;
    // While the page is off these are null, which skips the whole block. It also needs all three
    // controllers at once, since the rows combine them.
    auto params = on ? menu->_unitParamatorController : nullptr;
    auto chart = on ? menu->_elementalChartController : nullptr;
    auto marks = on ? menu->_UpDownContoroller : nullptr;
    if (params && chart && marks) {
        // names, totals and changes run in parallel: one index means the same value in all three.
        // A new entry must go to the same place in each, and the bounds 11 and 17 and the percent
        // range 8 to 10 below must move with it.
        const char* const names[] = {"HP",      "MP",       "ATK",    "M_ATK",  "DEF",    "M_DEF",
                                     "MIND",    "AGI",      "D_RATE", "CRITICAL", "COUNTER", "BLOW_R",
                                     "DARK_R",  "FIRE_R",   "WIND_R", "WATER_R", "HOLY_R"};
        const TextPtr totals[] = {params->_HpText,          params->_MpText,         params->_AtkText,
                                  params->_MagicAtkText,    params->_DefText,        params->_MagicDefText,
                                  params->_MindText,        params->_AgilityText,    params->_DoubleRatioText,
                                  params->_CriticalRatioText, params->_CounterRatioText, chart->_registBlowText,
                                  chart->_registDarkText,   chart->_registFireText,  chart->_registWindText,
                                  chart->_registWaterText,  chart->_registHolyText};
        const TextPtr changes[] = {marks->_HpText,   marks->_MpText,          marks->_AtkText,
                                   marks->_MagicAtkText, marks->_DefText,     marks->_MagicDefText,
                                   marks->_MindText, marks->_AgilityText,     marks->_DoubleRatioText,
                                   marks->_CriticalRatioText, marks->_CounterRatioText, marks->_BlowText,
                                   marks->_DarkText, marks->_FireText,        marks->_WindText,
                                   marks->_WaterText, marks->_HolyText};
        // Entries 0 to 10, HP to COUNTER, go into the status line, and 11 to 16, the resistances
        // from BLOW_R to HOLY_R, into the elements line. The first reads like "power 900 | HP 250
        // | MP 40".
        std::string s = "power " + Of(params->_totalText), e;
        for (int i = 0; i < 11; ++i) s += std::string(" | ") + names[i] + " " + Of(totals[i]);
        for (int i = 11; i < 17; ++i) e += std::string(i == 11 ? "" : " | ") + names[i] + " " + Of(totals[i]);
        status = s;
        elements = e;
        // Only this state has a result to tell; in the plain status state result stays empty and
        // the trace drops the earlier one.
        if (state == Menu::MenuState::status_lvup) {
            const auto kind = menu->resultOf();
            std::string r = kind == Menu::MenuState::level_up         ? "level up"
                            : kind == Menu::MenuState::enhancement_up ? "enhancement"
                            : kind == Menu::MenuState::grade_up       ? "grade up"
                                                                      : "?";
            // Counts the rows written: the first is set off by a colon and the others by a bar,
            // and none at all gives "no change".
            int rows = 0;
            for (int i = 0; i < 17; ++i) {
                if (!RowShown(changes[i])) continue;
                // The total on screen already includes the change, so the old value is worked back
                // from it: total "250" with change "+12" gives "HP 238 -> 250 (+12)".
                const int after = Number(Of(totals[i])), change = Number(Of(changes[i]));
                // Entries 8 to 10 are the ratios, whose percent sign Number has dropped; it is put
                // back here, as in "D_RATE 10% -> 12% (+2%)".
                const std::string percent = i >= 8 && i <= 10 ? "%" : "";
                r += std::string(rows++ == 0 ? ": " : " | ") + names[i] + " " + std::to_string(after - change) + percent +
                     " -> " + std::to_string(after) + percent + " (" + Of(changes[i]) + ")";
            }
            if (rows == 0) r += ": no change";
            result = r;
        }
    }
    // The level, experience, cost, power and grade block beside the totals.
    std::optional<std::string> block;
    // Needs only the page itself, so the block is still reported when one of the three controllers
    // above is missing.
    if (auto b = on ? menu->_statusRootController : nullptr)
        block = "level " + Of(b->_LvText) + " | exp " + Of(b->_ExpText) + " | cost " + Of(b->_CostText) + " | power " +
                Of(b->_TotalBattlePointText) + " | grade " + Of(b->_GradeText);
    t.Show("unit menu", "status", status);
    t.Show("unit menu", "status block", block);
    t.Show("unit menu", "elements", elements);
    t.Show("unit menu", "result", result);
}

void WatchUnitCells(Trace& t) {
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto menu = hub ? hub->unitMenu() : nullptr;
    auto object = menu && !menu->destroyed() ? menu->object() : nullptr;
    std::optional<std::vector<std::string>> cells;
    // Each step down to the scroll list gives null when the one before it is missing. Then cells
    // stays empty and the strip counts as not shown.
    auto bar = object && object->activeInHierarchy() ? menu->_SortMainController : nullptr;
    auto strip = bar ? bar->_UnitListController : nullptr;
    auto list = strip ? strip->_scrollContent : nullptr;
    if (list && strip->object()->activeInHierarchy()) {
        // Names the texture on display, or "none" when the image is missing, has no texture or is
        // switched off.
        auto picture = [](const std::shared_ptr<Platform::RawImage>& image) {
            return image && image->texture && image->object()->activeSelf() ? image->texture->name : std::string("none");
        };
        // From here the strip counts as shown: without a filled cell it is an empty list, which is
        // not the same as nullopt.
        cells.emplace();
        for (int d = 0; d < static_cast<int>(list->list().size()); ++d) {
            // The index runs over the whole list, while only some entries may have a cell at the
            // moment. Those without one, and cells without a unit, are left out, so the rows
            // follow list order but do not give positions.
            auto cell = list->VisibleCell(d);
            if (!cell || !cell->unitVO()) continue;
            // The portrait is held as an object and not as an image, so its RawImage is looked up
            // here. The row only notes that a face is there, not which one.
            auto face = cell->_chara_icon ? cell->_chara_icon->GetComponent<Platform::RawImage>() : nullptr;
            const bool faceShown = face && face->texture && cell->_chara_icon->activeSelf();
            cells->push_back("id " + std::to_string(cell->unitVO()->id) + " " + Of(cell->_infoText) + ": " +
                             picture(cell->_rarity) + ", " + picture(cell->_role_icon) + ", " +
                             picture(cell->_enhancement) + ", grade " + Of(cell->_grade) +
                             (faceShown ? ", face" : ""));
        }
    }
    t.ShowList("unit cells", cells);
}

}  // namespace Voranth2App
