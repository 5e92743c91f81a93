#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/LimitBreakButton.h"
#include "battle/ui/UnitGauge.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The large gauge of one unit of the own main party: face with its turn gauge, HP and MP,
// the limit-break buttons and the combo mark. A copy inside the skill panel shows the unit
// live but its face does nothing.
class MainPlayerUnitGauge : public UnitGauge {
public:
    static constexpr std::array<const char*, 4> positionColor{"#2F5C93", "#A22E2E", "#A22E2E", "#436A29"};
    static constexpr float SelectY = -198.0f;
    static constexpr const char* ReadyAnimation = "LimitBreak_ready";
    static constexpr const char* DefaultAnimation = "LimitBreak_default";

    std::shared_ptr<Platform::Button> button;
    std::shared_ptr<Platform::RawImage> faceBase;
    std::shared_ptr<Platform::Image> faceGauge;
    std::shared_ptr<Platform::Image> hpImage, mpImage;
    std::shared_ptr<Platform::Text> hpText, mpText;
    std::shared_ptr<Platform::SceneObject> limitBreakRoot;
    std::vector<std::shared_ptr<LimitBreakButton>> limitBreakButtons;
    std::shared_ptr<Platform::RawImage> positionBrush, positionCircle;
    std::shared_ptr<Platform::RawImage> comboMark;
    std::shared_ptr<VO::PlayerBattleUnitVO> playerBattleUnitVO;
    bool CanLimitBreak = false;
    glm::vec3 basePosition{0.0f}, selectPosition{0.0f};
    bool IsSkillPropertyView = false;
    bool onlyOncePlaySE = false;
    // The animator's last state.
    std::string animation;

    // A slot with `buttons` limit-break buttons.
    static std::shared_ptr<MainPlayerUnitGauge> Build(const std::string& name,
                                                      const std::shared_ptr<Platform::SceneObject>& parent,
                                                      int buttons = 2);

    int GaugeIndex() const { return _gaugeIndex; }
    void GaugeIndex(int index) { _gaugeIndex = index; }
    void Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& battleUnitVO, bool isSkillPropertyView);
    void InitializeLimitBreak(const std::shared_ptr<VO::PlayerBattleUnitVO>& battleUnitVO);
    void SetActiveLimitBreakRoot(bool value);
    bool limitBreakRootOpen() const { return limitBreakRoot && limitBreakRoot->activeSelf(); }
    void Reset() { CanLimitBreak = false; }
    void OnClickFace();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateLimitBreak();
    // The face's taps, for the life of the gauge.
    void Bind();
    int _gaugeIndex = 0;
    Platform::HookHandle _faceClick;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
