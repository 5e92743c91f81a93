#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/units/UnitVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {
class SortMainController;
}

namespace Quillmere::Voranth2::Scenes::Party {

class AutoCreateParty;
class PartyInfomationController;

// The party formation screen of the main menu: the party editor over the unit list, the
// formation's totals (cost against the rank's limit, power, best gathering values) and the
// decision, which validates a changed formation, saves it and, when the screen was opened
// for a quest, enters the quest's field.
class PartyOrganizationController : public Platform::Component {
public:
    static constexpr int kPartyKindMain = 0;
    static constexpr const char* kMainPartyEmpty = "主パーティに一人以上編成してください。";
    static constexpr const char* kPossessionInParty = "憑依中のルミヴェインはパーティに編成できません。";
    static constexpr const char* kCostOver = "総コストを超えているため編成できません。";

    std::shared_ptr<PartyInfomationController> _PartyInfomationController;
    std::shared_ptr<AutoCreateParty> _AutoCreateParty;
    std::shared_ptr<Platform::Button> _decisionButton, _backButton, _changeDispButton, _autoCreatePartyButton,
        _clearPartyButton;
    std::shared_ptr<Platform::Text> _totalCost, _totalCurrentCost, _totalPower;
    std::shared_ptr<Platform::Text> _miningLevel, _fellingLevel, _harvestLevel, _fishingLevel;
    std::shared_ptr<UnitMenu::SortMainController> _SortMainContller;

    // The quest to start after deciding; 0 when opened from the menu.
    static int QuestCode();
    // A code of 0 or less clears it: the menu's own opening never enters a quest kept from
    // an earlier opening.
    static void SetQuestCode(int questCode);
    static void ResetStatics();

    // Called by the main menu each time the screen has become visible.
    void Initilize();
    void onClickUnitIcon(int cell);
    void OnClickDecideButton();
    void OnClickBackButton();
    void OnClickChangeState();
    void OnClickAutoParty();
    void OnCliclClearParty();
    void GoQuest();
    void updatePartyInfomation();

    bool costOverFlag() const { return _costOverFlag; }
    int selectFrameNum() const { return _selectFrameNum; }

    // The screen under `parent`, hidden: three party stages with their model holders and
    // circles, the slot buttons "PartyFrameSelect1" ... "PartyFrameSelect12", the overlays,
    // the sort bar with its icon strip, the totals and the buttons "PartyDecideButton",
    // "PartyBackButton", "PartyChangeDispButton", "PartyAutoButton" and "PartyClearButton".
    static std::shared_ptr<PartyOrganizationController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    static void Message(const std::string& text);
    void UpdatePartyCost(const std::vector<std::shared_ptr<VO::UnitVO>>& units);
    void UpdatePartyPower(const std::vector<std::shared_ptr<VO::UnitVO>>& units);
    void UpdateMiningDisp(const std::vector<std::shared_ptr<VO::UnitVO>>& units);
    void PlayTutorialStory();

    int _selectFrameNum = 0;
    bool noExecuteFlag = false;
    bool _costOverFlag = false;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::Party
