/*
 * Shows one chat message above an avatar and removes itself afterwards. Setting vo fires the
 * subscription made in Awake, and Apply then fills in the text or stamp and picks the frame.
 * ShowAndHide chains fade-in, wait and fade-out through completion callbacks. Each run has a
 * sequence number that Cancel raises, so a callback left from an earlier run finds a different
 * number and does nothing. The last step destroys the object, so a balloon that has hidden is not
 * shown again.
 */
#include "field/ui/FieldChatBalloon.h"

#include <cmath>

#include "core/util/UtilsDelay.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerVO.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tweens.h"

namespace Quillmere::Voranth2::Scenes::Field {

// Copies only the widgets and sprites; the message, its subscription and the running sequence
// start fresh in the clone.
FieldChatBalloon::FieldChatBalloon(const FieldChatBalloon& other)
    : Platform::Cloneable<FieldChatBalloon, Common::UnitInfo>(other),
      _text(other._text),
      _stampIcon(other._stampIcon),
      _frame(other._frame),
      _myFrame(other._myFrame),
      _otherFrame(other._otherFrame) {}

void FieldChatBalloon::OnCloned(const Platform::CloneMap& map) {
    Common::UnitInfo::OnCloned(map);
    // The copied pointers still name the source's widgets and are turned to the clone's own here.
    // The sprites are not part of the object tree and stay shared.
    map.Remap(_text);
    map.Remap(_stampIcon);
    map.Remap(_frame);
}

void FieldChatBalloon::Awake() {
    UnitInfo::Awake();
    std::weak_ptr<FieldChatBalloon> weak = std::static_pointer_cast<FieldChatBalloon>(shared_from_this());
    _watch = _vo.Subscribe([weak](const std::shared_ptr<VO::ChatMessageVO>& message) {
        if (auto self = weak.lock(); self && !self->destroyed() && message) self->Apply(message);
    });
}

void FieldChatBalloon::OnDestroy() {
    // Stops the tween and the wait first, so that neither acts on a balloon being torn down.
    Cancel();
    _watch.Dispose();
    _vo.Dispose();
    UnitInfo::OnDestroy();
}

void FieldChatBalloon::Apply(const std::shared_ptr<VO::ChatMessageVO>& message) {
    const bool text = VO::MessageKindExtensions::IsText(message->kind);
    if (Platform::IsAlive(_text)) {
        _text->text = text ? message->content : std::string();
        if (auto o = _text->object()) o->SetActive(text);
    }
    if (Platform::IsAlive(_stampIcon)) {
        if (auto o = _stampIcon->object()) o->SetActive(!text);
        // For a stamp the content is not shown as text but serves as the key for the stamp's row.
        if (!text) _stampIcon->stampMasterVO(VO::MasterVO::GetStampMasterVO(message->content));
    }
    if (Platform::IsAlive(_frame)) {
        auto me = VO::PlayerState::MyPlayer();
        // With no own player or no sender the message counts as someone else's.
        const bool mine = me && message->send_player && message->send_player->id == me->id;
        _frame->sprite = mine ? _myFrame : _otherFrame;
    }
}

std::shared_ptr<Platform::CanvasGroup> FieldChatBalloon::group() {
    if (!_canvasGroup.get()) _canvasGroup = GetComponent<Platform::CanvasGroup>();
    return _canvasGroup.get();
}

void FieldChatBalloon::Cancel() {
    // Raised even when nothing is running; callers read the number after Cancel to get the one for
    // their new run.
    ++_sequence;
    _wait.Dispose();
    // Moved out first, so _tween is already empty while Kill runs.
    if (auto tween = std::move(_tween)) tween->Kill();
}

namespace {
std::shared_ptr<Platform::Tween> FadeTo(const std::shared_ptr<Platform::CanvasGroup>& group, float to, float seconds) {
    if (!group) return nullptr;
    Platform::Ref<Platform::CanvasGroup> ref(group);
    // The tween holds only a Ref, and its getter falls back to 0 if the group goes away in the
    // middle of a fade.
    return Platform::Tweens::To([ref] { auto g = ref.get(); return g ? g->alpha : 0.0f; },
                                [ref](float a) {
                                    if (auto g = ref.get()) g->alpha = a;
                                },
                                to, seconds);
}
}  // namespace

void FieldChatBalloon::ShowAndHide(float durationSec) {
    Cancel();
    // The balloon's own fades decide its alpha; the plate's fade by distance stays out of it
    // until the view changes.
    StopTween();
    viewFlag = true;
    // A balloon caught while fading out is taken back into use, so it must no longer report that
    // it is hiding.
    _hiding = false;
    const int sequence = _sequence;
    if (auto o = object()) o->SetActive(true);
    auto g = group();
    if (g) g->alpha = 0.0f;
    // Cuts the time down to whole milliseconds: 2.3456 seconds becomes 2.345.
    const float wait = std::floor(durationSec * 1000.0f) / 1000.0f;
    std::weak_ptr<FieldChatBalloon> weak = std::static_pointer_cast<FieldChatBalloon>(shared_from_this());
    auto stand = [weak, sequence, wait] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_sequence != sequence) return;
        self->_tween.reset();
        self->_wait = Core::Util::Utils::DelayCall(wait, [weak, sequence] {
            auto balloon = weak.lock();
            if (balloon && !balloon->destroyed() && balloon->_sequence == sequence) balloon->HideStep(sequence);
        });
    };
    _tween = FadeTo(g, 1.0f, ShowSec);
    // Without a canvas group there is no tween to complete, so the next step is called directly;
    // otherwise the balloon would never leave.
    if (_tween)
        _tween->OnComplete(stand);
    else
        stand();
}

void FieldChatBalloon::Hide() {
    Cancel();
    StopTween();
    // Passes the number Cancel has just raised, which makes this fade the current run.
    HideStep(_sequence);
}

void FieldChatBalloon::HideStep(int sequence) {
    _hiding = true;
    std::weak_ptr<FieldChatBalloon> weak = std::static_pointer_cast<FieldChatBalloon>(shared_from_this());
    auto gone = [weak, sequence] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_sequence != sequence) return;
        self->_tween.reset();
        if (auto o = self->object()) {
            // Switched off as well as destroyed, so it is out of sight even if the destruction
            // comes later.
            o->SetActive(false);
            Platform::Destroy(o);
        }
    };
    _tween = FadeTo(group(), 0.0f, HideSec);
    if (_tween)
        _tween->OnComplete(gone);
    else
        gone();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
