/*
 * Plays a button's press and release bounce as a chain of scale steps. Awake finds the part to
 * scale and hides the button through its canvas group. Update then reveals it, compares the
 * button's state with that of the last frame, starts a chain on a change and advances the front
 * step.
 */
#include "battle/ui/GaugeButton.h"

#include "core/util/SceneObjectExtensions.h"
#include "platform/loop/Loop.h"

namespace Quillmere::Voranth2::Scenes::Battle {

void GaugeButton::Awake() {
    _button = GetComponent<Platform::Button>();
    if (auto image = SceneObjectExtensions::FindDeep(object(), "Image", true)) {
        for (const auto& i : image->GetComponentsInChildren<Platform::Image>(true)) {
            i->raycastTarget = false;
            _buttonImages.push_back(i);
        }
        _scaleRT = image;
    } else {
        // Without an "Image" child the whole object is scaled, and its own image keeps its
        // raycastTarget setting.
        if (auto own = GetComponent<Platform::Image>()) _buttonImages.push_back(own);
        _scaleRT = object();
    }
    _canvasGroup = GetComponent<Platform::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = object()->AddComponent<Platform::CanvasGroup>();
    _canvasGroup->alpha = 0.0f;
    if (auto text = SceneObjectExtensions::FindDeep(object(), "Text", true)) {
        _text = text->GetComponent<Platform::Text>();
        if (auto outline = text->GetComponent<Platform::Outline>()) _outlineColor = outline->effectColor;
    }
}

void GaugeButton::Update() {
    if (_first) {
        _first = false;
        if (_canvasGroup) _canvasGroup->alpha = 1.0f;
    }
    const bool interactable = _button && _button->IsInteractable();
    const bool pressed = _button && _button->isPressed();
    // Acts on the change only, so holding the button calls onPressed once. The chain then rests at
    // 0.95 until the release.
    if (pressed && !_pressed && interactable) {
        if (onPressed) onPressed();
        StartChain({{0.85f, 0.1f}, {0.95f, 0.1f}}, false);
        _pressed = true;
    } else if (_pressed && !pressed && interactable) {
        if (onReleased) onReleased();
        StartChain({{1.15f, 0.1f}, {0.95f, 0.1f}, {1.0f, 0.05f}}, true);
        _pressed = false;
    }
    if (_button && _button->interactable != _preInteractive) SetOutlineColor(_button->interactable);
    if (_button) _preInteractive = _button->interactable;

    if (_chain.empty() || !_scaleRT) return;
    _elapsed += Platform::Time::unscaledDeltaTime();
    auto& step = _chain.front();
    // A step of no length is done at once. From 1.0 to 0.85 over 0.1 seconds, 0.05 seconds give t
    // = 0.5 and a scale of 0.925.
    const float t = step.seconds > 0.0f ? std::min(1.0f, _elapsed / step.seconds) : 1.0f;
    const float s = _from + (step.to - _from) * t;
    _scaleRT->transform().setLocalScale({s, s, 1.0f});
    if (t < 1.0f) return;
    // Read before the erase, because `step` refers to the element about to be removed.
    _from = step.to;
    _elapsed = 0.0f;
    _chain.erase(_chain.begin());
    // Only a release chain that runs to its end reports endReleased; a new press replaces it and
    // clears the flag.
    if (_chain.empty() && _release) {
        _release = false;
        if (endReleased) endReleased();
    }
}

void GaugeButton::StartChain(std::vector<Step> steps, bool release) {
    // Starts from the current scale, so a chain that interrupts another doesn't jump.
    _from = _scaleRT ? _scaleRT->transform().localScale().x : 1.0f;
    _elapsed = 0.0f;
    _chain = std::move(steps);
    _release = release;
}

void GaugeButton::SetOutlineColor(bool interactive) {
    // A fully zero colour means that Awake found no outline colour to restore.
    if (!_text || _outlineColor == Platform::Color{0.0f, 0.0f, 0.0f, 0.0f} || !interactive) return;
    for (const auto& outline : _text->object()->GetComponents<Platform::Outline>()) outline->effectColor = _outlineColor;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
