/*
 * Runs the mission window: a detail view with four popups that open over it. BuildTemplate lays
 * out the whole tree and hands it back inactive. On a window in use, Initialize comes first: it
 * stores the mission and the close callback, settles an accepted mission whose time has run out,
 * and then shows the detail. The panels for the detail, required item, acceptance and retirement
 * are each given a pointer to this window when they open. Close ends the run by hiding the panels,
 * bringing the main-menu button back and calling the callback, after which the window may be gone.
 */
#include "field/ui/MissionWindowManager.h"

#include "field/ui/HudLayout.h"
#include "game/GameEnvironment.h"
#include "model/field/PlayerMissionVO.h"
#include "net/proxies/MissionProxy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Quillmere::Voranth2::Scenes::Field::Mission {

using VO::CurrentPlayerMissionVO;

// Copies the wiring alone. The mission, the close callback and the click subscription start empty,
// so a clone needs its own Initialize. The copied references still point into the source's tree
// until OnCloned runs.
MissionWindowManager::MissionWindowManager(const MissionWindowManager& other)
    : Platform::Cloneable<MissionWindowManager>(other),
      _detailRoot(other._detailRoot),
      _requiredItemRoot(other._requiredItemRoot),
      _acceptanceRoot(other._acceptanceRoot),
      _retireRoot(other._retireRoot),
      _forceRetireRoot(other._forceRetireRoot),
      closeButton(other.closeButton) {}

// Turns each copied reference from the source's object to the clone's counterpart. A new panel
// root has to be added here, in the copy constructor and in InactiveAllWindow, or a clone would
// switch the source's panel instead of its own.
void MissionWindowManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_detailRoot);
    map.Remap(_requiredItemRoot);
    map.Remap(_acceptanceRoot);
    map.Remap(_retireRoot);
    map.Remap(_forceRetireRoot);
    map.Remap(closeButton);
}

std::shared_ptr<MissionWindowManager> MissionWindowManager::self() {
    return std::static_pointer_cast<MissionWindowManager>(shared_from_this());
}

// A root that is unset or already destroyed is skipped, so callers need no check of their own.
void MissionWindowManager::SetShown(const std::shared_ptr<Platform::SceneObject>& root, bool shown) {
    if (Platform::IsAlive(root)) root->SetActive(shown);
}

void MissionWindowManager::Initialize(std::shared_ptr<VO::MissionVO> mission, std::function<void()> closeCallback) {
    _vo = std::move(mission);
    _closeCallback = std::move(closeCallback);
    GameEnvironment::Home().SetMainMenuButtonShown(false);
    // The click handler and the pending request may outlast the window, so they hold it weakly.
    // They also test destroyed(), because lock() still succeeds while someone else keeps a pointer
    // to a destroyed component.
    std::weak_ptr<MissionWindowManager> weak = self();
    if (Platform::IsAlive(closeButton))
        _closeClick = closeButton->onClick.Subscribe([weak] {
            if (auto window = weak.lock(); window && !window->destroyed()) window->OnClickClose();
        });
    // Hidden until the first view is ready.
    if (auto o = object()) o->SetActive(false);
    // Must come before the cancel request: its continuation may open the force-retire popup, and
    // hiding the panels after that would wipe the popup out.
    InactiveAllWindow();
    CancelMissionIfShould().Done(
        [weak] {
            auto window = weak.lock();
            if (!window || window->destroyed()) return;
            window->SetupFirstView();
            if (auto o = window->object()) o->SetActive(true);
        },
        // The sender has reported the failure; the window goes as a closed one does, so the
        // main-menu button comes back.
        [weak](std::exception_ptr) {
            if (auto window = weak.lock(); window && !window->destroyed()) window->Close();
        });
}

// Cancels the accepted mission if its time is up and it cannot be achieved. With none accepted,
// time left, or the goal already met, it resolves at once and the detail opens directly. A mission
// that is late but achievable is therefore kept.
Platform::Promise<void> MissionWindowManager::CancelMissionIfShould() {
    auto accepted = CurrentPlayerMissionVO::acceptedVO();
    if (!accepted || !CurrentPlayerMissionVO::isTimeUp() || accepted->canAchieve()) return Platform::Promise<void>::Resolved();
    // Read before the request and captured by value, so that the popup's text does not depend on
    // the accepted mission still being there when the reply comes.
    const std::string title = accepted->masterVO ? accepted->masterVO->title : std::string();
    std::weak_ptr<MissionWindowManager> weak = self();
    // On success the popup is opened before Initialize's continuation shows the detail and the
    // window, so both appear together. A failure skips this step and reaches Initialize's failure
    // handler, which closes the window.
    return Proxy::MissionProxy().Cancel().Then([weak, title] {
        if (auto window = weak.lock(); window && !window->destroyed()) window->OpenForceRetirePopup(title);
    });
}

// The panel is filled before its root is shown. The popup openers below keep the same order, and
// they leave the detail active underneath.
void MissionWindowManager::SetupFirstView() {
    if (auto detail = detailUI()) detail->Initialize(_vo, self());
    SetShown(_detailRoot, true);
}

void MissionWindowManager::InactiveAllWindow() {
    for (const auto* root : {&_detailRoot, &_requiredItemRoot, &_acceptanceRoot, &_retireRoot, &_forceRetireRoot})
        SetShown(*root, false);
}

void MissionWindowManager::OpenRequiredItemPopup() {
    if (auto panel = requiredItemUI()) panel->Initialize(_vo, self());
    SetShown(_requiredItemRoot, true);
}

void MissionWindowManager::OpenAcceptancePopup() {
    if (auto panel = acceptanceUI()) panel->Initialize(self());
    SetShown(_acceptanceRoot, true);
}

void MissionWindowManager::OpenRetirePopup() {
    if (auto panel = retireUI()) panel->Initialize(self());
    SetShown(_retireRoot, true);
}

// Takes a title instead of using _vo, since the accepted mission that ran out need not be the one
// this window was opened for.
void MissionWindowManager::OpenForceRetirePopup(const std::string& title) {
    if (auto panel = forceRetireUI()) panel->Initialize(title);
    SetShown(_forceRetireRoot, true);
}

void MissionWindowManager::Close() {
    InactiveAllWindow();
    GameEnvironment::Home().SetMainMenuButtonShown(true);
    // Held in a local so that the function outlives the member it came from while it runs. Nothing
    // after the call may touch the window.
    auto callback = std::move(_closeCallback);  // runs once; it destroys this window
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // Close then finds no callback to run.
    _closeCallback = nullptr;
    if (callback) callback();
}

std::shared_ptr<MissionWindowManager> MissionWindowManager::BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    const glm::vec2 size{800.0f, 560.0f};
    auto root = WindowRoot("MissionWindow", parent, size);
    root->SetActive(false);
    auto window = root->AddComponent<MissionWindowManager>();

    auto detailRoot = Element("MissionDetail", root, {0.0f, 0.0f}, size);
    auto detail = detailRoot->AddComponent<DetailUI>();
    detail->_boardTitle = Label("BoardTitle", detailRoot, {0.0f, 230.0f});
    detail->_targetEnemyContent = Element("TargetEnemies", detailRoot, {0.0f, 80.0f}, {700.0f, 240.0f});
    // Up to four rows, one under the other from the top.
    auto enemies = detail->_targetEnemyContent->AddComponent<Platform::VerticalLayoutGroup>();
    // Four rows of 56 with three gaps of 4 take 236 of the content's 240.
    enemies->spacing = 4.0f;
    enemies->childAlignment = Platform::TextAnchor::UpperCenter;
    // The sample row hangs under the detail, not under the list's content, so the layout group
    // does not give it a place.
    auto enemy = Element("TargetEnemy", detailRoot, {0.0f, 0.0f}, {700.0f, 56.0f});
    auto enemyRow = enemy->AddComponent<TargetEnemyManager>();
    enemyRow->_icon = Element("EnemyIcon", enemy, {-300.0f, 0.0f}, {50.0f, 50.0f})->AddComponent<Platform::RawImage>();
    enemyRow->_icon->raycastTarget = false;
    enemyRow->_name = Label("EnemyName", enemy, {-100.0f, 0.0f});
    enemyRow->_progress = Label("EnemyProgress", enemy, {250.0f, 0.0f});
    enemy->SetActive(false);
    detail->_targetEnemyTemplate = enemyRow;
    detail->_rewardContent = Element("Rewards", detailRoot, {0.0f, -90.0f}, {700.0f, 60.0f});
    auto reward = Element("RewardItem", detailRoot, {0.0f, 0.0f}, {700.0f, 56.0f});
    auto rewardRow = reward->AddComponent<RewardItemManager>();
    rewardRow->_title = Label("RewardTitle", reward, {-280.0f, 0.0f});
    rewardRow->_icon = Element("RewardIcon", reward, {-180.0f, 0.0f}, {50.0f, 50.0f})->AddComponent<Platform::RawImage>();
    rewardRow->_icon->raycastTarget = false;
    rewardRow->_name = Label("RewardName", reward, {0.0f, 0.0f});
    rewardRow->_num = Label("RewardNum", reward, {250.0f, 0.0f});
    reward->SetActive(false);
    detail->_rewardTemplate = rewardRow;
    Label("TimeLimitLabel", detailRoot, {-100.0f, -150.0f}, "制限時間");
    detail->_timeLimit = Label("TimeLimit", detailRoot, {100.0f, -150.0f});
    // The three action buttons share one position and size, so showing more than one at a time
    // would stack them.
    detail->_acceptButton = MakeButton("MissionAcceptButton", detailRoot, {200.0f, -230.0f}, {200.0f, 50.0f}, "受注する");
    detail->_reportButton = MakeButton("MissionReportButton", detailRoot, {200.0f, -230.0f}, {200.0f, 50.0f}, "報告する");
    detail->_retireButton = MakeButton("MissionRetireButton", detailRoot, {200.0f, -230.0f}, {200.0f, 50.0f}, "リタイア");
    window->_detailRoot = detailRoot;
    // Behind the panels, so that they cover it.
    window->closeButton = MakeButton("MissionCloseButton", root, {-200.0f, -230.0f}, {200.0f, 50.0f}, "閉じる");

    // The panels over the detail cover the whole window, so that only their own buttons
    // take taps while they are up.
    auto required = WindowRoot("MissionRequiredItem", root, size);
    auto requiredUI = required->AddComponent<RequiredItemUI>();
    Label("RequiredItemLabel", required, {0.0f, 120.0f}, "必要アイテム");
    requiredUI->_requiredItemNameAndNum = Label("RequiredItemNameAndNum", required, {0.0f, 60.0f});
    requiredUI->_possessionNumText = Label("PossessionNum", required, {0.0f, 10.0f});
    requiredUI->_YesButton = MakeButton("MissionAcceptYesButton", required, {150.0f, -150.0f}, {200.0f, 50.0f}, "はい");
    requiredUI->_NoButton = MakeButton("MissionAcceptNoButton", required, {-150.0f, -150.0f}, {200.0f, 50.0f}, "いいえ");
    window->_requiredItemRoot = required;

    auto acceptance = WindowRoot("MissionAcceptance", root, size);
    auto acceptanceUI = acceptance->AddComponent<AcceptanceUI>();
    // The title sits above a fixed label that completes it as one sentence. The force-retire panel
    // is worded the same way.
    acceptanceUI->_boardTitle = Label("AcceptedBoardTitle", acceptance, {0.0f, 60.0f});
    Label("AcceptedText", acceptance, {0.0f, 0.0f}, "を受注しました");
    acceptanceUI->_closeButton = MakeButton("AcceptanceCloseButton", acceptance, {0.0f, -150.0f}, {200.0f, 50.0f}, "閉じる");
    window->_acceptanceRoot = acceptance;

    auto retire = WindowRoot("MissionRetire", root, size);
    auto retireUI = retire->AddComponent<RetireUI>();
    Label("RetireText", retire, {0.0f, 40.0f}, "受注中の瓦版依頼をリタイアしますか？");
    retireUI->_YesButton = MakeButton("MissionRetireYesButton", retire, {150.0f, -150.0f}, {200.0f, 50.0f}, "はい");
    retireUI->_NoButton = MakeButton("MissionRetireNoButton", retire, {-150.0f, -150.0f}, {200.0f, 50.0f}, "いいえ");
    window->_retireRoot = retire;

    // Added last among the panels, so it lies over the detail when both are shown on opening.
    auto force = WindowRoot("MissionForceRetire", root, size);
    auto forceUI = force->AddComponent<ForceRetireUI>();
    forceUI->_boardTitle = Label("ForceRetireBoardTitle", force, {0.0f, 60.0f});
    Label("ForceRetireText", force, {0.0f, 0.0f}, "の制限時間が過ぎたためリタイアしました");
    forceUI->_closeButton = MakeButton("ForceRetireCloseButton", force, {0.0f, -150.0f}, {200.0f, 50.0f}, "閉じる");
    window->_forceRetireRoot = force;

    // Runs once all five roots are assigned, as an unset one would be skipped and its panel left
    // active.
    window->InactiveAllWindow();
    return window;
}

}  // namespace Quillmere::Voranth2::Scenes::Field::Mission
