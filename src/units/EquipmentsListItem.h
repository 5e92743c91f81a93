#pragma once

#include <memory>

#include "core/ui/TableViewCell.h"
#include "model/player/EquipmentVO.h"
#include "platform/render/Material.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "units/EquipmentIcon.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

class EquipmentsListScrollView;

// A cell of the owned-equipment grid: the piece's picture, made on first use by its
// placeholder, and a numbered selection cursor in front of it.
class EquipmentsListItem
    : public Platform::Cloneable<EquipmentsListItem, Core::TableViewCell<std::shared_ptr<VO::EquipmentVO>>> {
public:
    static constexpr int DEFAULT_FONT_SIZE = 20;
    static constexpr int OVER_HUNDRED_FONT_SIZE = 16;

    Platform::Ref<EquipmentsListScrollView> _keyRingListScrollView;
    std::shared_ptr<Platform::SceneObject> _cursor;
    std::shared_ptr<CreateEquipment> _createEquipment;
    std::shared_ptr<Platform::Material> _alphaMaterial, _alphaTextMaterial;

    void UpdateContent(const std::shared_ptr<VO::EquipmentVO>& piece) override;
    void Initialize(const std::shared_ptr<VO::EquipmentVO>& piece, bool equipIconOn);
    // The cursor on or off; a number other than -1 is written on it.
    void SetCursor(bool isActive, int num);
    void SetShadow(bool isActive);

    std::shared_ptr<VO::EquipmentVO> keyRingVO() const { return _keyRingIcon ? _keyRingIcon->keyRingVO() : nullptr; }
    const std::shared_ptr<EquipmentIcon>& picture() const { return _keyRingIcon; }
    const std::shared_ptr<Platform::Text>& cursorNumText() const { return _cursorNumText; }

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<Platform::Text> _cursorNumText;
    std::shared_ptr<EquipmentIcon> _keyRingIcon;
    bool _isFirst = true;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
