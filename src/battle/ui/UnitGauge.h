#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>

#include "model/battle/EnemyBattleUnitVO.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// One unit's gauge on the HUD. It samples the unit's record every frame and never talks to
// the server. The death greying runs once, over a second of game time.
class UnitGauge : public Platform::Component {
public:
    static constexpr float ShakeTime = 0.2f;
    static constexpr float ShakeRange = 10.0f;
    static constexpr float DeadEffectSec = 1.0f;

    // Parent of the unit's buff icons.
    std::shared_ptr<Platform::SceneObject> buffLayer;
    int nowValue = 0;
    // The greying of the death effect, 0 (none) to 1 (full).
    float effectFactor = 0.0f;

    const std::shared_ptr<Platform::SceneObject>& BuffLayer() const { return buffLayer; }
    void SetNowValue(int value) { nowValue = value; }
    void SetDead();
    bool deadEffectStarted() const { return _effectRunning || _effectDone; }
    void StartShake();
    void StopShake();
    void StopEffectTween() { _effectRunning = false; }
    bool shaking() const { return _shakeLeft > 0.0f; }
    // Shows or hides the whole gauge.
    void SetShown(bool shown);

protected:
    void Update() override;
    void OnDestroy() override { StopEffectTween(); }
    // Every icon under the buff layer goes.
    void ClearBuffLayer();
    // Hides the face, loads the icon at `address` and shows it when it arrives; a later
    // request wins over an earlier one, and a load that fails leaves the face hidden.
    void LoadFace(const std::shared_ptr<Platform::RawImage>& face, const std::string& address);

private:
    bool _effectRunning = false;
    bool _effectDone = false;
    float _shakeLeft = 0.0f;
    glm::vec3 _shakeOrigin{0.0f};
    int _shakeFrame = 0;
    int _faceRequest = 0;
};

// An enemy's gauge: its name, face and HP bar.
class EnemyUnitGauge : public UnitGauge {
public:
    std::shared_ptr<Platform::Text> nameText;
    std::shared_ptr<Platform::RawImage> faceImage;
    std::shared_ptr<Platform::Image> hpImage;
    std::shared_ptr<VO::EnemyBattleUnitVO> enemyBattleUnitVO;

    // Made with its parts under `parent`.
    static std::shared_ptr<EnemyUnitGauge> Build(const std::shared_ptr<Platform::SceneObject>& parent);
    void Initialize(const std::shared_ptr<VO::EnemyBattleUnitVO>& enemy, const std::string& name);
    // Every direct child of the gauge.
    void SetVisible(bool visible);

protected:
    void Update() override;
    void OnDestroy() override;
};

// A small gauge of another party's unit in a raid: face, HP and MP.
class SubPlayerUnitGauge : public UnitGauge {
public:
    std::shared_ptr<Platform::RawImage> faceImage;
    std::shared_ptr<Platform::Image> hpImage;
    std::shared_ptr<Platform::Image> mpImage;
    std::shared_ptr<VO::PlayerBattleUnitVO> playerBattleUnitVO;

    static std::shared_ptr<SubPlayerUnitGauge> Build(const std::string& name,
                                                     const std::shared_ptr<Platform::SceneObject>& parent);
    void Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit);

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
