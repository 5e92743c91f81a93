/*
 * Declares the panels a mission window switches between, each a cloneable component set up by its
 * own Initialize. Public fields are the widgets of the layout: the copy constructor copies them
 * and OnCloned then points them at the clone's own widgets. Private fields are run state that a
 * clone starts without, so a cloned panel does nothing on a click until Initialize has bound its
 * buttons.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "field/ui/MissionWindowRows.h"
#include "model/field/MissionVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Field::Mission {

// Declared ahead because the panels hold just weak pointers and references to the window; the
// source file includes its full definition.
class MissionWindowManager;

// The mission's title, target enemies with the player's progress, reward and time limit,
// with the one action that fits the accepted mission.
class DetailUI : public Platform::Cloneable<DetailUI> {
public:
    std::shared_ptr<Platform::Text> _boardTitle;
    // Parent for the enemy rows; when it is not alive, they go under the panel's own object.
    // _rewardContent works the same way for the reward row.
    std::shared_ptr<Platform::SceneObject> _targetEnemyContent;
    // Cloned once for each enemy of the mission. Without a live template no enemy rows are made,
    // and the rest of the panel is still filled.
    std::shared_ptr<TargetEnemyManager> _targetEnemyTemplate;
    std::shared_ptr<Platform::SceneObject> _rewardContent;
    std::shared_ptr<RewardItemManager> _rewardTemplate;
    std::shared_ptr<Platform::Text> _timeLimit;
    std::shared_ptr<Platform::Button> _acceptButton, _retireButton, _reportButton;

    DetailUI() = default;
    // Copies the widget pointers and nothing else, so a clone does not share rows, click handles
    // or a pending report with its original.
    DetailUI(const DetailUI& other);

    void Initialize(std::shared_ptr<VO::MissionVO> mission, const std::shared_ptr<MissionWindowManager>& window);
    void OnClickAccept();
    void OnClickRetire();
    // Reports the accepted mission; a failed report leaves the window as it is.
    void OnClickReport();

    // Holds rows for filled enemy slots only, so an index here need not match the mission's slot
    // number. Initialize rebuilds it.
    const std::vector<std::shared_ptr<TargetEnemyManager>>& targetEnemies() const { return _targetEnemies; }
    // Null before Initialize, after one with a null mission, and when there is no live reward
    // template.
    const std::shared_ptr<RewardItemManager>& rewardItem() const { return _rewardItem; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void ClearRows();

    std::shared_ptr<VO::MissionVO> _missionVO;
    // Weak, so the panel does not keep its window alive; the click handlers do nothing once the
    // window has gone.
    std::weak_ptr<MissionWindowManager> _windowManager;
    std::vector<std::shared_ptr<TargetEnemyManager>> _targetEnemies;
    std::shared_ptr<RewardItemManager> _rewardItem;
    Platform::HookHandle _acceptClick, _retireClick, _reportClick;
    // True from sending a report until its reply or failure, and further report clicks are ignored
    // meanwhile.
    bool _reporting = false;
};

// Asks before accepting: the required item and how many of it the player holds.
class RequiredItemUI : public Platform::Cloneable<RequiredItemUI> {
public:
    std::shared_ptr<Platform::Text> _requiredItemNameAndNum, _possessionNumText;
    std::shared_ptr<Platform::Button> _YesButton, _NoButton;

    RequiredItemUI() = default;
    RequiredItemUI(const RequiredItemUI& other);

    // Has to run for each showing, since both OnDisable and a Yes answer release the click
    // handles. A null mission is shown as needing no item, and Yes then sends nothing.
    void Initialize(std::shared_ptr<VO::MissionVO> mission, const std::shared_ptr<MissionWindowManager>& window);
    void OnClickYes();
    void OnClickNo();

protected:
    // Its buttons react only while it is shown.
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<VO::MissionVO> _missionVO;
    std::weak_ptr<MissionWindowManager> _windowManager;
    Platform::HookHandle _yesClick, _noClick;
};

// The notice that the mission is now accepted.
class AcceptanceUI : public Platform::Cloneable<AcceptanceUI> {
public:
    std::shared_ptr<Platform::Button> _closeButton;
    std::shared_ptr<Platform::Text> _boardTitle;

    AcceptanceUI() = default;
    AcceptanceUI(const AcceptanceUI& other)
        : Platform::Cloneable<AcceptanceUI>(other), _closeButton(other._closeButton), _boardTitle(other._boardTitle) {}

    // `window` may be null: the title then comes from the accepted mission alone, and the close
    // button does nothing.
    void Initialize(const std::shared_ptr<MissionWindowManager>& window);

protected:
    void OnDisable() override { _closeClick.Reset(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::weak_ptr<MissionWindowManager> _windowManager;
    Platform::HookHandle _closeClick;
};

// Asks before retiring from the accepted mission.
class RetireUI : public Platform::Cloneable<RetireUI> {
public:
    std::shared_ptr<Platform::Button> _YesButton, _NoButton;

    RetireUI() = default;
    RetireUI(const RetireUI& other) : Platform::Cloneable<RetireUI>(other), _YesButton(other._YesButton), _NoButton(other._NoButton) {}

    void Initialize(const std::shared_ptr<MissionWindowManager>& window);
    void OnClickYes();
    void OnClickNo();

protected:
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::weak_ptr<MissionWindowManager> _windowManager;
    Platform::HookHandle _yesClick, _noClick;
};

// The notice that an expired mission was cancelled.
class ForceRetireUI : public Platform::Cloneable<ForceRetireUI> {
public:
    std::shared_ptr<Platform::Button> _closeButton;
    std::shared_ptr<Platform::Text> _boardTitle;

    ForceRetireUI() = default;
    ForceRetireUI(const ForceRetireUI& other)
        : Platform::Cloneable<ForceRetireUI>(other), _closeButton(other._closeButton), _boardTitle(other._boardTitle) {}

    // Takes the title as text, so the notice does not need the cancelled mission to be still at
    // hand.
    void Initialize(const std::string& title);

protected:
    void OnDisable() override { _closeClick.Reset(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::HookHandle _closeClick;
};

}  // namespace Quillmere::Voranth2::Scenes::Field::Mission
