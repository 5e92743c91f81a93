/*
 * Fills an equipment picture from an owned piece or from a master row, and makes such pictures out
 * of placeholders. Both Initialize forms pass an address to SetEquipmentIcon, which hides the
 * image until its texture arrives. CreateEquipment clones a template into its own place, fills the
 * clone if it was given data, and then destroys itself.
 */
#include "units/EquipmentIcon.h"

#include "core/util/SceneObjectExtensions.h"
#include "model/units/UnitVOs.h"
#include "platform/assets/TextureAsset.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The copy constructor carries no parts over, so a clone finds its own children here and does not
// point at those of its template.
void EquipmentIcon::Awake() {
    auto self = object();
    auto child = [&](const char* name) -> std::shared_ptr<Platform::SceneObject> {
        for (const auto& c : self->children())
            if (c && c->name() == name) return c;
        return nullptr;
    };
    if (auto o = child("Icon")) _keyRingIconRawImage = o->GetComponent<Platform::RawImage>();
    if (auto o = child("UnitFaceIcon")) _equipmentUnitFaceIcon = o->GetComponent<Shared::UnitFaceIcon>();
    if (auto o = child("StatusText")) _statusText = o->GetComponent<Platform::Text>();
}

// A null piece is just remembered, and the picture, level and face stay as they were.
void EquipmentIcon::Initialize(const std::shared_ptr<VO::EquipmentVO>& keyRingVO, bool equipIconOn) {
    _keyRingVO = keyRingVO;
    if (!keyRingVO) return;
    auto master = keyRingVO->master();
    SetEquipmentIcon(master ? master->EquipmentIconAssetAddress() : std::string());
    if (_statusText) _statusText->text = "Lv." + std::to_string(keyRingVO->level);
    if (!_equipmentUnitFaceIcon) return;
    // Takes back the grey of an earlier SetShadow, as an icon may be filled again with another
    // piece.
    if (_keyRingIconRawImage) _keyRingIconRawImage->color = {1.0f, 1.0f, 1.0f, 1.0f};
    // The face is hidden both when the caller does not want it and when no unit has the piece's
    // unit_id.
    auto wearer = equipIconOn ? VO::UnitVOs::FindById(keyRingVO->unit_id) : nullptr;
    _equipmentUnitFaceIcon->object()->SetActive(wearer != nullptr);
    if (wearer) _equipmentUnitFaceIcon->Initialize(wearer, 0, nullptr);
}

// A master row has no level or wearer, so the face is hidden and the level text is left alone.
void EquipmentIcon::Initialize(const std::shared_ptr<VO::EquipmentMasterVO>& keyRingMasterVO) {
    SetEquipmentIcon(keyRingMasterVO ? keyRingMasterVO->EquipmentIconAssetAddress() : std::string());
    if (_equipmentUnitFaceIcon) _equipmentUnitFaceIcon->object()->SetActive(false);
}

// The image stays disabled until the texture is there, so an old picture is not shown for a new
// piece. An answer without a texture leaves it disabled.
void EquipmentIcon::SetEquipmentIcon(const std::string& keyRingIconPath) {
    if (!_keyRingIconRawImage) return;
    _keyRingIconRawImage->setEnabled(false);
    // If request 2 starts while 1 is loading, the answer to 1 no longer matches _request and is
    // dropped.
    const int request = ++_request;
    std::weak_ptr<EquipmentIcon> weak = std::static_pointer_cast<EquipmentIcon>(shared_from_this());
    assetLoader->LoadAsset<Platform::TextureAsset>(
        keyRingIconPath,
        [weak, request](std::shared_ptr<Platform::TextureAsset> texture) {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_request != request || !texture) return;
            auto image = self->_keyRingIconRawImage;
            if (!Platform::IsAlive(image)) return;
            image->setEnabled(true);
            image->texture = Platform::TextureAsset::Of(texture);
        },
        true);
}

// Halves the colour and keeps the alpha. Initialize with a piece can set the colour back to white,
// so shade after filling.
void EquipmentIcon::SetShadow(bool isActive) {
    if (!_keyRingIconRawImage) return;
    _keyRingIconRawImage->color = isActive ? Platform::Color{0.5f, 0.5f, 0.5f, 1.0f} : Platform::Color{1, 1, 1, 1};
}

// A null material leaves the present one in place.
void EquipmentIcon::SetMaterial(const std::shared_ptr<Platform::Material>& material,
                                const std::shared_ptr<Platform::Material>& textMaterial) {
    if (_keyRingIconRawImage && material) _keyRingIconRawImage->material = material;
    if (_statusText && textMaterial) _statusText->material = textMaterial;
}

// Without this the placeholder in a cloned cell would put its picture into the cell it was copied
// from.
void CreateEquipment::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_keyRingTemplate);
    map.Remap(_parentTransform);
}

// The template may lie under an inactive parent or be inactive itself, hence the SetActive. The
// quaternion, with w first, is no rotation.
std::shared_ptr<EquipmentIcon> CreateEquipment::Make() {
    if (!Platform::IsAlive(_keyRingTemplate)) return nullptr;
    auto copy = Platform::Instantiate(_keyRingTemplate, _parentTransform);
    auto own = GetComponent<Platform::RectTransform>();
    if (auto rect = copy->GetComponent<Platform::RectTransform>(); rect && own) rect->anchoredPosition = own->anchoredPosition;
    copy->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy->SetActive(true);
    return copy->GetComponent<EquipmentIcon>();
}

// Without a piece the icon comes back unfilled, for the caller to fill. The placeholder goes even
// if no icon could be made, so drop the pointer to it after this call.
std::shared_ptr<EquipmentIcon> CreateEquipment::CreateEquipmentItem(const std::shared_ptr<VO::EquipmentVO>& keyRingVO) {
    auto icon = Make();
    if (icon && keyRingVO) icon->Initialize(keyRingVO, false);
    Platform::Destroy(object());  // a placeholder serves once
    return icon;
}

std::shared_ptr<EquipmentIcon> CreateEquipment::CreateEquipmentItem(
    const std::shared_ptr<VO::EquipmentMasterVO>& keyRingMasterVO) {
    auto icon = Make();
    if (icon && keyRingMasterVO) icon->Initialize(keyRingMasterVO);
    Platform::Destroy(object());
    return icon;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
