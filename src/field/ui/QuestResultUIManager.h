#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/field/QuestAchieveVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Units {
class RankUpManager;
}

namespace Quillmere::Voranth2::Scenes::Field {

// The panel of a quest clear: the clear sound and the favourite's voice, the first reward,
// the rank-up popup when the clear raised the rank, then the areas and quests it opened,
// and the caller's continuation.
class QuestResultUIManager : public Platform::Cloneable<QuestResultUIManager> {
public:
    static constexpr const char* questCompleteVoice = "complete";

    std::shared_ptr<Platform::SceneObject> questResultRoot;
    std::shared_ptr<Platform::Text> rewardGetText;
    std::shared_ptr<Platform::SceneObject> itemIcon;  // with an ItemIconManager
    std::shared_ptr<Platform::Text> itemName;
    std::shared_ptr<Platform::Button> closeTapArea;
    std::shared_ptr<Platform::SceneObject> playerRankUpTemplate;  // with a RankUpManager

    QuestResultUIManager() = default;
    QuestResultUIManager(const QuestResultUIManager& other);

    // The panel's default layout under `parent`, hidden.
    static std::shared_ptr<QuestResultUIManager> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    // Fills and shows the panel; `closeCallback` runs once it has closed.
    void Initialize(std::shared_ptr<VO::QuestAchieveVO> questAchieveVO, std::function<void()> closeCallback);
    void ShowNewAreasAndQuests();
    void OnCloseCallback();
    void SetQuiestCompleteVoice();

    const std::shared_ptr<VO::QuestAchieveVO>& questAchieveVO() const { return _questAchieveVO; }
    const std::shared_ptr<Units::RankUpManager>& rankUpManager() const { return _rankUpManager; }
    // The text of the released-content window as last built.
    static std::string ReleasedText(const VO::QuestAchieveVO& vo);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void OnTapped();

    std::shared_ptr<VO::QuestAchieveVO> _questAchieveVO;
    std::function<void()> _closeCallback;
    std::shared_ptr<Units::RankUpManager> _rankUpManager;
    Platform::HookHandle _tap;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
