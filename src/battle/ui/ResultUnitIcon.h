#pragma once

#include <memory>
#include <string>

#include "battle/ui/UnitGauge.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// One unit on the win screen: its name, level, face, HP and MP, and the experience it gained
// counting up over one second, with a burst for every level reached.
class ResultUnitIcon : public UnitGauge {
public:
    static constexpr const char* LevelUpAnimation = "unit_levelup";

    std::shared_ptr<Platform::Text> nameText, levelText, expText;
    std::shared_ptr<Platform::RawImage> faceImage;
    std::shared_ptr<Platform::Image> expImage, hpImage, mpImage;
    std::shared_ptr<Platform::SceneObject> rankUpAnimation;
    float gainExp = 0.0f, currentExp = 0.0f, nextExp = 0.0f, expPerSec = 0.0f;
    std::shared_ptr<VO::PlayerBattleUnitVO> battleUnitVO;
    // How often the level-up burst played.
    int rankUps = 0;

    static std::shared_ptr<ResultUnitIcon> Build(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent);
    void Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit, int gain);
    void UpdateExpGauge();
    void ShowRankUpAnimation();

protected:
    void Update() override {}

private:
    // Ends the count-up with a full bar (the level's row is missing or needs no experience).
    void EndFull();
    int _maxLevel = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
