#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/BattleUnitCore.h"
#include "model/battle/EnemyBattleUnitVO.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "model/master/EnemyMasterRows.h"
#include "model/units/UnitConstants.h"

namespace Quillmere::Core::Sound {
class VoiceContainer;
}

namespace Quillmere::Voranth2::Scenes::Battle::Units {

// A unit of a player's party: its turn gauge and recasts count down between snapshots.
class PlayerBattleUnit : public BattleUnit {
public:
    static constexpr const char* VoiceSet = "BattleVoiceSet";

    virtual void Initialize(std::shared_ptr<VO::PlayerBattleUnitVO> vo);
    std::shared_ptr<VO::PlayerBattleUnitVO> playerVO() const { return _vo; }
    std::string asset_name() const override { return _vo ? _vo->asset_name() : std::string(); }

    // False while the unit has no place in a formation (it waits in Init).
    bool SetupPosition() override;
    bool ApplySnapshot(const Unit& unit, bool changeActiveFlag) override;
    bool Action(const std::shared_ptr<ActionInfo>& info) override;
    void BuffNotify(const std::shared_ptr<Buff>& buff) override;
    // The owner's own units wait for the battle's start; every other unit starts at once.
    void EnterInited() { ChangeState(State::Inited); }
    void StartStone() override { ChangeState(State::Stone); }
    void StopStone() override { ChangeStateReady(); }
    // `canTimeUpdate`: the scene lets battle time advance.
    void Tick(float deltaTime, bool canTimeUpdate);
    void Tick(float deltaTime) override { Tick(deltaTime, true); }
    std::string NameAndStateName() const override;
    Common::UnitConstants::AnimState AnimationDamage() const override;
    void DeleteModel() override;

    // The voice set's asset, loaded only for the local player's units that have a voice.
    bool WantsVoice() const;
    // The loaded battle voice set; null until it arrives and for silent units.
    std::shared_ptr<Core::Sound::VoiceContainer> voiceContainer;
    // The voice last asked for (whether or not its set had arrived).
    std::string lastVoice;
    static const std::vector<std::string>& startVoice();
    static const std::vector<std::string>& winVoice();
    static const std::vector<std::string>& limitBreakVoice();
    void PlayStartVoice();
    void PlayWinVoice();
    void PlayLimitBreakVoice();
    void PlayVoice(const std::string& voiceSuffix);

    std::shared_ptr<Platform::SceneObject> DirectionModel;

    static Common::UnitConstants::AnimState GetAttackMotion(int playerMotion);

protected:
    bool IsPlayerSide() const override { return true; }
    bool IsSelfUnit() const override { return _vo && _vo->IsSelf(); }
    void LoadModel() override;
    void SetupModel(const std::shared_ptr<Common::UnitActor>& actor) override;
    void OnEnterState(State state) override;
    void PlayAnimationStart() override;
    void WinMotion() override;
    void RemoveBuffFrame();
    void LoadVoice();

private:
    void AbilityInfo(const std::vector<std::shared_ptr<Ability>>& abilities);
    std::shared_ptr<VO::PlayerBattleUnitVO> _vo;
    uint64_t _voiceLoad = 0;
};

// The local player's own unit: it shows no buff icons over its model.
class MyPlayerBattleUnit : public PlayerBattleUnit {
public:
    void Initialize(std::shared_ptr<VO::PlayerBattleUnitVO> vo) override;
};

// An enemy: its place, its barrier, and the count of enemies left when it dies.
class EnemyBattleUnit : public BattleUnit {
public:
    static constexpr const char* BarrierBreakEffect = "Eff_barrierbreak";
    static constexpr const char* AppearanceEffect = "AppearanceEnemy";
    static constexpr const char* DefeatEffect = "e_1010302";

    void Initialize(std::shared_ptr<VO::EnemyBattleUnitVO> vo, bool bigGauge);
    std::shared_ptr<VO::EnemyBattleUnitVO> enemyVO() const { return _vo; }

    bool IsBoss() const override { return _vo && _vo->boss_flg(); }
    std::string asset_name() const override { return _vo ? _vo->asset_name() : std::string(); }
    std::string GetName() const override { return _vo ? _vo->name() : std::string(); }
    float MasterScale() const override;
    Common::UnitConstants::AnimState AnimationChargeStart() const override {
        return Common::UnitConstants::AnimState::skill_1;
    }
    Common::UnitConstants::AnimState AnimationChargeLoop() const override {
        return Common::UnitConstants::AnimState::skill_1_lp;
    }
    bool ApplySnapshot(const Unit& unit, bool changeActiveFlag) override;
    void BuffNotify(const std::shared_ptr<Buff>& buff) override;
    void BuffCheck() override {}
    void StartStone() override { ChangeStateReady(); }
    void StopStone() override {}
    Common::UnitConstants::AnimState GetAttackMotion(int enemyMotion) const;
    // To the place of its `pos`; a place outside the layout keeps where it is (logged).
    void SetInitPosition();
    void Tick(float deltaTime) override;

    // The barrier panel: its label, its fill, whether it broke (and how often the break showed).
    bool barrierShown = false;
    std::string barrierText;
    float barrierFill = 0.0f;
    bool barrierBreaked = false;
    int barrierBreaks = 0;
    bool hideInRaidActive = true;
    void UpdateBarrier();

protected:
    void LoadModel() override;
    void SetupModel(const std::shared_ptr<Common::UnitActor>& actor) override;
    void OnEnterState(State state) override;
    void TickStartDirection(float deltaTime) override;
    void TickBattleDead(float deltaTime) override;
    void OnDownMotionEnd() override;

private:
    void BreakBarrier();
    std::shared_ptr<VO::EnemyBattleUnitVO> _vo;
    bool _defeatFinished = false;
    bool _defeatShown = false;
    float _hideAt = -1.0f;
    float _defeatStarted = 0.0f;
    std::shared_ptr<Platform::SceneObject> _barrierEffect;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
