#pragma once

#include "field/scene/Gimmick.h"

namespace Quillmere::Voranth2::Common {
class UnitActor;
}
namespace Quillmere::Core::Util {
class LookAtTarget;
}

namespace Quillmere::Voranth2::Scenes::Field {

// An enemy standing in the field as an object: walking into it works it like a tap, and
// the enemy turns to the avatar and attacks before the action.
class EnemyGimmick : public Platform::Cloneable<EnemyGimmick, Gimmick> {
public:
    static constexpr const char* AppearanceEffect = "AppearanceEnemy";
    static constexpr const char* DisappearanceEffect = "DisappearanceEnemy";

    EnemyGimmick() = default;
    EnemyGimmick(const EnemyGimmick& o) : Cloneable(o) {}

    std::shared_ptr<Common::UnitActor> unitActor;
    std::shared_ptr<Core::Util::LookAtTarget> lookAtTarget;
    std::shared_ptr<Platform::SceneObject> shadow;

    std::string GetEffectName(bool display_flg) const override;

protected:
    void Awake() override;
    void Start() override;
    void EnterSequence() override;
    void TappedSequence() override;
    void PlayReaction() override;
    void TappedRoutineFinally() override;

private:
    std::shared_ptr<Platform::SceneObject> Body() const;
    // The enemy turns to the avatar.
    Platform::Routine EnemyLooksAtAvatar();
};

}  // namespace Quillmere::Voranth2::Scenes::Field
