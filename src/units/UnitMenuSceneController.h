#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetLoader.h"
#include "model/units/UnitVO.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "scenes/SceneController.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ElementalChartController;
class StatusRootController;
class UnitParamatorController;
class UpDownParamator;
}  // namespace Quillmere::Voranth2::Scenes::Shared

namespace Quillmere::Voranth2::Scenes::UnitMenu {

class AccessoryController;
class AccessoryListController;
class AwakeAbilityController;
class ChangeHairColorController;
class EquipmentController;
class RuneListController;
class RuneSetController;
class FavoriteContlloer;
class EnhanceController;
class GradeUpControlloer;
class GradeUpListController;
class LevelUpController;
class PossessionController;
class SelectListController;
class SkillSetController;
class SortMainController;
class UnitMenuModelLoader;
class UnitSimpleInfoController;

// The unit menu: one selected unit with its model, portrait, header and gauges above the
// sort bar and icon strip, and the hub of every per-unit operation. Its menu state lives
// for the whole process, so the panel reopens in the sub-panel it was closed in.
class UnitMenuSceneController : public SceneController {
public:
    enum class MenuState : int {
        default_menu = 0,
        status_menu = 1,
        status_lvup = 2,
        skill_menu = 3,
        skill_select = 4,
        equipment_menu = 5,
        equipment_acc_menu = 6,
        equipment_select = 7,
        equipment_accessory_select = 8,
        gradeUp_select = 9,
        rune_menu = 10,
        rune_select = 11,
        ability_menu = 12,
        grade_up = 13,
        level_up = 14,
        enhancement_up = 15,
        possession_menu = 16,
        hair_color_menu = 17,
    };
    static constexpr const char* SceneName = "UnitMenu";
    static constexpr const char* kDefaultTitle = "ルミヴェイン";
    using TexturePtr = std::shared_ptr<const Platform::Texture>;
    using Panel = std::shared_ptr<Platform::SceneObject>;

    static MenuState menuState();
    // The menu as a scene of its own, from its first sub-panel. The main menu shows it as a
    // panel instead, so nothing loads it.
    static void LoadScene();
    // Only for a fresh process in tests.
    static void ResetStatics();

    // Sub-panels.
    std::shared_ptr<Shared::UnitParamatorController> _unitParamatorController;
    std::shared_ptr<Shared::ElementalChartController> _elementalChartController;
    std::shared_ptr<Shared::UpDownParamator> _UpDownContoroller;
    // The level, experience, cost, power and grade block of the status page.
    std::shared_ptr<Shared::StatusRootController> _statusRootController;
    std::shared_ptr<EnhanceController> _EnhanceContoroller;
    std::shared_ptr<ChangeHairColorController> _ChangeHairColorController;
    std::shared_ptr<LevelUpController> _levelUpController;
    std::shared_ptr<GradeUpControlloer> _GradeUpContoroller;
    // Held, not set up by the menu.
    std::shared_ptr<GradeUpListController> _GradeUpListController;
    std::shared_ptr<AwakeAbilityController> _awakeAbilityController;
    std::shared_ptr<PossessionController> _possessionController;
    std::shared_ptr<RuneSetController> _RuneSetContoroller;
    std::shared_ptr<AccessoryController> _AccessoryController;
    std::shared_ptr<AccessoryListController> _AccessoryListController;
    std::shared_ptr<RuneListController> _RuneListController;
    std::shared_ptr<SkillSetController> _SkillSetContoroller;
    std::shared_ptr<EquipmentController> _EquipmentController;
    std::shared_ptr<SelectListController> _SelectListController;
    std::shared_ptr<UnitSimpleInfoController> _unitSimpleInfoContoller;
    std::shared_ptr<SortMainController> _SortMainController;
    std::shared_ptr<UnitMenuModelLoader> _UnitMenuModeLoader;
    std::shared_ptr<FavoriteContlloer> _FavoriteController;

    Panel _normalBG, _prossessionBG, _selectBG, _BackGroundCharactor, _statusDisplay, _skillDisplay, _equipmentDisplay,
        _accessoryDisplay, _runeDisplay, _abilityDisplay, _lvUpDisplay, _gradeUpDisplay, _enhancementDisplay,
        _possessionDisplay, _selectDisplay, _selectAccessoryDisplay, _selectRuneDisplay, _selectGradeUpDisplay,
        _unitInfomation, _hairColorDisplay, _unitListDisplay, _menuButtonsDisplay, _normalModelDisplay,
        _prossessionModelDisplay;

    std::shared_ptr<Platform::Button> _statusButton, _strengthButton, _equipmentButton, _skillButton, _abilityButton;
    std::shared_ptr<Platform::RawImage> _statusImage, _strengthImage, _equipmentImage, _skillImage, _abilityImage;
    Panel _strengthGroup, _equipmentGroup;
    std::shared_ptr<Platform::Button> _menuLvUButton, _enhanceButton, _gradeUpButton, _menuPossessionButton, _weaponButton,
        _accessoryButton, _runeButton, _hairColorButton;
    std::shared_ptr<Platform::RawImage> _menuLvImage, _enhanceImage, _gradeupImage, _menuPossessionImage, _weaponImage,
        _accessoryImage, _runeImage, _hairColorImage;
    std::shared_ptr<Platform::Button> _lvUpButton, _grdUpButton, _afterLvUpFullButton, _possessionButton, _backButton;

    std::shared_ptr<Platform::Image> _lvUpAmount, _gradeUpGuage;
    std::shared_ptr<Platform::Text> _lvNum, _gradeUpNum;
    TexturePtr _menuBtnOn, _menuBtnOff, _menuSubBtnOn, _menuSubBtnOff;
    Panel _strengthNotice, _gradeNotice, _enhanceNotice, _possessionButtonRoot;
    std::shared_ptr<Platform::Animator> _modelAnimator, _NameAnimator;
    std::shared_ptr<Platform::Text> TitleText;

    DisplayType displayType() const override { return DisplayType::Main; }
    std::string sceneName() const override { return SceneName; }

    void Initilize();
    void InitializeAtUnitIcon(const std::shared_ptr<VO::UnitVO>& unitvo);
    void onClickUnitIcon(int frameNum);
    void OnClickReturnButton();
    void setStatus(MenuState state);

    void OnClickStatusButton();
    void OnClickStrengthButton();
    void OnClickEquipmentsButton();
    void OnClickSkillButton();
    void OnClickAbilityButton();
    void OnClickLevelUpButton();
    void OnClickGradeUpButton();
    void OnClickEnhancementButton();
    void OnClickPossessionButton();
    void OnClickWeaponButton();
    void OnClickAccessoryButton();
    void OnClickRuneButton();
    void OnClickHairColorButton();
    void OnClickAfterLvUpButton();

    const std::shared_ptr<VO::UnitVO>& selectedUnit() const { return _unitVO; }
    int selectedIndex() const { return _unitSelectNum; }
    bool possessionMode() const { return _possessionFlg; }
    // The growth whose result a status_lvup page shows (level_up, enhancement_up, grade_up).
    MenuState resultOf() const { return _allDisplayButtonState; }

    // The menu under `parent`, hidden, with its sort bar, model stage and sub-panels.
    static std::shared_ptr<UnitMenuSceneController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ChangeStateDisplay(MenuState state);
    void AllButtonImageOff();
    void EachFunctionUpdate();
    void SetCenterCharChipAndFaceScene();
    void SetPossessionButton();
    void SetMenuNotice();
    void SetLevelButton();
    void SetGradeUpButton();
    void ReloadUnitList();
    void FollowSelectedUnit();
    void PlayVoice(const VO::UnitVO& unit, MenuState menu);
    void Title(const std::string& text);
    void GroupToggle(bool strength);

    void OnClickSkillSelectButton(int frameNum);
    void OnClickEquipmentsSelectButton(int frameNum);
    void OnClickRuneSelectButton(int frameNum);
    void OnClickSkillExecute();
    void OnClickEquipmentExecute();
    void OnClickAccessoryExecute();
    void OnClickRuneExecute();
    void OnClickAwakeAbilityExecute();
    void LvUpExecute(int lvup);
    void EnhanceUpExecute(std::shared_ptr<VO::UnitVO> newUnitVO);
    // A growth show the player's own tap cut short (another page, back, another unit): the
    // menu takes only what the growth changed and stays where the player went.
    void GrowthShowCut();
    void OnClickPresentSelectList(std::shared_ptr<VO::UnitVO> newUnitVO, int gradeDiff);
    void HairColorExecute();
    void SetUpAwakeAbility();
    void SetUpHairColor();
    // The status page for the selected unit: its totals and elements, no change marks.
    void SetStatusPanels();
    // The change marks of a growth result of `kind` (the before-and-after panel's kinds).
    void ShowGrowth(const VO::UnitVO& unit, int count, int kind);

    // A handler that reaches this controller only while it lives.
    template <class F>
    std::function<void()> Bound(F f);
    std::function<void(int)> SlotHandler(void (UnitMenuSceneController::*handler)(int));

    std::shared_ptr<VO::UnitVO> _unitVO;
    int _unitSelectNum = -1;
    std::vector<std::shared_ptr<VO::UnitVO>> _possessionList;
    bool _possessionFlg = false;
    MenuState _allDisplayButtonState = MenuState::default_menu;
    int _equipmentType = 0;
    int _currentID = 0;
    int _slot = 0;
    Core::AssetLoader _loader;
    int _portraitRequest = 0;
    int _faceRequest = 0;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
