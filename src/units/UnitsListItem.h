#pragma once

#include <memory>

#include "core/ui/TableViewCell.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "units/UnitsListItemVO.h"
#include "windows/icons/UnitFaceIcon.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

class UnitsListScrollView;

// A cell of the unit table: the unit's face, an optional overlay text and growth badge.
class UnitsListItem : public Platform::Cloneable<UnitsListItem, Core::TableViewCell<UnitsListItemVO>> {
public:
    std::shared_ptr<Shared::UnitFaceIcon> _unitFaceIcon;
    Platform::Ref<UnitsListScrollView> _unitListScrollView;
    std::shared_ptr<Platform::Text> _overlayText;
    std::shared_ptr<Platform::CanvasGroup> _badgeAlpha;

    const std::shared_ptr<VO::UnitVO>& unitVO() const;
    void UpdateContent(const UnitsListItemVO& row) override;
    // The face shown for another unit, keeping the face's tap.
    void UpdateUnitVO(const std::shared_ptr<VO::UnitVO>& unitVO);
    void SetBadge();

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_unitFaceIcon);
        map.Remap(_overlayText);
        map.Remap(_badgeAlpha);
    }

private:
    bool _isFirst = true;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
