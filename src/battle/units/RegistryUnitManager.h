#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleUnitManager.h"
#include "battle/units/SideUnits.h"
#include "battle/units/SkillTarget.h"
#include "battle/units/UnitScene.h"
#include "platform/scene/Component.h"

namespace Platform {
class TemplateAsset;
}

namespace Quillmere::Voranth2::Scenes::Battle::Units {


// The battle's units made from the battle registries, one per frame, and the flow's
// questions about all of them. Given a scene, each unit gets an object made from the
// unit templates with its model, placed in its formation.
class RegistryUnitManager : public BattleUnitManager {
public:
    // The unit templates, the formations' places and the shadow, as content.
    static constexpr const char* TemplatesAddress = "Game/Battle/battle_units";

    std::vector<std::shared_ptr<PlayerBattleUnit>> playerBattleUnitList;
    std::vector<std::shared_ptr<PlayerBattleUnit>> myPlayerBattleUnitList;
    std::vector<std::shared_ptr<EnemyBattleUnit>> enemyBattleUnitList;
    std::shared_ptr<UnitScene> scene;

    // The manager of a battle scene: its layers under `battleObject`, the templates loading.
    static std::shared_ptr<RegistryUnitManager> CreateInScene(const std::shared_ptr<Platform::SceneObject>& battleObject);
    // Takes the loaded templates; a missing or wrong asset leaves units without templates (logged).
    void OnTemplatesLoaded(const std::shared_ptr<Platform::TemplateAsset>& asset);
    bool templatesReady() const { return _templatesReady; }

    Platform::Routine CreateUnit() override;
    Platform::Routine CreatePlayerUnits() override;
    Platform::Routine CreateEnemyUnit();
    // Nothing for a record already made into a unit or with a battle index below 1.
    void CreatePlayerUnit(const std::shared_ptr<VO::PlayerBattleUnitVO>& vo);
    void ClearUnit() override;
    void OnSceneEnd() override;

    // One frame of every unit; one failing unit never stops the others.
    void Update(float deltaTime, bool canTimeUpdate);

    void StartDirection() override;
    void WinDirection() override;
    void InitPositionUnitEnemy() override;
    void HpHot(const std::shared_ptr<HotDotInfo>& info) override;
    void MpHot(const std::shared_ptr<HotDotInfo>& info) override;
    void Dot(const std::shared_ptr<HotDotInfo>& info) override;
    void HpBurst(const std::shared_ptr<HpBurstInfo>& info) override;
    void SetEnemyUnitLayerVisible(bool visible) override;

    bool IsCreatedUnit() const override;
    bool IsInitedAll() const override;
    bool IsStartDirectionEnd() const override;
    bool IsWaveEnd() const override;
    bool IsBattleEnd() const override;
    bool IsWinDirectionEnd() const override;

    std::shared_ptr<Battle::BattleUnit> GetBossEnemy() const override;
    std::shared_ptr<Battle::BattleUnit> GetUnitPlayer(int battle_index) const override;
    std::shared_ptr<Battle::BattleUnit> GetUnitEnemy(int battle_index) const override;
    std::vector<std::shared_ptr<Battle::BattleUnit>> EnemyUnits() const override;
    std::vector<std::shared_ptr<Battle::BattleUnit>> PlayerUnits() const override;

    // The mean of the side's living units' places; of all its units when none lives; the
    // origin without units.
    glm::vec3 GetPlayersCenterPosition() const;
    glm::vec3 GetEnemiesCenterPosition() const;
    bool CheckAdditionalDamage(int additional_damage_type) const override;
    // Marks the units a skill of that target kind may aim at (the own units' markers dim).
    void ShowTargetMask(const SkillTargetMaker& skillTargetMaker);
    void StopMaskOfAllUnits();
    void HideTargetMask() { StopMaskOfAllUnits(); }

    std::shared_ptr<PlayerBattleUnit> GetStartVoiceUnit() const;
    std::shared_ptr<PlayerBattleUnit> GetWinVoiceUnit() const;

private:
    template <class T>
    std::shared_ptr<T> MakeUnit(const std::shared_ptr<Platform::SceneObject>& templ,
                                const std::shared_ptr<Platform::SceneObject>& layer, const std::string& name);
    std::shared_ptr<Platform::SceneObject> _root;
    bool _templatesReady = true;
};

// Drives the manager of the battle scene every frame and ends it with the scene.
class UnitManagerHost : public Platform::Component {
public:
    std::weak_ptr<RegistryUnitManager> manager;

protected:
    void Update() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
