/*
 * Plays a boss's entrance. StartDirection cuts to the enemy camera and loads the boss's template,
 * OnAssetLoaded copies the texture names out of a short-lived instance into the panels, and Finish
 * hides the overlay and sends the command that lifts the pause. Finish is reached by a timer, or
 * at once when there is no asset, and sets the state that StartDirectionRoutine waits for. A
 * shared generation counter, raised by each start, finish and destruction, makes late loads drop
 * out.
 */
#include "battle/flow/BossIntroduction.h"

#include <exception>
#include <mutex>

#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/flow/CameraManager.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "core/util/UtilsDelay.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
// A missing key or a value that isn't an array gives an empty list. Entries that aren't strings
// are skipped and later ones move up: ["a", 3, "b"] gives two names, with "b" at index 1.
std::vector<std::string> Names(const boost::json::object& o, const char* key) {
    std::vector<std::string> names;
    if (auto* list = o.if_contains(key); list && list->is_array())
        for (const auto& n : list->as_array())
            if (n.is_string()) names.emplace_back(n.as_string());
    return names;
}
}  // namespace

void BossIntroductionAssets::Register() {
    // Every start calls this, but the reader must be registered a single time.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ComponentReaders::Register(
            "BossIntroductionAssets",
            [](Platform::SceneObject& obj, const boost::json::object& o, const Platform::TemplateContext&) {
                auto a = obj.AddComponent<BossIntroductionAssets>();
                a->textures = Names(o, "textures");
                a->addTextures = Names(o, "addTextures");
                if (auto* logo = o.if_contains("logoTexture"); logo && logo->is_string())
                    a->logoTexture = std::string(logo->as_string());
            });
    });
}

void BossNameText::Initialize(const BossIntroductionAssets& assets) {
    // A slot without an image stays empty rather than reading past the asset's lists.
    for (size_t i = 0; i < rawImage.size(); ++i) {
        // The constructor gives both lists the same length, so one index serves both. With 4
        // slots, 4 textures and 3 overlays, the last overlay becomes an empty string.
        rawImage[i] = i < assets.textures.size() ? assets.textures[i] : std::string();
        addImage[i] = i < assets.addTextures.size() ? assets.addTextures[i] : std::string();
    }
    shown = true;
}

Platform::Routine BossIntroduction::StartDirectionRoutine(std::shared_ptr<BattleUnit> boss) {
    // Must run before the wait: the state is Finish from the outset, so waiting first would end at
    // once.
    StartDirection(boss);
    std::weak_ptr<BossIntroduction> weak = std::static_pointer_cast<BossIntroduction>(shared_from_this());
    auto finished = [weak] {
        // The weak pointer lets the component go while the routine waits; a component that is gone
        // or destroyed counts as finished, so the waiting flow isn't held up.
        auto self = weak.lock();
        return !self || self->destroyed() || self->IsFinished();
    };
    co_await Platform::WaitUntil(std::move(finished));
}

void BossIntroduction::StartDirection(const std::shared_ptr<BattleUnit>& boss) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEBossAppear();
    // A timer still running from an earlier start would otherwise cut this introduction short.
    _finishCall.Dispose();
    state = State::Init;
    const int generation = ++*_generation;
    BattleAlias::cameraManager().ChangeEnemyCamera();
    std::weak_ptr<BossIntroduction> weak = std::static_pointer_cast<BossIntroduction>(shared_from_this());
    auto loaded = [weak, generation, tokens = std::weak_ptr<int>(_generation)](
                      std::shared_ptr<Platform::TemplateAsset> asset) {
        auto self = weak.lock();
        auto current = tokens.lock();
        // Only the newest start may use its load. If a second start raises the counter from 1 to 2
        // while the first load is under way, that load finds 2 instead of its 1 and stops here.
        if (!self || self->destroyed() || !current || *current != generation) return;
        self->OnAssetLoaded(asset);
    };
    auto loader = SceneLoader::Instance();
    if (!loader) {
        // Null takes the no-asset road of OnAssetLoaded, so the introduction has finished by the
        // time this function returns.
        loaded(nullptr);
        return;
    }
    BossIntroductionAssets::Register();
    std::string address;
    try {
        address = Core::AssetAddressPaths::GetBossIntroductionAssetAddress(boss ? boss->asset_name() : std::string());
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("boss introduction: ") + e.what());
        loaded(nullptr);
        return;
    }
    loader->AssetLoader().LoadAsset<Platform::TemplateAsset>(address, loaded);
}

void BossIntroduction::OnAssetLoaded(const std::shared_ptr<Platform::TemplateAsset>& asset) {
    std::shared_ptr<Platform::SceneObject> copy;
    try {
        if (asset) copy = asset->Instantiate();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("boss introduction: ") + e.what());
    }
    auto assets = copy ? copy->GetComponent<BossIntroductionAssets>() : nullptr;
    if (!assets) {
        // Without its asset the introduction has nothing to show; the battle must go on.
        Platform::Log::Warning("boss introduction: no asset, finishing at once");
        if (copy) Platform::DestroyImmediate(copy);
        Finish();
        return;
    }
    // Show copies the names as strings, so the instance isn't needed afterwards and can be
    // destroyed right away.
    Show(*assets);
    Platform::DestroyImmediate(copy);
    state = State::ZoomIn;
    std::weak_ptr<BossIntroduction> weak = std::static_pointer_cast<BossIntroduction>(shared_from_this());
    _finishCall = Core::Util::Utils::DelayCall(DirectionTime, [weak] {
        if (auto s = weak.lock(); s && !s->destroyed() && s->state == State::ZoomIn) s->Finish();
    });
}

void BossIntroduction::Show(const BossIntroductionAssets& assets) {
    const int num = assets.TextureNum();
    // Panel index is the image count less 2: four images use bossNameTexts[2], the panel with four
    // slots. Any other count fills no panel, and just the logo is set.
    if (num >= 2 && num <= 6) bossNameTexts[num - 2].Initialize(assets);
    logoRawImage = assets.logoTexture;
    rootShown = true;
}

void BossIntroduction::Finish() {
    _finishCall.Dispose();
    // Makes a load that is still under way stale, so it can't bring the overlay back.
    ++*_generation;
    rootShown = false;
    auto battle = BattleAlias::currentBattle();
    if (battle)
        battle->SendPauseCommand(false, BattleAlias::BATTLE_PAUSE_TYPE::none, 0);
    else
        BattleAlias::battleWSProxy().SendPauseCommand(false, 0, 0);
    // An introduction that ends after the battle left its loop leaves the victory's camera.
    if (!battle || battle->CurrentState() <= BattleSceneController::State::BattleLoop)
        BattleAlias::cameraManager().ChangeCurrentCamera();
    // Set last because the waiting routine ends on it; the pause command and any camera change
    // have been issued by then.
    state = State::Finish;
}

void BossIntroduction::OnDestroy() {
    _finishCall.Dispose();
    ++*_generation;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
