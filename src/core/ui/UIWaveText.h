/*
 * Adds up frame time in Update and turns it into a fraction of CycleTime, which blends the scale,
 * text colour and outline colours between their two ends. Awake collects the text and outlines on
 * the same object, so it has to run before Initialize can colour them; Start then sets the first
 * state. Calling Initialize again restarts the wave from its beginning.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace Quillmere::Core {

// A label that grows and fades from its "From" to its "To" values over one cycle, once or looping.
class UIWaveText : public Platform::Cloneable<UIWaveText> {
public:
    glm::vec2 FromScale{0.0f, 0.0f};
    glm::vec2 ToScale{1.0f, 1.0f};
    Platform::Color FromTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color ToTextColor{0.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color FromOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color ToOutlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float CycleTime = 1.0f;
    bool IsLoop = false;

    UIWaveText() = default;
    // Copies the settings only: elapsed time starts at zero, and the copy's own Awake fills the
    // text and outline references.
    UIWaveText(const UIWaveText& o)
        : Platform::Cloneable<UIWaveText>(o),
          FromScale(o.FromScale),
          ToScale(o.ToScale),
          FromTextColor(o.FromTextColor),
          ToTextColor(o.ToTextColor),
          FromOutlineColor(o.FromOutlineColor),
          ToOutlineColor(o.ToOutlineColor),
          CycleTime(o.CycleTime),
          IsLoop(o.IsLoop) {}

    void Initialize() {
        transform().setLocalScale(glm::vec3(FromScale, transform().localScale().z));
        if (auto t = _text.get()) t->color = FromTextColor;
        for (auto& outline : _outLines)
            if (auto o = outline.get()) o->effectColor = FromOutlineColor;
        _elapsedTime = 0.0f;
    }

protected:
    void Awake() override {
        _text = GetComponent<Platform::Text>();
        if (auto self = object())
            for (auto& o : self->GetComponents<Platform::Outline>()) _outLines.emplace_back(o);
    }
    void Start() override { Initialize(); }
    void Update() override {
        _elapsedTime += Platform::Time::deltaTime();
        // Clamping makes a frame that overshoots the cycle show exactly the To values, and without
        // looping the label stays there.
        const float t = std::clamp(_elapsedTime / CycleTime, 0.0f, 1.0f);
        transform().setLocalScale(glm::vec3(glm::mix(FromScale, ToScale, t), transform().localScale().z));
        if (auto text = _text.get()) text->color = glm::mix(FromTextColor, ToTextColor, t);
        for (auto& outline : _outLines)
            if (auto o = outline.get()) o->effectColor = glm::mix(FromOutlineColor, ToOutlineColor, t);
        // Keeps the overshoot so that the loop's timing does not drift: with a cycle of 1.0, an
        // elapsed 1.25 continues from 0.25.
        if (IsLoop && _elapsedTime >= CycleTime) _elapsedTime = std::fmod(_elapsedTime, CycleTime);
    }

private:
    float _elapsedTime = 0.0f;
    Platform::Ref<Platform::Text> _text;
    std::vector<Platform::Ref<Platform::Outline>> _outLines;
};

}  // namespace Quillmere::Core
