#pragma once

#include <functional>
#include <memory>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace Quillmere::Voranth2::Scenes::Field {

// A one-line band whose text scrolls sideways when it is longer than its window: each pass
// waits, steps to the end, stands, calls the loop action and starts again at the start.
class TextMarqueeBase : public Platform::Component {
public:
    static constexpr int STRING_MAX = 14;
    static constexpr float WAIT_TIME = 3.0f;
    static constexpr float STEP = 0.005f;

    std::shared_ptr<Platform::ScrollRect> _scroll;
    std::shared_ptr<Platform::Button> _button;
    bool _scrollFlag = false;
    std::function<void()> _LoopCallback;
    float _speed = 0.01f;

    virtual void setScrollFlg() { _scrollFlag = false; }
    virtual void OnClickButton();

    // 0 at the start of the text, 1 at its end.
    float position() const;
    // Texts of more than STRING_MAX characters (not bytes) do not fit the window.
    static bool TooLong(const std::string& text);

protected:
    void Start() override;
    void Update() override { MarqueeStep(); }
    void OnDestroy() override { _click = {}; }
    void MarqueeStep();

private:
    void SetPosition(float value);

    Platform::HookHandle _click;
    float _speedChecker = 0.0f;
    float _timeElapsedUntilLoop = 0.0f;
    float _timeElapsedSinceStop = 0.0f;
    // Where the band stands without a scroll view (or one whose text fits).
    float _position = 0.0f;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
