/*
 * Runs the unit menu: one selected unit feeds the panels, and a single process-wide state decides
 * which of them are visible. A tap in the sorted list sets the unit and its index, reloads model
 * and portrait, and refills the sub-controllers through EachFunctionUpdate. Menu buttons prepare
 * their panel, call setStatus to switch the state and redraw, then light their own images. Slot
 * taps open pickers whose callbacks refresh the list and step back to the owning page; growth
 * results use a status page that a full-screen button dismisses. Build assembles the object tree
 * while inactive and assigns the fields before the first activation runs Awake.
 */
#include "units/UnitMenuSceneController.h"

#include <exception>
#include <map>
#include <utility>

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "scenes/BlackOutInLayer.h"
#include "scenes/CanvasLayers.h"
#include "scenes/SceneLoader.h"
#include "game/GameEnvironment.h"
#include "model/field/FieldVO.h"
#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/RuneVOs.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/CurrentData.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "units/AccessoryController.h"
#include "units/AccessoryListController.h"
#include "units/AwakeAbilityController.h"
#include "units/ChangeHairColorController.h"
#include "units/EquipmentController.h"
#include "units/RuneListController.h"
#include "units/RuneSetController.h"
#include "units/FavoriteContlloer.h"
#include "units/PossessionController.h"
#include "units/SelectListController.h"
#include "units/SkillSetController.h"
#include "units/SortMainController.h"
#include "units/UnitMenuModelLoader.h"
#include "units/EnhanceController.h"
#include "units/GradeUpControlloer.h"
#include "units/GradeUpListController.h"
#include "units/LevelUpController.h"
#include "units/UnitSimpleInfoController.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/icons/ElementalChartController.h"
#include "windows/icons/StatusRootController.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/UnitParamatorController.h"
#include "windows/icons/UpDownParamator.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

namespace {
using State = UnitMenuSceneController::MenuState;

// A function-local static, so all controller instances share one state and it is created on first
// use. It outlives a destroyed panel: the next one starts from whatever was left unless LoadScene
// or ResetStatics has put it back to default_menu.
State& CurrentState() {
    static State state = State::default_menu;
    return state;
}

// Stays silent when the sound assets have no instance, so handlers call it unconditionally; Cancel
// works the same way.
void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// The IsAlive check lives here so that ChangeStateDisplay can run through long panel lists without
// testing each entry.
void Show(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}
bool Shown(const std::shared_ptr<Platform::SceneObject>& o) { return Platform::IsAlive(o) && o->activeSelf(); }

void Picture(const std::shared_ptr<Platform::RawImage>& image, const std::shared_ptr<const Platform::Texture>& t) {
    if (Platform::IsAlive(image)) image->texture = t;
}

void Play(const std::shared_ptr<Platform::Animator>& animator, const char* state) {
    if (Platform::IsAlive(animator)) animator->Play(state, -1, 0.0f);
}

// Having no current field counts as being outside. SetPossessionButton uses this to dim the entry
// and OnClickPossessionButton to refuse it, so both follow one rule.
bool InTownOrHome() {
    const auto& field = Proxy::CurrentData::CurrentFieldVO();
    return field && (field->IsTown() || field->IsHome());
}
}  // namespace

UnitMenuSceneController::MenuState UnitMenuSceneController::menuState() { return CurrentState(); }
void UnitMenuSceneController::ResetStatics() { CurrentState() = MenuState::default_menu; }

// The state is reset before the load starts, because it is static and would otherwise carry the
// last open page into the new scene. Each of the three services may be absent and is then skipped.
void UnitMenuSceneController::LoadScene() {
    CurrentState() = MenuState::default_menu;
    if (auto loader = SceneLoader::Instance()) loader->LoadSceneAsync(SceneName, true);
    if (auto canvas = CanvasLayers::Instance()) canvas->QuitOverlay();
    if (auto layer = CanvasLayers::blackOutInLayer()) layer->BlackIn();
}

// Wraps a callable so that it can outlive the controller. The lambda holds only a weak pointer,
// which avoids an ownership cycle with the sub-controllers that store it, and a call made after
// the controller is gone or marked destroyed does nothing. The lock also keeps the controller
// alive while f runs.
template <class F>
std::function<void()> UnitMenuSceneController::Bound(F f) {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    return [weak, f] {
        auto self = std::static_pointer_cast<UnitMenuSceneController>(weak.lock());
        if (self && !self->destroyed()) f(*self);
    };
}

// The counterpart of Bound for handlers that take a slot frame. The int is passed through
// untouched; its meaning belongs to the handler, for example 1 is armor in
// OnClickEquipmentsSelectButton but a rune position in OnClickRuneSelectButton.
std::function<void(int)> UnitMenuSceneController::SlotHandler(void (UnitMenuSceneController::*handler)(int)) {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    return [weak, handler](int frame) {
        auto self = std::static_pointer_cast<UnitMenuSceneController>(weak.lock());
        if (self && !self->destroyed()) ((*self).*handler)(frame);
    };
}

// Runs on the first activation, which Build triggers after the fields are assigned. A button that
// is still null at that moment is skipped without a message and stays unbound.
void UnitMenuSceneController::Awake() {
    SceneController::Awake();
    Title(kDefaultTitle);
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, void (UnitMenuSceneController::*handler)()) {
        if (!Platform::IsAlive(button)) return;
        // The subscription handle is kept in _bindings so that OnDestroy can let go of it. The
        // handler pointer is captured by value, since the bind lambda's parameter is gone by the
        // time a click arrives.
        _bindings.push_back(button->onClick.Subscribe(Bound([handler](UnitMenuSceneController& self) { (self.*handler)(); })));
    };
    bind(_statusButton, &UnitMenuSceneController::OnClickStatusButton);
    bind(_strengthButton, &UnitMenuSceneController::OnClickStrengthButton);
    bind(_equipmentButton, &UnitMenuSceneController::OnClickEquipmentsButton);
    bind(_skillButton, &UnitMenuSceneController::OnClickSkillButton);
    bind(_abilityButton, &UnitMenuSceneController::OnClickAbilityButton);
    // Two buttons share this handler: the entry in the strength group and the level gauge beside
    // the unit's header. Grade-up is paired in the same way.
    bind(_menuLvUButton, &UnitMenuSceneController::OnClickLevelUpButton);
    bind(_lvUpButton, &UnitMenuSceneController::OnClickLevelUpButton);
    bind(_gradeUpButton, &UnitMenuSceneController::OnClickGradeUpButton);
    bind(_grdUpButton, &UnitMenuSceneController::OnClickGradeUpButton);
    bind(_enhanceButton, &UnitMenuSceneController::OnClickEnhancementButton);
    bind(_menuPossessionButton, &UnitMenuSceneController::OnClickPossessionButton);
    bind(_weaponButton, &UnitMenuSceneController::OnClickWeaponButton);
    bind(_accessoryButton, &UnitMenuSceneController::OnClickAccessoryButton);
    bind(_runeButton, &UnitMenuSceneController::OnClickRuneButton);
    bind(_hairColorButton, &UnitMenuSceneController::OnClickHairColorButton);
    bind(_afterLvUpFullButton, &UnitMenuSceneController::OnClickAfterLvUpButton);
    bind(_backButton, &UnitMenuSceneController::OnClickReturnButton);
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // The bar reports the index of the tapped icon, and onClickUnitIcon decides whether it selects
    // a unit or a possession candidate.
    if (Platform::IsAlive(_SortMainController))
        _SortMainController->Initialize([weak](int frame) {
            auto self = std::static_pointer_cast<UnitMenuSceneController>(weak.lock());
            if (self && !self->destroyed()) self->onClickUnitIcon(frame);
        });
    // Toggling a favourite can change the sort order, so the list is sorted again first and the
    // stored index is then moved to where the edited unit ended up. In the other order the index
    // would describe the old list.
    if (Platform::IsAlive(_FavoriteController))
        _FavoriteController->SetCallback(Bound([](UnitMenuSceneController& self) {
            if (!Platform::IsAlive(self._SortMainController)) return;
            self._SortMainController->UpdateSortUnitList();
            self.FollowSelectedUnit();
        }));
}

// Button subscriptions go before the base class tears down. Callbacks handed to the
// sub-controllers need no release here, because they check the weak pointer and destroyed()
// themselves.
void UnitMenuSceneController::OnDestroy() {
    _bindings.clear();
    SceneController::OnDestroy();
}

void UnitMenuSceneController::Title(const std::string& text) {
    if (Platform::IsAlive(TitleText)) TitleText->text = text;
}

// --- opening and selection -----------------------------------------------------------

void UnitMenuSceneController::Initilize() {
    // Sorts the list, then reselects the current unit at its new index. This is both the opening
    // step and the way back from a picker, since the reselection refills the panels from the
    // unit's present data.
    if (Platform::IsAlive(_SortMainController)) _SortMainController->UpdateSortUnitList();
    FollowSelectedUnit();
    // An index of -1 means nothing has been chosen yet, so the first entry is taken.
    if (_unitSelectNum == -1) _unitSelectNum = 0;
    // The conditional yields a temporary vector, and binding it to a const reference keeps it
    // alive to the end of the method. Without a sort bar it is simply empty.
    const auto& list = _SortMainController ? _SortMainController->SortUnitList() : std::vector<std::shared_ptr<VO::UnitVO>>{};
    if (!_unitVO && _unitSelectNum >= 0 && _unitSelectNum < static_cast<int>(list.size()))
        _unitVO = list[static_cast<size_t>(_unitSelectNum)];
    // Goes through the normal click path even when the unit has not changed, so model, portrait,
    // header and sub-panels are all rebuilt. If the index is outside the list, the click is
    // ignored and nothing is refreshed.
    onClickUnitIcon(_unitSelectNum);
}

// Opens the menu on a given unit. The default selection made by Initilize stays when unitvo is
// null or not in the list. The match is on unit_code, not id, so among several units with the same
// code the first in sort order wins.
void UnitMenuSceneController::InitializeAtUnitIcon(const std::shared_ptr<VO::UnitVO>& unitvo) {
    Initilize();
    if (!unitvo || !_SortMainController) return;
    const auto& list = _SortMainController->SortUnitList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->unit_code == unitvo->unit_code) {
            // Returns straight after the selection, so the list reference is not read again once
            // the click has run its refreshes.
            onClickUnitIcon(static_cast<int>(i));
            return;
        }
}

// Handles a tap on a list icon in two modes. Normally frameNum is a plain index and the tapped
// unit becomes the edited one. In possession mode the edited unit stays and the tap names its
// partner.
void UnitMenuSceneController::onClickUnitIcon(int frameNum) {
    // This is the method's own copy of the list, held by the reference, so nothing the refreshes
    // below do to the bar's list can invalidate it.
    const auto& list = _SortMainController ? _SortMainController->SortUnitList() : std::vector<std::shared_ptr<VO::UnitVO>>{};
    if (_possessionFlg) {
        std::shared_ptr<VO::UnitVO> u;
        // In possession mode frame 0 is the entry for no partner and the units start at 1. Frame 3
        // therefore reads list[2], and a frame past the end leaves u null.
        if (frameNum > 0 && frameNum - 1 < static_cast<int>(list.size())) u = list[static_cast<size_t>(frameNum - 1)];
        // Frame 0 is passed on with a null unit, meaning no partner, and also hides the name in
        // the header. A null unit from any other frame is ignored, so an invalid index is not
        // mistaken for a choice of nobody.
        if (frameNum == 0 || u) {
            if (Platform::IsAlive(_possessionController)) _possessionController->OnClickUnitList(u);
            if (!u && Platform::IsAlive(_unitSimpleInfoContoller)) _unitSimpleInfoContoller->HydeName();
        }
        return;
    }
    // An index the list does not hold selects nothing: the unit shown stays.
    if (frameNum < 0 || frameNum >= static_cast<int>(list.size()) || !list[static_cast<size_t>(frameNum)]) return;
    // Unit and index are set together before anything is refreshed, because the calls below read
    // _unitVO, and later reloads use _unitSelectNum to find the same entry.
    _unitVO = list[static_cast<size_t>(frameNum)];
    _unitSelectNum = frameNum;
    if (Platform::IsAlive(_UnitMenuModeLoader)) {
        // The old model is removed before the new load begins, so two units do not share the
        // stage.
        _UnitMenuModeLoader->DestroyModel();
        _UnitMenuModeLoader->LoadModel(_unitVO, nullptr);
    }
    SetCenterCharChipAndFaceScene();
    if (Platform::IsAlive(_unitSimpleInfoContoller)) _unitSimpleInfoContoller->Initilze(_unitVO);
    if (Platform::IsAlive(_FavoriteController)) _FavoriteController->setButtonStatus(_unitVO);
    EachFunctionUpdate();
}

// Loads the unit's portrait asynchronously. The texture goes to the background object's own
// RawImage and to its CharaPortrait child, which Build creates under that exact name.
void UnitMenuSceneController::SetCenterCharChipAndFaceScene() {
    if (!Platform::IsAlive(_BackGroundCharactor) || !_unitVO) return;
    auto portrait = SceneObjectExtensions::FindDeep<Platform::RawImage>(_BackGroundCharactor, "CharaPortrait", true);
    // Hidden until the new texture arrives, so the previous unit's portrait is not shown beside
    // the new unit's data while loading. It also stays hidden if the load delivers no texture.
    if (portrait) portrait->object()->SetActive(false);
    std::string address;
    try {
        address = _unitVO->PortrautTextureAssetAddress();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[UnitMenu] no portrait: ") + e.what());
        return;
    }
    // Each load takes the next number, and a reply counts only while its number is still the
    // latest. If the player taps two units quickly, giving requests 4 and 5, a late reply to 4
    // finds 5 in _portraitRequest and is dropped.
    const int request = ++_portraitRequest;
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    Platform::Ref<Platform::RawImage> target = portrait;
    Shared::IconTextures::Load(_loader, address, false, [weak, target, request](std::shared_ptr<const Platform::Texture> t) {
        auto self = std::static_pointer_cast<UnitMenuSceneController>(weak.lock());
        if (!self || self->destroyed() || !t || request != self->_portraitRequest) return;  // another unit since
        if (auto own = self->_BackGroundCharactor ? self->_BackGroundCharactor->GetComponent<Platform::RawImage>() : nullptr)
            own->texture = t;
        // The child is looked up again through the reference, since it may have gone while the
        // load was running.
        if (auto image = target.get()) {
            image->texture = t;
            image->object()->SetActive(true);
        }
    });
}

// Pushes the selected unit into the sub-controllers whether or not their panels are visible, so
// switching pages shows the right unit. Their callbacks lead back here: slot taps open pickers,
// growth actions report their results.
void UnitMenuSceneController::EachFunctionUpdate() {
    // The local copy keeps this unit alive and unchanged for the whole pass, even if a callback
    // were to replace _unitVO.
    auto u = _unitVO;
    if (!u) return;
    SetPossessionButton();
    SetMenuNotice();
    SetStatusPanels();
    // The weapon and armor panel and the accessory panel share one slot handler, which tells them
    // apart by frame number.
    if (Platform::IsAlive(_EquipmentController))
        _EquipmentController->initialize(u, SlotHandler(&UnitMenuSceneController::OnClickEquipmentsSelectButton));
    if (Platform::IsAlive(_AccessoryController))
        _AccessoryController->initialize(u, SlotHandler(&UnitMenuSceneController::OnClickEquipmentsSelectButton));
    if (Platform::IsAlive(_SkillSetContoroller))
        _SkillSetContoroller->initialize(u, SlotHandler(&UnitMenuSceneController::OnClickSkillSelectButton));
    if (Platform::IsAlive(_RuneSetContoroller))
        _RuneSetContoroller->initialize(u, SlotHandler(&UnitMenuSceneController::OnClickRuneSelectButton));
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // A small helper that the growth callbacks below capture by value. It locks the weak pointer
    // at each call, not once here, so the stored callbacks do not keep the controller alive.
    auto self = [weak] { return std::static_pointer_cast<UnitMenuSceneController>(weak.lock()); };
    if (Platform::IsAlive(_GradeUpContoroller))
        _GradeUpContoroller->initilize(u, [self](std::shared_ptr<VO::UnitVO> v, int diff) {
            if (auto s = self(); s && !s->destroyed()) s->OnClickPresentSelectList(std::move(v), diff);
        });
    if (Platform::IsAlive(_EnhanceContoroller)) {
        _EnhanceContoroller->initilize(u, [self](std::shared_ptr<VO::UnitVO> v) {
            if (auto s = self(); s && !s->destroyed()) s->EnhanceUpExecute(std::move(v));
        });
        // A second callback beside the result one: it refreshes list, gauge and notices through
        // GrowthShowCut and leaves the state alone.
        _EnhanceContoroller->SetShowCut([self](std::shared_ptr<VO::UnitVO>) {
            if (auto s = self(); s && !s->destroyed()) s->GrowthShowCut();
        });
    }
    if (Platform::IsAlive(_levelUpController)) {
        _levelUpController->initilize(u, [self](int n) {
            if (auto s = self(); s && !s->destroyed()) s->LvUpExecute(n);
        });
        _levelUpController->SetShowCut([self](int) {
            if (auto s = self(); s && !s->destroyed()) s->GrowthShowCut();
        });
    }
    SetUpAwakeAbility();
    SetUpHairColor();
    SetLevelButton();
    SetGradeUpButton();
}

// --- states --------------------------------------------------------------------------

void UnitMenuSceneController::setStatus(MenuState state) {
    // The one place where a page change is recorded. Asking for the page already open closes it:
    // with skill_menu current, setStatus(skill_menu) ends in default_menu. Callers that mean to
    // open a page must therefore not call this twice in a row.
    const int value = static_cast<int>(state);
    // hair_color_menu is taken as the highest state value. A state added after it in the enum
    // would be ignored here until this bound is moved.
    if (value < 0 || value > static_cast<int>(MenuState::hair_color_menu)) return;
    const MenuState current = CurrentState();
    // Leaving a page, by request or by toggling it off, slides model and name back to the left.
    // The current state must be read before it is overwritten below, since the choice depends on
    // old and new together.
    if (current != MenuState::default_menu && (state == MenuState::default_menu || state == current)) {
        Play(_modelAnimator, "LeftMove");
        Play(_NameAnimator, "NameLeftMove");
    } else if (current == MenuState::default_menu && state != MenuState::default_menu) {
        // Opening a page from the default view slides model and name to the right. Going between
        // two pages, such as skill_select back to skill_menu, matches neither branch, because the
        // model has already moved.
        Play(_modelAnimator, "RightMove");
        Play(_NameAnimator, "NameRightMove");
    }
    CurrentState() = state == current ? MenuState::default_menu : state;
    // Redraws from the stored state rather than from the argument, as a toggle may have turned the
    // request into default_menu.
    ChangeStateDisplay(CurrentState());
}

// Main and sub buttons have separate off textures, hence the two loops. ChangeStateDisplay calls
// this on every state change, so a highlight set before setStatus is lost.
void UnitMenuSceneController::AllButtonImageOff() {
    for (const auto& image : {_statusImage, _strengthImage, _equipmentImage, _skillImage, _abilityImage})
        Picture(image, _menuBtnOff);
    for (const auto& image : {_menuLvImage, _enhanceImage, _gradeupImage, _menuPossessionImage, _weaponImage,
                              _accessoryImage, _runeImage, _hairColorImage})
        Picture(image, _menuSubBtnOff);
}

// Makes the visible panels match a state: everything page-specific is hidden first and only what
// the state needs is switched on again. No case has to know which page was open before.
void UnitMenuSceneController::ChangeStateDisplay(MenuState state) {
    // A new page panel must be added to this list, or it stays visible after its page is left. The
    // four panels of the layout helper and _afterLvUpFullButton are absent because other code
    // decides when they show.
    for (const auto& panel : {_BackGroundCharactor, _statusDisplay, _skillDisplay, _equipmentDisplay, _accessoryDisplay,
                              _runeDisplay, _abilityDisplay, _lvUpDisplay, _gradeUpDisplay, _enhancementDisplay,
                              _possessionDisplay, _hairColorDisplay, _normalBG, _prossessionBG, _selectBG, _selectDisplay,
                              _selectRuneDisplay, _selectAccessoryDisplay, _selectGradeUpDisplay, _prossessionModelDisplay})
        Show(panel, false);
    AllButtonImageOff();
    enum class Layout { Normal, Picker, Possession, None };
    auto layout = [this](Layout l) {
        // Unit information, unit list, model and menu buttons form the frame around the pages, and
        // each layout says what happens to these four.
        const Panel four[] = {_unitInfomation, _unitListDisplay, _normalModelDisplay, _menuButtonsDisplay};
        switch (l) {
            case Layout::Normal:
                for (const auto& p : four) Show(p, true);
                break;
            // Pickers take the full view, so the whole frame goes away. The next state with the
            // Normal layout brings it back.
            case Layout::Picker:
                for (const auto& p : four) Show(p, false);
                Show(_prossessionModelDisplay, false);
                break;
            // Only the menu buttons and the normal model are hidden. Unit information and the list
            // are left as they are, because the list is where the partner is picked.
            case Layout::Possession:
                Show(_menuButtonsDisplay, false);
                Show(_normalModelDisplay, false);
                break;
            // Leaves the four panels as the previous state had them. Opening the level-up page
            // from the default view keeps the list and the menu buttons on screen.
            case Layout::None:
                break;
        }
    };
    auto show = [](std::initializer_list<Panel> panels) {
        for (const auto& p : panels) Show(p, true);
    };
    switch (state) {
        case State::default_menu: layout(Layout::Normal); show({_BackGroundCharactor, _normalBG}); break;
        // The status page and the growth result share one display. They differ in what fills it:
        // SetStatusPanels for the plain page, ShowGrowth for a result.
        case State::status_menu:
        case State::status_lvup: layout(Layout::None); show({_statusDisplay, _normalBG}); break;
        case State::skill_menu: layout(Layout::Normal); show({_skillDisplay, _normalBG}); break;
        case State::skill_select:
        case State::equipment_select: layout(Layout::Picker); show({_selectBG, _selectDisplay}); break;
        case State::equipment_menu: layout(Layout::Normal); show({_equipmentDisplay, _normalBG}); break;
        case State::equipment_acc_menu: layout(Layout::Normal); show({_accessoryDisplay, _normalBG}); break;
        case State::equipment_accessory_select: layout(Layout::Picker); show({_selectBG, _selectAccessoryDisplay}); break;
        case State::gradeUp_select: layout(Layout::Picker); show({_selectBG, _selectGradeUpDisplay}); break;
        case State::rune_menu: layout(Layout::Normal); show({_runeDisplay, _normalBG}); break;
        case State::rune_select: layout(Layout::Picker); show({_selectBG, _selectRuneDisplay}); break;
        case State::ability_menu: layout(Layout::None); show({_abilityDisplay, _normalBG}); break;
        case State::grade_up: layout(Layout::Normal); show({_gradeUpDisplay, _normalBG}); break;
        case State::level_up: layout(Layout::None); show({_lvUpDisplay, _normalBG}); break;
        case State::enhancement_up: layout(Layout::None); show({_enhancementDisplay, _normalBG}); break;
        // This state does more than switch panels: it also starts the possession controller on the
        // edited unit, so _unitVO has to be right before the state is entered. The controller's
        // own way out is the same handler as the back button.
        case State::possession_menu:
            layout(Layout::Possession);
            if (Platform::IsAlive(_possessionController))
                _possessionController->Initilize(
                    _unitVO, Bound([](UnitMenuSceneController& self) { self.OnClickReturnButton(); }));
            show({_possessionDisplay, _prossessionBG, _prossessionModelDisplay});
            break;
        case State::hair_color_menu: layout(Layout::Picker); show({_selectBG, _hairColorDisplay}); break;
    }
}

// --- menu buttons ----------------------------------------------------------------------

void UnitMenuSceneController::SetStatusPanels() {
    // Fills the status page with the unit's current values, without any growth. The value calls
    // can throw, and a throw in one skips those after it, but the menu keeps running and only logs
    // the problem.
    if (!_unitVO) return;
    try {
        if (Platform::IsAlive(_unitParamatorController)) _unitParamatorController->SetParamator(*_unitVO);
        if (Platform::IsAlive(_elementalChartController)) _elementalChartController->SetElemental(*_unitVO);
        if (Platform::IsAlive(_statusRootController)) _statusRootController->SetStatus(*_unitVO);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[UnitMenu] no parameters: ") + e.what());
    }
    // Kept outside the try so that it runs even when a value could not be read.
    if (Platform::IsAlive(_UpDownContoroller)) _UpDownContoroller->AllDiffuseNoDisplay();
}

// Fills the same page as SetStatusPanels and adds the change marks. kind says what grew and count
// by how much: LvUpExecute passes the levels gained with LEVEL, the grade path the grade
// difference with GRADE, and enhancement passes 0 with ENHANCEMENT.
void UnitMenuSceneController::ShowGrowth(const VO::UnitVO& unit, int count, int kind) {
    // The totals after the growth beside what it added.
    try {
        if (Platform::IsAlive(_unitParamatorController)) _unitParamatorController->SetParamator(unit);
        if (Platform::IsAlive(_elementalChartController)) _elementalChartController->SetElemental(unit);
        if (Platform::IsAlive(_statusRootController)) _statusRootController->SetStatus(unit);
        if (Platform::IsAlive(_UpDownContoroller)) _UpDownContoroller->SetParamator(unit, count, kind);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[UnitMenu] no growth values: ") + e.what());
    }
}

// Opens or closes the status page. The values are filled in before the state changes, so the page
// does not appear with old numbers.
void UnitMenuSceneController::OnClickStatusButton() {
    SetStatusPanels();
    setStatus(MenuState::status_menu);
    Show(_strengthGroup, false);
    Show(_equipmentGroup, false);
    // Has to follow setStatus, which turns all button images off through ChangeStateDisplay. The
    // other menu handlers keep the same order.
    Picture(_statusImage, _menuBtnOn);
    Decide();
}

// Opens or folds a group of sub-buttons without touching the menu state, so the page on screen
// stays. Opening one group folds the other, so the two, which Build places in the same column, are
// not open together.
void UnitMenuSceneController::GroupToggle(bool strength) {
    // setStatus is not involved here, so the images have to be reset by hand before one of them is
    // lit.
    AllButtonImageOff();
    const auto& group = strength ? _strengthGroup : _equipmentGroup;
    const auto& other = strength ? _equipmentGroup : _strengthGroup;
    const auto& image = strength ? _strengthImage : _equipmentImage;
    if (Shown(group)) {
        Show(group, false);
        Picture(image, _menuBtnOff);
        Decide();
    } else {
        Show(group, true);
        Show(other, false);
        Picture(image, _menuBtnOn);
        Cancel();
    }
}

void UnitMenuSceneController::OnClickStrengthButton() { GroupToggle(true); }
void UnitMenuSceneController::OnClickEquipmentsButton() { GroupToggle(false); }

// Initializes the skill panel again before showing it, since a picker may have changed the loadout
// since the last selection. Both groups are folded because the skill page belongs to neither.
void UnitMenuSceneController::OnClickSkillButton() {
    if (Platform::IsAlive(_SkillSetContoroller))
        _SkillSetContoroller->initialize(_unitVO, SlotHandler(&UnitMenuSceneController::OnClickSkillSelectButton));
    setStatus(MenuState::skill_menu);
    Show(_strengthGroup, false);
    Show(_equipmentGroup, false);
    Picture(_skillImage, _menuBtnOn);
    Decide();
}

void UnitMenuSceneController::OnClickAbilityButton() {
    SetUpAwakeAbility();
    setStatus(MenuState::ability_menu);
    Show(_strengthGroup, false);
    Show(_equipmentGroup, false);
    Picture(_abilityImage, _menuBtnOn);
    Decide();
}

// Reached from the menu entry and from the level gauge. The growth callback is registered afresh
// together with the unit, so the result goes to LvUpExecute for the unit now being edited.
void UnitMenuSceneController::OnClickLevelUpButton() {
    if (Platform::IsAlive(_levelUpController)) {
        std::weak_ptr<Platform::Component> weak = shared_from_this();
        _levelUpController->initilize(_unitVO, [weak](int n) {
            auto s = std::static_pointer_cast<UnitMenuSceneController>(weak.lock());
            if (s && !s->destroyed()) s->LvUpExecute(n);
        });
    }
    setStatus(MenuState::level_up);
    // Two images are lit because level-up sits in a group: the main strength button and its own
    // sub-button.
    Picture(_strengthImage, _menuBtnOn);
    Picture(_menuLvImage, _menuSubBtnOn);
    Decide();
}

// The same pattern as level-up, but the result goes to OnClickPresentSelectList with the new unit
// object and the number of grades gained.
void UnitMenuSceneController::OnClickGradeUpButton() {
    if (Platform::IsAlive(_GradeUpContoroller)) {
        std::weak_ptr<Platform::Component> weak = shared_from_this();
        _GradeUpContoroller->initilize(_unitVO, [weak](std::shared_ptr<VO::UnitVO> v, int diff) {
            auto s = std::static_pointer_cast<UnitMenuSceneController>(weak.lock());
            if (s && !s->destroyed()) s->OnClickPresentSelectList(std::move(v), diff);
        });
    }
    setStatus(MenuState::grade_up);
    Picture(_strengthImage, _menuBtnOn);
    Picture(_gradeupImage, _menuSubBtnOn);
    Decide();
}

// The result goes to EnhanceUpExecute, which replaces the edited unit with the object it receives.
void UnitMenuSceneController::OnClickEnhancementButton() {
    if (Platform::IsAlive(_EnhanceContoroller)) {
        std::weak_ptr<Platform::Component> weak = shared_from_this();
        _EnhanceContoroller->initilize(_unitVO, [weak](std::shared_ptr<VO::UnitVO> v) {
            auto s = std::static_pointer_cast<UnitMenuSceneController>(weak.lock());
            if (s && !s->destroyed()) s->EnhanceUpExecute(std::move(v));
        });
    }
    setStatus(MenuState::enhancement_up);
    Picture(_strengthImage, _menuBtnOn);
    Picture(_enhanceImage, _menuSubBtnOn);
    Decide();
}

// Shows weapon and armor on one page. The slot handler receives 0 for the weapon and 1 for the
// armor.
void UnitMenuSceneController::OnClickWeaponButton() {
    if (Platform::IsAlive(_EquipmentController))
        _EquipmentController->initialize(_unitVO, SlotHandler(&UnitMenuSceneController::OnClickEquipmentsSelectButton));
    setStatus(MenuState::equipment_menu);
    Picture(_equipmentImage, _menuBtnOn);
    Picture(_weaponImage, _menuSubBtnOn);
    Decide();
}

// Accessory slots use the same handler as weapon and armor; their frames start at 2 there.
void UnitMenuSceneController::OnClickAccessoryButton() {
    if (Platform::IsAlive(_AccessoryController))
        _AccessoryController->initialize(_unitVO, SlotHandler(&UnitMenuSceneController::OnClickEquipmentsSelectButton));
    setStatus(MenuState::equipment_acc_menu);
    Picture(_equipmentImage, _menuBtnOn);
    Picture(_accessoryImage, _menuSubBtnOn);
    Decide();
}

void UnitMenuSceneController::OnClickRuneButton() {
    if (Platform::IsAlive(_RuneSetContoroller))
        _RuneSetContoroller->initialize(_unitVO, SlotHandler(&UnitMenuSceneController::OnClickRuneSelectButton));
    setStatus(MenuState::rune_menu);
    Picture(_equipmentImage, _menuBtnOn);
    Picture(_runeImage, _menuSubBtnOn);
    Decide();
}

// Hair color opens straight into a picker layout without a page in between, so going back from it
// leads to default_menu.
void UnitMenuSceneController::OnClickHairColorButton() {
    SetUpHairColor();
    setStatus(MenuState::hair_color_menu);
    Picture(_equipmentImage, _menuBtnOn);
    Picture(_hairColorImage, _menuSubBtnOn);
    Decide();
}

// Starts the mode in which the unit list offers possession partners instead of units to edit. From
// here until the back button ends it, _possessionFlg makes onClickUnitIcon treat taps as partner
// choices.
void UnitMenuSceneController::OnClickPossessionButton() {
    // Outside a town or home the player gets a notice and nothing else changes: title, state and
    // flag stay as they were.
    if (!InTownOrHome()) {
        if (auto window = Shared::Window::ConfirmWindow::Build("注意", "当機能は遠征中では使えません。", nullptr))
            Shared::Window::WindowManager::OpenWithModal(window, true);
        return;
    }
    Title("憑依");
    // Runs while _unitVO is still the host, because ChangeStateDisplay hands that unit to the
    // possession controller.
    setStatus(MenuState::possession_menu);
    Picture(_strengthImage, _menuBtnOn);
    Picture(_menuPossessionImage, _menuSubBtnOn);
    _possessionFlg = true;
    // Rebuilt each time: a candidate is any owned unit other than the host that has the host's
    // role. With no unit selected the list stays empty.
    _possessionList.clear();
    if (_unitVO) {
        for (const auto& unit : VO::UnitVOs::List()) {
            if (!unit || unit->id == _unitVO->id) continue;
            try {
                // Either role lookup can throw. If the host's own role cannot be read, every
                // candidate is dropped and an empty list is offered.
                if (unit->role() == _unitVO->role()) _possessionList.push_back(unit);
            } catch (const std::exception&) {
                // a unit without its master row is no candidate
            }
        }
    }
    // The bar now shows only the candidates. OnClickReturnButton calls ReturnUnitList to undo this
    // before it reselects a unit.
    if (Platform::IsAlive(_SortMainController)) _SortMainController->SetSpcificList(_possessionList);
    Decide();
}

// --- pickers ---------------------------------------------------------------------------

void UnitMenuSceneController::OnClickSkillSelectButton(int frameNum) {
    // Opens the picker for one skill slot. The panel numbers limit-break, normal and passive slots
    // in one run of frames, so the frame is first split back into a kind and a slot within that
    // kind.
    auto picker = _SelectListController;
    auto panel = _SkillSetContoroller;
    if (Platform::IsAlive(picker) && _unitVO) {
        // Decoded with the slot counts the panel encoded with (the shown unit's own).
        int limitSlots = 1, normalSlots = 3;
        // The comparison is by object, so a panel still holding another instance of the unit does
        // not count and the unit's own numbers are used. If those cannot be read, the defaults of
        // 1 and 3 remain.
        if (Platform::IsAlive(panel) && panel->unit() == _unitVO) {
            limitSlots = panel->limitSlots();
            normalSlots = panel->normalSlots();
        } else {
            try {
                limitSlots = std::max(1, _unitVO->max_limit_active_ability_slot());
                normalSlots = std::max(0, _unitVO->max_normal_active_ability_slot());
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[UnitMenu] no slot counts: ") + e.what());
            }
        }
        // Bounds-checked read that returns an empty pointer for a slot the list does not hold, so
        // the picker opens with no current entry rather than reading past the end.
        auto at = [](const auto& list, int index) {
            using Entry = typename std::decay_t<decltype(list)>::value_type;
            return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : Entry{};
        };
        auto done = Bound([](UnitMenuSceneController& self) { self.OnClickSkillExecute(); });
        // Each of the first two ranges spans one frame more than its slot count, which gives the
        // 2. With 1 limit slot and 3 normal slots, frames 0 to 1 are limit breaks, 2 to 5 normal
        // skills, and passives start at 6.
        const int passiveFrom = limitSlots + normalSlots + 2;
        if (frameNum >= 0 && frameNum <= limitSlots) {
            std::vector<std::shared_ptr<VO::ActiveAbilityVO>> candidates;
            for (const auto& a : _unitVO->all_active_abilities) {
                try {
                    // limit_flg can throw; such an ability is left out of the list instead of
                    // stopping the picker. The normal branch filters the same way with the
                    // opposite test.
                    if (a && a->limit_flg()) candidates.push_back(a);
                } catch (const std::exception&) {
                }
            }
            picker->Initilize(candidates, panel ? at(panel->_limitBreakList, frameNum) : nullptr, _unitVO, frameNum,
                              done, true);
        } else if (frameNum > limitSlots && frameNum < passiveFrom) {
            std::vector<std::shared_ptr<VO::ActiveAbilityVO>> candidates;
            for (const auto& a : _unitVO->all_active_abilities) {
                try {
                    if (a && !a->limit_flg()) candidates.push_back(a);
                } catch (const std::exception&) {
                }
            }
            // Makes the frame relative to its range: with 1 limit slot, frame 4 becomes normal
            // slot 2. The picker gets this slot, whereas the limit branch can pass its frame
            // directly because its range starts at 0.
            const int slot = frameNum - limitSlots - 1;
            picker->Initilize(candidates, panel ? at(panel->_skillList, slot) : nullptr, _unitVO, slot, done, false);
        } else {
            // Passives are relative to passiveFrom, so with a start of 6, frame 7 is passive slot
            // 1. They need no filter because the unit keeps them in their own list.
            const int slot = frameNum - passiveFrom;
            picker->Initilize(_unitVO->all_passive_abilities, panel ? at(panel->_passiveList, slot) : nullptr, _unitVO,
                              slot, done);
            Decide();
        }
    }
    setStatus(MenuState::skill_select);
}

// Opens the picker for a weapon, armor or accessory slot. It records type, slot and worn item id
// in the members, then offers the owned pieces of that type with the wearable ones first.
void UnitMenuSceneController::OnClickEquipmentsSelectButton(int frameNum) {
    if (!_unitVO) return;
    using Type = VO::EquipmentMasterVO::EQUIPMENT_TYPE;
    Type type = frameNum == 0 ? Type::weapon : frameNum == 1 ? Type::armor : Type::accessory;
    Title(frameNum == 0 ? "武器選択" : frameNum == 1 ? "防具選択" : "装飾品選択");
    _equipmentType = static_cast<int>(type);
    // Cleared first so that the id from an earlier picker cannot mark a piece in this one. 0
    // stands for nothing worn.
    _currentID = 0;
    // Accessory frames start at 2, so frame 4 is accessory slot 2. Weapon and armor have one slot
    // each and use 0.
    _slot = frameNum >= 2 ? frameNum - 2 : 0;
    // Accessories have a picker panel of their own, hence the separate state. Each state also
    // decides which page the back button returns to.
    setStatus(type == Type::accessory ? MenuState::equipment_accessory_select : MenuState::equipment_select);
    std::vector<std::shared_ptr<VO::EquipmentVO>> wearable, others;
    // Stays 0 if the role cannot be read, and the list is still built with that value.
    int role = 0;
    try {
        role = static_cast<int>(_unitVO->role());
    } catch (const std::exception&) {
    }
    for (const auto& piece : VO::EquipmentVOs::List()) {
        auto master = piece ? piece->master() : nullptr;
        // Pieces without a master row cannot be sorted into a type and are left out along with
        // those of other types.
        if (!master || master->equipment_type != type) continue;
        const auto& roles = master->required_roles;
        // A missing or empty role list means that everyone may wear the piece. With role 2, a
        // piece requiring {1, 2} fits and one requiring {3} does not.
        const bool fits = !roles || roles->empty() || std::find(roles->begin(), roles->end(), role) != roles->end();
        (fits ? wearable : others).push_back(piece);
    }
    // Pieces the unit cannot wear are still listed, after all the wearable ones. Within both parts
    // the order of the owned list is kept.
    wearable.insert(wearable.end(), others.begin(), others.end());
    if (type == Type::accessory) {
        // The slot is checked against the panel's list before reading, since the frame comes from
        // outside. An empty slot leaves _currentID at 0.
        if (Platform::IsAlive(_AccessoryController) && _slot >= 0 &&
            _slot < static_cast<int>(_AccessoryController->_keyRingUnitVOs.size()))
            if (const auto& worn = _AccessoryController->_keyRingUnitVOs[static_cast<size_t>(_slot)]) _currentID = worn->id;
        if (Platform::IsAlive(_AccessoryListController))
            _AccessoryListController->Initilize(
                wearable, _unitVO, Bound([](UnitMenuSceneController& self) { self.OnClickAccessoryExecute(); }), _slot,
                _currentID);
    } else if (Platform::IsAlive(_SelectListController)) {
        if (Platform::IsAlive(_EquipmentController)) {
            // Taken from the panel rather than from the unit, so the panel must have been
            // initialized for this unit; EachFunctionUpdate and the weapon button both do that.
            const auto& worn = frameNum == 0 ? _EquipmentController->_weaponUnitVO : _EquipmentController->_armorUnitVO;
            _currentID = worn ? worn->id : 0;
        }
        _SelectListController->Initilize(wearable, _unitVO,
                                         Bound([](UnitMenuSceneController& self) { self.OnClickEquipmentExecute(); }),
                                         _slot, static_cast<VO::Role>(role), _currentID);
    }
    Decide();
}

// Opens the rune picker for one position. The frame is used directly as the RUNE_POSITION value,
// so the panel's slot order has to match that enum.
void UnitMenuSceneController::OnClickRuneSelectButton(int frameNum) {
    if (!_unitVO) return;
    auto runes = VO::RuneVOs::FindByPosition(static_cast<VO::RuneMasterVO::RUNE_POSITION>(frameNum));
    int currentID = 0;
    std::vector<std::shared_ptr<VO::RuneVO>> candidates;
    for (const auto& rune : runes) {
        if (!rune) continue;
        // Only runes with no owner are offered; a rune set on another unit does not appear. The
        // unit's own rune is not a candidate either, but travels separately as currentID.
        if (rune->unit_id == 0) candidates.push_back(rune);
        // Takes the first rune at this position that belongs to the unit. 0 means the position is
        // empty.
        if (currentID == 0 && rune->unit_id == _unitVO->id) currentID = rune->id;
    }
    if (Platform::IsAlive(_RuneListController))
        _RuneListController->Initilize(candidates, _unitVO,
                                       Bound([](UnitMenuSceneController& self) { self.OnClickRuneExecute(); }), currentID);
    setStatus(MenuState::rune_select);
}

void UnitMenuSceneController::ReloadUnitList() {
    // The index is corrected before the reload, because NoMoveReload is given the index and a
    // stale one would point at a different unit.
    FollowSelectedUnit();
    if (Platform::IsAlive(_SortMainController)) _SortMainController->NoMoveReload(_unitSelectNum);
}

// A re-sort (a key, a favourite, a growth) may have moved the unit being edited: the index
// follows it, so a later re-selection by index finds the same unit.
void UnitMenuSceneController::FollowSelectedUnit() {
    // While the bar's possesionFlg is set, the index is left alone and not searched for in the
    // bar's list.
    if (!_unitVO || !Platform::IsAlive(_SortMainController) || _SortMainController->possesionFlg) return;
    const auto& list = _SortMainController->SortUnitList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->id == _unitVO->id) {
            // Matched by id, so duplicates with the same unit_code are kept apart and a replaced
            // unit object is still found. If the unit is not in the list, the loop ends and the
            // old index stays.
            _unitSelectNum = static_cast<int>(i);
            return;
        }
}

// Called by the skill picker when a choice is done. It refills the panel, refreshes the list and
// returns to the skill page. The state is skill_select at this point, so setStatus moves to
// skill_menu instead of toggling.
void UnitMenuSceneController::OnClickSkillExecute() {
    if (Platform::IsAlive(_SkillSetContoroller))
        _SkillSetContoroller->initialize(_unitVO, SlotHandler(&UnitMenuSceneController::OnClickSkillSelectButton));
    if (Platform::IsAlive(_SortMainController)) _SortMainController->UpdateSortUnitList();
    Title(kDefaultTitle);
    setStatus(MenuState::skill_menu);
}

// Return path of the weapon and armor picker. Unlike the accessory and rune paths, it also
// rebuilds the model on the stage.
void UnitMenuSceneController::OnClickEquipmentExecute() {
    ReloadUnitList();
    if (Platform::IsAlive(_EquipmentController))
        _EquipmentController->initialize(_unitVO, SlotHandler(&UnitMenuSceneController::OnClickEquipmentsSelectButton));
    if (Platform::IsAlive(_SortMainController)) _SortMainController->UpdateSortUnitList();
    if (Platform::IsAlive(_UnitMenuModeLoader)) {
        _UnitMenuModeLoader->DestroyModel();
        _UnitMenuModeLoader->LoadModel(_unitVO, nullptr);
    }
    Title(kDefaultTitle);
    setStatus(MenuState::equipment_menu);
}

// Return path of the accessory picker: list and accessory panel are refreshed and the picker's
// title is replaced before its page comes back.
void UnitMenuSceneController::OnClickAccessoryExecute() {
    ReloadUnitList();
    if (Platform::IsAlive(_AccessoryController))
        _AccessoryController->initialize(_unitVO, SlotHandler(&UnitMenuSceneController::OnClickEquipmentsSelectButton));
    if (Platform::IsAlive(_SortMainController)) _SortMainController->UpdateSortUnitList();
    Title(kDefaultTitle);
    setStatus(MenuState::equipment_acc_menu);
}

// Return path of the rune picker, with the same steps as for accessories but on the rune panel.
void UnitMenuSceneController::OnClickRuneExecute() {
    ReloadUnitList();
    if (Platform::IsAlive(_RuneSetContoroller))
        _RuneSetContoroller->initialize(_unitVO, SlotHandler(&UnitMenuSceneController::OnClickRuneSelectButton));
    if (Platform::IsAlive(_SortMainController)) _SortMainController->UpdateSortUnitList();
    Title(kDefaultTitle);
    setStatus(MenuState::rune_menu);
}

// --- growth results ----------------------------------------------------------------------

void UnitMenuSceneController::LvUpExecute(int lvup) {
    // List and gauge are refreshed even when no level was gained, because experience may have
    // changed.
    ReloadUnitList();
    SetLevelButton();
    // The celebration below is for real level gains only; with 0 the player stays on the level-up
    // page.
    if (lvup <= 0) return;
    if (Platform::IsAlive(_UnitMenuModeLoader)) _UnitMenuModeLoader->PlayHappyMotion(nullptr);
    // The page is switched before ShowGrowth fills it. From level_up this is a change between two
    // pages, so the model does not slide.
    setStatus(MenuState::status_lvup);
    if (_unitVO) ShowGrowth(*_unitVO, lvup, Shared::UpDownParamator::LEVEL);
    // Remembers where the full-screen button should return to. That button covers the panel, so
    // the next tap dismisses the result and does not reach a menu button.
    _allDisplayButtonState = MenuState::level_up;
    if (Platform::IsAlive(_afterLvUpFullButton)) _afterLvUpFullButton->object()->SetActive(true);
    if (_unitVO) PlayVoice(*_unitVO, MenuState::level_up);
}

// The lighter refresh handed to the level-up and enhancement panels as their cut callback: list
// order, level gauge and notices, without a page change.
void UnitMenuSceneController::GrowthShowCut() {
    ReloadUnitList();
    SetLevelButton();
    SetMenuNotice();
}

// Receives the unit object as it is after the enhancement. A null result leaves everything as it
// was.
void UnitMenuSceneController::EnhanceUpExecute(std::shared_ptr<VO::UnitVO> newUnitVO) {
    if (!newUnitVO) return;
    // The awake points come from the master row for the new enhancement level. Without a row, or
    // if the lookup throws, the result display gets 0.
    int ap = 0;
    try {
        if (auto row = VO::MasterVO::GetUnitEnhancementMasterVOByEnhanceGroupAndLevel(newUnitVO->enhancement_group(),
                                                                                        newUnitVO->enhancement_level))
            ap = row->awake_point;
    } catch (const std::exception&) {
    }
    // The motion may end after the panel is gone, so its callback holds the grade-up controller
    // weakly. The points are copied into it for the same reason.
    std::weak_ptr<GradeUpControlloer> gradeUp = _GradeUpContoroller;
    if (Platform::IsAlive(_UnitMenuModeLoader))
        _UnitMenuModeLoader->PlayHappyMotion([gradeUp, ap] {
            if (auto g = gradeUp.lock(); g && !g->destroyed()) g->EnhanceResultDisplay(ap);
        });
    setStatus(MenuState::status_lvup);
    // Replaced before the values, voice and list below, so all of them use the enhanced unit.
    // ReloadUnitList then finds it by id even though it is a new object.
    _unitVO = newUnitVO;
    ShowGrowth(*_unitVO, 0, Shared::UpDownParamator::ENHANCEMENT);
    _allDisplayButtonState = MenuState::enhancement_up;
    PlayVoice(*_unitVO, MenuState::enhancement_up);
    if (Platform::IsAlive(_afterLvUpFullButton)) _afterLvUpFullButton->object()->SetActive(true);
    ReloadUnitList();
    SetMenuNotice();
}

// Receives the result of spending grade items. The unit may come back with more grade experience
// but no new grade, so the result page depends on gradeDiff while the new object is taken over
// either way.
void UnitMenuSceneController::OnClickPresentSelectList(std::shared_ptr<VO::UnitVO> newUnitVO, int gradeDiff) {
    if (!newUnitVO) return;
    std::weak_ptr<GradeUpControlloer> gradeUp = _GradeUpContoroller;
    if (Platform::IsAlive(_UnitMenuModeLoader))
        _UnitMenuModeLoader->PlayHappyMotion([gradeUp, newUnitVO] {
            if (auto g = gradeUp.lock(); g && !g->destroyed()) g->GradeUpExecute(newUnitVO);
        });
    if (gradeDiff > 0) {
        _allDisplayButtonState = MenuState::grade_up;
        setStatus(MenuState::status_lvup);
        // The growth values are read from newUnitVO directly, because _unitVO is replaced only
        // further down.
        ShowGrowth(*newUnitVO, gradeDiff, Shared::UpDownParamator::GRADE);
        if (Platform::IsAlive(_afterLvUpFullButton)) _afterLvUpFullButton->object()->SetActive(true);
        SetMenuNotice();
    }
    _unitVO = newUnitVO;
    // Follows the replacement, so the index is looked up for the unit object that is now being
    // edited.
    ReloadUnitList();
    PlayVoice(*_unitVO, MenuState::grade_up);
}

// Dismisses a growth result: buttons, notices and gauges are brought up to date first, then the
// page the growth started from is opened again.
void UnitMenuSceneController::OnClickAfterLvUpButton() {
    SetPossessionButton();
    SetMenuNotice();
    SetLevelButton();
    SetGradeUpButton();
    // Only the three growth pages are valid targets; any other remembered value leads to the
    // default view. After a level-up this goes from status_lvup back to level_up, so several
    // growths can be done in a row.
    const auto s = _allDisplayButtonState;
    setStatus(s == MenuState::grade_up || s == MenuState::level_up || s == MenuState::enhancement_up
                  ? s
                  : MenuState::default_menu);
    // ChangeStateDisplay does not manage this button, so it has to be hidden here or it would keep
    // covering the menu.
    if (Platform::IsAlive(_afterLvUpFullButton)) _afterLvUpFullButton->object()->SetActive(false);
}

// Refreshes in place after an awakening: the page stays open, while the possession button and the
// ability panel are read again from the unit.
void UnitMenuSceneController::OnClickAwakeAbilityExecute() {
    ReloadUnitList();
    SetPossessionButton();
    SetUpAwakeAbility();
}

// Needed both when a unit is selected and when the picker opens, so the picker always works on the
// current unit.
void UnitMenuSceneController::SetUpHairColor() {
    if (!Platform::IsAlive(_ChangeHairColorController)) return;
    _ChangeHairColorController->Initilize(_unitVO, Bound([](UnitMenuSceneController& self) { self.HairColorExecute(); }));
}

void UnitMenuSceneController::SetUpAwakeAbility() {
    if (!Platform::IsAlive(_awakeAbilityController)) return;
    _awakeAbilityController->Initilize(
        _unitVO, Bound([](UnitMenuSceneController& self) { self.OnClickAwakeAbilityExecute(); }));
}

// Closes the hair color picker and rebuilds the model from the unit. No page is reopened, as the
// picker was entered from the menu directly.
void UnitMenuSceneController::HairColorExecute() {
    setStatus(MenuState::default_menu);
    if (Platform::IsAlive(_UnitMenuModeLoader)) {
        _UnitMenuModeLoader->DestroyModel();
        _UnitMenuModeLoader->LoadModel(_unitVO, nullptr);
    }
    ReloadUnitList();
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // Registers the same selection callback as Awake, again holding the controller weakly.
    if (Platform::IsAlive(_SortMainController))
        _SortMainController->Initialize([weak](int frame) {
            auto self = std::static_pointer_cast<UnitMenuSceneController>(weak.lock());
            if (self && !self->destroyed()) self->onClickUnitIcon(frame);
        });
}

// Builds the clip name from the unit's voice name and the kind of growth: a voice name of abc at a
// level-up gives abc_levelup. Failures are only logged, so a missing voice does not interrupt the
// growth result.
void UnitMenuSceneController::PlayVoice(const VO::UnitVO& unit, MenuState menu) {
    std::string suffix;
    try {
        switch (menu) {
            case MenuState::level_up: suffix = "levelup"; break;
            case MenuState::enhancement_up: suffix = "rankup"; break;
            case MenuState::grade_up: {
                auto row = unit.unit_grade_master();
                // A grade row whose next_grade_exp is 0 has no further grade, so the clip for the
                // final grade is chosen. A missing row falls back to awakeup.
                suffix = row && row->next_grade_exp == 0 ? "awakemax" : "awakeup";
                break;
            }
            default: break;
        }
        if (!unit.HasVoice()) return;
        const auto name = unit.voice_asset_name();
        if (auto* sound = Core::Sound::SoundManager::Instance())
            sound->PlayVoice(Core::AssetAddressPaths::GetUnitVoiceAssetAddress(name, name + "_" + suffix), -1.0f);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[UnitMenu] no voice: ") + e.what());
    }
}

// --- the unit's buttons and gauges ----------------------------------------------------------

void UnitMenuSceneController::SetMenuNotice() {
    // Shows the marks for available growth. The mark on the main strength button combines both,
    // because the sub-buttons carrying the separate marks are hidden while the group is folded.
    if (!_unitVO) return;
    bool grade = false, enhance = false;
    try {
        // If the second check throws, the answer of the first is kept; what could not be
        // determined shows no mark.
        grade = _unitVO->CanGradeUp();
        enhance = _unitVO->CanEnhance();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[UnitMenu] no notices: ") + e.what());
    }
    Show(_gradeNotice, grade);
    Show(_enhanceNotice, enhance);
    Show(_strengthNotice, grade || enhance);
}

// Draws the level number and the experience gauge. Fill starts at full and is lowered only when a
// next level exists.
void UnitMenuSceneController::SetLevelButton() {
    if (!_unitVO) return;
    float fill = 1.0f;
    try {
        // The requirement of the current level, as the level-up panel shows it.
        const int next = _unitVO->next_exp();
        // The zero test guards the division. 30 experience of 120 needed gives 0.25, while a unit
        // at its maximum level keeps a full bar.
        if (!_unitVO->IsMaxLevel() && next != 0) fill = static_cast<float>(_unitVO->exp) / static_cast<float>(next);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[UnitMenu] level gauge: ") + e.what());
    }
    if (Platform::IsAlive(_lvUpAmount)) _lvUpAmount->setFillAmount(fill);
    if (Platform::IsAlive(_lvNum)) _lvNum->text = std::to_string(_unitVO->level);
}

// The number is written before the requirement is looked up, so it is correct even if that lookup
// throws. A requirement of 0 leaves the gauge full.
void UnitMenuSceneController::SetGradeUpButton() {
    if (!_unitVO) return;
    if (Platform::IsAlive(_gradeUpNum)) _gradeUpNum->text = std::to_string(_unitVO->grade);
    float fill = 1.0f;
    try {
        const int next = _unitVO->next_grade_exp();
        if (next != 0) fill = static_cast<float>(_unitVO->grade_exp) / static_cast<float>(next);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[UnitMenu] grade gauge: ") + e.what());
    }
    if (Platform::IsAlive(_gradeUpGuage)) _gradeUpGuage->setFillAmount(fill);
}

// Decides whether the possession entry and the partner's button exist for this unit, how bright
// the entry is, and whose face the button shows. A failed check counts as not possible.
void UnitMenuSceneController::SetPossessionButton() {
    if (!_unitVO) return;
    bool can = false;
    try {
        can = _unitVO->CanProssession();
    } catch (const std::exception&) {
    }
    auto menuButton = _menuPossessionButton ? _menuPossessionButton->object() : nullptr;
    if (!can) {
        Show(_possessionButtonRoot, false);
        Show(menuButton, false);
        return;
    }
    Show(_possessionButtonRoot, true);
    Show(menuButton, true);
    // Outside town or home the entry is drawn at 128/255, about half, in color and alpha. It still
    // takes taps, which is how the player gets to see the notice from OnClickPossessionButton.
    const float a = InTownOrHome() ? 1.0f : 128.0f / 255.0f;
    if (Platform::IsAlive(_menuPossessionButton)) {
        _menuPossessionButton->normalColor = {a, a, a, a};
        // Looks for the caption by the child name Text, which MakeButton uses; renaming it there
        // would leave the caption undimmed.
        if (auto text = SceneObjectExtensions::FindDeep<Platform::Text>(menuButton, "Text", true)) text->color = {a, a, a, a};
    }
    auto chara = _possessionButton ? SceneObjectExtensions::FindDeep<Platform::RawImage>(_possessionButton->object(), "Chara", true)
                                   : nullptr;
    // The face is hidden at once, so a unit without a partner does not show the one from the unit
    // viewed before.
    if (chara) chara->object()->SetActive(false);
    // Counted up before the early return below. When the new unit has no partner, a face still
    // loading for the previous unit then fails the number check and is not shown.
    const int request = ++_faceRequest;
    auto possessing = _unitVO->possession_unit_id != 0 ? _unitVO->possession_unit() : nullptr;
    if (!possessing || !chara) return;
    std::string address;
    try {
        address = possessing->FaceIconAssetAddress();
    } catch (const std::exception&) {
        return;
    }
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    Platform::Ref<Platform::RawImage> target = chara;
    Shared::IconTextures::Load(_loader, address, false, [weak, target, request](std::shared_ptr<const Platform::Texture> t) {
        auto self = std::static_pointer_cast<UnitMenuSceneController>(weak.lock());
        auto image = target.get();
        // All conditions are checked on arrival: the controller and image must still exist, a
        // texture must have come, and no newer request may have been made.
        if (!self || self->destroyed() || !image || !t || request != self->_faceRequest) return;
        image->texture = t;
        image->object()->SetActive(true);
    });
}

// --- back ----------------------------------------------------------------------------------

void UnitMenuSceneController::OnClickReturnButton() {
    // One back button for all states: a picker returns to the page it was opened from, possession
    // restores the normal list, and states without a case of their own close the whole menu.
    switch (CurrentState()) {
        case State::equipment_select:
            // Selects the same unit again, which fills the panels from its present data before the
            // equipment page comes back. The other picker cases do the same for their pages.
            Initilize();
            Title(kDefaultTitle);
            setStatus(State::equipment_menu);
            break;
        case State::skill_select:
            Initilize();
            Title(kDefaultTitle);
            setStatus(State::skill_menu);
            break;
        case State::rune_select:
            Initilize();
            Title(kDefaultTitle);
            setStatus(State::rune_menu);
            break;
        case State::equipment_accessory_select:
            Initilize();
            Title(kDefaultTitle);
            setStatus(State::equipment_acc_menu);
            break;
        case State::hair_color_menu:
            Initilize();
            Title(kDefaultTitle);
            setStatus(State::default_menu);
            break;
        case State::gradeUp_select:
            Initilize();
            setStatus(State::grade_up);
            break;
        case State::possession_menu:
            Title(kDefaultTitle);
            // The full list must be back before Initilize looks up the edited unit, because the
            // bar held only the candidates until now.
            if (Platform::IsAlive(_SortMainController)) _SortMainController->ReturnUnitList();
            Initilize();
            if (Platform::IsAlive(_possessionController)) _possessionController->DestroyPossesionModel();
            if (Platform::IsAlive(_unitSimpleInfoContoller)) {
                // The header is refilled by hand: _possessionFlg is still set during Initilize, so
                // onClickUnitIcon took the possession path and returned before its own header
                // refresh. ViewName is the counterpart of the hiding done when no partner was
                // picked.
                _unitSimpleInfoContoller->Initilze(_unitVO);
                _unitSimpleInfoContoller->ViewName();
            }
            SetPossessionButton();
            setStatus(State::default_menu);
            // Cleared last, so taps in the list select units to edit again once the normal view is
            // restored.
            _possessionFlg = false;
            break;
        default: {
            // The sound comes before closing, and this branch returns so that the shared Cancel
            // below does not play it a second time.
            Cancel();
            GameEnvironment::Home().CloseUnitMenu();  // may hide this panel
            return;
        }
    }
    Cancel();
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu

// --- the panel's objects ---------------------------------------------------------------------

#include "platform/anim/AnimatorController.h"
#include "platform/ui/RectTransform.h"
#include "core/ui/RadarChartPolygonGraphic.h"
#include "units/LoadoutParts.h"
#include "windows/icons/SkillDetailController.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

namespace {
using Platform::SceneObject;

// Creates a UI object with position and size. A null parent gives a root object, which Build uses
// for the unit list so that it is not created under the inactive panel.
std::shared_ptr<SceneObject> Box(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at = {},
                                 glm::vec2 size = {0, 0}) {
    auto o = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                             glm::vec2 at, glm::vec2 size, const std::string& caption = {}) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::Image>();  // what a tap lands on
    // The caption goes on a child named Text, the name SetPossessionButton searches for. Without a
    // caption no child is made.
    if (!caption.empty()) SceneObject::Create("Text", o)->AddComponent<Platform::Text>()->text = caption;
    return o->AddComponent<Platform::Button>();
}

// Adds the picture layer whose texture the menu handlers swap between on and off. It is separate
// from the button's own Image, which receives the tap.
std::shared_ptr<Platform::RawImage> Icon(const std::shared_ptr<Platform::Button>& button) {
    return SceneObject::Create("Image", button->object())->AddComponent<Platform::RawImage>();
}

// The texture carries a name only; no image data is set here.
std::shared_ptr<Platform::Texture> Named(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

// Labels do not take part in hit testing, so a tap on the text reaches the control behind it.
std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at,
                                      glm::vec2 size = {140, 30}) {
    auto text = Box(name, parent, at, size)->AddComponent<Platform::Text>();
    text->raycastTarget = false;
    return text;
}

// Gives an object an animator with the named states in one Base layer. The names must match those
// that the owning controller plays.
std::shared_ptr<Platform::Animator> Animated(const std::shared_ptr<SceneObject>& o, std::initializer_list<const char*> states) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    for (const char* state : states) controller->AddState("Base", state, 0.25f);
    auto animator = o->AddComponent<Platform::Animator>();
    animator->setController(controller);
    return animator;
}

// The status page: the unit's totals, its six resistances on the chart, and the change
// marks of a growth, each on a row tinted by its sign.
void StatusPanels(const std::shared_ptr<SceneObject>& page, UnitMenuSceneController& menu) {
    // The text slots and the object names below are paired by position, so an entry added to one
    // array needs its partner in the other and a new loop count. Rows go down in steps of 36: the
    // first sits at 220, the twelfth at -176.
    auto totals = Box("UnitParamator", page, {-160, 60}, {300, 480});
    auto params = totals->AddComponent<Shared::UnitParamatorController>();
    std::shared_ptr<Platform::Text>* texts[] = {&params->_totalText,        &params->_HpText,          &params->_MpText,
                                                &params->_AtkText,          &params->_MagicAtkText,    &params->_DefText,
                                                &params->_MagicDefText,     &params->_MindText,        &params->_AgilityText,
                                                &params->_DoubleRatioText,  &params->_CriticalRatioText, &params->_CounterRatioText};
    const char* const names[] = {"Total", "Hp",  "Mp",    "Atk",         "MagicAtk",      "Def",
                                 "MagicDef", "Mind", "Agility", "DoubleRatio", "CriticalRatio", "CounterRatio"};
    for (int i = 0; i < 12; ++i) *texts[i] = Label(names[i], totals, {0, 220.0f - 36.0f * static_cast<float>(i)});
    params->animator = Animated(totals, {"Status_in", "Status_out"});

    auto chart = Box("ElementalChart", page, {160, 160}, {300, 260});
    auto elements = chart->AddComponent<Shared::ElementalChartController>();
    elements->_raderChartCtrl = Box("RaderChart", chart, {0, 0}, {200, 200})->AddComponent<Core::RadarChartPolygonGraphic>();
    elements->_raderChartCtrl->raycastTarget = false;
    std::shared_ptr<Platform::Text>* regist[] = {&elements->_registBlowText, &elements->_registDarkText,
                                                 &elements->_registFireText, &elements->_registWindText,
                                                 &elements->_registWaterText, &elements->_registHolyText};
    const char* const registNames[] = {"RegistBlow", "RegistDark", "RegistFire", "RegistWind", "RegistWater", "RegistHoly"};
    // Three resistances on each side of the chart. Index 4, RegistWater, lands in the right column
    // at x 120 and in the second row at y 20.
    for (int i = 0; i < 6; ++i)
        *regist[i] = Label(registNames[i], chart, {i < 3 ? -120.0f : 120.0f, 80.0f - 60.0f * static_cast<float>(i % 3)},
                           {80, 30});

    // Level with its experience bar, cost, power and grade with its bar.
    auto block = Box("StatusRoot", page, {160, -140}, {300, 200});
    auto status = block->AddComponent<Shared::StatusRootController>();
    status->_LvText = Label("Lv", block, {-80, 80}, {120, 30});
    status->_ExpText = Label("Exp", block, {60, 80}, {160, 30});
    auto bar = [&](const char* name, glm::vec2 at) {
        auto image = Box(name, block, at, {260, 12})->AddComponent<Platform::Image>();
        // The fill amount of a bar has an effect only with the Filled type, so it is set for the
        // experience and grade bars alike.
        image->type = Platform::Image::Type::Filled;
        image->raycastTarget = false;
        return image;
    };
    status->_ExpBar = bar("ExpBar", {0, 56});
    status->_CostText = Label("Cost", block, {-80, 20}, {120, 30});
    status->_TotalBattlePointText = Label("TotalBattlePoint", block, {60, 20}, {160, 30});
    status->_GradeText = Label("Grade", block, {-80, -30}, {120, 30});
    status->_GradeBar = bar("GradeBar", {0, -56});

    auto changes = Box("UpDownParamator", page, {0, 60}, {300, 620});
    auto upDown = changes->AddComponent<Shared::UpDownParamator>();
    // Again paired by position with the names: eleven parameters, then the six resistances. The
    // seventeen rows run from y 290 to -286.
    std::shared_ptr<Platform::Text>* marks[] = {
        &upDown->_HpText,        &upDown->_MpText,           &upDown->_AtkText,          &upDown->_MagicAtkText,
        &upDown->_DefText,       &upDown->_MagicDefText,     &upDown->_MindText,         &upDown->_AgilityText,
        &upDown->_DoubleRatioText, &upDown->_CriticalRatioText, &upDown->_CounterRatioText, &upDown->_BlowText,
        &upDown->_DarkText,      &upDown->_FireText,         &upDown->_WindText,         &upDown->_WaterText,
        &upDown->_HolyText};
    const char* const markNames[] = {"Hp",   "Mp",   "Atk",  "MagicAtk", "Def",  "MagicDef",
                                     "Mind", "Agility", "DoubleRatio", "CriticalRatio", "CounterRatio",
                                     "Blow", "Dark", "Fire", "Wind",  "Water", "Holy"};
    for (int i = 0; i < 17; ++i) {
        auto row = Box(std::string(markNames[i]) + "Row", changes, {0, 290.0f - 36.0f * static_cast<float>(i)}, {120, 30});
        row->AddComponent<Platform::RawImage>()->raycastTarget = false;
        // Each text is a child of its row, so hiding the row hides the text with it. Rows start
        // hidden because a unit without a growth has no changes to show.
        row->SetActive(false);
        *marks[i] = Label(markNames[i], row, {0, 0}, {120, 30});
    }
    upDown->_anim = Animated(changes, {"Status_Levelup"});
    // The four controllers are handed to the menu, whose SetStatusPanels and ShowGrowth fill them.
    menu._unitParamatorController = params;
    menu._elementalChartController = elements;
    menu._UpDownContoroller = upDown;
    menu._statusRootController = status;
}

// The skill detail popup over the menu, hidden until a limit break is tapped.
std::shared_ptr<Shared::SkillDetailController> SkillDetail(const std::shared_ptr<SceneObject>& root) {
    auto o = Box("SkillDetail", root, {0, 0}, {1280, 720});
    // Made inactive before the component is added, so its fields are assigned before it first
    // becomes active.
    o->SetActive(false);
    // A button as large as the panel, so a tap anywhere beside the details lands on the popup and
    // not on the menu below.
    auto background = MakeButton("SkillDetailBackGround", o, {0, 0}, {1280, 720});
    auto detail = o->AddComponent<Shared::SkillDetailController>();
    detail->_backGround = background;
    detail->_skillName = Box("SkillName", o, {0, 100}, {400, 40})->AddComponent<Platform::Text>();
    detail->_skillName->raycastTarget = false;
    detail->_description = Box("SkillDescription", o, {0, 40}, {500, 80})->AddComponent<Platform::Text>();
    detail->_description->raycastTarget = false;
    detail->_passiveSkillIcon = Box("PassiveSkillIcon", o, {-250, 100}, {80, 80});
    detail->_activeSkillIcon = Loadout::SkillIcon("ActiveSkillIcon", o, {-250, 100}, Named("skill_empty"))->object();
    return detail;
}

std::shared_ptr<Platform::Animator> Slides(const std::shared_ptr<SceneObject>& o, const std::string& prefix) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The prefix makes the names that setStatus plays: an empty one gives LeftMove and RightMove
    // for the model, Name gives NameLeftMove and NameRightMove for the information block.
    for (const char* state : {"Idle", "LeftMove", "RightMove"}) controller->AddState("Base", prefix + state, 0.3f);
    auto animator = o->AddComponent<Platform::Animator>();
    animator->setController(controller);
    return animator;
}
}  // namespace

// Builds the whole panel in a fixed order: objects first, then the components, then the controller
// with its fields, and at the end one activation to wake it. The panel is returned hidden.
std::shared_ptr<UnitMenuSceneController> UnitMenuSceneController::Build(const std::shared_ptr<SceneObject>& parent) {
    auto root = Box("UnitMenu", parent, {0, 0}, {1280, 720});
    root->SetActive(false);  // wired before its first awakening
    auto panel = [&](const char* name) { return Box(name, root, {0, 0}, {0, 0}); };

    auto normalBG = panel("NormalBG");
    auto possessionBG = panel("PossessionBG");
    auto selectBG = panel("SelectBG");
    auto backGround = panel("BackGroundCharactor");
    backGround->AddComponent<Platform::RawImage>()->raycastTarget = false;
    // The name CharaPortrait is what SetCenterCharChipAndFaceScene searches for. It starts hidden
    // and appears once a texture has loaded.
    auto portrait = SceneObject::Create("CharaPortrait", backGround)->AddComponent<Platform::RawImage>();
    portrait->raycastTarget = false;
    portrait->object()->SetActive(false);

    auto normalModel = Box("NormalModelDisplay", root, {-300, 60}, {400, 500});
    auto stageObject = SceneObject::Create("ModelStage", normalModel);
    auto possessionModel = panel("PossessionModelDisplay");

    // The unit information block: header, favourite toggle and the two gauges.
    auto info = Box("UnitInfomation", root, {-300, 250}, {600, 120});
    auto header = Box("UnitSimpleInfo", info, {0, 0}, {400, 60});
    Box("UnitName", header, {0, 0}, {300, 40})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    Box("Role", header, {-180, 0}, {40, 40})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    Box("UnitRarity", header, {180, 0}, {60, 40})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    auto roleText = Box("RoleText", header, {-120, 0}, {60, 40})->AddComponent<Platform::Text>();
    SceneObject::Create("Num", Box("UnitCost", header, {240, 0}, {60, 40}))->AddComponent<Platform::Text>();
    auto favouriteButton = MakeButton("FavoriteButton", info, {-260, -50}, {60, 60});
    auto favouriteImage = Icon(favouriteButton);
    auto lvUpButton = MakeButton("LvUpButton", info, {-100, -50}, {160, 40});
    auto lvAmount = SceneObject::Create("LvUpAmount", lvUpButton->object())->AddComponent<Platform::Image>();
    // Filled, because SetLevelButton writes a fraction from 0 to 1 into it; the grade gauge below
    // needs the same.
    lvAmount->type = Platform::Image::Type::Filled;
    auto lvNum = SceneObject::Create("LvNum", lvUpButton->object())->AddComponent<Platform::Text>();
    auto grdUpButton = MakeButton("GrdUpButton", info, {100, -50}, {160, 40});
    auto grdAmount = SceneObject::Create("GradeUpGuage", grdUpButton->object())->AddComponent<Platform::Image>();
    grdAmount->type = Platform::Image::Type::Filled;
    auto grdNum = SceneObject::Create("GradeUpNum", grdUpButton->object())->AddComponent<Platform::Text>();

    // The bar wakes first (its saved choices and picker are set before the menu's first sort).
    auto listDisplay = Box("UnitListDisplay", nullptr, {0, 0}, {1280, 720});
    auto bar = BuildSortBar(listDisplay);
    // Joined to the panel only after BuildSortBar has run on the separate, active object. Creating
    // it under the inactive root would delay its awakening.
    listDisplay->SetParent(root, false);

    // The menu: five main buttons and the two groups.
    auto menu = Box("MenuButtonsDisplay", root, {400, 0}, {400, 600});
    auto statusButton = MakeButton("StatusButton", menu, {0, 250}, {200, 60}, "ステータス");
    auto strengthButton = MakeButton("StrengthButton", menu, {0, 180}, {200, 60}, "強化");
    auto equipmentButton = MakeButton("EquipmentButton", menu, {0, 110}, {200, 60}, "装備");
    auto skillButton = MakeButton("SkillButton", menu, {0, 40}, {200, 60}, "スキル");
    auto abilityButton = MakeButton("AbilityButton", menu, {0, -100}, {200, 60}, "覚醒");
    auto strengthGroup = Box("StrengthGroup", menu, {-220, 180}, {200, 300});
    auto menuLvUButton = MakeButton("LevelUpMenuButton", strengthGroup, {0, 100}, {180, 50}, "レベルアップ");
    auto enhanceButton = MakeButton("EnhanceButton", strengthGroup, {0, 40}, {180, 50}, "限界突破");
    auto gradeUpButton = MakeButton("GradeUpButton", strengthGroup, {0, -20}, {180, 50}, "グレードアップ");
    auto possessionMenuButton = MakeButton("PossessionMenuButton", strengthGroup, {0, -80}, {180, 50}, "憑依");
    // Both groups start folded, which is the state GroupToggle expects for the first tap to open
    // one.
    strengthGroup->SetActive(false);
    auto equipmentGroup = Box("EquipmentGroup", menu, {-220, 110}, {200, 300});
    auto weaponButton = MakeButton("WeaponButton", equipmentGroup, {0, 100}, {180, 50}, "武器・防具");
    auto accessoryButton = MakeButton("AccessoryButton", equipmentGroup, {0, 40}, {180, 50}, "装飾品");
    auto runeButton = MakeButton("RuneButton", equipmentGroup, {0, -20}, {180, 50}, "ルーン");
    auto hairColorButton = MakeButton("HairColorButton", equipmentGroup, {0, -80}, {180, 50}, "髪色");
    equipmentGroup->SetActive(false);
    // The marks are children of their buttons, so the grade and enhancement marks disappear with
    // the folded group, while the strength mark stays visible on the main button.
    auto strengthNotice = SceneObject::Create("StrengthNotice", strengthButton->object());
    auto gradeNotice = SceneObject::Create("GradeNotice", gradeUpButton->object());
    auto enhanceNotice = SceneObject::Create("EnhanceNotice", enhanceButton->object());

    // The sub-panels, each filled by its own controller.
    const char* const subPanels[] = {"StatusDisplay",    "SkillDisplay",        "EquipmentDisplay",
                                     "AccessoryDisplay", "RuneDisplay",         "AbilityDisplay",
                                     "LvUpDisplay",      "GradeUpDisplay",      "EnhancementDisplay",
                                     "PossessionDisplay", "SelectDisplay",      "SelectAccessoryDisplay",
                                     "SelectRuneDisplay", "SelectGradeUpDisplay", "HairColorDisplay"};
    // Panels are found by name in the rest of this method. The names there must match the list
    // exactly, since operator[] on an unknown key would add a null panel instead of failing.
    std::map<std::string, std::shared_ptr<SceneObject>> panels;
    for (const char* name : subPanels) {
        auto p = Box(name, root, {300, 0}, {0, 0});
        // Hidden from the start to match default_menu, in which none of these panels is shown.
        p->SetActive(false);
        panels[name] = p;
    }

    auto title = Box("TitleText", root, {-500, 320}, {300, 50})->AddComponent<Platform::Text>();
    auto backButton = MakeButton("UnitMenuBackButton", root, {-580, 320}, {100, 60}, "戻る");
    auto possessionRoot = Box("PossessionButtonRoot", root, {-60, 250}, {80, 80});
    auto possessionButton = MakeButton("PossessionButton", possessionRoot, {0, 0}, {80, 80});
    // SetPossessionButton finds this image by the name Chara and shows it once the partner's face
    // has loaded.
    auto chara = SceneObject::Create("Chara", possessionButton->object())->AddComponent<Platform::RawImage>();
    chara->object()->SetActive(false);
    // Covers the whole panel but stays inactive until a growth result switches it on.
    auto afterButton = MakeButton("AfterLvUpFullButton", root, {0, 0}, {1280, 720});
    afterButton->object()->SetActive(false);

    auto stage = stageObject->AddComponent<UnitMenuModelLoader>();
    stage->_ModelTransform = stageObject;
    auto headerPanel = header->AddComponent<UnitSimpleInfoController>();
    headerPanel->_iconNormal = Named("rarity_normal");
    headerPanel->_iconRare = Named("rarity_rare");
    headerPanel->_iconSuperRare = Named("rarity_super_rare");
    headerPanel->_roleText = roleText;
    auto favourite = favouriteButton->object()->AddComponent<FavoriteContlloer>();
    favourite->_image = favouriteImage;
    favourite->_off_image = Named("_off_image");
    favourite->_on_image = Named("_on_image");

    auto c = root->AddComponent<UnitMenuSceneController>();
    // Takes the controller by reference and assigns its four status controllers itself; the other
    // sub-controllers are built and assigned one by one below.
    StatusPanels(panels["StatusDisplay"], *c);
    // Needs two objects: the page for its controls, and the separate model display that
    // ChangeStateDisplay shows along with it.
    c->_possessionController = PossessionController::Build(panels["PossessionDisplay"], possessionModel);
    c->_awakeAbilityController = AwakeAbilityController::Build(panels["AbilityDisplay"]);
    c->_levelUpController = LevelUpController::Build(panels["LvUpDisplay"]);
    c->_EnhanceContoroller = EnhanceController::Build(panels["EnhancementDisplay"]);
    c->_GradeUpContoroller = GradeUpControlloer::Build(panels["GradeUpDisplay"], root);
    c->_GradeUpListController = GradeUpListController::Build(panels["SelectGradeUpDisplay"]);
    c->_RuneSetContoroller = RuneSetController::Build(panels["RuneDisplay"]);
    c->_SkillSetContoroller = SkillSetController::Build(panels["SkillDisplay"]);
    // The popup hangs under the root rather than under the skill page, so it is not bound to that
    // page's place and size.
    c->_SkillSetContoroller->_skillDetail = SkillDetail(root);
    c->_EquipmentController = EquipmentController::Build(panels["EquipmentDisplay"]);
    c->_AccessoryController = AccessoryController::Build(panels["AccessoryDisplay"]);
    c->_SelectListController = SelectListController::Build(panels["SelectDisplay"]);
    c->_AccessoryListController = AccessoryListController::Build(panels["SelectAccessoryDisplay"]);
    c->_RuneListController = RuneListController::Build(panels["SelectRuneDisplay"]);
    c->_ChangeHairColorController = ChangeHairColorController::Build(panels["HairColorDisplay"]);
    c->_unitSimpleInfoContoller = headerPanel;
    c->_SortMainController = bar;
    c->_UnitMenuModeLoader = stage;
    c->_FavoriteController = favourite;

    c->_normalBG = normalBG;
    c->_prossessionBG = possessionBG;
    c->_selectBG = selectBG;
    c->_BackGroundCharactor = backGround;
    c->_statusDisplay = panels["StatusDisplay"];
    c->_skillDisplay = panels["SkillDisplay"];
    c->_equipmentDisplay = panels["EquipmentDisplay"];
    c->_accessoryDisplay = panels["AccessoryDisplay"];
    c->_runeDisplay = panels["RuneDisplay"];
    c->_abilityDisplay = panels["AbilityDisplay"];
    c->_lvUpDisplay = panels["LvUpDisplay"];
    c->_gradeUpDisplay = panels["GradeUpDisplay"];
    c->_enhancementDisplay = panels["EnhancementDisplay"];
    c->_possessionDisplay = panels["PossessionDisplay"];
    c->_selectDisplay = panels["SelectDisplay"];
    c->_selectAccessoryDisplay = panels["SelectAccessoryDisplay"];
    c->_selectRuneDisplay = panels["SelectRuneDisplay"];
    c->_selectGradeUpDisplay = panels["SelectGradeUpDisplay"];
    c->_hairColorDisplay = panels["HairColorDisplay"];
    c->_unitInfomation = info;
    c->_unitListDisplay = listDisplay;
    c->_menuButtonsDisplay = menu;
    c->_normalModelDisplay = normalModel;
    c->_prossessionModelDisplay = possessionModel;

    c->_statusButton = statusButton;
    // Icon creates the picture child here, so it must be called once per button; a second call
    // would add another layer that nothing switches.
    c->_statusImage = Icon(statusButton);
    c->_strengthButton = strengthButton;
    c->_strengthImage = Icon(strengthButton);
    c->_equipmentButton = equipmentButton;
    c->_equipmentImage = Icon(equipmentButton);
    c->_skillButton = skillButton;
    c->_skillImage = Icon(skillButton);
    c->_abilityButton = abilityButton;
    c->_abilityImage = Icon(abilityButton);
    c->_strengthGroup = strengthGroup;
    c->_equipmentGroup = equipmentGroup;
    c->_menuLvUButton = menuLvUButton;
    c->_menuLvImage = Icon(menuLvUButton);
    c->_enhanceButton = enhanceButton;
    c->_enhanceImage = Icon(enhanceButton);
    c->_gradeUpButton = gradeUpButton;
    c->_gradeupImage = Icon(gradeUpButton);
    c->_menuPossessionButton = possessionMenuButton;
    c->_menuPossessionImage = Icon(possessionMenuButton);
    c->_weaponButton = weaponButton;
    c->_weaponImage = Icon(weaponButton);
    c->_accessoryButton = accessoryButton;
    c->_accessoryImage = Icon(accessoryButton);
    c->_runeButton = runeButton;
    c->_runeImage = Icon(runeButton);
    c->_hairColorButton = hairColorButton;
    c->_hairColorImage = Icon(hairColorButton);
    c->_lvUpButton = lvUpButton;
    c->_grdUpButton = grdUpButton;
    c->_afterLvUpFullButton = afterButton;
    c->_possessionButton = possessionButton;
    c->_backButton = backButton;
    c->_lvUpAmount = lvAmount;
    c->_gradeUpGuage = grdAmount;
    c->_lvNum = lvNum;
    c->_gradeUpNum = grdNum;
    // Main and sub buttons use different pairs, matching the two loops in AllButtonImageOff.
    c->_menuBtnOn = Named("menu_on");
    c->_menuBtnOff = Named("menu_off");
    c->_menuSubBtnOn = Named("sub_on");
    c->_menuSubBtnOff = Named("sub_off");
    c->_strengthNotice = strengthNotice;
    c->_gradeNotice = gradeNotice;
    c->_enhanceNotice = enhanceNotice;
    c->_possessionButtonRoot = possessionRoot;
    c->_modelAnimator = Slides(normalModel, "");
    c->_NameAnimator = Slides(info, "Name");
    // The last field before the activation below. Awake writes the title and binds the buttons
    // through these members, so a button assigned any later would never get its handler.
    c->TitleText = title;
    // Awake wires the buttons and the first sort; the panel then waits hidden for the hub.
    root->SetActive(true);
    root->SetActive(false);
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
