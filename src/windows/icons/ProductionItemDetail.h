#pragma once

#include <functional>
#include <memory>

#include "model/master/ItemMasterVO.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Production {

// The item detail popup of the production screens, as far as the shared item icon opens
// it: the item shown and the callback to run when it closes.
class ProductionItemDetail : public Platform::Cloneable<ProductionItemDetail> {
public:
    // Fills the popup with the item and keeps the callback; plays the decide sound.
    void InitializeItem(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, std::function<void()> onClose);

    const std::shared_ptr<VO::ItemMasterVO>& itemMasterVO() const { return _itemMasterVO; }
    const std::function<void()>& onClose() const { return _onClose; }

private:
    std::shared_ptr<VO::ItemMasterVO> _itemMasterVO;
    std::function<void()> _onClose;
};

}  // namespace Quillmere::Voranth2::Scenes::Production
