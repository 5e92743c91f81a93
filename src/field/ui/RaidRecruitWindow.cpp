/*
 * Builds and runs the window that sends a raid recruitment request, and the panel that follows a
 * running one. BuildTemplate lays the window out inactive, Initialize hooks up its controls, and a
 * tap on the recruit button sends the chosen type and rank through MatchingProxy. Both outcomes of
 * the request close the window and pass true to the caller. RaidRecruitInfo reads the current
 * matching object held by NetEnvironment: Setup starts a local countdown, and Update refreshes it
 * until time runs out or that object is gone.
 */
#include "field/ui/RaidRecruitWindow.h"

#include "core/sound/SESoundAssets.h"
#include "core/util/UtilsText.h"
#include "field/scene/FieldAlias.h"
#include "field/ui/HudLayout.h"
#include "platform/ui/Image.h"
#include "model/field/FieldVO.h"
#include "model/player/PlayerState.h"
#include "net/NetEnvironment.h"
#include "net/proxies/MatchingProxy.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
std::shared_ptr<VO::MatchingVO> CurrentMatching() {
    auto& matching = NetEnvironment::Instance().matching;
    return matching ? matching->CurrentMatchingVO() : nullptr;
}
}  // namespace

// Copies the widget references and the chosen rank. The callback, the handlers and the sent flag
// keep their defaults, so a copy reacts to taps after its own Initialize.
RaidRecruitWindow::RaidRecruitWindow(const RaidRecruitWindow& other)
    : Platform::Cloneable<RaidRecruitWindow, Shared::Window::WindowBase>(other),
      recruitToggles(other.recruitToggles),
      rankText(other.rankText),
      recruitButton(other.recruitButton),
      longPressableButton(other.longPressableButton),
      _rankTextValue(other._rankTextValue) {}

// The copied references still point at the source's children; remapping moves them to the matching
// objects of the copy. A new widget field needs a line in the copy constructor and one here.
void RaidRecruitWindow::OnCloned(const Platform::CloneMap& map) {
    for (auto& item : recruitToggles) map.Remap(item.toggle);
    map.Remap(rankText);
    map.Remap(recruitButton);
    map.Remap(longPressableButton);
}

std::shared_ptr<RaidRecruitWindow> RaidRecruitWindow::BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    auto root = WindowRoot("RaidRecruitWindow", parent, {700.0f, 500.0f});
    auto window = root->AddComponent<RaidRecruitWindow>();
    // Exactly one recruit type is on: a tap on the other switches, a tap on the one on keeps it.
    auto group = Element("RecruitToggles", root, {0.0f, 120.0f}, {440.0f, 60.0f})->AddComponent<Platform::ToggleGroup>();
    group->allowSwitchOff = false;
    auto toggle = [&](const char* name, const char* label, float x) {
        auto o = Element(name, group->object(), {x, 0.0f}, {200.0f, 60.0f});
        o->AddComponent<Platform::Image>();
        Label("Text", o, {}, label);
        auto t = o->AddComponent<Platform::Toggle>();
        t->setGroup(group);
        return t;
    };
    window->recruitToggles.push_back({VO::MatchingVO::RECRUIT_TYPE::all, toggle("RecruitAllToggle", "全員", -120.0f)});
    window->recruitToggles.push_back({VO::MatchingVO::RECRUIT_TYPE::guild, toggle("RecruitGuildToggle", "ギルド", 120.0f)});
    window->rankText = Label("RankText", root, {0.0f, 0.0f});
    auto minus = MakeButton("RankMinusButton", root, {-150.0f, 0.0f}, {80.0f, 60.0f}, "-");
    auto plus = MakeButton("RankPlusButton", root, {150.0f, 0.0f}, {80.0f, 60.0f}, "+");
    auto stepper = root->AddComponent<Core::LongPressableButton>();
    stepper->minusButton = minus;
    stepper->plusButton = plus;
    stepper->materialCount = Label("RankCount", root, {0.0f, -50.0f});
    window->longPressableButton = stepper;
    window->recruitButton = MakeButton("RecruitButton", root, {0.0f, -160.0f}, {240.0f, 60.0f}, "募集する");
    root->SetActive(false);
    return window;
}

// Can run again on the same window: the sent flag is reset and the old toggle handlers are dropped
// before new ones are attached. The rank chosen earlier is kept, while the recruit type goes back
// to all.
void RaidRecruitWindow::Initialize(std::function<void(bool)> cb) {
    callback = std::move(cb);
    _sent = false;
    // The handlers hold the window weakly, so a subscription does not keep it alive and a late
    // event finds nothing to act on.
    std::weak_ptr<RaidRecruitWindow> weak = std::static_pointer_cast<RaidRecruitWindow>(shared_from_this());
    _toggleChanges.clear();
    for (auto& item : recruitToggles) {
        if (!Platform::IsAlive(item.toggle)) continue;
        // Set before this toggle's handler is attached, so the preset does not play the decide
        // sound through it.
        item.toggle->setIsOn(item.recruit_type == VO::MatchingVO::RECRUIT_TYPE::all);
        _toggleChanges.push_back(item.toggle->onValueChanged.Subscribe([weak](bool on) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnChangeToggleEvent(on);
        }));
    }
    if (Platform::IsAlive(rankText)) rankText->text = std::to_string(_rankTextValue);
    if (Platform::IsAlive(recruitButton))
        _recruitClick = recruitButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickRecruitButton();
        });
    if (auto o = object()) o->SetActive(true);
    // The stepper runs from 1 to 50 and starts at the stored rank; UpdateUI stores each value it
    // reports, and that value goes out with the request.
    if (Platform::IsAlive(longPressableButton))
        longPressableButton->Initialize(maxRank, initializeRank, _rankTextValue, [weak](int value) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->UpdateUI(value);
        });
}

void RaidRecruitWindow::OnChangeToggleEvent(bool) { Decide(); }

VO::MatchingVO::RECRUIT_TYPE RaidRecruitWindow::SelectedRecruitType() const {
    for (const auto& item : recruitToggles)
        if (Platform::IsAlive(item.toggle) && item.toggle->isOn()) return item.recruit_type;
    return VO::MatchingVO::RECRUIT_TYPE::all;
}

void RaidRecruitWindow::OnClickRecruitButton() {
    Decide();
    auto field = FieldAlias::currentFieldVO();
    auto me = VO::PlayerState::MyPlayer();
    // The request is for the owner of the current field. Without a field or a player, or with
    // another owner, the tap just closes the window.
    if (!(field && me && field->owner_id == me->id)) {
        Close();
        return;
    }
    // One request per opening, however often the button is tapped while it is out.
    if (_sent) return;
    _sent = true;
    // Clears the previous recruitment before the request goes out, so that it is not read as the
    // current one in the meantime.
    if (auto& matching = NetEnvironment::Instance().matching) matching->SetCurrentMatchingVO(nullptr);
    std::weak_ptr<RaidRecruitWindow> weak = std::static_pointer_cast<RaidRecruitWindow>(shared_from_this());
    // Shared by the success and failure paths, so a failed request also closes the window and
    // reports true. If the window is gone by then, the callback does not run.
    auto settled = [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        auto cb = self->callback;  // the close disposes the window
        self->Close();
        if (cb) cb(true);
    };
    Proxy::MatchingProxy().Recruit(SelectedRecruitType(), _rankTextValue).Done(settled, [settled](std::exception_ptr) {
        settled();
    });
}

// Releases the handlers before the base class cleans up, then destroys the scene object unless
// that has already happened.
void RaidRecruitWindow::Dispose() {
    _toggleChanges.clear();
    _recruitClick.Reset();
    WindowBase::Dispose();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

RaidRecruitInfo::RaidRecruitInfo(const RaidRecruitInfo& other)
    : Platform::Cloneable<RaidRecruitInfo, Shared::Window::WindowBase>(other),
      currentPlayerNum(other.currentPlayerNum),
      recruitingPlayerNum(other.recruitingPlayerNum),
      remainingTimeText(other.remainingTimeText) {}

void RaidRecruitInfo::OnCloned(const Platform::CloneMap& map) {
    map.Remap(currentPlayerNum);
    map.Remap(recruitingPlayerNum);
    map.Remap(remainingTimeText);
}

// With no current matching the time is set to 0 but recruiting still becomes true, so the next
// Update ends it and the callback hears false from there, not from inside Setup.
void RaidRecruitInfo::Setup(std::function<void(bool)> callback) {
    _callback = std::move(callback);
    auto matching = CurrentMatching();
    if (matching) {
        if (Platform::IsAlive(recruitingPlayerNum)) recruitingPlayerNum->text = std::to_string(matching->max_player_num);
        if (Platform::IsAlive(currentPlayerNum)) currentPlayerNum->text = std::to_string(matching->join_player_num);
        _remainingTime = static_cast<float>(matching->remain_sec);
    } else {
        _remainingTime = 0.0f;
    }
    if (Platform::IsAlive(remainingTimeText))
        remainingTimeText->text = Core::Util::Utils::ConvertSecToTimeString(_remainingTime, false, true);
    _recruiting = true;
}

// The time is counted down locally from the seconds read in Setup, while the number of joined
// players is read again on each call. A matching object that disappears ends the recruitment even
// with time left.
void RaidRecruitInfo::Update() {
    if (!_recruiting) return;
    _remainingTime -= Platform::Time::deltaTime();
    auto matching = CurrentMatching();
    if (_remainingTime > 0.0f && matching) {
        if (Platform::IsAlive(currentPlayerNum)) currentPlayerNum->text = std::to_string(matching->join_player_num);
        if (Platform::IsAlive(remainingTimeText))
            remainingTimeText->text = Core::Util::Utils::ConvertSecToTimeString(_remainingTime, false, true);
        return;
    }
    // Cleared before the callback runs, so the end is reported once and a callback that calls
    // Setup again is not overwritten. The local copy keeps the function alive if Setup replaces
    // the stored one.
    _recruiting = false;
    auto callback = _callback;
    if (callback) callback(false);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
