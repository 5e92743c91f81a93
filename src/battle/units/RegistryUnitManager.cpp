/*
 * Builds the battle's player and enemy units from the VO registries, ticks them each frame and
 * answers the battle flow's questions about how far they have got. CreateInScene makes the layers
 * and starts loading the templates; OnTemplatesLoaded raises the flag that CreateUnit waits for
 * before it makes units one per frame. From then on UnitManagerHost drives Update, while heal and
 * damage notices are matched to a unit by type and battle index. The unit lists and the scene are
 * the shared state: without a scene the units carry data only, and OnSceneEnd drops both.
 */
#include "battle/units/RegistryUnitManager.h"

#include <boost/json.hpp>

#include <algorithm>
#include <mutex>

#include "actors/UnitActor.h"
#include "actors/UnitInfo.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleAssets.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/flow/CameraManager.h"
#include "core/util/RandomGenerator.h"
#include "model/battle/BattlePartyVO.h"
#include "model/master/GameInfoVO.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/render/Projector.h"
#include "platform/scene/SceneObject.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

using VO::GameInfoVO;

namespace {
// True for an empty list, so the state questions below that use it also hold before a unit is
// created. Each entry is dereferenced, so a list must never hold a null unit.
template <class List, class Pred>
bool All(const List& list, Pred pred) {
    return std::all_of(list.begin(), list.end(), [&](const auto& u) { return pred(*u); });
}

// The places of one layout: its children, in order.
std::vector<std::shared_ptr<Platform::SceneObject>> Places(const std::shared_ptr<Platform::SceneObject>& layout) {
    // A layout that the templates lack gives no places instead of an error.
    return layout ? layout->children() : std::vector<std::shared_ptr<Platform::SceneObject>>{};
}

// The mean BasePosition of the living units: with two alive at x = 2 and x = 4 and a dead one at x
// = 9, x comes out as 3. The dead count only when nobody is alive, and an empty list gives the
// origin.
template <class List>
glm::vec3 Center(const List& list) {
    glm::vec3 sum{0.0f};
    int living = 0;
    for (const auto& u : list)
        if (u->BattleUnitVO && u->BattleUnitVO->IsAlive()) {
            sum += u->BasePosition;
            ++living;
        }
    if (living > 0) return sum / static_cast<float>(living);
    // Nobody alive on that side: the middle of all of them, never a division by zero.
    if (list.empty()) return glm::vec3(0.0f);
    for (const auto& u : list) sum += u->BasePosition;
    return sum / static_cast<float>(list.size());
}

// The buff and debuff assets as the templates carry them.
class BuffDebuffAssetList : public Platform::Component {
public:
    std::vector<BuffDebuffAsset> assets;
};

// A missing key and a value of another type both read as an empty string, so a faulty entry
// doesn't throw.
std::string Text(const boost::json::object& o, const char* key) {
    const auto* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// Only a signed integer counts: 2 reads as 2, while 2.0 is a double in the JSON and reads as 0,
// just like a missing key.
int Number(const boost::json::object& o, const char* key) {
    const auto* v = o.if_contains(key);
    return v && v->is_int64() ? static_cast<int>(v->as_int64()) : 0;
}

// CreateInScene calls this for each battle; the once flag keeps the reader from being registered
// again.
void RegisterReaders() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ComponentReaders::Register(
            "BattleAssets", [](Platform::SceneObject& obj, const boost::json::object& o, const Platform::TemplateContext&) {
                // Added before the entries are checked, so the component exists even when the
                // array is missing. OnTemplatesLoaded then takes over an empty list.
                auto list = obj.AddComponent<BuffDebuffAssetList>();
                const auto* entries = o.if_contains("buffDebuffAssets");
                if (!entries || !entries->is_array()) return;
                for (const auto& e : entries->as_array()) {
                    // One malformed entry is passed over and the rest are still read.
                    if (!e.is_object()) continue;
                    const auto& a = e.as_object();
                    BuffDebuffAsset asset;
                    asset.name = Text(a, "name");
                    asset.effectType = static_cast<EffectType>(Number(a, "effectType"));
                    asset.fxUpTemplate = Text(a, "fxUpTemplate");
                    asset.fxDownTemplate = Text(a, "fxDownTemplate");
                    const auto* loop = a.if_contains("loop");
                    asset.loop = loop && loop->is_bool() && loop->as_bool();
                    asset.iconUpTexture = Text(a, "iconUpTexture");
                    asset.iconDownTexture = Text(a, "iconDownTexture");
                    asset.additionalDamageType = Number(a, "additionalDamageType");
                    list->assets.push_back(std::move(asset));
                }
            });
    });
}

// Switched off before its components are added, as it serves only as the model for copies. The
// projector is orthographic, so the size of the shadow doesn't depend on its distance from the
// ground, and the quarter turn about x points it along the vertical.
std::shared_ptr<Platform::SceneObject> MakeShadowTemplate(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto shadowTemplate = Platform::SceneObject::Create("ShadowTemplate", parent);
    shadowTemplate->SetActive(false);
    auto shadow = shadowTemplate->AddComponent<Common::UnitShadow>();
    auto projector = Platform::SceneObject::Create("Projector", shadowTemplate)->AddComponent<Platform::Projector>();
    projector->orthographic = true;
    projector->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    shadow->projector = projector;
    shadow->SetSize(Common::UnitActor::DefaultShadowSize);
    return shadowTemplate;
}
}  // namespace

// The caller must keep the returned manager: the host component on the root holds it weakly, as
// the manager itself owns the root and a strong link back would keep both alive for good. Units
// can't be made yet on return unless the templates are already there.
std::shared_ptr<RegistryUnitManager> RegistryUnitManager::CreateInScene(
    const std::shared_ptr<Platform::SceneObject>& battleObject) {
    RegisterReaders();
    auto manager = std::make_shared<RegistryUnitManager>();
    auto root = Platform::SceneObject::Create("BattleUnitManager", battleObject);
    manager->_root = root;
    auto scene = std::make_shared<UnitScene>();
    scene->playerUnitLayer = Platform::SceneObject::Create("PlayerUnitLayer", root);
    scene->enemyUnitLayer = Platform::SceneObject::Create("EnemyUnitLayer", root);
    scene->effectLayer = Platform::SceneObject::Create("EffectLayer", root);
    scene->shadowTemplate = MakeShadowTemplate(root);
    scene->battleNumAsset = BattleNumAsset::Named();
    manager->scene = scene;
    auto limitBreak = Platform::SceneObject::Create("LimitBreakController", root)->AddComponent<LimitBreakController>();
    LimitBreakController::SetInstance(limitBreak);
    limitBreak->LoadTemplate();
    root->AddComponent<UnitManagerHost>()->manager = manager;
    // Cleared before the load is started, so that a load which completes at once isn't undone by
    // this line.
    manager->_templatesReady = false;
    auto loader = SceneLoader::Instance();
    if (!loader) {
        Platform::Log::Error("[BattleUnitManager] no scene loader for the unit templates");
        // Reports the failure through the usual path: the flag goes up and CreateUnit doesn't wait
        // forever.
        manager->OnTemplatesLoaded(nullptr);
        return manager;
    }
    // The load may outlast the battle. With a weak reference a late result is simply dropped, and
    // the pending callback doesn't keep the manager alive.
    std::weak_ptr<RegistryUnitManager> weak = manager;
    loader->AssetLoader().LoadAsset<Platform::TemplateAsset>(
        TemplatesAddress, [weak](std::shared_ptr<Platform::TemplateAsset> asset) {
            if (auto self = weak.lock()) self->OnTemplatesLoaded(asset);
        });
    return manager;
}

// The flag is raised before anything can fail, so it means that loading is over, not that it
// worked. After a failure the template pointers stay unset and MakeUnit falls back to bare
// objects. A result that arrives after OnSceneEnd finds no scene and stops there.
void RegistryUnitManager::OnTemplatesLoaded(const std::shared_ptr<Platform::TemplateAsset>& asset) {
    _templatesReady = true;
    if (!scene) return;
    std::shared_ptr<Platform::SceneObject> templates;
    // A throwing instantiation is logged here and then handled like a missing asset, because
    // `templates` is still null.
    try {
        if (asset && !asset->isScene()) templates = asset->Instantiate(_root);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("[BattleUnitManager] the unit templates: ") + e.what());
    }
    if (!templates) {
        Platform::Log::Error(std::string("[BattleUnitManager] no unit templates at ") + TemplatesAddress);
        return;
    }
    // The templates themselves never run.
    templates->SetActive(false);
    // Replaces the shared asset list as a whole; without the component the previous one stays.
    if (auto list = templates->GetComponent<BuffDebuffAssetList>()) BattleAssets::Instance().buffDebuffAssets = list->assets;
    scene->playerBattleUnitTemplate = templates->FindChild("PlayerBattleUnit");
    scene->myPlayerBattleUnitTemplate = templates->FindChild("MyPlayerBattleUnit");
    scene->enemyBattleUnitTemplate = templates->FindChild("EnemyBattleUnit");
    scene->largeEnemyBattleUnitTemplate = templates->FindChild("LargeEnemyBattleUnit");
    // The array counts from 0 and the layout names from 1, so LayoutParty3 lands in slot 2.
    scene->layoutParty[0] = Places(templates->FindChild("LayoutParty1"));
    scene->layoutParty[1] = Places(templates->FindChild("LayoutParty2"));
    scene->layoutParty[2] = Places(templates->FindChild("LayoutParty3"));
    scene->layoutEnemy = Places(templates->FindChild("LayoutEnemy"));
}

// Without a scene the unit comes back with no object and lives on data alone. With one it gets a
// copy of the template, or an empty object called `name` when there is no template. The caller
// still has to initialise the unit and put it in a list.
template <class T>
std::shared_ptr<T> RegistryUnitManager::MakeUnit(const std::shared_ptr<Platform::SceneObject>& templ,
                                                 const std::shared_ptr<Platform::SceneObject>& layer,
                                                 const std::string& name) {
    auto unit = std::make_shared<T>();
    if (!scene) return unit;
    unit->scene = scene;
    unit->popNumEmitter.battleNumAsset = scene->battleNumAsset;
    std::shared_ptr<Platform::SceneObject> object;
    if (templ) {
        object = Platform::Instantiate(templ, layer);
        // A copy keeps the template's own active flag.
        if (object) object->SetActive(templ->activeSelf());
    } else {
        object = Platform::SceneObject::Create(name, layer);
    }
    unit->AttachObject(object);
    return unit;
}

// Makes the units anew: old ones go first, then it waits for the templates, then come players and
// enemies in that order. It uses the manager after each suspension, so the manager must outlive
// the routine.
Platform::Routine RegistryUnitManager::CreateUnit() {
    ClearUnit();
    co_await Platform::NextFrame();
    // Named, not a temporary of the await (see scripts/check-await-lambdas).
    std::function<bool()> ready = [this] { return _templatesReady; };
    auto wait = Platform::WaitUntil(ready);
    co_await wait;
    auto players = CreatePlayerUnits();
    co_await players;
    auto enemies = CreateEnemyUnit();
    co_await enemies;
    // Comes last because the number is the finished list's size; registry rows without a VO aren't
    // counted.
    if (auto hud = BattleUIManager::Instance()) hud->InitRestEnemyNum(static_cast<int>(enemyBattleUnitList.size()));
}

Platform::Routine RegistryUnitManager::CreatePlayerUnits() {
    // A copy: the registry may gain rows while the frames pass.
    auto list = VO::PlayerBattleUnitVOs::List();
    // One row per frame spreads the cost of the copies. A row that CreatePlayerUnit skips still
    // takes its frame.
    for (const auto& vo : list) {
        CreatePlayerUnit(vo);
        co_await Platform::NextFrame();
    }
}

// Adds at most one unit per battle index, counted from 1: rows with the indexes 0, 1, 2 and 2 give
// two units. The lookups read BattleUnitVO of listed units without a null check, so a unit must be
// initialised before it is pushed.
void RegistryUnitManager::CreatePlayerUnit(const std::shared_ptr<VO::PlayerBattleUnitVO>& vo) {
    if (!vo) return;
    // Happens before the checks, so a row that gets no unit loses its old buffs as well.
    vo->ClearBuff();
    if (vo->battle_index < 1 || GetUnitPlayer(vo->battle_index)) return;
    std::shared_ptr<PlayerBattleUnit> unit;
    const auto layer = scene ? scene->playerUnitLayer : nullptr;
    if (vo->IsSelf()) {
        unit = MakeUnit<MyPlayerBattleUnit>(scene ? scene->myPlayerBattleUnitTemplate : nullptr, layer,
                                            "MyPlayerBattleUnit");
        unit->Initialize(vo);
        // An own unit is in both lists. Update walks only the full list, so it is still ticked
        // once a frame; this shorter one serves the target masks.
        myPlayerBattleUnitList.push_back(unit);
    } else {
        unit = MakeUnit<PlayerBattleUnit>(scene ? scene->playerBattleUnitTemplate : nullptr, layer, "PlayerBattleUnit");
        unit->Initialize(vo);
    }
    playerBattleUnitList.push_back(unit);
}

// The boss flag picks the large template and is handed on to Initialize. Battle indexes aren't
// compared here as they are for players; should two enemies share one, GetUnitEnemy finds the one
// made first.
Platform::Routine RegistryUnitManager::CreateEnemyUnit() {
    auto list = VO::EnemyBattleUnitVOs::List();
    for (const auto& vo : list) {
        if (vo) {
            const bool boss = vo->boss_flg();
            auto templ = scene ? (boss ? scene->largeEnemyBattleUnitTemplate : scene->enemyBattleUnitTemplate) : nullptr;
            auto unit = MakeUnit<EnemyBattleUnit>(templ, scene ? scene->enemyUnitLayer : nullptr,
                                                  boss ? "LargeEnemyBattleUnit" : "EnemyBattleUnit");
            unit->Initialize(vo, boss);
            enemyBattleUnitList.push_back(unit);
        }
        co_await Platform::NextFrame();
    }
}

void RegistryUnitManager::ClearUnit() {
    // Each unit's object goes with it.
    playerBattleUnitList.clear();
    // Holds the same units as the player list, so leaving it filled would keep the own units and
    // their objects alive.
    myPlayerBattleUnitList.clear();
    enemyBattleUnitList.clear();
    if (auto hud = BattleUIManager::Instance()) hud->ClearUnits();
    CameraManager::Instance().ClearGroups();
}

// Units go first, while the records and the layers they refer to still exist. Destroying the root
// then takes away what CreateInScene hung below it, and dropping the scene makes a template load
// that is still running end without effect.
void RegistryUnitManager::OnSceneEnd() {
    ClearUnit();
    VO::BattlePartyVOs::Clear();
    VO::PlayerBattleUnitVOs::Clear();
    VO::EnemyBattleUnitVOs::Clear();
    VO::EnemyNameVOs::Clear();
    if (_root) Platform::Destroy(_root);
    _root.reset();
    scene.reset();
}

// Working on copies also keeps each unit alive until its turn is over: one that is removed in the
// middle of the frame is still ticked once more.
void RegistryUnitManager::Update(float deltaTime, bool canTimeUpdate) {
    // Copies: a unit's frame may change the lists.
    auto players = playerBattleUnitList;
    auto enemies = enemyBattleUnitList;
    for (const auto& unit : players) {
        // The guard is around the single unit, so one that throws costs only its own frame and the
        // others still move.
        try {
            // Only players are told whether battle time runs; enemies get the frame time alone.
            unit->Tick(deltaTime, canTimeUpdate);
        } catch (const std::exception& e) {
            Platform::Log::Error("[BattleUnitManager] " + unit->GetName() + ": " + e.what());
        }
    }
    for (const auto& unit : enemies) {
        try {
            unit->Tick(deltaTime);
        } catch (const std::exception& e) {
            Platform::Log::Error("[BattleUnitManager] " + unit->GetName() + ": " + e.what());
        }
    }
}

// Does nothing once the manager is gone. Without a current battle the units are still ticked, but
// with battle time standing still.
void UnitManagerHost::Update() {
    auto m = manager.lock();
    if (!m) return;
    auto battle = BattleAlias::currentBattle();
    m->Update(Platform::Time::deltaTime(), battle && battle->CanTimeUpdate());
}

// The scene's flag is raised before the states change, so whatever ChangeState sets off already
// sees it. One unit at most speaks, however many start.
void RegistryUnitManager::StartDirection() {
    if (scene) scene->startDirectionBegun = true;
    for (const auto& unit : playerBattleUnitList) unit->ChangeState(BattleUnit::State::StartDirection);
    if (auto voice = GetStartVoiceUnit()) voice->PlayStartVoice();
}

void RegistryUnitManager::WinDirection() {
    for (const auto& unit : playerBattleUnitList) unit->WinDirection();
    if (auto voice = GetWinVoiceUnit()) voice->PlayWinVoice();
}

// Picks one of the voiced units at random. The index relies on Range leaving out its upper bound:
// three candidates give 0, 1 or 2. The early return matters because an empty list has no valid
// index at all.
std::shared_ptr<PlayerBattleUnit> RegistryUnitManager::GetStartVoiceUnit() const {
    std::vector<std::shared_ptr<PlayerBattleUnit>> voiced;
    for (const auto& u : playerBattleUnitList)
        if (u->playerVO() && u->playerVO()->HasVoice()) voiced.push_back(u);
    if (voiced.empty()) return nullptr;
    return voiced[static_cast<size_t>(Core::Util::RandomGenerator::Current().Range(0, static_cast<int64_t>(voiced.size())))];
}

// Unlike at the start, a unit must also be alive to speak. The draw is independent of the earlier
// one, so start and win may have different speakers, and there is none when the voiced units are
// all down.
std::shared_ptr<PlayerBattleUnit> RegistryUnitManager::GetWinVoiceUnit() const {
    std::vector<std::shared_ptr<PlayerBattleUnit>> voiced;
    for (const auto& u : playerBattleUnitList)
        if (u->playerVO() && u->playerVO()->HasVoice() && u->playerVO()->IsAlive()) voiced.push_back(u);
    if (voiced.empty()) return nullptr;
    return voiced[static_cast<size_t>(Core::Util::RandomGenerator::Current().Range(0, static_cast<int64_t>(voiced.size())))];
}

// Inactive enemies keep their position; they take no part yet.
void RegistryUnitManager::InitPositionUnitEnemy() {
    for (const auto& enemy : enemyBattleUnitList)
        if (enemy->BattleUnitVO->active) enemy->SetInitPosition();
}

// Switches the layer and not the units, whose own active flags therefore stay as they are.
void RegistryUnitManager::SetEnemyUnitLayerVisible(bool visible) {
    if (scene && scene->enemyUnitLayer) scene->enemyUnitLayer->SetActive(visible);
}

// The snapshot is applied before the number pops, so the record is already up to date by then.
// `value` goes only to the number; the HP itself comes with the snapshot. An unknown unit type or
// index is ignored.
void RegistryUnitManager::HpHot(const std::shared_ptr<HotDotInfo>& info) {
    if (!info || !info->actor) return;
    const auto& actor = *info->actor;
    if (actor.unit_type == BattleAlias::UNIT_TYPE_ENEMY) {
        // The lookup returns the flow's base type, and the cast reaches the class that has the
        // numbers. It gives null when no unit was found, which covers both cases.
        if (auto enemy = std::dynamic_pointer_cast<BattleUnit>(GetUnitEnemy(actor.battle_index))) {
            enemy->SyncUnit(info->actor, true);
            enemy->SetRecoveryHpNum(info->value, false, 0.0f);
        }
    } else if (actor.unit_type == BattleAlias::UNIT_TYPE_PLAYER) {
        if (auto player = std::dynamic_pointer_cast<BattleUnit>(GetUnitPlayer(actor.battle_index))) {
            player->SyncUnit(info->actor, true);
            player->SetRecoveryHpNum(info->value, true, 0.0f);
            // Only player units have their buffs checked after a tick, here as in MpHot and Dot.
            player->BuffCheck();
        }
    }
}

void RegistryUnitManager::MpHot(const std::shared_ptr<HotDotInfo>& info) {
    if (!info || !info->actor) return;
    auto unit = std::dynamic_pointer_cast<BattleUnit>(GetBattleUnit(info->actor->unit_type, info->actor->battle_index));
    if (!unit) return;
    // Its active flag stays as it was.
    auto snapshot = std::make_shared<Unit>(*info->actor);
    // SyncUnit is told to apply the active flag, so the unit's present one is written into the
    // snapshot. That is done on a copy, which leaves the caller's info untouched.
    snapshot->active = unit->BattleUnitVO->active;
    unit->SyncUnit(snapshot, true);
    const bool player = info->actor->unit_type == BattleAlias::UNIT_TYPE_PLAYER;
    unit->SetRecoveryMpNum(info->value, player, 0.0f);
    if (player) unit->BuffCheck();
}

void RegistryUnitManager::Dot(const std::shared_ptr<HotDotInfo>& info) {
    if (!info || !info->actor) return;
    // Handed to SetDamageNum as the ability kind.
    constexpr int POISON = 300;
    const auto& actor = *info->actor;
    std::shared_ptr<BattleUnit> unit;
    if (actor.unit_type == BattleAlias::UNIT_TYPE_ENEMY)
        unit = std::dynamic_pointer_cast<BattleUnit>(GetUnitEnemy(actor.battle_index));
    else if (actor.unit_type == BattleAlias::UNIT_TYPE_PLAYER)
        unit = std::dynamic_pointer_cast<BattleUnit>(GetUnitPlayer(actor.battle_index));
    if (!unit) return;
    unit->SyncUnit(info->actor, true);
    const bool player = actor.unit_type == BattleAlias::UNIT_TYPE_PLAYER;
    // The marks are left at their defaults, so this number never shows as critical, double,
    // counter or weak.
    unit->SetDamageNum(info->value, POISON, player, 0.0f);
    if (player) unit->BuffCheck();
}

// Shown exactly like a heal over time, so it is repacked for HpHot, which also deals with a
// missing actor.
void RegistryUnitManager::HpBurst(const std::shared_ptr<HpBurstInfo>& info) {
    if (!info) return;
    auto hot = std::make_shared<HotDotInfo>();
    hot->value = info->value;
    hot->actor = info->actor;
    HpHot(hot);
}

glm::vec3 RegistryUnitManager::GetPlayersCenterPosition() const { return Center(playerBattleUnitList); }
glm::vec3 RegistryUnitManager::GetEnemiesCenterPosition() const { return Center(enemyBattleUnitList); }

// One living enemy with such a buff is enough. A dead one doesn't count, even if it still holds
// the buff.
bool RegistryUnitManager::CheckAdditionalDamage(int additional_damage_type) const {
    return std::any_of(enemyBattleUnitList.begin(), enemyBattleUnitList.end(), [&](const auto& e) {
        return e->BattleUnitVO->IsAlive() && e->IsAdditionalDamage(additional_damage_type);
    });
}

// Only aiming at a single enemy dims the markers of the own units. An empty target list, an ally
// kind or an invalid one leaves the masks as they were.
void RegistryUnitManager::ShowTargetMask(const SkillTargetMaker& skillTargetMaker) {
    if (skillTargetMaker.TargetList.empty()) return;
    auto ownEffect = [](const std::shared_ptr<PlayerBattleUnit>& u) -> std::shared_ptr<OwnPartyEffect> {
        return u->unitObject ? u->unitObject->GetComponentInParent<OwnPartyEffect>(true) : nullptr;
    };
    switch (skillTargetMaker.GetSkillTargetKind()) {
        case GameInfoVO::TARGET_KIND_ALLY_ONE:
        case GameInfoVO::TARGET_KIND_ALLY_PARTY:
        case GameInfoVO::TARGET_KIND_ALLY_SELF:
        case GameInfoVO::TARGET_KIND_ALLY_DEAD:
        case GameInfoVO::TARGET_KIND_ALLY_ALL_DEAD:
            // The units' own masks change nothing on screen.
            break;
        case GameInfoVO::TARGET_KIND_INVALID:
            break;
        case GameInfoVO::TARGET_KIND_ENEMY_ONE:
            for (const auto& u : myPlayerBattleUnitList)
                if (auto own = ownEffect(u)) own->StartMask();
            break;
        // Other kinds take off a mask that an earlier aim at a single enemy may have left.
        default:
            StopMaskOfAllUnits();
            break;
    }
}

// ShowTargetMask masks own units only, so there is no need to visit the others.
void RegistryUnitManager::StopMaskOfAllUnits() {
    for (const auto& u : myPlayerBattleUnitList)
        if (u->unitObject)
            if (auto own = u->unitObject->GetComponentInParent<OwnPartyEffect>(true)) own->StopMask();
}

// Waits for the models of inactive units too, unlike the two checks below.
bool RegistryUnitManager::IsCreatedUnit() const {
    auto loaded = [](const BattleUnit& u) { return u.modelLoaded; };
    return All(playerBattleUnitList, loaded) && All(enemyBattleUnitList, loaded);
}

// Relies on the order of the State enum, where Init is the lowest. Inactive units are let through
// so that they don't hold up the start.
bool RegistryUnitManager::IsInitedAll() const {
    return All(playerBattleUnitList, [](const PlayerBattleUnit& u) {
        return !u.BattleUnitVO->active || u.CurrentState() > BattleUnit::State::Init;
    });
}

bool RegistryUnitManager::IsStartDirectionEnd() const {
    // A unit moves on from StartDirectionEnd a frame after it got there, and the units get
    // there in different frames: one past it counts as done, or the flow would wait forever.
    // So does one that takes no part, as for IsInitedAll.
    return All(playerBattleUnitList, [](const PlayerBattleUnit& u) {
        return !u.BattleUnitVO->active || u.CurrentState() >= BattleUnit::State::StartDirectionEnd;
    });
}

// Being dead isn't enough: an enemy in BattleDead is still playing its down motion and keeps the
// wave open. One whose object is switched off counts as gone.
bool RegistryUnitManager::IsWaveEnd() const {
    return All(enemyBattleUnitList, [](const EnemyBattleUnit& u) { return u.IsBattleDeadEnd(); });
}

// Tells whether the units are at rest, not whether the fight is decided: Ready and Stance count as
// well, so it can hold between two actions. A unit in Action, Stone or BattleDead makes it false.
bool RegistryUnitManager::IsBattleEnd() const {
    auto rest = [](const BattleUnit& u) { return u.IsBattleEnd(); };
    return All(playerBattleUnitList, rest) && All(enemyBattleUnitList, rest);
}

// Units with a switched-off object count as finished, so they don't block the end of the win
// scene.
bool RegistryUnitManager::IsWinDirectionEnd() const {
    return All(playerBattleUnitList, [](const PlayerBattleUnit& u) { return u.IsFinish(); });
}

// The first active boss in creation order, or null.
std::shared_ptr<Battle::BattleUnit> RegistryUnitManager::GetBossEnemy() const {
    for (const auto& e : enemyBattleUnitList)
        if (e->BattleUnitVO->active && e->IsBoss()) return e;
    return nullptr;
}

// Finds inactive and dead units too, and CreatePlayerUnit depends on that to keep an index from
// being used twice.
std::shared_ptr<Battle::BattleUnit> RegistryUnitManager::GetUnitPlayer(int battle_index) const {
    for (const auto& p : playerBattleUnitList)
        if (p->BattleUnitVO->battle_index == battle_index) return p;
    return nullptr;
}

std::shared_ptr<Battle::BattleUnit> RegistryUnitManager::GetUnitEnemy(int battle_index) const {
    for (const auto& e : enemyBattleUnitList)
        if (e->BattleUnitVO->battle_index == battle_index) return e;
    return nullptr;
}

// A new list converted to the flow's base type: later changes to the manager's list don't show in
// it, but the units are shared.
std::vector<std::shared_ptr<Battle::BattleUnit>> RegistryUnitManager::EnemyUnits() const {
    return {enemyBattleUnitList.begin(), enemyBattleUnitList.end()};
}

std::vector<std::shared_ptr<Battle::BattleUnit>> RegistryUnitManager::PlayerUnits() const {
    return {playerBattleUnitList.begin(), playerBattleUnitList.end()};
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
