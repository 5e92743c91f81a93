#pragma once

#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include "model/master/UnitMasterRows.h"
#include "model/player/EquipmentVO.h"
#include "model/units/ActiveAbilityVO.h"
#include "model/units/PassiveAbilityVO.h"
#include "platform/loop/Loop.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// An owned piece or skill in the unit menu's pickers, with the face of the unit holding
// it. Its parts are found by name at every binding.
class EquipIconController : public Platform::Cloneable<EquipIconController> {
public:
    // Red name for a piece the unit cannot wear; a greyed picture and red name for a role
    // the piece is not made for (every role fits `all`).
    void Initilize(const VO::EquipmentVO& equipmentVO, VO::Role role, bool equipFlg);
    void Initilize(const VO::ActiveAbilityVO& abilityVO);
    void Initilize(const VO::PassiveAbilityVO& abilityVO);
    void EnableSelectFrame();
    void DisableSelectFrame();

private:
    void BindHolder(int unit_id, bool held);
    void BindPicture(const std::string& address, std::optional<Platform::Color> tint);
    std::shared_ptr<Platform::SceneObject> _selectFrame;
    // The picture and face asked for last; earlier ones that arrive later are dropped.
    int _pictureRequest = 0;
    int _faceRequest = 0;
};

// One owned piece in the inventory, with its holder's face.
class WeaponIconController : public Platform::Cloneable<WeaponIconController> {
public:
    std::shared_ptr<Platform::Button> _button;
    std::shared_ptr<Platform::RawImage> _chara_icon;
    std::shared_ptr<Platform::Text> _name;
    std::shared_ptr<Platform::SceneObject> _selectFrame;
    std::shared_ptr<Platform::SceneObject> charaIconCircle;
    std::shared_ptr<Platform::RawImage> iconChara;

    WeaponIconController() = default;
    WeaponIconController(const WeaponIconController& other);

    void Initilize(const VO::EquipmentVO& equipmentVO, std::function<void(int)> callback, int index);
    void EnableSelectFrame();
    void DisableSelectFrame();

protected:
    void OnDisable() override { _taps.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::vector<Platform::HookHandle> _taps;
    // The picture and face asked for last; earlier ones that arrive later are dropped.
    int _pictureRequest = 0;
    int _faceRequest = 0;
};

// The catalog rewards' box: glowing while claimable, closed or empty otherwise.
class TreasureBoxController : public Platform::Cloneable<TreasureBoxController> {
public:
    std::shared_ptr<Platform::SceneObject> IconTreasureLight;
    std::shared_ptr<Platform::SceneObject> IconTreasure;
    std::shared_ptr<Platform::SceneObject> IconTreasureEmpty;

    TreasureBoxController() = default;
    TreasureBoxController(const TreasureBoxController& other) = default;

    void Initialize();
    void InitializeAllReceiveBox();
    // true: closed without glow (not reachable yet); false: empty without glow (received).
    void SetIcon(bool flag);
    void SetIconAllReceiveBox(bool flag);

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void SetImage(const std::shared_ptr<Platform::SceneObject>& holder, bool enabled);
};

// The shared image materials of the buttons' disabled and pressed looks, on the child
// "Materials" of the application root.
class Materials : public Platform::Cloneable<Materials> {
public:
    std::shared_ptr<Platform::Material> grayScele;
    std::shared_ptr<Platform::Material> bright;
    std::shared_ptr<Platform::Material> sepia;

    // Found once among every descendant of the application root, inactive ones included.
    static std::shared_ptr<Materials> Instance();
    static void ResetInstance();
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
