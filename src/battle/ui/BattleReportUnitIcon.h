#pragma once

#include <memory>
#include <string>

#include "battle/ui/UnitGauge.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// One unit's figures of a battle: damage taken, damage dealt and healing given.
struct ReportUnitListItemVO {
    std::shared_ptr<VO::PlayerBattleUnitVO> unitVO;
    int takeDamage = 0, giveDamage = 0, heal = 0;
    int averageTakeDamage = 0, averageGiveDamage = 0, averageHeal = 0;
};

// One unit on the battle report; its figures count up with an ease-out over half a second
// whenever the view changes, from the figures shown at that moment.
class BattleReportUnitIcon : public UnitGauge {
public:
    static constexpr float Duration = 0.5f;

    std::shared_ptr<Platform::Text> nameText, levelText, takeDamageText, giveDamageText, healText;
    std::shared_ptr<Platform::RawImage> faceImage;
    std::shared_ptr<ReportUnitListItemVO> vo;

    static std::shared_ptr<BattleReportUnitIcon> Build(const std::string& name,
                                                       const std::shared_ptr<Platform::SceneObject>& parent);
    void Initialize(const std::shared_ptr<ReportUnitListItemVO>& record);
    void ShowTotal();
    void ShowAverage();
    void StopTween() { _running = false; }
    bool counting() const { return _running; }

    int takeDamageValue() const { return _takeDamageValue; }
    int giveDamageValue() const { return _giveDamageValue; }
    int healValue() const { return _healValue; }
    void takeDamageValue(int v);
    void giveDamageValue(int v);
    void healValue(int v);

protected:
    void Update() override;
    void OnDestroy() override { StopTween(); }

private:
    void CountTo(int take, int give, int heal);
    int _takeDamageValue = 0, _giveDamageValue = 0, _healValue = 0;
    bool _running = false;
    float _elapsed = 0.0f;
    int _from[3] = {0, 0, 0}, _to[3] = {0, 0, 0};
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
