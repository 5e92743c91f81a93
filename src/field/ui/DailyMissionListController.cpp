/*
 * Builds and runs the mission panel: it selects and sorts achievements, switches tabs, folds the
 * window and counts down to the daily reset. Tutorial and daily tabs share one list object, while
 * the quest board has its own. A tab change, by tap or from code, goes through
 * SelectToggleByScript, which records the tab, refills its list and makes it visible. The chosen
 * tab and fold state are function statics that Start applies to a new panel. When the countdown
 * runs below zero, the server time is synced first, then the achievements, and then the list and
 * the next reset time are refreshed.
 */
#include "field/ui/DailyMissionListController.h"

#include <algorithm>

#include "core/sound/SESoundAssets.h"
#include "field/ui/DailyMissionList.h"
#include "field/ui/QuestBoardList.h"
#include "model/field/PlayerMissionVO.h"
#include "model/master/AchievementMasterVO.h"
#include "model/master/MasterVO.h"
#include "net/http/ServerConfig.h"
#include "net/proxies/AchievementProxy.h"
#include "net/proxies/GameProxy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/LoginMenuTimeManager.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
std::weak_ptr<DailyMissionListController>& Current() {
    // Weak, so this record does not keep a panel alive once its scene object lets go of it.
    static std::weak_ptr<DailyMissionListController> current;
    return current;
}

void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

using Lines = std::vector<std::shared_ptr<VO::AchievementVO>>;

// Unreceived lines that `take` accepts, achieved first, then by position (stable).
template <class Take>
Lines Select(Take take) {
    Lines lines;
    for (const auto& a : VO::AchievementVOs::List()) {
        // Drops lines that are neither unachieved nor achieved, such as those whose reward was
        // already received.
        if (!a || !(a->isUnachieved() || a->isAchieved())) continue;
        auto master = a->master();
        if (master && take(*master)) lines.push_back(a);
    }
    // Two achieved lines at positions 5 and 2 and an unachieved one at 1 come out as 2, 5, 1. The
    // comparison can use master() unchecked because the loop above kept only lines that have one.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& x, const auto& y) {
        if (x->isAchieved() != y->isAchieved()) return x->isAchieved();
        return x->master()->position < y->master()->position;
    });
    return lines;
}

// Acts on the toggle's whole object, so a hidden tab takes its title with it: the titles are
// children of the toggles.
void Show(const std::shared_ptr<Platform::Toggle>& toggle, bool shown) {
    if (Platform::IsAlive(toggle)) toggle->object()->SetActive(shown);
}
}  // namespace

namespace {
using Platform::SceneObject;

std::shared_ptr<SceneObject> Placed(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                    glm::vec2 position, glm::vec2 size) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                      const std::string& text, glm::vec2 position) {
    auto label = Placed(name, parent, position, {240.0f, 40.0f})->AddComponent<Platform::Text>();
    label->text = text;
    // Labels lie over buttons and toggles; as raycast targets they could take the taps meant for
    // the control beneath.
    label->raycastTarget = false;
    return label;
}

std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                             glm::vec2 position, glm::vec2 size) {
    auto o = Placed(name, parent, position, size);
    o->AddComponent<Platform::Image>();
    return o->AddComponent<Platform::Button>();
}

std::shared_ptr<Platform::Toggle> MakeToggle(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                             glm::vec2 position) {
    auto o = Placed(name, parent, position, {110.0f, 40.0f});
    o->AddComponent<Platform::Image>();
    auto toggle = o->AddComponent<Platform::Toggle>();
    // Starts off without raising an event; Start later turns on the remembered tab.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}
}  // namespace

std::shared_ptr<DailyMissionListController> DailyMissionListController::Build(
    const std::shared_ptr<Platform::SceneObject>& parent) {
    // Its own canvas, so that its buttons take taps wherever the HUD is.
    auto canvas = SceneObject::Create("DailyMissionCanvas", parent);
    canvas->AddComponent<Platform::Canvas>();
    auto root = Placed("DailyMission", canvas, {-480.0f, 60.0f}, {320.0f, 360.0f});
    // The root stays inactive until the whole tree is wired. Activated earlier, Awake and Start
    // could run before the buttons, toggles and lists they use are assigned, and their null checks
    // would silently skip the subscriptions.
    root->SetActive(false);
    auto panel = root->AddComponent<DailyMissionListController>();
    panel->anime = root->AddComponent<Platform::Animator>();
    panel->_opencloseButton = MakeButton("DailyMissionOpenClose", root, {0.0f, 200.0f}, {320.0f, 30.0f});
    panel->_tutorialToggle = MakeToggle("TutorialToggle", root, {-110.0f, 160.0f});
    panel->_dailyToggle = MakeToggle("DailyToggle", root, {0.0f, 160.0f});
    panel->_questBoardToggle = MakeToggle("QuestBoardToggle", root, {110.0f, 160.0f});
    panel->_tutorialTitle = Label("TutorialTitle", panel->_tutorialToggle->object(), "チュートリアル", {});
    panel->_dailyTitle = Label("DailyTitle", panel->_dailyToggle->object(), "デイリー", {});
    panel->_questBoardTitle = Label("QuestBoardTitle", panel->_questBoardToggle->object(), "瓦版", {});

    auto listObject = Placed("DailyMissionList", root, {0.0f, 0.0f}, {320.0f, 300.0f});
    auto list = listObject->AddComponent<DailyMissionList>();
    // Rows are 46 high, so a step of 50 leaves a gap of 4. The template stands at y 110, which
    // puts the first rows at 110, 60 and 10.
    list->lineStep = 50.0f;
    auto line = Placed("DailyMissionLine", listObject, {0.0f, 110.0f}, {320.0f, 46.0f});
    // The template itself stays hidden; CreateLines activates each clone after placing it.
    line->SetActive(false);
    auto lineC = line->AddComponent<DailyMissionLine>();
    lineC->missionName = Label("MissionName", line, "", {-60.0f, 8.0f});
    lineC->missionCount = Label("MissionCount", line, "", {-60.0f, -12.0f});
    lineC->missionGauge = Placed("MissionGauge", line, {-60.0f, -20.0f}, {200.0f, 6.0f})->AddComponent<Platform::Image>();
    lineC->missionGauge->raycastTarget = false;
    lineC->receiveButtonRoot = Placed("ReceiveButtonRoot", line, {110.0f, 0.0f}, {90.0f, 40.0f});
    lineC->receiveButton = MakeButton("ReceiveButton", lineC->receiveButtonRoot, {}, {90.0f, 40.0f});
    Label("Text", lineC->receiveButton->object(), "受け取る", {});
    list->dailyMissionLineTemplate = line;
    panel->_dailyList = list;

    auto boardObject = Placed("QuestBoardList", root, {0.0f, 0.0f}, {320.0f, 300.0f});
    auto board = boardObject->AddComponent<QuestBoardList>();
    board->_listItemContent = Placed("QuestBoardRows", boardObject, {0.0f, 40.0f}, {320.0f, 200.0f});
    auto item = Placed("QuestBoardRow", boardObject, {0.0f, 40.0f}, {320.0f, 40.0f});
    // Inactive like the mission line above, since this row is also only a template.
    item->SetActive(false);
    auto itemC = item->AddComponent<QuestBoardListItem>();
    itemC->_enemyName = Label("EnemyName", item, "", {-60.0f, 0.0f});
    itemC->_progressText = Label("Progress", item, "", {100.0f, 0.0f});
    itemC->_progressGauge = Placed("ProgressGauge", item, {0.0f, -16.0f}, {300.0f, 6.0f})->AddComponent<Platform::Image>();
    itemC->_progressGauge->raycastTarget = false;
    board->_listItemTemplate = item;
    board->_timeLimitText = Label("TimeLimit", boardObject, "", {0.0f, 110.0f});
    board->_noOrderText = Label("NoOrder", boardObject, "", {0.0f, 0.0f});
    board->_clearText = Label("ClearText", boardObject, "", {0.0f, -60.0f});
    board->_timeUpText = Label("TimeUp", boardObject, "", {0.0f, -100.0f});
    // Over the board once its mission can be reported: its button collects the reward.
    auto overlay = Placed("CompleteOverlay", boardObject, {}, {320.0f, 300.0f});
    overlay->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.5f};
    auto complete = overlay->AddComponent<CompleteOverlay>();
    complete->_receiveButton = MakeButton("QuestBoardReceiveButton", overlay, {0.0f, -100.0f}, {160.0f, 50.0f});
    Label("Text", complete->_receiveButton->object(), "報酬を受け取る", {});
    overlay->SetActive(false);
    board->_completeOverlay = overlay;
    panel->_questBoardList = board;
    // Everything is assigned by now, so the components can wake up with their fields in place.
    root->SetActive(true);
    return panel;
}

// A destroyed panel can still be locked while someone holds a reference to it, hence the second
// check. Callers get null when no panel stands and must test for it.
std::shared_ptr<DailyMissionListController> DailyMissionListController::Instance() {
    auto panel = Current().lock();
    return panel && !panel->destroyed() ? panel : nullptr;
}

DailyMissionListController::TabKind& DailyMissionListController::_CurrentTabKind() {
    static TabKind tab = TabKind::Tutorial;
    return tab;
}

bool& DailyMissionListController::_IsOpen() {
    static bool open = true;
    return open;
}

// Returns to the tutorial tab and the open state, and forgets the panel: Instance gives null until
// another panel wakes, even if the old one still stands.
void DailyMissionListController::ResetStatics() {
    _CurrentTabKind() = TabKind::Tutorial;
    _IsOpen() = true;
    Current().reset();
}

Lines DailyMissionListController::TutorialLines() {
    return Select([](const VO::AchievementMasterVO& m) { return m.tutorial; });
}

Lines DailyMissionListController::DailyLines() {
    return Select([](const VO::AchievementMasterVO& m) { return m.group_code == VO::AchievementMasterVO::GROUP::Daily; });
}

void DailyMissionListController::Awake() {
    // A later panel simply replaces the earlier one as the current instance.
    Current() = std::static_pointer_cast<DailyMissionListController>(shared_from_this());
}

void DailyMissionListController::OnDestroy() {
    // Drops the button and toggle subscriptions, then the mission watch, so none of them outlasts
    // the panel.
    _bindings.clear();
    _missionWatch.Dispose();
}

// Subscribes first and applies the remembered state afterwards. The opening animation played here
// is followed by OpenWindow at the end, which plays the close animation instead if the panel was
// left folded.
void DailyMissionListController::Start() {
    if (!anime) anime = object()->GetComponent<Platform::Animator>();
    if (anime) anime->Play("DailyMissionOpen");
    Show(_tutorialToggle, true);
    Show(_dailyToggle, true);
    Show(_questBoardToggle, true);
    std::weak_ptr<DailyMissionListController> weak =
        std::static_pointer_cast<DailyMissionListController>(shared_from_this());
    // Shared by the handlers below: gives the panel only while it is both allocated and not
    // destroyed.
    auto alive = [weak]() -> std::shared_ptr<DailyMissionListController> {
        auto self = weak.lock();
        return self && !self->destroyed() ? self : nullptr;
    };
    if (_opencloseButton)
        _bindings.push_back(_opencloseButton->onClick.Subscribe([alive] {
            if (auto self = alive()) self->OnClickOpenClose();
        }));
    const std::pair<std::shared_ptr<Platform::Toggle>, TabKind> tabs[] = {
        {_tutorialToggle, TabKind::Tutorial}, {_dailyToggle, TabKind::Daily}, {_questBoardToggle, TabKind::QuestBoard}};
    for (const auto& [toggle, tab] : tabs)
        if (toggle)
            _bindings.push_back(toggle->onValueChanged.Subscribe([alive, tab = tab](bool on) {
                // Switching tabs also reports the toggle that goes off; reacting to that would
                // select the tab being left.
                if (!on) return;
                if (auto self = alive()) self->OnClickTab(tab);
            }));
    LoginMenuTimeManager::SetOffsetTime();
    SetOffsetTime();
    // Goes past OnClickTab so that opening a field plays no decide sound.
    SelectToggleByScript(_CurrentTabKind());
    OpenWindow(_IsOpen());
    // The handler captures nothing and calls a static method, so it does not depend on the panel's
    // lifetime.
    _missionWatch = VO::CurrentPlayerMissionVO::Instance().Subscribe(
        [](const std::shared_ptr<VO::PlayerMissionVO>& mission) { NotifyOfMissionAchievementIfShould(mission); });
}

void DailyMissionListController::RebuildList(const Lines& lines) {
    if (Platform::IsAlive(_dailyList)) _dailyList->SetUp(lines);
}

// Picks the list by whether any tutorial entries are returned, not by the current tab, and shows
// only the matching toggle of the two. It refills the rows but changes neither the recorded tab
// nor which list is visible, so it can run while the quest board is open.
void DailyMissionListController::UpdateDailyMissionList() {
    if (!Platform::IsAlive(_dailyList)) return;
    if (!VO::AchievementVOs::FindAllCompleteTutorials().empty()) {
        Show(_tutorialToggle, true);
        Show(_dailyToggle, false);
        RebuildList(TutorialLines());
    } else {
        Show(_tutorialToggle, false);
        Show(_dailyToggle, true);
        RebuildList(DailyLines());
    }
}

void DailyMissionListController::UpdateQuestBoardList() {
    if (Platform::IsAlive(_questBoardList)) _questBoardList->SetUp();
}

void DailyMissionListController::SetupTutorialList() {
    RebuildList(TutorialLines());
    OpenDailyList();
}

void DailyMissionListController::SetupDailyList() {
    RebuildList(DailyLines());
    OpenDailyList();
}

void DailyMissionListController::SetTitleAlpha(const std::shared_ptr<Platform::Text>& text, float alpha) {
    if (text) text->color.a = alpha;
}

// Common first step of opening a list: dims all three titles to half alpha and hides both lists.
// The callers then light and show their own, so this must run before them.
void DailyMissionListController::InactiveAllList() {
    SetTitleAlpha(_tutorialTitle, 0.5f);
    SetTitleAlpha(_dailyTitle, 0.5f);
    SetTitleAlpha(_questBoardTitle, 0.5f);
    if (Platform::IsAlive(_dailyList)) _dailyList->object()->SetActive(false);
    if (Platform::IsAlive(_questBoardList)) _questBoardList->object()->SetActive(false);
}

// Lights both the tutorial and daily titles, because the two tabs share this list object.
void DailyMissionListController::OpenDailyList() {
    InactiveAllList();
    SetTitleAlpha(_tutorialTitle, 1.0f);
    SetTitleAlpha(_dailyTitle, 1.0f);
    if (Platform::IsAlive(_dailyList)) _dailyList->object()->SetActive(true);
}

void DailyMissionListController::OpenQuestBoardList() {
    InactiveAllList();
    SetTitleAlpha(_questBoardTitle, 1.0f);
    // The board is filled while still hidden, so old contents are not shown first.
    UpdateQuestBoardList();
    if (Platform::IsAlive(_questBoardList)) _questBoardList->object()->SetActive(true);
}

// The single place where toggles, recorded tab and visible list are brought into step. Setting the
// toggles without notification matters: a normal change would raise onValueChanged and come back
// here through OnClickTab.
void DailyMissionListController::SelectToggleByScript(TabKind tab) {
    const std::shared_ptr<Platform::Toggle>& toggle =
        tab == TabKind::Tutorial ? _tutorialToggle : tab == TabKind::Daily ? _dailyToggle : _questBoardToggle;
    // One tab on at a time, as the tabs' group keeps them.
    for (const auto* t : {&_tutorialToggle, &_dailyToggle, &_questBoardToggle})
        if (*t) (*t)->SetIsOnWithoutNotify(*t == toggle);
    _CurrentTabKind() = tab;
    switch (tab) {
        case TabKind::Tutorial: SetupTutorialList(); break;
        case TabKind::Daily: SetupDailyList(); break;
        case TabKind::QuestBoard: OpenQuestBoardList(); break;
    }
}

void DailyMissionListController::OnClickTab(TabKind tab) {
    SelectToggleByScript(tab);
    Decide();
}

void DailyMissionListController::OpenWindow(bool open) {
    if (anime) anime->Play(open ? "DailyMissionOpen" : "DailyMissionClose");
}

void DailyMissionListController::OnClickOpenClose() {
    // Flips the shared state before using it, so the animation and the sound both follow the new
    // state: decide on opening, cancel on folding.
    _IsOpen() = !_IsOpen();
    OpenWindow(_IsOpen());
    if (_IsOpen()) Decide();
    else Cancel();
}

// Keeps the stored reset time until the server clock reaches it. With a reset at 04:00, a call at
// 03:59 keeps it and a call at 04:00 asks for the next one. Without game info the hour offset is
// 0.
void DailyMissionListController::SetOffsetTime() {
    const LocalTime now = ServerConfig::Instance().serverTime;
    if (!_offsetTime || now >= *_offsetTime) {
        auto info = VO::MasterVO::GetGameInfoVO();
        _offsetTime = LoginMenuTimeManager::NextChangeAt(now, info ? info->offset_hours_to_reset_daily_achievement : 0);
    }
    auto& daily = LoginMenuTimeManager::DailydiffSeconds();
    // Loads the countdown only when it has run out; one still running is left alone, so repeated
    // calls do not restart it.
    if (daily <= 0.0f) daily = LoginMenuTimeManager::SecondsBetween(now, *_offsetTime);
}

// The order matters: SetOffsetTime reads the server time, so it has to come after the sync, and
// the list is rebuilt only once the achievements are updated. Both requests may outlast the panel,
// so it is checked again before use.
void DailyMissionListController::ResetDaily() {
    std::weak_ptr<DailyMissionListController> weak =
        std::static_pointer_cast<DailyMissionListController>(shared_from_this());
    Proxy::GameProxy().SyncServerTime([weak] {
        Proxy::AchievementProxy().UpdateDailyAchievements([weak] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            self->UpdateDailyMissionList();
            self->SetOffsetTime();
        });
    });
}

void DailyMissionListController::Update() {
    const float dt = Platform::Time::deltaTime();
    LoginMenuTimeManager::diffSeconds() -= dt;
    auto& daily = LoginMenuTimeManager::DailydiffSeconds();
    // Zero or less means no countdown is running. This keeps the reset from being requested again
    // on each frame while the replies are pending.
    if (daily <= 0.0f) return;
    daily -= dt;
    if (daily >= 0.0f) return;
    // With 0.01 seconds left and a frame of 0.016 the value falls to -0.006; it is set to 0, which
    // stops the countdown until SetOffsetTime loads a new one.
    daily = 0.0f;
    ResetDaily();
}

void DailyMissionListController::OnApplicationPause(bool paused) {
    // Acts only on resuming: the server time is synced again first, and the reset time is then
    // checked against it.
    if (paused) return;
    std::weak_ptr<DailyMissionListController> weak =
        std::static_pointer_cast<DailyMissionListController>(shared_from_this());
    Proxy::GameProxy().SyncServerTime([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->SetOffsetTime();
    });
}

void DailyMissionListController::NotifyOfMissionAchievementIfShould(const std::shared_ptr<VO::PlayerMissionVO>& mission) {
    if (!mission || !mission->missionVO) return;
    // The watch can report the same mission repeatedly, so one already announced is skipped, as is
    // one that cannot be achieved yet.
    if (!mission->missionVO->canAchieve() || mission->hasNotifiedOfAchieving) return;
    VO::CurrentPlayerMissionVO::NotifyOfAchieving();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
