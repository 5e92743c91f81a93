#pragma once

#include <functional>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes::Units {

// The player rank-up popup: rank, AP ceiling and cost ceiling before and after. Its start
// animation plays with the music lowered, then it waits for a tap, plays its end, runs its
// callback and goes.
class RankUpManager : public Platform::Cloneable<RankUpManager, Shared::Window::WindowBase> {
public:
    enum class State { None = 0, RankUpStart = 1, EffectPlaying = 2, Idol = 3, RankUpEnd = 4 };

    // The music volume is divided by this while the start animation plays.
    static constexpr int divideNum = 2;
    static constexpr float END_SECONDS = 2.0f;

    std::shared_ptr<Platform::Button> closeTapArea;
    std::shared_ptr<Platform::Animator> animator;
    std::shared_ptr<Platform::Text> beforeRank, beforeAp, beforeCost;
    std::shared_ptr<Platform::Text> afterRank, afterAp, afterCost;

    RankUpManager() = default;
    RankUpManager(const RankUpManager& other);

    // A hidden copy of the window manager's template, filled without a callback; null
    // without a template.
    static std::shared_ptr<RankUpManager> Build(int before, int after);
    // Hides the popup and fills its texts from the player-rank rows of both ranks.
    void Initialize(int before, int after, std::function<void()> callback);
    // Shows the tap area and the popup and begins the start; ignored once shown.
    void Show();
    void ChangeState(State state) { _state = state; }
    // Runs the callback, then the popup goes.
    void Hide();

    State state() const { return _state; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void OnTapped();
    Platform::Routine PlayRankUpStart();
    Platform::Routine PlayRankUpEnd();

    State _state = State::None;
    std::function<void()> _callback;
    float _originBGMVolumes = 0.0f;
    bool _shown = false;
    // The music is lowered by this popup's start and not yet given back.
    bool _lowered = false;
    Platform::HookHandle _tap;
};

}  // namespace Quillmere::Voranth2::Scenes::Units
