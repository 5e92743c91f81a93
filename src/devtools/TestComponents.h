#pragma once

// Small components that each try out one feature on a development scene.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Shows the limit-break gauge "LBGauge" as points: its fill times 300, rounded down, 99 shown as 100.
class LBNum : public Platform::Component {
public:
    std::shared_ptr<Platform::Text> content;
    float num_1 = 0;
    int num_2 = 0;
    std::string num_3;
    std::shared_ptr<Platform::Image> _LBGauge;

protected:
    void Start() override;
    void Update() override;
};

// A countdown from 3 minutes plus `seconds`, shown as "3:05".
class Timer : public Platform::Component {
public:
    float totalTime = 0;
    float seconds = 0;
    float oldSeconds = 0;
    int minute = 0;
    std::shared_ptr<Platform::Text> timerText;

protected:
    void Start() override;
    void Update() override;
};

namespace Quillmere::Voranth2::Development {
// The scenes "LBNum" (a gauge "LBGauge" and its points) and "Timer" (a countdown of 5 s
// beyond the 3 minutes).
void RegisterTestComponentScenes();
}  // namespace Quillmere::Voranth2::Development
