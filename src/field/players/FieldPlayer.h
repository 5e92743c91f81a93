#pragma once

#include <glm/vec3.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/UnitInfo.h"
#include "model/field/FieldPlayerVO.h"
#include "model/units/UnitConstants.h"
#include "platform/fsm/StateMachine.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace Quillmere::Core::Sound {
class VoiceContainer;
}

namespace Quillmere::Voranth2 {

class FieldActor;
namespace Common {
class LoopUnitFx;
}
namespace Scenes::Field {
class Gimmick;
}

// One player on the field, the own one included: mirrors its row, walks its model, reports
// the own position and motions to the field server, sits, leaves.
class FieldPlayer : public Platform::Component, public Common::IUnitInfo {
public:
    enum class State {
        None = 0,
        Init = 1,
        Pop = 2,
        Ready = 3,
        Sitting = 4,
        Cheering = 5,
        Produce = 6,
        Encount = 7,
        TappedAction = 8,
        GimmickAction = 9,
        PlayMotion = 10,
        Battle = 11,
        Leave = 12,
        Finish = 13,
    };
    static const char* StateName(State state);
    enum class SmokeMode { None = 0, Battle = 1, HelpAll = 2, HelpGuild = 3 };
    static constexpr const char* BattleSmokeAssetName = "FightingSmokeNoIntrusion";
    static constexpr const char* HelpAllSmokeAssetName = "FightingSmokeIntrusion";
    static constexpr const char* HelpGuildSmokeAssetName = "FightingSmokeIntrusion";

    static constexpr float StartBreakTime = 5.0f;
    static constexpr int EntryFrame = 90;
    static constexpr int ExitFrame = 67;
    static constexpr double SendMoveInterval = 0.5;
    static constexpr float RecoveryInterval = 10.0f;
    static constexpr const char* VoiceSet = "FieldVoiceSet";
    static constexpr float RANDOM_VOICE_TIME = 300.0f;
    static const std::vector<std::string>& fieldInVoice();
    static const std::vector<std::string>& fieldRandomVoice();

    // The own row's position, kept every frame while the own avatar is Ready.
    static glm::vec3& myPos();

    // An avatar for `vo` under the field's player layer, building its model.
    static std::shared_ptr<FieldPlayer> Create(const std::shared_ptr<VO::FieldPlayerVO>& vo);

    std::shared_ptr<VO::FieldPlayerVO> fieldPlayerVO;
    // The walking model and its object; the model's local position is where the avatar stands.
    std::shared_ptr<FieldActor> fieldActor;
    std::shared_ptr<Platform::SceneObject> model;
    std::shared_ptr<Platform::SceneObject> shadow;
    // The name plate over the model.
    std::shared_ptr<Platform::SceneObject> PlayerInfo;
    int emotionIndex = 0;
    // Set once this avatar has been used for an automatic join while chasing.
    bool forceJoinedBattle = false;
    // The own player's voice set; null for others and units without a voice.
    std::shared_ptr<Core::Sound::VoiceContainer> voiceContainer;
    // Seconds until the next random sitting voice.
    float randomVoiceCounter = 0.0f;
    std::string current_asset_name, current_weapon_asset_name;
    bool IsModelChange = false;
    std::weak_ptr<FieldPlayer> targetFieldPlayer;
    glm::vec3 pos{0.0f};
    float stoppedTime = 0.0f;
    // The battle smoke shown and its kind.
    std::weak_ptr<Common::LoopUnitFx> smokeEffect;
    SmokeMode smokeMode = SmokeMode::None;
    // The motion another player's avatar is showing.
    VO::FieldMotion playingMotion = VO::FieldMotion::NONE;
    float progressTime = 0.0f;
    double lastSendMoveInterval = -SendMoveInterval;
    State stateAfterSetupModel = State::Pop;

    int id() const { return fieldPlayerVO ? fieldPlayerVO->id : 0; }
    int battle_id() const { return fieldPlayerVO ? fieldPlayerVO->battle_id : 0; }
    bool IsMyPlayer() const { return fieldPlayerVO && fieldPlayerVO->IsMyPlayer(); }
    bool IsPossibleJoinBattle() const {
        return !IsMyPlayer() && CurrentState() == State::Battle && fieldPlayerVO && fieldPlayerVO->IsPossibleJoinBattle();
    }
    State CurrentState() const { return fsm ? fsm->State() : State::None; }
    bool IsReady() const { return CurrentState() == State::Ready; }
    bool CanMove() const;
    bool CanEncount() const;

    void ChangeState(State state);
    bool ChangeStateEncount();
    void ChangeStateReady() { ChangeState(State::Ready); }
    void Leave() { ChangeState(State::Leave); }
    void Produce() { ChangeState(State::Produce); }
    void StartGimmickAction() { ChangeState(State::GimmickAction); }
    // Cheers `target`: turns to it, tells the server, plays the cheer.
    void Cheering(const std::shared_ptr<FieldPlayer>& target);
    // The own player, whose avatar is `actionFieldPlayer`, tapped this avatar.
    void OnTapped(const std::shared_ptr<FieldPlayer>& actionFieldPlayer);
    // The emote window's choice: one of the six emotes, in button order.
    void OnClickEmotion(int index);
    // Asks, then joins `target`'s battle.
    void JoinBattle(const std::shared_ptr<FieldPlayer>& target);
    // Joins `target`'s battle without asking (the chase).
    void ForceJoinBattle(const std::shared_ptr<FieldPlayer>& target);
    // The chased player moved to `position`: the own avatar follows.
    void SetChaisePosition(const glm::vec3& position);
    // Writes the plate's name and rank where they differ.
    void UpdateNameAndRank(const std::string& name, int rank);
    // Plays an animation; the own avatar tells the server which motion it is.
    void PlayAnimation(Common::UnitConstants::AnimState animState, std::function<void()> callback = nullptr);
    void SendMoveCommand(bool force);
    // Plays the animation (and the voice suffix, when given) and finishes once it completed.
    Platform::Routine PlayAnimationRoutine(Common::UnitConstants::AnimState animState, std::string voice);
    // Plays the player's voice with that suffix; nothing without a voice set.
    void PlayVoice(const std::string& suffix);
    // The turn toward `target`, for the caller to run; null stops facing.
    Platform::Routine SetLookAtTarget(const std::shared_ptr<Platform::SceneObject>& target);
    void ResetLookAtTarget();
    std::shared_ptr<Platform::SceneObject> GetActorTransform() const { return model; }
    std::shared_ptr<Platform::SceneObject> GetTransform() const { return model; }
    // Shows or hides the model with its shadow and plate.
    void SetObjectActive(bool active);
    // The field objects whose trigger the model is inside; the objects enter and leave
    // themselves.
    void EnterGimmickTrigger(const std::shared_ptr<Scenes::Field::Gimmick>& gimmick);
    void ExitGimmickTrigger(const std::shared_ptr<Scenes::Field::Gimmick>& gimmick);
    bool CheckGimmickTrigger(const std::shared_ptr<Scenes::Field::Gimmick>& gimmick) const;
    std::vector<std::weak_ptr<Scenes::Field::Gimmick>> triggerGimmicks;
    // The model's local position.
    glm::vec3 GetPosition() const;

    std::string GetName() const override;
    std::shared_ptr<Platform::SceneObject> GetRootTransform() const override;
    std::shared_ptr<Platform::SceneObject> GetCenterTransform() const override;

    // The one-shot effects of the entrance and the exit, and their objects' names.
    static constexpr const char* EntryEffect = "EntryEffect";
    static constexpr const char* EntryEffectName = "UnitPop";
    static constexpr const char* ExitEffect = "ExitEffect";
    static constexpr const char* ExitEffectName = "UnitLeave";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindStates();
    void Init_Enter();
    void SetupModel(const std::shared_ptr<FieldActor>& actor);
    void DestroyModel();
    // The blob shadow under the model, from the field's shared template.
    void CreateShadow(const std::shared_ptr<Platform::SceneObject>& shadowTemplate);
    // Rebuilds the model when the row's assets changed; true when it did (the frame ends).
    bool CheckModelChange();
    void PlayEffect(const char* fxName, const char* name);
    Platform::Routine Pop_Enter();
    void Ready_Enter();
    void Ready_Update();
    void Sitting_Enter();
    void Sitting_Update();
    void Sitting_Exit();
    Platform::Routine Cheering_Enter();
    // Goes to Battle when the row fights; true when it did (the frame ends).
    bool CheckBattle();
    // While chasing, joins the chased player's battle once per avatar.
    void CheckChaseJoin();
    void Battle_Enter();
    void Battle_Update();
    void StartSmoke(SmokeMode mode);
    void StopSmoke();
    void TappedAction_Enter();
    void PlayMotion_Enter();
    void PlayMotion_Update();
    Platform::Routine Leave_Enter();
    void Finish_Enter();
    bool IsMoved() const;
    void Other_Ready_Update();
    std::weak_ptr<FieldPlayer> Weak();

    std::unique_ptr<Platform::StateMachine<State>> fsm;
    // The model load that counts; an older one that finishes late is dropped.
    uint64_t _modelLoad = 0;
    // Counts the voice set loads, so that only the latest one is kept.
    uint64_t _voiceLoad = 0;
    void LoadVoice();
};

}  // namespace Quillmere::Voranth2
