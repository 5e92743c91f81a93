#include "windows/icons/ProductionItemDetail.h"

#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/master/MasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Production {

namespace {
void Show(const std::shared_ptr<Platform::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

ProductionItemDetail::ProductionItemDetail(const ProductionItemDetail& o)
    : Cloneable(o),
      _backGround(o._backGround),
      itemDetailObject(o.itemDetailObject),
      itemDescriptionObejct(o.itemDescriptionObejct),
      probabilityRecipeName(o.probabilityRecipeName),
      probabilityRecipeIcon(o.probabilityRecipeIcon),
      noneRequiredRoles(o.noneRequiredRoles),
      swordIcon(o.swordIcon),
      fistIcon(o.fistIcon),
      axIcon(o.axIcon),
      bowIcon(o.bowIcon),
      spearIcon(o.spearIcon),
      twinSwordIcon(o.twinSwordIcon),
      fanIcon(o.fanIcon),
      ringIcon(o.ringIcon),
      conditionLevel(o.conditionLevel),
      statusRows(o.statusRows),
      statusTexts(o.statusTexts),
      itemName(o.itemName),
      itemDescription(o.itemDescription),
      itemIcon(o.itemIcon) {}

void ProductionItemDetail::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_backGround);
    map.Remap(itemDetailObject);
    map.Remap(itemDescriptionObejct);
    map.Remap(probabilityRecipeName);
    map.Remap(probabilityRecipeIcon);
    map.Remap(noneRequiredRoles);
    for (auto* icon : {&swordIcon, &fistIcon, &axIcon, &bowIcon, &spearIcon, &twinSwordIcon, &fanIcon, &ringIcon})
        map.Remap(*icon);
    map.Remap(conditionLevel);
    for (auto& row : statusRows) map.Remap(row);
    for (auto& text : statusTexts) map.Remap(text);
    map.Remap(itemName);
    map.Remap(itemDescription);
    map.Remap(itemIcon);
}

void ProductionItemDetail::SetButton() {
    // Bound once for the popup: one tap closes once, however often it was filled.
    if (_backgroundTap || !_backGround) return;
    auto tap = _backGround->GetComponent<Platform::Button>();
    if (!tap) return;
    std::weak_ptr<ProductionItemDetail> weak = std::static_pointer_cast<ProductionItemDetail>(shared_from_this());
    _backgroundTap = tap->onClick.Subscribe([weak] {
        if (auto popup = weak.lock()) popup->CloseItemInfo();
    });
}

void ProductionItemDetail::SetItemDetailIcon(const std::shared_ptr<Shared::ItemIconManager>& icon,
                                             const std::shared_ptr<VO::ItemMasterVO>& vo) {
    if (!icon || !vo) return;
    icon->Initialize(vo, 0, nullptr, 0);
    icon->HideItemName();
    icon->HideItemNum();
    icon->HideSelectFrame();
    icon->HideBackFrame();
    icon->HideBaseRoundFrame();
    icon->SetIconSize(1.0f);
}

void ProductionItemDetail::InitializeItem(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, std::function<void()> onClose) {
    _itemMasterVO = std::move(itemMasterVO);
    _onClose = std::move(onClose);
    Show(itemDetailObject, false);
    Show(itemDescriptionObejct, true);
    SetButton();
    if (_itemMasterVO) {
        if (itemName) itemName->text = _itemMasterVO->name;
        if (itemDescription) itemDescription->text = _itemMasterVO->description;
        SetItemDetailIcon(itemIcon, _itemMasterVO);
    }
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

void ProductionItemDetail::InitializeEquipmentItem(std::shared_ptr<VO::ItemMasterVO> itemMasterVO,
                                                   std::function<void()> onClose) {
    _itemMasterVO = std::move(itemMasterVO);
    _onClose = std::move(onClose);
    InitializeRequiredRoleUI();
    Show(itemDetailObject, true);
    Show(itemDescriptionObejct, false);
    SetButton();
    // The equipment row behind the item: its kind's code names it.
    auto equipment = _itemMasterVO && _itemMasterVO->kind == VO::ItemMasterVO::ITEM_KIND::EQUIPMENT
                         ? VO::MasterVO::GetEquipmentMasterVO(_itemMasterVO->kind_code)
                         : nullptr;
    if (_itemMasterVO) {
        if (probabilityRecipeName) probabilityRecipeName->text = _itemMasterVO->name;
        SetItemDetailIcon(probabilityRecipeIcon, _itemMasterVO);
    }
    if (equipment) {
        SetRequiredRole(*equipment);
        if (conditionLevel) conditionLevel->text = std::to_string(equipment->required_unit_level);
        SetPropertyStatus(*equipment);
    }
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

void ProductionItemDetail::InitializeRequiredRoleUI() {
    for (const auto& icon : {swordIcon, fistIcon, axIcon, bowIcon, spearIcon, twinSwordIcon, fanIcon, ringIcon})
        Show(icon, false);
}

std::shared_ptr<Platform::SceneObject> ProductionItemDetail::RoleIcon(int role) const {
    using VO::Role;
    switch (static_cast<Role>(role)) {
        case Role::sword: return swordIcon;
        case Role::knuckle: return fistIcon;
        case Role::twin_sword: return twinSwordIcon;
        case Role::spear: return spearIcon;
        case Role::axe: return axIcon;
        case Role::bow: return bowIcon;
        case Role::fan: return fanIcon;
        case Role::ring: return ringIcon;
        default: return nullptr;
    }
}

void ProductionItemDetail::SetRequiredRole(const VO::EquipmentMasterVO& equipment) {
    const bool none = !equipment.required_roles || equipment.required_roles->empty();
    if (noneRequiredRoles) noneRequiredRoles->text = none ? notIncludedConditionText : includedConditionText;
    if (none) return;
    for (int role : *equipment.required_roles) Show(RoleIcon(role), true);
}

void ProductionItemDetail::SetPropertyStatus(const VO::EquipmentMasterVO& equipment) {
    const VO::StatusVO zero;
    const auto& s = equipment.base_attr ? *equipment.base_attr : zero;
    const std::array<int, kStatusCount> values = {s.hp,   s.mp,      s.p_offense,    s.m_offense,      s.p_defense,
                                                  s.m_defense, s.mind, s.agility, s.double_ratio, s.critical_ratio,
                                                  s.counter_ratio};
    for (size_t i = 0; i < values.size(); ++i)
        if (statusTexts[i]) statusTexts[i]->text = std::to_string(values[i]);
    for (size_t i = 0; i < values.size(); ++i) SetStatusDetail(values[i], statusRows[i]);
}

void ProductionItemDetail::SetStatusDetail(int val, const std::shared_ptr<Platform::SceneObject>& target) {
    if (!target) return;
    if (val == 0) {
        target->SetActive(false);
        return;
    }
    target->SetActive(true);
    if (auto image = target->GetComponent<Platform::RawImage>()) image->color = val > 0 ? plusColor : minusColor;
    if (auto text = ::SceneObjectExtensions::FindDeep<Platform::Text>(target, "Num", true))
        text->text = val > 0 ? std::string(plusText) + std::to_string(val) : std::to_string(val);
}

void ProductionItemDetail::CloseItemInfo() {
    if (auto callback = _onClose) callback();
    if (auto o = object()) o->SetActive(false);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

}  // namespace Quillmere::Voranth2::Scenes::Production
