#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/player/ItemResourceVO.h"
#include "model/player/PresentVOs.h"
#include "platform/device/WallClock.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}
namespace Quillmere::Voranth2::Scenes::Field {
class PlayerInfoController;
}

namespace Quillmere::Voranth2::Scenes::Rewards {

// One present: the item, its message, its count and the time left to receive it, or the
// date it was received.
class PresentBoxCell : public Platform::Cloneable<PresentBoxCell> {
public:
    std::shared_ptr<Platform::Text> ItemName, Messages;
    std::shared_ptr<Shared::ItemIconManager> ItemIcon;
    std::shared_ptr<Platform::Text> ItemCount;
    std::shared_ptr<Platform::Button> receiveButton;
    std::shared_ptr<Platform::Text> receiveText, receivedLimit;
    std::shared_ptr<VO::PresentVO> vo;

    PresentBoxCell() = default;
    PresentBoxCell(const PresentBoxCell& o);

    void Initialize(std::shared_ptr<VO::PresentVO> present, std::function<void(PresentBoxCell&)> onClick);
    void SetUp();

    // The time left in one unit: whole days "日", else whole hours "時間", else minutes "分";
    // nothing left reads "0分".
    static std::string LimitText(double seconds);
    // Seconds from now (the platform clock) to the present's limit; infinite without a limit
    // text, 0 for one that does not read as a date.
    static double RemainingSeconds(const VO::PresentVO& present);

protected:
    void OnDestroy() override { _tap.Reset(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::function<void(PresentBoxCell&)> _onClick;
    Platform::HookHandle _tap;
};

// The presents that can be received, one or all at once, and the history of received ones.
class PresentBoxSceneController : public Platform::Cloneable<PresentBoxSceneController> {
public:
    static constexpr const char* kHistoryNote = "過去14日分の受取履歴が表示されます";
    static constexpr const char* kNormalNote = "期限切れの贈物は自動で削除されます";

    std::shared_ptr<Field::PlayerInfoController> playerInfo;
    std::shared_ptr<Platform::Button> backButton;
    std::shared_ptr<PresentBoxCell> rowTemplate;
    std::shared_ptr<Platform::SceneObject> listRoot;
    std::shared_ptr<Platform::Button> allReceiveButton;
    std::shared_ptr<Platform::Toggle> ReceiveHistoryButton;
    std::shared_ptr<Platform::Text> warning_note;

    static std::shared_ptr<PresentBoxSceneController> Instance();
    static std::shared_ptr<PresentBoxSceneController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    PresentBoxSceneController() = default;
    PresentBoxSceneController(const PresentBoxSceneController& o);

    void SetUp();
    void Receive(const VO::PresentVO& presentVO);
    void OnClickAllReceiveButton();
    void OnClickReceiveHistoryButton(bool isOn);
    void OnClickBackButton();
    std::vector<std::shared_ptr<VO::PresentVO>> SwitchPresentBoxList();

    const std::vector<std::shared_ptr<PresentBoxCell>>& cells() const { return _cells; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void ReceiveInternal(std::shared_ptr<VO::ItemResourceVO> itemVo);
    void Rebuild();

    bool _isReceived = false;
    int rank_was = 0;
    std::vector<std::shared_ptr<PresentBoxCell>> _cells;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Rewards
