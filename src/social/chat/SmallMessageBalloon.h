#pragma once

#include <memory>
#include <string>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Chat {

// A small one-line balloon: each new text fades it in over 0.5 s, keeps it 2 s of game time
// and fades it out again; a text that comes meanwhile starts the run again from where the
// fade had got to.
class SmallMessageBalloon : public Platform::Component {
public:
    std::shared_ptr<Platform::CanvasGroup> _canvasGroup;
    std::shared_ptr<Platform::Text> _text;

    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kShownSeconds = 2.0;

    static std::shared_ptr<SmallMessageBalloon> Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                      const std::string& name);

    const std::string& text() const { return _textProperty.Value(); }
    void text(std::string value) { _textProperty.SetValue(std::move(value)); }

    void Initialize();
    Platform::Task<void> ShowAndHideAsync(Platform::CancellationToken ct);
    Platform::Task<void> ShowAsync(Platform::CancellationToken ct);
    Platform::Task<void> HideAsync(Platform::CancellationToken ct);
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::ReactiveProperty<std::string> _textProperty;
    std::shared_ptr<Platform::CancellationTokenSource> _cts;
    Platform::CompositeDisposable disposables;
    // Each show run has its number; only the newest may hide the balloon.
    int _run = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Chat
