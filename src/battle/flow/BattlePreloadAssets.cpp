/*
 * Works out which assets the current battle shares and loads them ahead of the units. MakePlan
 * walks the player and enemy registries and gathers addresses and sound names without loading
 * anything. LoadAssets then starts the sounds, splits the addresses by importer and joins the two
 * batches into one promise. The registries must be filled before it is called, since the plan is
 * made from what they hold at that moment.
 */
#include "battle/flow/BattlePreloadAssets.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>

#include "battle/flow/BossIntroduction.h"
#include "battle/flow/EffectConstants.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SoundManager.h"
#include "model/battle/EnemyBattleUnitVO.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "platform/assets/TextureAsset.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
// Searches the whole list before adding, which keeps the order found; a set would lose it. The
// lists of one battle are short enough for that.
void AddOnce(std::vector<std::string>& list, const std::string& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}
}  // namespace

const std::vector<std::string>& BattlePreloadAssets::effectNames() {
    static const std::vector<std::string> names{
        EffectConstants::FX_ATTACK,     EffectConstants::FX_SKILL,       EffectConstants::FX_MAGIC,
        EffectConstants::FX_HEAL,       EffectConstants::FX_HIT,         EffectConstants::FX_SHOOT,
        EffectConstants::FX_UNIT_ENTRY, EffectConstants::FX_UNIT_EXIT,   EffectConstants::FX_ENEMY_GUSH,
        EffectConstants::FX_ENEMY_DEFEAT, EffectConstants::FX_STANCE,    EffectConstants::FX_EMIT};
    return names;
}

BattlePreloadAssets::Plan BattlePreloadAssets::MakePlan() {
    Plan plan;
    std::vector<std::string> models;
    // Starts from a copy of the fixed effects, so an ability naming one of them adds nothing.
    std::vector<std::string> effects = effectNames();
    for (const auto& unit : VO::PlayerBattleUnitVOs::List()) {
        if (!unit) continue;
        // Face icons are for the first party alone, while the ability icons and the upper portrait
        // below are gathered for every player unit.
        if (unit->in_first_order_party()) AddOnce(models, unit->asset_name());
        for (const auto& ability : unit->battle_active_abilities) {
            auto master = ability ? ability->master() : nullptr;
            // An ability the master data does not know has nothing to load.
            if (!master) continue;
            AddOnce(plan.addresses, master->IconAssetAddress());
            for (const auto& effect : master->effectMasterVOs())
                if (effect && !effect->hit_effect.empty()) AddOnce(effects, effect->hit_effect);
            if (!master->shoot_effect.empty()) AddOnce(effects, master->shoot_effect);
        }
        AddOnce(plan.addresses, Core::AssetAddressPaths::GetCharacterUpperTextureAssetAddress(unit->asset_name()));
    }
    for (const auto& model : models)
        if (!model.empty()) AddOnce(plan.addresses, Core::AssetAddressPaths::GetCharaIconAssetAddress(model));
    for (const auto& enemy : VO::EnemyBattleUnitVOs::List())
        if (enemy && enemy->boss_flg())
            AddOnce(plan.addresses, Core::AssetAddressPaths::GetBossIntroductionAssetAddress(enemy->asset_name()));
    for (const auto& effect : effects) {
        if (effect.empty()) continue;
        AddOnce(plan.addresses, Core::AssetAddressPaths::GetFxModelAssetAddress(effect));
        // An effect "x" gives its model's address and the sound "se_x", so both lists follow the
        // same names.
        AddOnce(plan.sounds, "se_" + effect);
    }
    return plan;
}

Platform::Promise<void> BattlePreloadAssets::LoadAssets() {
    Plan plan;
    try {
        plan = MakePlan();
    } catch (const std::exception& e) {
        // The units load their own assets when they need them; the battle goes on.
        Platform::Log::Warning(std::string("battle preload: ") + e.what());
        return Platform::Promise<void>::Resolved();
    }
    // The sounds are only started here; the returned promise does not wait for them.
    if (auto* sound = Core::Sound::SoundManager::Instance())
        for (const auto& se : plan.sounds) sound->LoadSE(se);
    auto loader = SceneLoader::Instance();
    if (!loader || plan.addresses.empty()) return Platform::Promise<void>::Resolved();
    // The boss's introduction template carries a component of the battle's own.
    BossIntroductionAssets::Register();
    // Each kind through its own importer: the pictures of the UI folder, the rest templates.
    std::vector<std::string> pictures, templates;
    for (const auto& address : plan.addresses)
        (address.rfind(Core::AssetAddressPaths::UiPath, 0) == 0 ? pictures : templates).push_back(address);
    Platform::Promise<void> done;
    // Counts the two batches, pictures and templates. The callbacks share the counter through the
    // pointer, and the one that takes it from 1 to 0 resolves the promise.
    auto left = std::make_shared<int>(2);
    auto one = [done, left]() mutable {
        if (--*left == 0) done.Resolve();
    };
    if (pictures.empty()) {
        // An empty batch reports at once. Without this the counter would stop at 1 and Init would
        // wait until its time-out.
        one();
    } else {
        loader->AssetLoader().LoadAssets<Platform::TextureAsset>(
            pictures, [one](const std::map<std::string, std::shared_ptr<Platform::TextureAsset>>&) mutable { one(); });
    }
    if (templates.empty()) {
        one();
    } else {
        loader->AssetLoader().LoadAssets<Platform::TemplateAsset>(
            templates, [one](const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>&) mutable { one(); });
    }
    return done;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
