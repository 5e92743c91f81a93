#pragma once

#include <memory>
#include <string>

#include "core/assets/AssetLoader.h"
#include "model/master/EquipmentMasterRows.h"
#include "model/player/EquipmentVO.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "windows/icons/UnitFaceIcon.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// An equipment picture with its level text and the wearer's face. Its parts ("Icon",
// "UnitFaceIcon", "StatusText") are found when it is created; a missing one is skipped.
// It loads through a loader of its own, which it gives back on Dispose.
class EquipmentIcon : public Platform::Cloneable<EquipmentIcon> {
public:
    EquipmentIcon() = default;
    EquipmentIcon(const EquipmentIcon&) : Platform::Cloneable<EquipmentIcon>() {}

    void Initialize(const std::shared_ptr<VO::EquipmentVO>& keyRingVO, bool equipIconOn);
    void Initialize(const std::shared_ptr<VO::EquipmentMasterVO>& keyRingMasterVO);
    void SetEquipmentIcon(const std::string& keyRingIconPath);
    void SetShadow(bool isActive);
    void SetMaterial(const std::shared_ptr<Platform::Material>& material,
                     const std::shared_ptr<Platform::Material>& textMaterial);
    void Dispose() { assetLoader->ReleaseAssetAll(); }

    const std::shared_ptr<VO::EquipmentVO>& keyRingVO() const { return _keyRingVO; }
    const std::shared_ptr<Platform::RawImage>& picture() const { return _keyRingIconRawImage; }
    const std::shared_ptr<Shared::UnitFaceIcon>& face() const { return _equipmentUnitFaceIcon; }
    const std::shared_ptr<Platform::Text>& statusText() const { return _statusText; }

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    std::shared_ptr<Platform::RawImage> _keyRingIconRawImage;
    std::shared_ptr<Shared::UnitFaceIcon> _equipmentUnitFaceIcon;
    std::shared_ptr<Platform::Text> _statusText;
    std::shared_ptr<VO::EquipmentVO> _keyRingVO;
    std::unique_ptr<Core::AssetLoader> assetLoader = std::make_unique<Core::AssetLoader>();
    int _request = 0;
};

// A one-shot placeholder that puts an equipment picture in its own place and goes.
class CreateEquipment : public Platform::Cloneable<CreateEquipment> {
public:
    std::shared_ptr<Platform::SceneObject> _keyRingTemplate;
    std::shared_ptr<Platform::SceneObject> _parentTransform;

    std::shared_ptr<EquipmentIcon> CreateEquipmentItem(const std::shared_ptr<VO::EquipmentVO>& keyRingVO = nullptr);
    std::shared_ptr<EquipmentIcon> CreateEquipmentItem(const std::shared_ptr<VO::EquipmentMasterVO>& keyRingMasterVO);

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<EquipmentIcon> Make();
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
