#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "model/master/FieldMasterRows.h"
#include "platform/fsm/StateMachine.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace Platform {
class TemplateAsset;
}

namespace Quillmere::Voranth2 {
class FieldActor;
class FieldPlayer;
}  // namespace Quillmere::Voranth2

namespace Quillmere::Voranth2::Scenes::Field {

// A random encounter walking the field: it appears near the own avatar, chases it or roams
// for a short while, and starts a battle when it touches the avatar; otherwise it vanishes.
class EnemySymbol : public Platform::Component {
public:
    enum class State { None = 0, Init = 1, Pop = 2, Move = 3, Wait = 4, Encount = 5, Vanish = 6, Finish = 7 };
    static const char* StateName(State state);
    using ActionPattern = VO::FieldEncountMasterVO::ActionPattern;

    static constexpr float LifeTime = 10.0f;
    static constexpr float EncountDistance = 1.5f;
    static constexpr float VanishDistance = 20.0f;
    static constexpr float AppearanceTime = 1.0f;
    static constexpr float ShadowSize = 1.5f;
    static constexpr float RandomWaitTime = 2.0f;
    static constexpr float RandomMoveDistance = 5.0f;
    static constexpr const char* PopEffectAssetName = "AppearanceEnemy";
    static constexpr const char* DieEffectAssetName = "DisappearanceEnemy";
    static constexpr const char* PopEffectName = "PopEffect";
    static constexpr const char* HitEffectName = "HitEffect";
    static constexpr const char* DieEffectName = "DieEffect";
    // How long one move lasts for each pattern; a pattern outside the table stands for 1 s.
    static float MoveTime(ActionPattern pattern);

    // A symbol for `vo` under the field's player layer, appearing at `popPoint`.
    static std::shared_ptr<EnemySymbol> Create(const std::shared_ptr<VO::FieldEncountMasterVO>& vo,
                                               const glm::vec3& popPoint);

    std::shared_ptr<Platform::SceneObject> go;
    std::shared_ptr<FieldActor> fieldActor;
    std::shared_ptr<Platform::SceneObject> shadow;
    glm::vec3 popPoint{0.0f};
    std::weak_ptr<FieldPlayer> targetFieldPlayer;
    float moveTime = 0.0f;
    float lifeTime = LifeTime;
    std::shared_ptr<VO::FieldEncountMasterVO> fieldEncountMasterVO;

    void ChangeState(State state);
    void ChangeStateVanish() { ChangeState(State::Vanish); }
    State CurrentState() const { return fsm ? fsm->State() : State::None; }
    bool IsReady() const { return CurrentState() == State::Move || CurrentState() == State::Wait; }
    // Where it stands: the model's local position (the pop point until the model is there).
    glm::vec3 GetPosition() const;

    int enemy_group_code() const { return fieldEncountMasterVO ? fieldEncountMasterVO->enemy_group_code : 0; }
    std::string enemy_asset_name() const {
        return fieldEncountMasterVO ? fieldEncountMasterVO->enemy_asset_name : std::string();
    }
    ActionPattern action_pattern() const { return fieldEncountMasterVO ? fieldEncountMasterVO->action_pattern : ActionPattern{}; }
    double speed() const { return fieldEncountMasterVO ? fieldEncountMasterVO->speed : 0.0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindStates();
    void Init_Enter();
    void SetupModel(const std::shared_ptr<Platform::TemplateAsset>& model);
    Platform::Routine Pop_Enter();
    void Move_Enter();
    void Move_Update();
    void Wait_Enter();
    void Wait_Update();
    void Encount_Enter();
    void Vanish_Enter();
    void Finish_Enter();
    void SetDestnation();
    // Touch, distance and age; true when it acted (the frame ends).
    bool CheckEncount();
    // The avatar it was made for, while it is still on the field with its model.
    std::shared_ptr<FieldPlayer> Target() const;
    // Removes it through the field's spawner (or on its own without one).
    void Remove();
    bool IsPause() const;
    void PlayEffect(const char* fxName, const char* name);
    std::weak_ptr<EnemySymbol> Weak();

    std::unique_ptr<Platform::StateMachine<State>> fsm;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
