#include "windows/icons/ProductionItemDetail.h"

#include "core/sound/SESoundAssets.h"

namespace Quillmere::Voranth2::Scenes::Production {

void ProductionItemDetail::InitializeItem(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, std::function<void()> onClose) {
    _itemMasterVO = std::move(itemMasterVO);
    _onClose = std::move(onClose);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

}  // namespace Quillmere::Voranth2::Scenes::Production
