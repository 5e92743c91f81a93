#pragma once

#include <functional>
#include <memory>

#include "model/master/ItemMasterVO.h"
#include "model/master/LoginBonusMasterRows.h"
#include "model/player/LoginBonusResultVOs.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}

namespace Quillmere::Voranth2::Scenes::Rewards {

// One day of a stamp card: the day, its reward and its stamp.
class LoginBonusRewardCell : public Platform::Cloneable<LoginBonusRewardCell> {
public:
    using OnClick = std::function<void(LoginBonusRewardCell&, std::function<void()>)>;

    // The cell of the player's day on the card shown; null when the card has no such day.
    static std::shared_ptr<LoginBonusRewardCell> Instance();
    static void ResetInstance();

    std::shared_ptr<Platform::SceneObject> StampObj;
    std::shared_ptr<Platform::Text> ReceiveDay;
    std::shared_ptr<Platform::SceneObject> ItemIcon;
    std::shared_ptr<Platform::Button> ItemDetailButton;
    std::shared_ptr<VO::LoginBonusRewardMasterVO> rewardVO;
    std::shared_ptr<Shared::ItemIconManager> itemIconManager;

    LoginBonusRewardCell() = default;
    LoginBonusRewardCell(const LoginBonusRewardCell& o);

    void Initialize(std::shared_ptr<VO::LoginBonusRewardMasterVO> reward, const std::shared_ptr<VO::LoginBonusResultVO>& resultVO,
                    int lastDay, OnClick onClick);
    void SetUp(const std::shared_ptr<VO::LoginBonusResultVO>& resultVO, int resultDay, int lastDay);
    void SetUpStamp(bool _receivedTodayFlg);
    void SetIcon(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, int itemNum);
    void SetReceivedItemColor();
    void OnClickDetailButton();
    // The last day's particles on the card this cell is on.
    void onClickParticleChange(bool changeFlg);

    int itemNum() const { return _itemNum; }
    const std::shared_ptr<VO::ItemMasterVO>& itemMasterVO() const { return _itemMasterVO; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    int _itemNum = 0;
    std::shared_ptr<VO::ItemMasterVO> _itemMasterVO;
    OnClick _onClick;
    Platform::HookHandle _tap;
};

}  // namespace Quillmere::Voranth2::Scenes::Rewards
