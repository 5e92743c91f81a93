/*
 * Builds, fills and closes the popup that describes one item. Build creates the object tree with
 * the root inactive; InitializeItem and InitializeEquipmentItem then fill one of two layouts, hide
 * the other and bind the background tap, which ends in CloseItemInfo. Neither of them activates
 * the root, so whoever opens the popup has to. The item and the close callback are kept until the
 * next fill replaces them. The status rows, their texts and their names are parallel arrays tied
 * together by index alone.
 */
#include "windows/icons/ProductionItemDetail.h"

#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/master/MasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Production {

namespace {
// Accepts null, so a popup wired without some of its parts, or a role without an icon, needs no
// check at the call.
void Show(const std::shared_ptr<Platform::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

using Obj = std::shared_ptr<Platform::SceneObject>;

Obj Box(const std::string& name, const Obj& parent, glm::vec2 at = {}, glm::vec2 size = {0, 0}) {
    auto o = parent ? Platform::SceneObject::Create(name, parent) : Platform::SceneObject::Create(name);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

// Labels take no raycasts, so text lying over the backdrop does not swallow the tap that should
// close the popup.
std::shared_ptr<Platform::Text> Label(const std::string& name, const Obj& parent, glm::vec2 at = {}) {
    auto t = Box(name, parent, at, {200, 40})->AddComponent<Platform::Text>();
    t->raycastTarget = false;
    return t;
}

}  // namespace

// The order must match the values array in SetPropertyStatus, since nothing but the index links a
// row to its parameter: index 2 is StatusPhysicalOffense here and p_offense there.
const std::array<const char*, ProductionItemDetail::kStatusCount>& ProductionItemDetail::StatusRowNames() {
    static const std::array<const char*, kStatusCount> names = {
        "StatusHP", "StatusMP", "StatusPhysicalOffense", "StatusMagicalOffense", "StatusPhysicalDefense",
        "StatusMagicalDefense", "StatusMind", "StatusAgility", "StatusDoubleRatio", "StatusCriticalRatio",
        "StatusCounterRatio"};
    return names;
}

std::shared_ptr<ProductionItemDetail> ProductionItemDetail::Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                                  const std::string& name) {
    auto root = Box(name, parent, {}, {1280, 720});
    root->SetActive(false);
    auto popup = root->AddComponent<ProductionItemDetail>();
    // A tap anywhere below the title bar closes it.
    auto backdrop = Box(name + "BackGround", root, {0, -60}, {1280, 600});
    // Measured from the root's centre, a height of 600 centred at -60 runs from -360 to 240, while
    // the root reaches 360; the 120 left at the top stay outside the tap area.
    backdrop->AddComponent<Platform::Image>();
    backdrop->AddComponent<Platform::Button>();
    popup->_backGround = backdrop;
    popup->itemDetailObject = Box("EquipmentLayout", root, {}, {600, 500});
    const auto& eq = popup->itemDetailObject;
    popup->probabilityRecipeName = Label("EquipmentName", eq, {0, 200});
    popup->probabilityRecipeIcon = Shared::ItemIconManager::Build("EquipmentIcon", eq, {-200, 150});
    popup->noneRequiredRoles = Label("RequiredRoles", eq, {0, 120});
    // Slots stand 40 apart from x = -100: slot 0 lies at -100, slot 7 at 180. The icons start
    // hidden and are switched on by SetRequiredRole for the roles an equipment names.
    auto role = [&](const char* roleName, int i) {
        auto o = Box(roleName, eq, {40.0f * static_cast<float>(i) - 100.0f, 80.0f}, {36, 36});
        o->AddComponent<Platform::RawImage>()->raycastTarget = false;
        o->SetActive(false);
        return o;
    };
    popup->swordIcon = role("SwordIcon", 0);
    popup->fistIcon = role("FistIcon", 1);
    popup->twinSwordIcon = role("TwinSwordIcon", 2);
    popup->spearIcon = role("SpearIcon", 3);
    popup->axIcon = role("AxIcon", 4);
    popup->bowIcon = role("BowIcon", 5);
    popup->fanIcon = role("FanIcon", 6);
    popup->ringIcon = role("RingIcon", 7);
    popup->conditionLevel = Label("ConditionLevel", eq, {0, 40});
    // Rows go down by 30 at a height of 28, so row 0 lies at y = 0, row 1 at -30, with a gap of 2
    // between them.
    for (int i = 0; i < kStatusCount; ++i) {
        auto row = Box(StatusRowNames()[static_cast<size_t>(i)], eq, {0.0f, -30.0f * static_cast<float>(i)}, {300, 28});
        row->AddComponent<Platform::RawImage>()->raycastTarget = false;
        // SetStatusDetail finds this label by its name "Num" below the row, so the name must
        // change in both places. The "Value" label is kept in statusTexts instead.
        Label("Num", row, {100, 0});
        popup->statusTexts[static_cast<size_t>(i)] = Label("Value", row, {-50, 0});
        popup->statusRows[static_cast<size_t>(i)] = row;
    }
    popup->itemDescriptionObejct = Box("ItemLayout", root, {}, {600, 400});
    const auto& plain = popup->itemDescriptionObejct;
    popup->itemName = Label("ItemName", plain, {0, 150});
    popup->itemDescription = Label("ItemDescription", plain, {0, 0});
    popup->itemIcon = Shared::ItemIconManager::Build("ItemIcon", plain, {-200, 150});
    return popup;
}

// Copies the scene references, which still point at the source's objects until OnCloned runs. The
// item, the close callback and the tap handle are left out on purpose of the copy: a clone starts
// unfilled, and its empty handle lets SetButton bind the clone's own background.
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

// Passes the references copied by the constructor through the clone map, so the clone fills its
// own labels and rows instead of the source's. A new scene reference needs a line both there and
// here.
void ProductionItemDetail::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_backGround);
    map.Remap(itemDetailObject);
    map.Remap(itemDescriptionObejct);
    map.Remap(probabilityRecipeName);
    map.Remap(probabilityRecipeIcon);
    map.Remap(noneRequiredRoles);
    // The list holds addresses because Remap has to rewrite the members; a list of shared pointers
    // would hold copies, and the members would stay as they were.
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
    // The handle stays empty here, so the next fill tries to bind again.
    if (!tap) return;
    // The button's handler holds the popup weakly; a strong pointer would let the popup's own
    // button keep it alive.
    std::weak_ptr<ProductionItemDetail> weak = std::static_pointer_cast<ProductionItemDetail>(shared_from_this());
    _backgroundTap = tap->onClick.Subscribe([weak] {
        if (auto popup = weak.lock()) popup->CloseItemInfo();
    });
}

// Fits the shared item icon to the popup, which shows the name in a label of its own. The hide
// calls come after Initialize, so they have the last word on which parts stay visible.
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

// Even with a null item the layout is switched, the close callback is replaced and the sound is
// played; just the texts and the icon depend on the item.
void ProductionItemDetail::InitializeItem(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, std::function<void()> onClose) {
    _itemMasterVO = std::move(itemMasterVO);
    _onClose = std::move(onClose);
    Show(itemDetailObject, false);
    Show(itemDescriptionObejct, true);
    SetButton();
    // The parameters were moved from above, so from here on the members must be read, not the
    // arguments.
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
    // SetRequiredRole just switches icons on, so the previous item's must go off first. Otherwise
    // a sword shown earlier would stay beside the bow of the next equipment.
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
    // The row is null for an item of another kind, as kind_code is looked up as an equipment code
    // just for the EQUIPMENT kind. The name and icon above come from the item itself and do not
    // need the row.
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

// Takes the raw int stored in the equipment row. The names differ for some roles: knuckle uses
// fistIcon and axe uses axIcon. A value outside the cases gives null, which Show ignores.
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

// A missing list and an empty one both mean no condition and get the text that says so. Otherwise
// the text is a heading for the icons: roles sword and bow light those two, and a role listed
// twice changes nothing.
void ProductionItemDetail::SetRequiredRole(const VO::EquipmentMasterVO& equipment) {
    const bool none = !equipment.required_roles || equipment.required_roles->empty();
    if (noneRequiredRoles) noneRequiredRoles->text = none ? notIncludedConditionText : includedConditionText;
    if (none) return;
    for (int role : *equipment.required_roles) Show(RoleIcon(role), true);
}

void ProductionItemDetail::SetPropertyStatus(const VO::EquipmentMasterVO& equipment) {
    // An equipment without base_attr is shown from this default-constructed status, so the code
    // below needs no separate null case.
    const VO::StatusVO zero;
    const auto& s = equipment.base_attr ? *equipment.base_attr : zero;
    const std::array<int, kStatusCount> values = {s.hp,   s.mp,      s.p_offense,    s.m_offense,      s.p_defense,
                                                  s.m_defense, s.mind, s.agility, s.double_ratio, s.critical_ratio,
                                                  s.counter_ratio};
    // The "Value" label gets the bare number and the "Num" label a signed one from
    // SetStatusDetail, so a parameter of 12 reads "12" in one and "+12" in the other.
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
    // Needed because an earlier item with 0 here may have hidden the row.
    target->SetActive(true);
    if (auto image = target->GetComponent<Platform::RawImage>()) image->color = val > 0 ? plusColor : minusColor;
    // Just positive values get a prefix, since to_string already writes the minus: 7 becomes "+7"
    // and -5 becomes "-5".
    if (auto text = ::SceneObjectExtensions::FindDeep<Platform::Text>(target, "Num", true))
        text->text = val > 0 ? std::string(plusText) + std::to_string(val) : std::to_string(val);
}

void ProductionItemDetail::CloseItemInfo() {
    // Runs a copy, so the function stays alive even if the callback fills the popup again and
    // thereby replaces _onClose. It runs before the hide, so a popup refilled from inside the
    // callback is hidden all the same. The member is not cleared: closing again without a new fill
    // calls it again.
    if (auto callback = _onClose) callback();
    if (auto o = object()) o->SetActive(false);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

}  // namespace Quillmere::Voranth2::Scenes::Production
