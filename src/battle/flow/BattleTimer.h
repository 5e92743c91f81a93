#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle's remaining time as the HUD shows it ("03:00"); empty while there is no battle.
class BattleTimer : public Platform::Component {
public:
    std::string timerText;

    static std::string TimeText(float remain_sec);
    void Update() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
