#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/master/LoginBonusMasterRows.h"
#include "model/player/LoginBonusResultVOs.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Core {
class AssetLoader;
}
namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}
namespace Quillmere::Voranth2::Scenes::Production {
class ProductionItemDetail;
}

namespace Quillmere::Voranth2::Scenes::Rewards {

class LoginBonusRewardListManager;

// The stamp card of one claimed login bonus: its pictures, period and days; its next
// button goes to the next claimed bonus or closes the login menu after the last.
class LoginBonusSceneController : public Platform::Cloneable<LoginBonusSceneController> {
public:
    static std::shared_ptr<LoginBonusSceneController> Instance();

    std::shared_ptr<Platform::Button> nextButton;
    std::shared_ptr<LoginBonusRewardListManager> rewardListManager;
    std::shared_ptr<Platform::RawImage> BackgroundImage;
    std::shared_ptr<Platform::RawImage> RewardTextImage;
    std::shared_ptr<Platform::Text> TimeLimitWards;
    std::shared_ptr<Production::ProductionItemDetail> _itemDetailWindow;
    std::shared_ptr<VO::LoginBonusMasterVO> masterVO;
    std::shared_ptr<VO::LoginBonusResultVO> resultVO;
    // Position of the shown result in the claimed list; the next card is the one after it.
    int nowIndex = 0;

    LoginBonusSceneController();
    LoginBonusSceneController(const LoginBonusSceneController& o);
    ~LoginBonusSceneController() override;

    // Shows the card of the result at `index` of the claimed list.
    void Initialize(std::shared_ptr<VO::LoginBonusMasterVO> master, std::shared_ptr<VO::LoginBonusResultVO> result,
                    int index = 0);
    void OnClickNextButton();
    void OnClickDetail(const std::shared_ptr<Shared::ItemIconManager>& itemIconManager, std::function<void()> callback);
    void TransitionAction(bool transitionFlg, std::function<void()> callback);
    // "2019-04-01 ..." reads "2019年4月1日"; throws on text that is not a date.
    static std::string TimeParseString(const std::string& time_at);

    // Loads still pending on the screen's own asset loader (tests look).
    size_t pendingLoads() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Routine Transition(float seconds, std::function<void()> callback);
    void LoadPicture(const std::shared_ptr<Platform::RawImage>& image, const std::string& address);
    void SetPeriod();

    std::unique_ptr<Core::AssetLoader> _assetLoader;
    // Counts the cards shown, so a picture of an earlier card that arrives late is dropped.
    int _card = 0;
    Platform::HookHandle _nextTap;
};

}  // namespace Quillmere::Voranth2::Scenes::Rewards
