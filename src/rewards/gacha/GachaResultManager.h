#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/gacha/GachaResultVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "rewards/gacha/GachaCommon.h"
#include "rewards/gacha/GachaDescriptions.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}

namespace Quillmere::Voranth2::Scenes::Gacha {

class ProductDescription;

// The click of an equipment icon of the summary.
class EquipmentIconController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> equipmentIcon;

    void Initialize(std::function<void(int)> action, int index);
    void onClickIcon();

protected:
    void OnDisable() override { _action = nullptr; }

private:
    std::function<void(int)> _action;
    int _index = 0;
};

// The summary's icon of a drawn unit: its face, shown at enhancement grade 0.
class GachaUnitIcon : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> button;
    std::shared_ptr<Platform::RawImage> face;
    std::shared_ptr<Platform::Text> enhancementGrade;
    std::shared_ptr<Platform::SceneObject> selectFrame;
    std::shared_ptr<VO::UnitVO> unit;

    void Initilize(std::shared_ptr<VO::UnitVO> vo, int index, std::function<void(int)> click);
    void SetFrame(bool on);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// One icon slot of the summary.
class GachaResultIcon : public Platform::Component {
public:
    std::shared_ptr<GachaUnitIcon> unitIcon;
    std::shared_ptr<Platform::SceneObject> newGO, gradeUpGO;
    std::shared_ptr<EquipmentIconController> equipmentButton;
    std::shared_ptr<Platform::SceneObject> itemRoot;

    // The display unit of a prize's unit as the summary shows it.
    static std::shared_ptr<VO::UnitVO> DisplayUnit(const VO::UnitMasterVO& master);

    void Initialize(const std::shared_ptr<VO::GachaResultItemVO>& result, int index, std::function<void(int)> click);
    void hideAllIcons();

    static std::shared_ptr<GachaResultIcon> Build(const std::shared_ptr<Platform::SceneObject>& parent, int index);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// One popup of a unit new to the player.
class GachaNewCharacter : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> closeButton;
    std::shared_ptr<Platform::RawImage> characterImage;
    std::shared_ptr<Platform::Text> characterName, content;
    std::shared_ptr<VO::UnitMasterVO> GetUnitMasterVO, GetNewCharaUnitMasterVO;
    std::vector<std::shared_ptr<VO::GachaResultItemVO>> characterList;
    int characterIndex = 0;

    void SetUp(std::shared_ptr<VO::UnitMasterVO> unit, const std::vector<TexturePtr>& images,
               std::shared_ptr<VO::UnitMasterVO> lastNew, std::vector<std::shared_ptr<VO::GachaResultItemVO>> list,
               int index);
    void playVoice(int index);
    void OnClickClose();

    // The popup of position `index`; its close button is "NewCharacterClose" and the index.
    static std::shared_ptr<GachaNewCharacter> Build(const std::shared_ptr<Platform::SceneObject>& parent, int index);

protected:
    void Awake() override;
};

// What both unit panes of the summary show: portrait, name image, role, rarity, cost and the
// limit-break, active and passive skill slots.
class GachaUnitPaneBase : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> characterImage, characterName, role, rarity;
    std::shared_ptr<Platform::Text> cost;
    std::vector<std::shared_ptr<GachaSkillIcon>> LBIcons, ASIcons, PSIcons;
    TexturePtr rarityNormal, rarityRare, raritySuperRare;

    void Show();
    void Hide();

protected:
    // The display unit's cost and the rarity picture; the unit built, or null.
    std::shared_ptr<VO::UnitVO> SetCommon(const VO::UnitMasterVO& master);
    // The widgets under `o`; role textures and skill slots are the panes' own.
    void BuildCommon(const std::shared_ptr<Platform::SceneObject>& o);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// A drawn unit's pane, from the portraits and name images the screen loaded.
class GachaResultUnitDescription : public GachaUnitPaneBase {
public:
    TexturePtr roleAx, roleBow, roleFan, roleFist, roleRing, roleSpear, roleSword, roleTwinSword;

    void SetStatus(const std::shared_ptr<VO::UnitMasterVO>& master, const std::vector<TexturePtr>& images,
                   const std::vector<TexturePtr>& names);

    static std::shared_ptr<GachaResultUnitDescription> Build(const std::shared_ptr<Platform::SceneObject>& parent);
};

// The same unit pane loading its pictures by address; its skill slots stay as they are.
class GachResultAnimation : public GachaUnitPaneBase {
public:
    void SetStatus(const std::shared_ptr<VO::UnitMasterVO>& master);

    static std::shared_ptr<GachResultAnimation> Build(const std::shared_ptr<Platform::SceneObject>& parent);
};

// The summary after the reveal: icons, new-unit popups, the bonus, and the notices on close.
class GachaResultManager : public Platform::Component {
public:
    static constexpr const char* kEquipmentNotice =
        "装備の所持数が上限に達しているため\n入手した装備を贈り物に付与しました。";

    std::shared_ptr<Platform::Button> skipButton;
    std::vector<std::shared_ptr<GachaResultIcon>> resultIcons;
    // The summary's own panes for one prize (UpdateScreen); the flow opens the description
    // window instead.
    std::shared_ptr<GachaResultUnitDescription> unitRoot;
    std::shared_ptr<GachaEquipmentDescription> equipmentRoot;
    std::shared_ptr<GachaItemDescription> itemRoot;
    std::shared_ptr<Platform::SceneObject> listRoot, newCharacterRoot;
    std::shared_ptr<ProductDescription> productDescription;
    std::shared_ptr<Platform::SceneObject> bonusItemRoot;
    std::shared_ptr<Shared::ItemIconManager> bonusItemIcon;
    std::function<void()> callback;
    std::shared_ptr<VO::GachaResultVO> gachaResultVO;
    std::vector<std::shared_ptr<VO::GachaResultItemVO>> newCharacterList;
    std::vector<std::shared_ptr<GachaNewCharacter>> newCharacters;
    std::vector<TexturePtr> characterImages, characterNames;
    std::shared_ptr<VO::UnitMasterVO> getNewCharaMasterVO;
    int equipmentCountBeforeGacha = 0;

    void Initialize(std::shared_ptr<VO::GachaResultVO> result, std::vector<TexturePtr> images,
                    std::vector<TexturePtr> names, int equipmentCount, std::function<void()> followUp);
    void OnClickResultItem(int index);
    void OnClickSkip();
    void Hide();
    // One prize in the summary's own panes, the others hidden.
    void UpdateScreen(const std::shared_ptr<VO::GachaItemMasterVO>& prize);
    // The conversion notice's text.
    static std::string ConvertNotice(const VO::GachaResultVO& result);

    static std::shared_ptr<GachaResultManager> Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                     std::shared_ptr<ProductDescription> description);

protected:
    void Awake() override;

private:
    void Close();
};

}  // namespace Quillmere::Voranth2::Scenes::Gacha
