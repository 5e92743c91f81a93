#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/battle/BattleVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The win and lose screens. This form shows one full-screen button; a tap on it runs the
// closing step once.
class ResultUIManager : public Platform::Component {
public:
    enum class Shown { None, Win, Lose };
    static constexpr int kSortingOrder = 100;

    void InitializeResultWin(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> onClose);
    void InitializeResultLose(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> onClose);
    void Hide();
    // The result screens' battle log.
    void AddLog(const std::string& line) { log.push_back(line); }

    // The button the player taps to close the screen.
    std::shared_ptr<Platform::Button> closeButton() const { return _closeButton.lock(); }
    Shown shown = Shown::None;
    std::vector<std::string> log;

protected:
    void Awake() override;

private:
    void Show(Shown which, std::function<void()> onClose);

    std::weak_ptr<Platform::Button> _closeButton;
    std::function<void()> _onClose;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
