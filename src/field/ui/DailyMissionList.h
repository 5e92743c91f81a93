#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/player/AchievementVOs.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Field {

// One achievement of the mission panel: its name, progress and, once achieved, the button
// that receives its reward (at most once).
class DailyMissionLine : public Platform::Cloneable<DailyMissionLine> {
public:
    DailyMissionLine() = default;
    DailyMissionLine(const DailyMissionLine& o)
        : Platform::Cloneable<DailyMissionLine>(o),
          missionName(o.missionName),
          missionCount(o.missionCount),
          missionGauge(o.missionGauge),
          receiveButtonRoot(o.receiveButtonRoot),
          receiveButton(o.receiveButton) {}

    std::shared_ptr<Platform::Text> missionName;
    std::shared_ptr<Platform::Text> missionCount;
    std::shared_ptr<Platform::Image> missionGauge;
    std::shared_ptr<Platform::SceneObject> receiveButtonRoot;
    std::shared_ptr<Platform::Button> receiveButton;

    void Initialize(std::shared_ptr<VO::AchievementVO> achievement, std::function<void(DailyMissionLine&)> onClick);
    void SetUp();
    const std::shared_ptr<VO::AchievementVO>& vo() const { return _vo; }

    // The gauge's fill for `count` of `target`: empty when the target is 0.
    static float Fraction(int count, int target);

protected:
    void Awake() override;
    void OnDestroy() override { _click = {}; }
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(missionName);
        map.Remap(missionCount);
        map.Remap(missionGauge);
        map.Remap(receiveButtonRoot);
        map.Remap(receiveButton);
    }

private:
    std::shared_ptr<VO::AchievementVO> _vo;
    std::function<void(DailyMissionLine&)> _onClick;
    Platform::HookHandle _click;
};

// The achievement list of the mission panel, rebuilt whole from the lines it is given.
class DailyMissionList : public Platform::Component {
public:
    std::shared_ptr<Platform::SceneObject> dailyMissionLineTemplate;
    std::shared_ptr<Platform::ScrollRect> scrollRect;
    // Each line this much below the one before it, from the template's place; 0 leaves the
    // lines where the template stands (a layout of the content places them).
    float lineStep = 0.0f;

    void SetUp(const std::vector<std::shared_ptr<VO::AchievementVO>>& achievements);
    void OnClickReceiveButton(DailyMissionLine& line);
    const std::vector<std::shared_ptr<DailyMissionLine>>& lines() const { return _lines; }

protected:
    void OnDestroy() override { _lines.clear(); }

private:
    void ResetLines();
    void CreateLines(const std::vector<std::shared_ptr<VO::AchievementVO>>& achievements);

    std::vector<std::shared_ptr<DailyMissionLine>> _lines;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
