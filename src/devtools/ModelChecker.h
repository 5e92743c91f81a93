#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/CameraControl.h"
#include "actors/UnitActor.h"
#include "actors/UnitFx.h"
#include "core/assets/AssetLoader.h"
#include "model/master/EnemyMasterRows.h"
#include "model/master/UnitMasterRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace Quillmere::Voranth2::Development {

// Every character model of the model table (units, enemy-side units, enemies, NPCs) with a
// chosen weapon, hair colour, expression and looping effect, under an orbit camera. Needs
// no server: it loads the packaged master data itself.
class ModelChecker : public Platform::Component {
public:
    static constexpr const char* CategoryLumivane = "lumivane";
    static constexpr const char* CategoryEnLumivane = "enLumivane";
    static constexpr const char* CategoryEnemy = "enemy";
    static constexpr const char* CategoryNpc = "npc";
    // The effect templates' files, by extension.
    static constexpr const char* kEffectTemplateExtension = ".json";
    // The folder on disk that holds the asset addresses (the asset root's files).
    static std::filesystem::path& assetFolder();

    std::shared_ptr<Torv::CameraControl> cameraControl;
    std::shared_ptr<Platform::ToggleGroup> toggleGroup;
    std::shared_ptr<Platform::Dropdown> dropdown;
    std::shared_ptr<Platform::Button> prevButton, nextButton;
    std::shared_ptr<Platform::Dropdown> dropdownWeapon;
    std::shared_ptr<Platform::Button> prevWeaponButton, nextWeaponButton;
    std::shared_ptr<Platform::Dropdown> dropdownEffect;
    std::shared_ptr<Platform::Button> prevEffectButton, nextEffectButton, replayEffectButton;
    std::shared_ptr<Platform::Dropdown> dropdownHairColor;
    std::shared_ptr<Platform::Dropdown> dropdownFacial, dropdownFacialNpc;
    std::shared_ptr<Platform::SceneObject> canvasLumivane, canvasEnLumivane, canvasEnemy, canvasNpc;
    std::shared_ptr<Platform::SceneObject> shadowTemplate;
    std::vector<std::shared_ptr<VO::UnitMasterVO>> unitMasterVOs;
    std::vector<std::shared_ptr<VO::UnitHairColorMasterVO>> unitHairColorMasterVOs;
    std::shared_ptr<VO::UnitMasterVO> currentUnitMasterVO;
    std::vector<std::shared_ptr<VO::EnemyUnitMasterVO>> enemyUnitMasterVOs;
    std::vector<std::string> fxList;
    std::shared_ptr<VO::EnemyUnitMasterVO> currentEnemyUnitMasterVO;
    Platform::Ref<Common::UnitActor> unitActor;
    Platform::Ref<Common::UnitFx> unitFx;
    Platform::Ref<Platform::SceneObject> shadow;
    std::string currentCategory;
    std::shared_ptr<Platform::Dropdown> currentDropdownFacial;
    std::optional<std::string> selectedWeaponName;
    std::string loadingAssetName;

    // The labels of the model chooser, index for index with its rows.
    std::vector<std::string> modelLabels() const;
    // The asset name of the model shown, or empty.
    const std::string& shownAssetName() const { return _shownAssetName; }

    void ChangeToggle();
    void ChangeCategory(const std::string& key);
    void OnValueChanged();
    void OnValueChangedHairColor();
    void OnValueChangedFacial();
    void OnValueChangedWeapon();
    void OnValueChangedEffect();
    void OnClickReplayEffect() { OnValueChangedEffect(); }
    void OnDamageEvent() { OnValueChangedEffect(); }
    void PlayAnimation(const std::string& motionName);
    static void Step(const std::shared_ptr<Platform::Dropdown>& dropdown, int by);

    // The six-digit upper-case hexadecimal RGB of a hair colour row ("FF8000").
    static std::string HairColorLabel(const VO::UnitHairColorMasterVO& row);
    // The name followed by the asset name in parentheses.
    static std::string Label(const std::string& name, const std::string& assetName);

    static std::shared_ptr<ModelChecker> Instance();
    // The scene "ModelChecker".
    static void RegisterScene();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillChoosers();
    void DestroyShown();
    void SetUpUnit(const std::shared_ptr<Common::UnitActor>& actor, bool enemy, float scale);

    Core::AssetLoader _loader;
    std::string _shownAssetName;
    // Counts effect requests, so an effect that arrives after a newer request is stopped.
    int _fxRequest = 0;
};

}  // namespace Quillmere::Voranth2::Development
