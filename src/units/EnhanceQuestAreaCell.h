#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/units/EnhanceQuestVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// One quest of a material's where-to-get list: its picture, title, a mark for a sure drop
// and whether the material comes from a field spot or a roaming enemy. A tap offers
// automatic battles in that quest to collect the material.
class EnhanceQuestAreaCell : public Platform::Cloneable<EnhanceQuestAreaCell, Platform::ListScrollerCell> {
public:
    static constexpr const char* AUTO_BATTLE_TEXT = "自動戦闘を行いますか？";
    static constexpr const char* AUTO_BATTLE_NOTE =
        "\n\n ※自動戦闘は、\n 「封印札を使い切る」か「手動で止める」まで繰り返します。";

    std::shared_ptr<Platform::Button> button;
    std::shared_ptr<Platform::RawImage> questImage;
    std::shared_ptr<Platform::Text> title;
    std::shared_ptr<Platform::Image> dropMarkImage, soulImage;
    std::shared_ptr<const Platform::Sprite> soulTexture, popTexture;

    EnhanceQuestAreaCell() = default;
    EnhanceQuestAreaCell(const EnhanceQuestAreaCell& o);

    void Initialize(std::shared_ptr<VO::EnhanceQuestVO> entry, int index, std::function<void()> onClose);
    void OnClick();

    const std::shared_ptr<VO::EnhanceQuestVO>& vo() const { return _vo; }
    int listIndex() const { return _listIndex; }

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;
    void OnDestroy() override { _taps.clear(); }

private:
    void Accept();

    std::shared_ptr<VO::EnhanceQuestVO> _vo;
    int _listIndex = 0;
    std::function<void()> _onClose;
    bool _isPop = false;
    // Counts fillings, so a quest picture of an earlier entry lands nowhere.
    int _filling = 0;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
