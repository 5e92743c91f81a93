#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/battle/BattlePartyVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The own party's limit points: a bar and three digits (thousands, hundreds, tens; the
// units digit is not shown, so 3000 reads "300"). It sounds on every frame the points change.
class LimitGauge : public Platform::Component {
public:
    static constexpr float Max = 3000.0f;

    // The digit pictures 0 to 9, by name.
    std::array<std::string, 10> numTextures{"num_0", "num_1", "num_2", "num_3", "num_4",
                                            "num_5", "num_6", "num_7", "num_8", "num_9"};
    std::array<std::shared_ptr<Platform::RawImage>, 3> gaugeNumImages;
    std::shared_ptr<Platform::Image> gaugeImage;
    std::shared_ptr<VO::BattlePartyVO> battpePartyVO;
    int beforePointNum = 0;
    int limitPoint = 0;

    static std::shared_ptr<LimitGauge> Build(const std::shared_ptr<Platform::SceneObject>& parent);
    void Initialize(const std::shared_ptr<VO::BattlePartyVO>& party) { battpePartyVO = party; }
    // The digits shown, as the player reads them.
    std::string shownNumber() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { battpePartyVO.reset(); }
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
