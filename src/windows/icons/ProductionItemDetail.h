#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "model/master/EquipmentMasterRows.h"
#include "model/master/ItemMasterVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}

namespace Quillmere::Voranth2::Scenes::Production {

// The popup that describes one item: a plain item's name, description and icon, or an
// equipment's icon, roles, required level and parameters. A tap on its background closes it.
class ProductionItemDetail : public Platform::Cloneable<ProductionItemDetail> {
public:
    static constexpr int kStatusCount = 11;

    std::shared_ptr<Platform::SceneObject> _backGround;
    std::shared_ptr<Platform::SceneObject> itemDetailObject;
    std::shared_ptr<Platform::SceneObject> itemDescriptionObejct;
    std::shared_ptr<Platform::Text> probabilityRecipeName;
    std::shared_ptr<Shared::ItemIconManager> probabilityRecipeIcon;
    std::shared_ptr<Platform::Text> noneRequiredRoles;
    std::shared_ptr<Platform::SceneObject> swordIcon, fistIcon, axIcon, bowIcon, spearIcon, twinSwordIcon, fanIcon,
        ringIcon;
    std::shared_ptr<Platform::Text> conditionLevel;
    // hp, mp, p_offense, m_offense, p_defense, m_defense, mind, agility, double, critical,
    // counter: a row (an image with a child text "Num") and a value text each.
    std::array<std::shared_ptr<Platform::SceneObject>, kStatusCount> statusRows;
    std::array<std::shared_ptr<Platform::Text>, kStatusCount> statusTexts;
    std::shared_ptr<Platform::Text> itemName;
    std::shared_ptr<Platform::Text> itemDescription;
    std::shared_ptr<Shared::ItemIconManager> itemIcon;

    static constexpr const char* notIncludedConditionText = "装備条件：無し";
    static constexpr const char* includedConditionText = "装備条件：";
    static constexpr const char* plusText = "+";
    inline static const Platform::Color plusColor{0.63529414f, 0.18039216f, 0.18039216f, 0.6f};
    inline static const Platform::Color minusColor{0.18431373f, 0.36078432f, 0.5764706f, 0.6f};

    ProductionItemDetail() = default;
    ProductionItemDetail(const ProductionItemDetail& o);

    // The popup's layout, hidden under `parent`: a tap area over the screen, the equipment
    // form (name, icon, roles, required level, a row per parameter) and the plain form (name,
    // description, icon). Every screen that describes an item builds it here.
    static std::shared_ptr<ProductionItemDetail> Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                       const std::string& name = "ProductionItemDetail");
    // The parameter rows' object names, in the order of `statusRows`.
    static const std::array<const char*, kStatusCount>& StatusRowNames();

    // Fills the plain-item layout and keeps the close callback; plays the decide sound.
    void InitializeItem(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, std::function<void()> onClose);
    // The same for an equipment item (its equipment row found by the item).
    void InitializeEquipmentItem(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, std::function<void()> onClose);
    // Runs the close callback when set, hides the popup, plays the cancel sound.
    void CloseItemInfo();

    const std::shared_ptr<VO::ItemMasterVO>& itemMasterVO() const { return _itemMasterVO; }
    const std::function<void()>& onClose() const { return _onClose; }

    // The role icon of a role value; null for any other value.
    std::shared_ptr<Platform::SceneObject> RoleIcon(int role) const;
    // 0 hides the row; a positive value reads "+N" on the red tint, a negative one "-N" on the blue.
    static void SetStatusDetail(int val, const std::shared_ptr<Platform::SceneObject>& target);

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void SetButton();
    void SetItemDetailIcon(const std::shared_ptr<Shared::ItemIconManager>& icon, const std::shared_ptr<VO::ItemMasterVO>& vo);
    void InitializeRequiredRoleUI();
    void SetRequiredRole(const VO::EquipmentMasterVO& equipment);
    void SetPropertyStatus(const VO::EquipmentMasterVO& equipment);

    std::shared_ptr<VO::ItemMasterVO> _itemMasterVO;
    std::function<void()> _onClose;
    Platform::HookHandle _backgroundTap;
};

}  // namespace Quillmere::Voranth2::Scenes::Production
