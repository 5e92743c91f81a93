#pragma once

#include <boost/json/fwd.hpp>

#include <functional>
#include <memory>
#include <string>

#include "model/field/QuestAchieveVO.h"
#include "model/master/TutorialMasterVO.h"
#include "platform/loop/Loop.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Quillmere::Voranth2 {
class FieldPlayer;
namespace VO {
struct ChatMessageVO;
struct MissionVO;
struct ShopVO;
}  // namespace VO
}  // namespace Quillmere::Voranth2

namespace Quillmere::Voranth2::Scenes::Field {

class QuestResultUIManager;
class ChannelListWindow;
class RaidRecruitWindow;
class RaidRecruitInfo;
class FieldChatBalloon;
class PartyUnitListController;
}  // namespace Quillmere::Voranth2::Scenes::Field

namespace Quillmere::Voranth2::Common {
class IUnitInfo;
}

namespace Quillmere::Voranth2::Scenes {
class ProductionController;
}

namespace Quillmere::Voranth2::Scenes::Field {

// The field's HUD, and the one place through which the field code opens its in-field
// windows and makes the avatars' overlays.
class FieldUIManager : public Platform::Cloneable<FieldUIManager> {
public:
    // The field's HUD; null outside a field.
    static std::shared_ptr<FieldUIManager> Instance();
    // The main menu is open over the field; outlives the HUD.
    static bool& mainMenuState();

    // The HUD with its default layout under `parent` (the field scene's HUD).
    static std::shared_ptr<FieldUIManager> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    std::shared_ptr<Platform::Button> _chaiseCancelButton;
    // Parent of the name plates and the emote window; the HUD itself when not set.
    std::shared_ptr<Platform::SceneObject> playerInfoLayer;
    // Copied per avatar when set; its texts "Name" and "Rank" take the player's.
    std::shared_ptr<Platform::SceneObject> playerInfoTemplate;
    // Copied per NPC when set; its text "Name" takes the NPC's name.
    std::shared_ptr<Platform::SceneObject> npcInfoTemplate;
    // Copied for the emote window when set (with a FieldEmotionWindow on its root).
    std::shared_ptr<Platform::SceneObject> EmotionWindow;
    // The quest result screen; made under the HUD on first use when not set.
    std::shared_ptr<QuestResultUIManager> questResultUIManager;
    // The current-position plate (a button) and its text, the field's name.
    std::shared_ptr<Platform::SceneObject> NowPositionInfo;
    std::shared_ptr<Platform::Text> NowPositionInfoText;
    std::shared_ptr<Platform::Toggle> cameraToggle;
    // HUD buttons shown or hidden by the field; each may be absent.
    std::shared_ptr<Platform::SceneObject> channelButton;
    std::shared_ptr<ChannelListWindow> channelListWindowTemplate;
    std::shared_ptr<Platform::SceneObject> whistleButtonObject;
    std::shared_ptr<Platform::SceneObject> battleSkipButtonObject;
    std::shared_ptr<Platform::SceneObject> RaidRecruitButton;
    std::shared_ptr<RaidRecruitWindow> RaidRecruitWindowTemplate;
    std::shared_ptr<Field::RaidRecruitInfo> RaidRecruitInfo;
    std::shared_ptr<Platform::SceneObject> skillInfoObject;
    // The quest goal notice band and the field-notification band.
    std::shared_ptr<Platform::SceneObject> fieldNoticeObject;
    std::shared_ptr<Platform::SceneObject> importantNoticeObject;
    // The chat balloons' parent and template.
    std::shared_ptr<Platform::SceneObject> chatBalloonLayer;
    std::shared_ptr<FieldChatBalloon> chatBalloonTemplate;
    // The party panel and its fold button.
    std::shared_ptr<PartyUnitListController> FieldPartyInfo;
    std::shared_ptr<Platform::Button> partyButton;
    // The in-field windows, copied under the HUD on each opening.
    std::shared_ptr<Platform::SceneObject> SubquestListTemplate;
    std::shared_ptr<Platform::SceneObject> ShopControllerTemplate;
    std::shared_ptr<Platform::SceneObject> MissionWindowTemplate;
    // The emote window now open, or null.
    std::shared_ptr<Platform::SceneObject> emotionWindowGO;
    // Copied under the HUD each time a production pot is worked.
    std::shared_ptr<ProductionController> ProductionControllerTemplate;

    FieldUIManager() = default;
    FieldUIManager(const FieldUIManager& o);

    // Sets the HUD up for the current field.
    virtual void Setup();

    // Refreshes the field-notification band.
    void UpdateFieldNotifications();
    // Replaces the field's notices with the pushed list (read whole first), then refreshes.
    void UpdateFieldNotifications(const boost::json::value& json);

    // A name plate for the avatar under the plate layer; shows the player's name and rank.
    std::shared_ptr<Platform::SceneObject> CreatePlayerInfo(const std::shared_ptr<Voranth2::FieldPlayer>& player);
    // A plate for the NPC under the plate layer; its name part hidden when it has none.
    std::shared_ptr<Platform::SceneObject> CreateNpcInfo(const Common::IUnitInfo& npc);
    // A balloon over the sender's avatar for 10 s, the sender's earlier one hidden first;
    // null when the sender has no avatar here.
    std::shared_ptr<FieldChatBalloon> CreateChatBalloon(const std::shared_ptr<VO::ChatMessageVO>& message);
    std::shared_ptr<FieldChatBalloon> FindChatBalloonByPlayerId(int playerId) const;
    // Asks whether to join `name`'s battle; "はい" runs `onConfirm`.
    void OpenConfirmJoinBattle(const std::string& name, std::function<void()> onConfirm);
    // Fetches the player and opens the profile window on the reply.
    void OpenPlayerProfileWindow(int playerId);
    // Opens the quest result; `onClosed` runs once when it is closed by a tap.
    void OpenQuestResult(std::shared_ptr<VO::QuestAchieveVO> vo, std::function<void()> onClosed);
    void CloseMainMenu();
    void OpenMainQuestMenu();
    void OpenSubQuestMenu(int questCode);
    // The in-field windows, each a copy of its template under the HUD that goes when closed.
    std::shared_ptr<Platform::SceneObject> OpenSubquestList(int fieldObjectCode, std::function<void()> callback);
    std::shared_ptr<Platform::SceneObject> OpenShopWindow(std::shared_ptr<VO::ShopVO> shop);
    // The production hub over the field; its close runs `callback` (when given), then
    // destroys the copy.
    void OpenProductionWindow(std::function<void()> callback);
    std::shared_ptr<Platform::SceneObject> OpenMissionWindow(std::shared_ptr<VO::MissionVO> mission);
    // Toggles auto battle of the running field.
    void OnClickAutoBattle();
    static bool autoWhistleCheck();
    // The HUD's buttons; the auto-battle and skip buttons do nothing while chasing.
    void OnClickWhistle();
    void OnClickBattleSkipButton();
    void OnClickOpenChannelListWindow();
    void OnClickWantedHelper();
    // The recruitment window's result and the status panel's end.
    void setRecruitInfo(bool isRecruiting);
    // The root's current recruitment changed: the own one of this field shows its panel.
    void OnCurrentMatchingChanged();

    // Shows the chase-cancel button; its click hides it and clears the chase target.
    void SetUpChaiseButton();

    // The tutorial's switch of the HUD: false hides the menu, channel, auto-battle,
    // raid-recruitment and battle-skip buttons and the skill area; true shows them again and
    // points the main menu at the step's button.
    void SetTutorialFieldUI(bool activate);
    // The goal notice band shows the tutorial step.
    void UpdateTutorialNotice(const std::shared_ptr<VO::TutorialMasterVO>& row);

    // Toggles the emote window: closes an open one, else opens one that tells `callback`
    // the chosen emote.
    void CreateEmotionWindow(std::function<void(int)> callback);
    void HideEmotionWindow();
    bool IsEmotionWindow() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::weak_ptr<FieldUIManager> Weak();
    // A copy of `templateObject` under the HUD, active.
    std::shared_ptr<Platform::SceneObject> CopyUnderHud(const std::shared_ptr<Platform::SceneObject>& templateObject);

    Platform::HookHandle _cancelClick;
    Platform::HookHandle _whistleClick, _skipClick, _channelClick, _raidClick, _cameraChange, _positionClick;
    Platform::Disposable _chatWatch;
    Platform::Disposable _matchingWatch;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
