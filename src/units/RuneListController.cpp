/*
 * Lists the runes a unit can wear in one place and carries out the choice: equip one, or take off
 * the worn one, which destroys it. Initilize stores the runes and has the scroll list fetch its
 * rows through GetItem. Clicks on rows set _selectFrameNum, where 0 is the take-off entry and n is
 * rune n - 1, and SetFrames and the detail area follow it. OnClickExecute turns that number into a
 * request, and the callback runs when the reply arrives, provided the panel has not been opened
 * again since.
 */
#include "units/RuneListController.h"

#include <algorithm>
#include <exception>

#include "model/player/RuneVOs.h"
#include "net/proxies/RuneProxy.h"
#include "net/proxies/UnitProxy.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "units/LoadoutParts.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/icons/RuneIconController.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

using namespace Loadout;

namespace {
// The rune detail's loss colour is its own.
const Platform::Color kRuneLoss{47.0f / 255.0f, 46.0f / 255.0f, 92.0f / 255.0f, 0.6f};

// Null for a missing or destroyed object as well as for one without the component, so one test
// covers all cases.
std::shared_ptr<Shared::RuneIconController> IconOf(const ObjectPtr& o) {
    return Platform::IsAlive(o) ? o->GetComponent<Shared::RuneIconController>() : nullptr;
}
}  // namespace

// Runs on each opening and resets the state of the previous one. The take-off entry is selected at
// first, with its frame shown and the detail area empty.
void RuneListController::Initilize(std::vector<std::shared_ptr<VO::RuneVO>> list,
                                   const std::shared_ptr<VO::UnitVO>& unit, std::function<void()> callback, int id) {
    // Replies remember the number of the opening that sent them; raising it here makes those still
    // under way count as outdated.
    ++_opening;
    _runeList = std::move(list);
    // Null entries are dropped before counting, so GetItem and the click handlers can dereference
    // any index below listCount. Five entries with one null give a count of 4.
    _runeList.erase(std::remove(_runeList.begin(), _runeList.end(), nullptr), _runeList.end());
    listCount = static_cast<int>(_runeList.size());
    _unitVO = unit;
    _id = id;
    _callback = std::move(callback);
    // Rows of the last opening go before new ones are made. SetFrames finds a row by counting, so
    // leftovers would shift the marked one.
    if (_scrollContent) DestroyClones(_scrollContent->object());
    if (Platform::IsAlive(_scrollContent)) {
        // Made on the first opening and reused afterwards; it reads the current list through this
        // controller.
        if (!_provider)
            _provider = std::make_shared<WeakProvider<RuneListController>>(
                std::static_pointer_cast<RuneListController>(shared_from_this()));
        _scrollContent->Initialize(_provider, listCount);
    }
    std::weak_ptr<RuneListController> weak = std::static_pointer_cast<RuneListController>(shared_from_this());
    if (Platform::IsAlive(_exeButton)) {
        // The buttons outlive an opening. Without removing the old listener, the second opening
        // would add another and one press would send the request twice. The weak capture keeps the
        // button from owning the panel that holds it.
        _exeButton->onClick.RemoveAllListeners();
        _exeButton->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickExecute();
        });
    }
    _selectFrameNum = 0;
    Show(Find(_enEquipIcon, "SelectingFrame"), true);
    if (auto base = FindPart<Platform::Button>(_enEquipIcon, "SelectingBase")) {
        base->onClick.RemoveAllListeners();
        base->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickIconEnEquip();
        });
    }
    ClearProperty();
}

// The same height for all rows, read from the template: 90 as Build makes it, 0 when there is no
// template.
float RuneListController::GetItemScale(int) {
    auto rect = _runeIcon ? _runeIcon->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta.y : 0.0f;
}

// Creates a new row for each request and ignores the one offered for reuse. An index outside the
// list gives null.
std::shared_ptr<Platform::RectTransform> RuneListController::GetItem(int index, std::shared_ptr<Platform::RectTransform>) {
    if (!Platform::IsAlive(_runeIcon) || index < 0 || index >= listCount) return nullptr;
    auto entry = Platform::Instantiate(_runeIcon, _scrollContent ? _scrollContent->object() : nullptr);
    if (auto icon = IconOf(entry)) {
        // A rune that cannot be drawn still keeps its row. Dropping it would put the rows out of
        // step with _runeList, and a click would pick the wrong rune.
        try {
            icon->Initilize(_runeList[static_cast<size_t>(index)], nullptr, 0);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[RuneList] a rune without its master rows: ") + e.what());
        }
    }
    if (index == 0) ClearProperty();
    if (auto base = FindPart<Platform::Button>(entry, "SelectingBase")) {
        std::weak_ptr<RuneListController> weak = std::static_pointer_cast<RuneListController>(shared_from_this());
        base->onClick.RemoveAllListeners();
        base->onClick.AddListener([weak, index] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickIcon(index);
        });
    }
    return entry->GetComponent<Platform::RectTransform>();
}

void RuneListController::OnClickIcon(int i) {
    if (i < 0 || i >= listCount) return;
    // Shifted by one because 0 is taken by the take-off entry. Clicking i = 2 stores 3: SetFrames
    // marks the third row and OnClickExecute reads _runeList[2].
    _selectFrameNum = i + 1;
    SetProperty(*_runeList[static_cast<size_t>(i)]);
    SetFrames();
}

void RuneListController::OnClickIconEnEquip() {
    _selectFrameNum = 0;
    SetFrames();
    ClearProperty();
}

// Clears all frames, then marks the one selected. If no row matches, as with selection 0, the
// frame returns to the take-off entry, so something is always shown as chosen.
void RuneListController::SetFrames() {
    Show(Find(_enEquipIcon, "SelectingFrame"), false);
    bool found = false;
    if (Platform::IsAlive(_scrollContent)) {
        int k = 0;
        for (const auto& child : _scrollContent->object()->children()) {
            auto icon = IconOf(child);
            // The take-off entry is a child of the same list object. Counting just the clones that
            // carry a rune icon keeps k equal to the rune's index plus one.
            if (!icon || child->name().find("Clone") == std::string::npos) continue;
            icon->DisableSelectFrame();
            if (++k == _selectFrameNum) {
                icon->EnableSelectFrame();
                found = true;
            }
        }
    }
    if (!found) Show(Find(_enEquipIcon, "SelectingFrame"), true);
}

// The detail area for "no rune": icon and stats hidden, the name set to the word for none.
// SetProperty shows the icon and stats again.
void RuneListController::ClearProperty() {
    auto selecting = Find(_property, "IconRuneSelecting");
    Show(Find(selecting, "Icon"), false);
    Show(Find(selecting, "AdditionBrush"), false);
    Show(Find(_property, "StatusViewport"), false);
    if (auto name = FindPart<Platform::Text>(Find(_property, "RuneName"), "Text")) name->text = "無し";
}

void RuneListController::SetProperty(const VO::RuneVO& rune) {
    auto status = Find(_property, "StatusViewport");
    Show(status, true);
    auto selecting = Find(_property, "IconRuneSelecting");
    Show(Find(selecting, "Icon"), true);
    if (auto name = FindPart<Platform::Text>(Find(_property, "RuneName"), "Text")) {
        try {
            name->text = rune.name();
        } catch (const std::exception&) {
            name->text.clear();
        }
    }
    auto brush = Find(_property, "AdditionBrush");
    auto num = FindPart<Platform::Text>(_property, "AdditionNum");
    // Level 1 is the base and shows no bonus; level 4 shows "+3".
    const bool raised = rune.level > 1;
    Show(brush, raised);
    if (num) {
        num->object()->SetActive(raised);
        if (raised) num->text = "+" + std::to_string(rune.level - 1);
    }
    Show(Find(status, "Content"), true);
    for (const auto& r : StatRows()) {
        auto row = Find(status, r.pickerRow);
        if (!row) continue;
        // A stat the rune does not change loses its row. A value of 12 shows as "+12" on the gain
        // colour, while -5 shows as "-5" on the loss colour, its sign coming from to_string.
        const int v = rune.getTotalStatus(r.key);
        if (v == 0) {
            row->SetActive(false);
            continue;
        }
        row->SetActive(true);
        if (auto mark = row->GetComponent<Platform::Graphic>()) mark->color = v > 0 ? kGainMark : kRuneLoss;
        // Whole values on every row, the ratios too.
        if (auto text = FindPart<Platform::Text>(row, "Num")) text->text = (v > 0 ? "+" : "") + std::to_string(v);
    }
}

void RuneListController::OnClickExecute() {
    if (!_unitVO) return;
    std::weak_ptr<RuneListController> weak = std::static_pointer_cast<RuneListController>(shared_from_this());
    const int opening = _opening;
    auto callback = _callback;
    // Shared by both requests below. It captures the opening's number: a reply to opening 3 that
    // arrives during opening 4 is ignored, and so is one that finds the panel destroyed.
    auto done = [weak, opening, callback] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_opening != opening) return;
        if (callback) callback();
    };
    if (_selectFrameNum != 0) {
        const size_t k = static_cast<size_t>(_selectFrameNum - 1);
        if (k >= _runeList.size()) return;
        Proxy::UnitProxy().EquipRune(_unitVO->id, _runeList[k]->id, done);
        return;
    }
    if (_id == 0) return;  // nothing worn here: nothing to take off
    // Copied, because _id may belong to another opening by the time the player answers the window.
    // Taking off breaks the rune, hence the question first; equipping is sent without one.
    const int id = _id;
    using Shared::Window::YesNoWindow;
    if (auto window = YesNoWindow::Build(
            "確認", "勾玉を外すと勾玉は破壊されますが\nよろしいですか？",
            [id, done] { Proxy::RuneProxy().Break({id}, done); }, nullptr, "はい", "いいえ", true, false))
        Shared::Window::WindowManager::OpenWithModal(window, true);
}

std::shared_ptr<RuneListController> RuneListController::Build(const ObjectPtr& parent) {
    auto list = ScrollList("RuneList", parent, {-300, 0}, {420, 600});
    // Leaves room for the take-off entry, which is 90 high and pinned to the top edge, so the
    // first rune row starts below it.
    list->padding.top = 90;
    auto remove = Box("EnEquipIcon", list->object(), {0, 0}, {400, 90});
    if (auto rect = remove->GetComponent<Platform::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
    }
    TapArea("SelectingBase", remove, {}, {400, 90});
    Label("Name", remove, {}, {200, 30})->text = "外す";
    Box("SelectingFrame", remove, {}, {400, 90});
    auto templates = Box("Templates", parent);
    // The inactive parent keeps the template off the screen. The template itself stays active, so
    // its clones show once they are placed under the list.
    templates->SetActive(false);
    auto icon = Box("RuneIcon", templates, {}, {400, 90});
    if (auto rect = icon->GetComponent<Platform::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
    }
    TapArea("SelectingBase", icon, {}, {400, 90});
    auto controller = icon->AddComponent<Shared::RuneIconController>();
    controller->_chara_icon = Box("Icon", icon, {-150, 0}, {80, 80});
    controller->_chara_icon->AddComponent<Platform::RawImage>()->raycastTarget = false;
    controller->_name = Label("Name", icon, {20, 0}, {200, 30});
    controller->_selectFrame = Box("SelectingFrame", icon, {}, {400, 90});
    controller->charaIconCircle = Box("IconCharaCircle", icon, {170, 0}, {50, 50});
    controller->iconChara = Loadout::Picture("IconChara", controller->charaIconCircle, {}, {50, 50});
    controller->additionRoot = Box("Addition", icon, {-110, -30}, {40, 20});
    controller->additionNum = Label("AdditionNum", controller->additionRoot, {}, {40, 20});
    controller->rareRoot = Box("Rare", icon, {120, 20}, {40, 20});
    controller->rareRoot->AddComponent<Platform::RawImage>()->raycastTarget = false;
    // The order of the names fixes each texture's index: "rune_hp" is 0 and "rune_m_defense" is 4.
    // The rarity textures below follow the same pattern.
    for (const char* name : {"rune_hp", "rune_p_offense", "rune_m_offense", "rune_p_defense", "rune_m_defense"})
        controller->_runeIcon.push_back(NamedTexture(name));
    for (const char* name : {"rune_rarity_1", "rune_rarity_2", "rune_rarity_3"})
        controller->_rarityIcon.push_back(NamedTexture(name));

    // ClearProperty and SetProperty reach these parts by name, so renaming one here means changing
    // the lookups too.
    auto property = Box("RuneProperty", parent, {250, 50}, {500, 500});
    Label("Text", Box("RuneName", property, {0, 220}, {400, 40}), {}, {400, 40});
    auto selecting = Box("IconRuneSelecting", property, {-180, 150}, {100, 100});
    Loadout::Picture("Icon", selecting, {}, {100, 100});
    auto brush = Box("AdditionBrush", selecting, {30, -40}, {40, 20});
    brush->AddComponent<Platform::Image>()->raycastTarget = false;
    Label("AdditionNum", brush, {}, {40, 20});
    auto status = Box("StatusViewport", property, {0, -80}, {400, 300});
    StatRowsUnder(Box("Content", status, {}, {400, 300}), true);
    // Attached to the parent itself, not to a child of its own. Initilize has to be called before
    // the execute button does anything, since the click is bound there.
    auto panel = parent->AddComponent<RuneListController>();
    panel->_runeIcon = icon;
    panel->_scrollContent = list;
    panel->_enEquipIcon = remove;
    panel->_property = property;
    panel->_exeButton = ExecuteButton("RuneExecuteButton", parent, {250, -300}, "決定", nullptr);
    panel->_powerUpButton = ExecuteButton("RunePowerUpButton", parent, {450, -300}, "強化", nullptr);
    return panel;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
