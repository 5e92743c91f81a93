/*
 * Moves a text band from 0 to 1 in small steps, driven by frame time. Two timers gate each step,
 * one for the opening wait and one for the step interval, and a third holds the band at its end
 * before the loop action runs.
 */
#include "field/ui/TextMarqueeBase.h"

#include "core/sound/SESoundAssets.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes::Field {

bool TextMarqueeBase::TooLong(const std::string& text) {
    int characters = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): 14 three-byte characters
    // are 42 bytes but count as 14, which still fits.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++characters;
    return characters > STRING_MAX;
}

void TextMarqueeBase::Start() {
    if (!_button) return;
    // The handler holds a weak pointer, so the subscription does not keep the band alive.
    std::weak_ptr<TextMarqueeBase> weak = std::static_pointer_cast<TextMarqueeBase>(shared_from_this());
    _click = _button->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickButton();
    });
}

void TextMarqueeBase::OnClickButton() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

float TextMarqueeBase::position() const { return Platform::IsAlive(_scroll) ? _scroll->horizontalNormalizedPosition() : _position; }

void TextMarqueeBase::SetPosition(float value) {
    _position = value;
    if (Platform::IsAlive(_scroll)) _scroll->setHorizontalNormalizedPosition(value);
}

void TextMarqueeBase::MarqueeStep() {
    if (!_scrollFlag) return;
    const float dt = Platform::Time::deltaTime();
    _timeElapsedUntilLoop += dt;
    _speedChecker += dt;
    // At most one step is made per frame, so a whole pass takes about 200 moving frames or more.
    if (_timeElapsedUntilLoop < WAIT_TIME || _speedChecker < _speed) return;
    _speedChecker = 0.0f;
    const float current = position();
    const float next = current + STEP;
    // A text that fits its window cannot move: its pass ends after three waits.
    if (next > 1.0f || (current == 0.0f && _timeElapsedUntilLoop > 3.0f * WAIT_TIME)) {
        _timeElapsedSinceStop += dt;
        if (_timeElapsedSinceStop <= WAIT_TIME) return;
        _timeElapsedUntilLoop = 0.0f;
        _timeElapsedSinceStop = 0.0f;
        SetPosition(0.0f);
        // The action may replace the text or destroy the band: nothing runs after it.
        if (auto loop = _LoopCallback) loop();
        return;
    }
    SetPosition(next);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
