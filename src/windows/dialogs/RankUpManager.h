#pragma once

#include <memory>

#include "platform/loop/Routine.h"
#include "platform/ui/Text.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes::Units {

// The rank-up popup: the two ranks with their AP and cost ceilings. Shown at once, it
// closes on a tap after its end animation.
class RankUpManager : public Platform::Cloneable<RankUpManager, Shared::Window::WindowBase> {
public:
    static constexpr float END_SECONDS = 2.0f;

    std::shared_ptr<Platform::Text> beforeRank, afterRank, beforeAp, afterAp, beforeCost, afterCost;

    RankUpManager() = default;
    RankUpManager(const RankUpManager& other);

    // A hidden copy of the template filled from the player-rank rows; null without one.
    static std::shared_ptr<RankUpManager> Build(int before, int after);
    // Shows the popup and its tap area; a tap plays the cancel sound and the end
    // animation, then the popup goes.
    void Show();
    bool closing() const { return _closing; }

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Routine EndAndDestroy();
    bool _closing = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Units
