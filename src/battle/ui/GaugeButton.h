#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The bounce of a battle button: it sits beside the button and, while the button is
// interactable, shrinks its "Image" part when pressed and springs it back when released.
// It shows from its second frame on; an outline on its "Text" takes back its colour when
// the button becomes interactable again.
class GaugeButton : public Platform::Component {
public:
    std::vector<std::shared_ptr<Platform::Image>> _buttonImages;
    std::shared_ptr<Platform::SceneObject> _scaleRT;
    std::shared_ptr<Platform::Text> _text;
    Platform::Color _outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool _preInteractive = true;
    std::shared_ptr<Platform::CanvasGroup> _canvasGroup;
    std::function<void()> onPressed, onReleased, endReleased;

    void SetOutlineColor(bool interactive);
    void DisposeCurrentChain() { _chain.clear(); }
    bool bouncing() const { return !_chain.empty(); }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Step {
        float to, seconds;
    };
    void StartChain(std::vector<Step> steps, bool release);
    std::shared_ptr<Platform::Button> _button;
    bool _first = true, _pressed = false, _release = false;
    std::vector<Step> _chain;
    float _from = 1.0f, _elapsed = 0.0f;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
