/*
 * Fills the icons for equipment, weapons and abilities, switches the images of a treasure box and
 * finds the shared Materials component. The two icon controllers set their texts at once and
 * request pictures through Deliver and faces through BindFace. Each request takes a number from a
 * counter in the icon, one counter for the picture and one for the face, so a late answer to an
 * earlier binding is dropped without affecting the other image. Binding an icon again also hides
 * its selection frame.
 */
#include "windows/icons/EquipmentIcons.h"

#include <algorithm>

#include "core/util/SceneObjectExtensions.h"
#include "model/units/UnitVOs.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "game/GameEnvironment.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/MasterText.h"

namespace Quillmere::Voranth2::Scenes::Shared {



namespace {

constexpr Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Used for the alpha too, so a greyed picture is also about half transparent.
constexpr float kGrey = 128.0f / 255.0f;
constexpr Platform::Color kGreyed{kGrey, kGrey, kGrey, kGrey};

// Sets a loaded texture on an image that may be gone by then, only while the icon's
// `slot` still holds the request made now: an icon rebound before an earlier picture
// arrives keeps the picture of its last binding.
template <class Icon>
std::function<void(std::shared_ptr<Platform::TextureAsset>)> Deliver(Icon& icon, int Icon::*slot,
                                                                     std::weak_ptr<Platform::RawImage> image, bool show) {
    // Raising the counter makes older callbacks stale at once: after requests 3 and 4, the
    // callback of 3 finds 4 and returns.
    const int request = ++(icon.*slot);
    // Icon and image are both held weakly, so a pending load keeps neither alive.
    std::weak_ptr<Icon> self = std::static_pointer_cast<Icon>(icon.shared_from_this());
    return [self, slot, request, image, show](std::shared_ptr<Platform::TextureAsset> texture) {
        auto owner = self.lock();
        if (!owner || owner->destroyed() || (*owner).*slot != request) return;
        auto target = image.lock();
        // A null texture leaves the image untouched, and one that was hidden to wait for its
        // picture stays hidden.
        if (!target || !texture) return;
        target->texture = Platform::TextureAsset::Of(texture);
        if (show)
            if (auto o = target->object()) o->SetActive(true);
    };
}

// The holder's face into `face`, under a shown circle; the circle hidden without a holder.
template <class Icon>
void BindFace(Icon& icon, int Icon::*slot, const std::shared_ptr<Platform::SceneObject>& circle,
              const std::shared_ptr<Platform::RawImage>& face, int unit_id, bool held) {
    // From 4 this makes 5, and Deliver below makes 6 for the new request; a return before Deliver
    // leaves no callback whose number matches.
    ++(icon.*slot);  // whatever face was on its way belongs to an earlier binding
    if (!held || unit_id == 0) {
        if (circle) circle->SetActive(false);
        return;
    }
    if (circle) circle->SetActive(true);
    auto unit = VO::UnitVOs::FindById(unit_id);
    if (!unit || !face) return;
    std::string address;
    try {
        address = unit->FaceIconAssetAddress();
    } catch (const std::exception&) {
        return;  // a unit without a master row has no face to show
    }
    IconLoaders::Direct(address, Deliver(icon, slot, face, false));
}

}  // namespace

// --- EquipIconController ------------------------------------------------------------

void EquipIconController::BindPicture(const std::string& address, std::optional<Platform::Color> tint) {
    auto icon = SceneObjectExtensions::FindDeep<Platform::RawImage>(object(), "Icon", true);
    if (!icon) return;
    // Without a tint the image keeps the colour it has.
    if (tint) icon->color = *tint;
    IconLoaders::Direct(address, Deliver(*this, &EquipIconController::_pictureRequest, icon, false));
}

void EquipIconController::BindHolder(int unit_id, bool held) {
    auto circle = SceneObjectExtensions::FindDeep(object(), "IconCharaCircle", true);
    // Searched below the circle, not in the whole icon, so only a face inside the circle is taken.
    auto face = circle ? SceneObjectExtensions::FindDeep<Platform::RawImage>(circle, "IconChara", true) : nullptr;
    BindFace(*this, &EquipIconController::_faceRequest, circle, face, unit_id, held);
}

void EquipIconController::Initilize(const VO::EquipmentVO& equipmentVO, VO::Role role, bool equipFlg) {
    auto name = SceneObjectExtensions::FindDeep<Platform::Text>(object(), "Name", true);
    auto master = equipmentVO.master();
    if (name) {
        // Only a first choice: the role test below can still turn the name white or red.
        name->color = equipFlg ? kWhite : kRed;
        name->text = master ? MasterText("equipment", [&] { return equipmentVO.name(); }) : std::string();
    }
    std::optional<Platform::Color> tint;
    // Role::all turns the name white even when equipFlg is clear.
    if (role == VO::Role::all) {
        if (name) name->color = kWhite;
    } else {
        const auto& roles = master ? master->required_roles : nullptr;
        // An item without a master or without a role list fits no role. When the role fits, the
        // name keeps its colour from equipFlg, so a clear flag gives a white picture with a red
        // name.
        const bool fits = roles && std::find(roles->begin(), roles->end(), static_cast<int>(role)) != roles->end();
        if (fits) {
            tint = kWhite;
        } else {
            tint = kGreyed;
            if (name) name->color = kRed;
        }
    }
    BindPicture(master ? master->EquipmentIconAssetAddress() : std::string(), tint);
    _selectFrame = SceneObjectExtensions::FindDeep(object(), "SelectingFrame", true);
    DisableSelectFrame();
    // For equipment a unit_id other than 0 is enough to show a holder; the ability overloads also
    // need is_set.
    BindHolder(equipmentVO.unit_id, true);
}

void EquipIconController::Initilize(const VO::ActiveAbilityVO& abilityVO) {
    auto name = SceneObjectExtensions::FindDeep<Platform::Text>(object(), "Name", true);
    auto master = abilityVO.master();
    if (name) name->text = master ? abilityVO.name() : std::string();
    BindPicture(master ? master->IconAssetAddress() : std::string(), std::nullopt);
    _selectFrame = SceneObjectExtensions::FindDeep(object(), "SelectingFrame", true);
    DisableSelectFrame();
    BindHolder(abilityVO.unit_id, abilityVO.is_set);
}

void EquipIconController::Initilize(const VO::PassiveAbilityVO& abilityVO) {
    auto name = SceneObjectExtensions::FindDeep<Platform::Text>(object(), "Name", true);
    auto master = abilityVO.master();
    if (name) name->text = master ? abilityVO.name() : std::string();
    // The master serves only as a presence test here; the address comes from the ability itself.
    BindPicture(master ? abilityVO.IconAssetAddress() : std::string(), std::nullopt);
    _selectFrame = SceneObjectExtensions::FindDeep(object(), "SelectingFrame", true);
    DisableSelectFrame();
    BindHolder(abilityVO.unit_id, abilityVO.is_set);
}

void EquipIconController::EnableSelectFrame() {
    if (_selectFrame) _selectFrame->SetActive(true);
}

void EquipIconController::DisableSelectFrame() {
    if (_selectFrame) _selectFrame->SetActive(false);
}

// --- WeaponIconController -----------------------------------------------------------

WeaponIconController::WeaponIconController(const WeaponIconController& other)
    : Platform::Cloneable<WeaponIconController>(other),
      _button(other._button),
      _chara_icon(other._chara_icon),
      _name(other._name),
      _selectFrame(other._selectFrame),
      charaIconCircle(other.charaIconCircle),
      iconChara(other.iconChara) {}

// The copied pointers lead to the source's widgets until this runs. _selectFrame is among them, as
// this icon does not look it up by name.
void WeaponIconController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_button);
    map.Remap(_chara_icon);
    map.Remap(_name);
    map.Remap(_selectFrame);
    map.Remap(charaIconCircle);
    map.Remap(iconChara);
}

void WeaponIconController::Initilize(const VO::EquipmentVO& equipmentVO, std::function<void(int)> callback,
                                     int index) {
    auto master = equipmentVO.master();
    if (_name) _name->text = master ? MasterText("equipment", [&] { return equipmentVO.name(); }) : std::string();
    if (_chara_icon) {
        // Hidden until the texture is there; Deliver is called with show set and turns the object
        // on again.
        if (auto o = _chara_icon->object()) o->SetActive(false);
        IconLoaders::Application().LoadAsset<Platform::TextureAsset>(
            master ? master->EquipmentIconAssetAddress() : std::string(),
            Deliver(*this, &WeaponIconController::_pictureRequest, _chara_icon, true));
    }
    DisableSelectFrame();
    BindFace(*this, &WeaponIconController::_faceRequest, charaIconCircle, iconChara, equipmentVO.unit_id, true);
    if (callback && _button) {
        std::weak_ptr<WeaponIconController> self = std::static_pointer_cast<WeaponIconController>(shared_from_this());
        _taps.push_back(_button->onClick.Subscribe([self, callback, index] {
            // The callback may remove the icon, so the weak pointer is locked only afterwards.
            callback(index);
            if (auto icon = self.lock()) icon->EnableSelectFrame();
        }));
    }
}

void WeaponIconController::EnableSelectFrame() {
    if (_selectFrame) _selectFrame->SetActive(true);
}

void WeaponIconController::DisableSelectFrame() {
    if (_selectFrame) _selectFrame->SetActive(false);
}

// --- TreasureBoxController ----------------------------------------------------------

void TreasureBoxController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(IconTreasureLight);
    map.Remap(IconTreasure);
    map.Remap(IconTreasureEmpty);
}

// Switches the Graphic, not the scene object, so the object itself stays active.
void TreasureBoxController::SetImage(const std::shared_ptr<Platform::SceneObject>& holder, bool enabled) {
    if (!holder) return;
    if (auto image = holder->GetComponent<Platform::Graphic>()) image->setEnabled(enabled);
}

void TreasureBoxController::Initialize() {
    if (IconTreasureLight) IconTreasureLight->SetActive(true);
    SetImage(IconTreasure, true);
    SetImage(IconTreasureEmpty, false);
}

// Unlike Initialize, this leaves IconTreasureEmpty in whatever state it has.
void TreasureBoxController::InitializeAllReceiveBox() {
    if (IconTreasureLight) IconTreasureLight->SetActive(true);
    SetImage(IconTreasure, true);
}

// The two box images get opposite states, so one replaces the other; the light goes out for either
// flag.
void TreasureBoxController::SetIcon(bool flag) {
    if (IconTreasureLight) IconTreasureLight->SetActive(false);
    SetImage(IconTreasure, flag);
    SetImage(IconTreasureEmpty, !flag);
}

// Only the light follows the flag; the box images keep the state they had.
void TreasureBoxController::SetIconAllReceiveBox(bool flag) {
    if (IconTreasureLight) IconTreasureLight->SetActive(flag);
}

// --- Materials ----------------------------------------------------------------------

namespace {
// A weak pointer, so the cache does not keep Materials alive; as a function-local static it is
// constructed on first use.
std::weak_ptr<Materials>& Cached() {
    static std::weak_ptr<Materials> cached;
    return cached;
}
}  // namespace

std::shared_ptr<Materials> Materials::Instance() {
    // destroyed() is tested as well, because another owner can keep a destroyed component
    // lockable.
    if (auto held = Cached().lock(); held && !held->destroyed()) return held;
    auto root = GameEnvironment::Root().rootObject();
    auto holder = root ? SceneObjectExtensions::FindDeep(root, "Materials", true) : nullptr;
    auto found = holder ? holder->GetComponent<Materials>() : nullptr;
    // A failed search stores an empty pointer, so the next call searches again.
    Cached() = found;
    return found;
}

// Makes the next Instance call search the tree, even when the cached component is still alive.
void Materials::ResetInstance() { Cached().reset(); }

}  // namespace Quillmere::Voranth2::Scenes::Shared
