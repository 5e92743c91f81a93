/*
 * Plays the rank-up popup as a small state machine. Initialize fills the texts on a hidden object,
 * Show activates it and requests the start, and Update turns each request into one coroutine. The
 * start coroutine lowers the music and ends in Idol, the only state in which a tap counts; the tap
 * requests the end, whose coroutine finishes in Hide, which runs the callback and destroys the
 * popup. The lowered volume is shared settings state, so it is given back on the normal path and
 * in OnDestroy.
 */
#include "windows/dialogs/RankUpManager.h"

#include <string>

#include "core/save/Settings.h"
#include "core/sound/SESoundAssets.h"
#include "core/util/WaitForAnimation.h"
#include "model/master/MasterVO.h"
#include "model/master/PlayerRankMasterVO.h"
#include "platform/log/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "windows/dialogs/DialogTemplates.h"

namespace Quillmere::Voranth2::Scenes::Units {

namespace {

// Used once for the old rank and once for the new, so a missing row blanks only its own side of
// the comparison.
void Fill(const std::shared_ptr<Platform::Text>& rank, const std::shared_ptr<Platform::Text>& ap,
          const std::shared_ptr<Platform::Text>& cost, int value) {
    auto row = VO::MasterVO::GetPlayerRankMasterVO(value);
    // Without its row the popup would show a ceiling it does not know: the three stay empty.
    if (!row) Platform::Log::Warning("[RankUpManager] no player rank row for rank " + std::to_string(value));
    if (rank) rank->text = row ? std::to_string(row->rank) : std::string();
    if (ap) ap->text = row ? std::to_string(row->max_ap) : std::string();
    if (cost) cost->text = row ? std::to_string(row->max_cost) : std::string();
}

void SetShown(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (o && !o->destroyed()) o->SetActive(shown);
}

}  // namespace

RankUpManager::RankUpManager(const RankUpManager& other)
    : Platform::Cloneable<RankUpManager, Shared::Window::WindowBase>(other),
      closeTapArea(other.closeTapArea),
      animator(other.animator),
      beforeRank(other.beforeRank),
      beforeAp(other.beforeAp),
      beforeCost(other.beforeCost),
      afterRank(other.afterRank),
      afterAp(other.afterAp),
      afterCost(other.afterCost) {}

void RankUpManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(closeTapArea);
    map.Remap(animator);
    for (auto* t : {&beforeRank, &afterRank, &beforeAp, &afterAp, &beforeCost, &afterCost}) map.Remap(*t);
}

std::shared_ptr<RankUpManager> RankUpManager::Build(int before, int after) {
    auto source = Shared::Window::DialogTemplates::RankUpTemplate();
    if (!source || !source->object()) return nullptr;
    auto made = Platform::Instantiate(source->object());
    auto popup = made ? made->GetComponent<RankUpManager>() : nullptr;
    if (!popup) return nullptr;
    // No callback is set on this path; a caller that needs one has to call Initialize again before
    // showing the popup.
    popup->Initialize(before, after, nullptr);
    return popup;
}

void RankUpManager::Initialize(int before, int after, std::function<void()> callback) {
    // Hidden while the texts change; Show makes it visible.
    if (auto o = object()) o->SetActive(false);
    _callback = std::move(callback);
    Fill(beforeRank, beforeAp, beforeCost, before);
    Fill(afterRank, afterAp, afterCost, after);
}

void RankUpManager::Show() {
    // A second show would start the music over from the already lowered volume.
    if (_shown) return;
    _shown = true;
    // The tap area is activated before the popup itself, but taps have no effect until the state
    // reaches Idol.
    if (closeTapArea) SetShown(closeTapArea->object(), true);
    if (auto o = object()) o->SetActive(true);
    mode = Mode::Opened;
    ChangeState(State::RankUpStart);
}

void RankUpManager::OnEnable() {
    if (!Platform::IsAlive(closeTapArea)) return;
    std::weak_ptr<RankUpManager> weak = std::static_pointer_cast<RankUpManager>(shared_from_this());
    // The subscription lives from enable to disable, so hiding and showing the object does not
    // stack up handlers that would each answer a tap.
    _tap = closeTapArea->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnTapped();
    });
}

void RankUpManager::OnDisable() { _tap.Reset(); }

void RankUpManager::Update() {
    if (_state == State::RankUpStart) {
        // The state changes before the coroutine starts; otherwise the next frame would still see
        // the request and start a second one.
        ChangeState(State::EffectPlaying);
        StartCoroutine(PlayRankUpStart());
    } else if (_state == State::RankUpEnd) {
        ChangeState(State::EffectPlaying);
        StartCoroutine(PlayRankUpEnd());
    }
}

void RankUpManager::OnTapped() {
    // Taps during either animation are ignored, and since the first accepted tap leaves Idol, a
    // second one cannot start the ending twice.
    if (_state != State::Idol) return;
    ChangeState(State::RankUpEnd);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

Platform::Routine RankUpManager::PlayRankUpStart() {
    auto& settings = Core::LocalSaveData::Settings::Instance();
    // The original has to be read before the volume is divided: with 0.8 and a divisor of 4, the
    // music plays at 0.2 and returns to 0.8.
    _originBGMVolumes = settings.CopyBGMVolumes();
    // Lowered for the show only: the saved record keeps the player's setting.
    settings.volumes.bgm = _originBGMVolumes / static_cast<float>(divideNum);
    _lowered = true;
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySERankup();
    if (Platform::IsAlive(animator)) {
        SetShown(animator->object(), true);
        animator->Play("RankUpStart", 0, 0.0f);
        // One frame is given for the animator to take up the new clip before its progress is
        // waited on.
        co_await Platform::NextFrame();
        co_await WaitForAnimation(animator, 0);
    }
    // Also reached without an animator: the volume is then restored in the same step, and the
    // popup simply waits for a tap.
    ChangeState(State::Idol);
    Core::LocalSaveData::Settings::Instance().volumes.bgm = _originBGMVolumes;
    _lowered = false;
}

void RankUpManager::OnDestroy() {
    // Gone in the middle of its start (a scene change): the music is given back all the same.
    if (_lowered) Core::LocalSaveData::Settings::Instance().volumes.bgm = _originBGMVolumes;
    _lowered = false;
    WindowBase::OnDestroy();
}

Platform::Routine RankUpManager::PlayRankUpEnd() {
    if (Platform::IsAlive(animator)) animator->Play("RankUpEnd", 0, 0.0f);
    // A fixed wait, so the popup also closes when there is no animator. The state stays
    // EffectPlaying meanwhile, which keeps Update and taps from interfering.
    co_await Platform::WaitForSeconds(END_SECONDS);
    if (Platform::IsAlive(animator)) SetShown(animator->object(), false);
    Hide();
}

void RankUpManager::Hide() {
    // Taken out first: it runs once, and the callback may drop the last holder of the popup.
    auto callback = std::move(_callback);
    _callback = nullptr;
    // The object is held locally because the callback may free this popup; after it, only locals
    // are used.
    auto o = object();
    if (callback) callback();
    if (o && !o->destroyed()) Platform::Destroy(o);
}

}  // namespace Quillmere::Voranth2::Scenes::Units
