#pragma once

#include <memory>

#include "actors/UnitInfo.h"
#include "core/util/DeferredCallHandle.h"
#include "model/social/ChatMessageVO.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "windows/icons/StampIcon.h"

namespace Quillmere::Voranth2::Scenes::Field {

// A field-chat message over its sender's avatar: it fades in, stands a while and fades
// away, then goes.
class FieldChatBalloon : public Platform::Cloneable<FieldChatBalloon, Common::UnitInfo> {
public:
    static constexpr float ShowSec = 0.3f;
    static constexpr float HideSec = 0.2f;

    std::shared_ptr<Platform::Text> _text;
    std::shared_ptr<Shared::StampIcon> _stampIcon;
    std::shared_ptr<Platform::Image> _frame;
    std::shared_ptr<const Platform::Sprite> _myFrame;
    std::shared_ptr<const Platform::Sprite> _otherFrame;

    FieldChatBalloon() = default;
    FieldChatBalloon(const FieldChatBalloon& other);

    const std::shared_ptr<VO::ChatMessageVO>& vo() const { return _vo.Value(); }
    void vo(std::shared_ptr<VO::ChatMessageVO> value) { _vo.SetValue(std::move(value)); }

    // Shows, stands `durationSec`, hides; a running show or hide is cancelled first.
    void ShowAndHide(float durationSec);
    // Fades out and goes; a running show is cancelled first.
    void Hide();
    // Fading out to go.
    bool IsHiding() const { return _hiding; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Apply(const std::shared_ptr<VO::ChatMessageVO>& message);
    void Cancel();
    void HideStep(int sequence);
    std::shared_ptr<Platform::CanvasGroup> group();

    Platform::ReactiveProperty<std::shared_ptr<VO::ChatMessageVO>> _vo;
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::Disposable _watch;
    // The running sequence: its number, its tween and its wait.
    int _sequence = 0;
    bool _hiding = false;
    std::shared_ptr<Platform::Tween> _tween;
    Core::Util::DeferredCallHandle _wait;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
