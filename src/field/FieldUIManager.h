#pragma once

#include <boost/json/fwd.hpp>

#include <functional>
#include <memory>
#include <string>

#include "model/field/QuestAchieveVO.h"
#include "model/master/TutorialMasterVO.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2 {
class FieldPlayer;
}

namespace Quillmere::Voranth2::Scenes::Field {

class QuestResultUIManager;
}  // namespace Quillmere::Voranth2::Scenes::Field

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

    std::shared_ptr<Platform::Button> _chaiseCancelButton;
    // Parent of the name plates and the emote window; the HUD itself when not set.
    std::shared_ptr<Platform::SceneObject> playerInfoLayer;
    // Copied per avatar when set; its texts "Name" and "Rank" take the player's.
    std::shared_ptr<Platform::SceneObject> playerInfoTemplate;
    // Copied for the emote window when set (with a FieldEmotionWindow on its root).
    std::shared_ptr<Platform::SceneObject> EmotionWindow;
    // The quest result screen; made under the HUD on first use when not set.
    std::shared_ptr<QuestResultUIManager> questResultUIManager;
    std::shared_ptr<Platform::Text> NowPositionInfoText;
    // HUD buttons shown or hidden by the field; each may be absent.
    std::shared_ptr<Platform::SceneObject> channelButton;
    std::shared_ptr<Platform::SceneObject> whistleButtonObject;
    std::shared_ptr<Platform::SceneObject> battleSkipButtonObject;
    std::shared_ptr<Platform::SceneObject> RaidRecruitButton;
    std::shared_ptr<Platform::SceneObject> skillInfoObject;
    // The quest goal notice band.
    std::shared_ptr<Platform::SceneObject> fieldNoticeObject;
    // The emote window now open, or null.
    std::shared_ptr<Platform::SceneObject> emotionWindowGO;
    // Copied under the HUD each time a production pot is worked.
    std::shared_ptr<ProductionController> ProductionControllerTemplate;

    FieldUIManager() = default;
    FieldUIManager(const FieldUIManager& o);

    // Sets the HUD up for the current field. For now: the channel, auto-battle, battle-skip
    // and raid-recruitment buttons by the field, the main-menu state and button, the field's
    // name, the main menu closed, the chase-cancel button and the mission panel's list; notices and panels
    // come later.
    virtual void Setup();

    // Refreshes the field-notification band; nothing yet, the band comes later.
    void UpdateFieldNotifications() {}
    // Replaces the field's notices with the pushed list (read whole first), then refreshes.
    void UpdateFieldNotifications(const boost::json::value& json);

    // A name plate for the avatar under the plate layer; shows the player's name and rank.
    std::shared_ptr<Platform::SceneObject> CreatePlayerInfo(const std::shared_ptr<Voranth2::FieldPlayer>& player);
    // Asks whether to join `name`'s battle; "はい" runs `onConfirm`.
    void OpenConfirmJoinBattle(const std::string& name, std::function<void()> onConfirm);
    // Fetches the player and opens the profile window on the reply.
    void OpenPlayerProfileWindow(int playerId);
    // Opens the quest result; `onClosed` runs once when it is closed by a tap.
    void OpenQuestResult(std::shared_ptr<VO::QuestAchieveVO> vo, std::function<void()> onClosed);
    void CloseMainMenu();
    // The production hub over the field; its close runs `callback` (when given), then
    // destroys the copy.
    void OpenProductionWindow(std::function<void()> callback);
    // Toggles auto battle of the running field.
    void OnClickAutoBattle();
    static bool autoWhistleCheck();
    // The auto-battle button: does nothing while chasing.
    void OnClickWhistle();

    // Shows the chase-cancel button; its click hides it and clears the chase target.
    void SetUpChaiseButton();

    // The tutorial's switch of the HUD: false hides the menu, channel, auto-battle,
    // raid-recruitment and battle-skip buttons and the skill area; true shows them again and
    // points the main menu at the step's button.
    void SetTutorialFieldUI(bool activate);
    // The goal notice band shows the tutorial step; nothing yet, the band's text comes later.
    void UpdateTutorialNotice(const std::shared_ptr<VO::TutorialMasterVO>& row);

    // Toggles the emote window: closes an open one, else opens one that tells `callback`
    // the chosen emote.
    void CreateEmotionWindow(std::function<void(int)> callback);
    void HideEmotionWindow();
    bool IsEmotionWindow() const;

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::HookHandle _cancelClick;
    Platform::HookHandle _whistleClick;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
