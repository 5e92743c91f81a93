#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/LongPressableButton.h"
#include "model/social/MatchingVO.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The owner's call for help on a raid field: who may answer and the lowest rank required.
class RaidRecruitWindow : public Platform::Cloneable<RaidRecruitWindow, Shared::Window::WindowBase> {
public:
    struct RecruitToggleItem {
        VO::MatchingVO::RECRUIT_TYPE recruit_type{};
        std::shared_ptr<Platform::Toggle> toggle;
    };
    static constexpr int initializeRank = 1;
    static constexpr int maxRank = 50;

    std::vector<RecruitToggleItem> recruitToggles;
    std::shared_ptr<Platform::Text> rankText;
    std::shared_ptr<Platform::Button> recruitButton;
    std::shared_ptr<Core::LongPressableButton> longPressableButton;

    RaidRecruitWindow() = default;
    RaidRecruitWindow(const RaidRecruitWindow& other);

    // The window's default layout, inactive, under `parent`.
    static std::shared_ptr<RaidRecruitWindow> BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent);

    void Initialize(std::function<void(bool)> callback);
    void UpdateUI(int value) { _rankTextValue = value; }
    void OnChangeToggleEvent(bool on);
    void OnClickRecruitButton();
    void Dispose() override;
    int rankTextValue() const { return _rankTextValue; }
    // The type of the first toggle switched on; everybody when none is.
    VO::MatchingVO::RECRUIT_TYPE SelectedRecruitType() const;

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    int _rankTextValue = initializeRank;
    std::function<void(bool)> callback;
    std::vector<Platform::HookHandle> _toggleChanges;
    Platform::HookHandle _recruitClick;
    bool _sent = false;
};

// While a recruitment runs: how many have joined of how many, and the time left.
class RaidRecruitInfo : public Platform::Cloneable<RaidRecruitInfo, Shared::Window::WindowBase> {
public:
    std::shared_ptr<Platform::Text> currentPlayerNum;
    std::shared_ptr<Platform::Text> recruitingPlayerNum;
    std::shared_ptr<Platform::Text> remainingTimeText;

    RaidRecruitInfo() = default;
    RaidRecruitInfo(const RaidRecruitInfo& other);

    // Follows the current recruitment; `callback` hears false once when it is over.
    void Setup(std::function<void(bool)> callback);
    bool recruiting() const { return _recruiting; }
    float remainingTime() const { return _remainingTime; }

protected:
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::function<void(bool)> _callback;
    bool _recruiting = false;
    float _remainingTime = 0.0f;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
