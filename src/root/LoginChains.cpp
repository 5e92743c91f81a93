// The login chains of the application root and their steps.
#include <algorithm>
#include <set>
#include <utility>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/PathUtils.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundTemplate.h"
#include "model/master/MasterDataLoader.h"
#include "model/master/MasterVO.h"
#include "net/NetEnvironment.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "core/util/UtilsDelay.h"
#include "root/AppMain.h"
#include "social/ChatController.h"
#include "actors/UnitActor.h"
#include "root/PlayerNotFoundException.h"

namespace Quillmere::Voranth2 {

namespace {

// A chain started before the latest return to the title.
struct StaleChain {};

// Shared by the chains of this file. A chain keeps a copy of the generation it started with and
// compares it later, while the list lets a return to the title reach the steps that are waiting at
// that moment.
struct ChainState {
    // Raised by EndStaleChains. A chain that started at 3 and now reads 4 belongs to a session
    // that has ended.
    uint64_t generation = 0;
    // Steps still waiting; a return to the title cancels them so their chains end.
    std::vector<Platform::TaskCompletionSource<void>> pending;
};

// The state is built on first use, so it does not depend on the order in which other static
// objects are set up.
ChainState& Chains() {
    static ChainState state;
    return state;
}

// Does nothing while there is no window service, so a chain can run without one.
void SetInputBlocker(bool on) {
    if (auto& windows = NetEnvironment::Instance().windows) windows->SetInputBlocker(on);
}

using StepFn = Platform::Task<void> (*)();

// Awaits the steps in order and ends the chain quietly when a return to the title happens
// meanwhile. (Temporaries stay out of the awaited expressions: they are named first.)
Platform::Task<void> RunSteps(uint64_t generation, std::vector<StepFn> steps) {
    // The steps run strictly one after another, because the next function is not called until the
    // previous task has been awaited. A step that throws leaves the loop, and the steps behind it
    // are not started.
    for (StepFn fn : steps) {
        // Checked before each start: if the generation goes from 3 to 4 during the second step,
        // the third is not begun and sends no request.
        if (generation != Chains().generation) throw StaleChain{};
        Platform::Task<void> step = fn();
        co_await step;
    }
    // Catches a return to the title during the last step, which the check in the loop no longer
    // sees. Without it the caller would go on to its completion action.
    if (generation != Chains().generation) throw StaleChain{};
}

// A std::exception from a caller's action stops here in the log. A throwing onFinish therefore
// does not turn a completed login into a failed one, and the chain still reaches the line that
// takes the input blocker off.
void Call(const std::function<void()>& f, const char* what) {
    if (!f) return;
    try {
        f();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("[AppMain] ") + what + ": " + e.what());
    }
}

// Stale covers both a chain that noticed the new generation itself and one whose waiting step was
// cancelled.
enum class Ending { Completed, Stale, Failed };

// Runs what follows a chain's body: the failure handler, the caller's failure action
// (not when player creation takes over), and the input blocker off.
Ending Finish(std::exception_ptr error, uint64_t generation, const std::function<void()>& onFailed) {
    // Sorts the outcome by exception type. No error means Completed, a stale or cancelled chain
    // ends without a word to the caller, a missing player passes onFailed on to the creation
    // chain, and everything else is logged and runs onFailed here.
    if (!error) return Ending::Completed;
    try {
        std::rethrow_exception(error);
    } catch (const StaleChain&) {
        return Ending::Stale;
    } catch (const Platform::OperationCanceledException&) {
        return Ending::Stale;
    } catch (const PlayerNotFoundException&) {
        // The title may have been reached after the step threw; player creation must not start
        // over it then.
        if (generation != Chains().generation) return Ending::Stale;
        // onFailed goes along instead of being called: it runs only if the creation chain fails in
        // its turn.
        AppMain::OnError(error, onFailed);
        return Ending::Failed;
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[AppMain] login chain ended: ") + e.what());
    } catch (...) {
        Platform::Log::Warning("[AppMain] login chain ended");
    }
    // A real failure from an old session counts as stale too, so its failure action cannot disturb
    // the title screen.
    if (generation != Chains().generation) return Ending::Stale;
    // No action is passed, since onFailed is called on the next line and has to run once.
    AppMain::OnError(error);
    Call(onFailed, "chain failure action");
    return Ending::Failed;
}

// The callbacks are taken by value because the coroutine keeps running after its caller has
// returned; references could be left dangling at the first wait.
Platform::Task<void> RunUuidLogin(std::function<void()> onFinish, std::function<void()> onFailed) {
    const uint64_t g = Chains().generation;
    const bool blocker = static_cast<bool>(onFinish);
    if (blocker) SetInputBlocker(true);
    std::exception_ptr error;
    try {
        // The order matters. InitializeAssetSystem and GameMasters read serverConfig(), so they
        // follow LoadServerConfig. CheckPlayerCreated stands before the master data and the
        // player's own data, so an account without a player leaves for the creation chain before
        // any of that is loaded.
        Platform::Task<void> steps = RunSteps(g, {&AppMain::UuidLogin, &AppMain::LoadServerConfig,
                                                  &AppMain::InitializeAssetSystem, &AppMain::CheckPlayerCreated,
                                                  &AppMain::GameMasters, &AppMain::PcModels, &AppMain::PlayerLogin,
                                                  &AppMain::LoadSelfParties, &AppMain::LoadSelfUnits,
                                                  &AppMain::LoadInventory, &AppMain::LoadWorldMap, &AppMain::LoadQuest,
                                                  &AppMain::LoadPlayerMission, &AppMain::LoadGuild,
                                                  &AppMain::LoadNoticeIcon, &AppMain::LoadLoginBonusFlg,
                                                  &AppMain::InitializePush, &AppMain::InitializeChat});
        co_await steps;
        // Set only when the whole list has succeeded. After a failure partway the flag is left as
        // it was, and RunPrologueLogin relies on it to decide whether the steps are still needed.
        AppMain::Instance()->isExistingUser = true;
        Call(onFinish, "login completion");
    } catch (...) {
        error = std::current_exception();
    }
    Finish(error, g, onFailed);
    SetInputBlocker(false);
}

// Runs the same steps as RunUuidLogin except PcModels, and only when no login has completed yet.
// With isExistingUser already true it goes straight to onFinish.
Platform::Task<void> RunPrologueLogin(std::function<void()> onFinish, std::function<void()> onFailed) {
    const uint64_t g = Chains().generation;
    if (onFinish) SetInputBlocker(true);
    std::exception_ptr error;
    try {
        if (!AppMain::Instance()->isExistingUser) {
            Platform::Task<void> steps = RunSteps(
                g, {&AppMain::UuidLogin, &AppMain::LoadServerConfig, &AppMain::InitializeAssetSystem,
                    &AppMain::CheckPlayerCreated, &AppMain::GameMasters, &AppMain::PlayerLogin,
                    &AppMain::LoadSelfParties, &AppMain::LoadSelfUnits, &AppMain::LoadInventory,
                    &AppMain::LoadWorldMap, &AppMain::LoadQuest, &AppMain::LoadPlayerMission, &AppMain::LoadGuild,
                    &AppMain::LoadNoticeIcon, &AppMain::LoadLoginBonusFlg, &AppMain::InitializePush,
                    &AppMain::InitializeChat});
            co_await steps;
            AppMain::Instance()->isExistingUser = true;
        }
        Call(onFinish, "login completion");
    } catch (...) {
        error = std::current_exception();
    }
    Finish(error, g, onFailed);
    SetInputBlocker(false);
}

// Prepares player creation for an account that has none. It shares the generation check and Finish
// with the login chains, but success leads to OnPlayerCreationReady instead of a caller's action.
Platform::Task<void> RunCreatePlayer(std::function<void()> onFailed) {
    const uint64_t g = Chains().generation;
    SetInputBlocker(true);
    std::exception_ptr error;
    try {
        // FirstDownload clears the loaded mark of the master data, so it comes before GameMasters,
        // which loads them.
        Platform::Task<void> steps =
            RunSteps(g, {&AppMain::InitializeAssetSystem, &AppMain::FirstDownload, &AppMain::GameMasters});
        co_await steps;
    } catch (...) {
        error = std::current_exception();
    }
    // Taken off before either way out, so the creation screen or the failure action starts with
    // input open.
    SetInputBlocker(false);
    if (error) {
        Finish(error, g, onFailed);
        co_return;
    }
    // Reached only by a chain that is still current, because RunSteps throws for a stale one even
    // after its last step.
    AppMain::OnPlayerCreationReady();
}

}  // namespace

// Puts the chains' state back to its beginning. The waiting steps are moved out first, since
// replacing the state would otherwise drop them uncancelled and their chains would wait on.
void ResetLoginChains() {
    auto pending = std::move(Chains().pending);
    Chains() = ChainState{};
    // Whatever still waits from the old state ends quietly.
    for (auto& step : pending) step.TrySetCanceled();
}

uint64_t AppMain::chainGeneration() { return Chains().generation; }

void AppMain::EndStaleChains() {
    // Raised before anything is cancelled, so a chain that resumes through the cancelling already
    // finds itself stale.
    ++Chains().generation;
    // The loop walks a local list: a chain resumed by the cancelling could touch the shared one,
    // and changing a vector while it is walked would invalidate the iterators.
    auto pending = std::move(Chains().pending);
    // A moved-from vector is only guaranteed to be valid, not empty, hence the explicit clear.
    Chains().pending.clear();
    for (auto& step : pending) step.TrySetCanceled();
}

// For work that reports nothing but success. The failure callback is dropped here, so such a step
// fails through the loader's failure watch or through an exception thrown by start.
Platform::Task<void> AppMain::Step(std::string name, StepStart start) {
    return FallibleStep(std::move(name), [start](auto done, auto) { start(std::move(done)); });
}

// Turns callback-style work into a task the chain can await. The task ends through whichever comes
// first: done, fail, a failure seen by the watch, a throw from start, or a cancel from the pending
// list. The TrySet calls let the later ones pass without effect.
Platform::Task<void> AppMain::FallibleStep(std::string name, FallibleStepStart start) {
    Platform::TaskCompletionSource<void> source;
    auto& pending = Chains().pending;
    // Finished steps leave the list whenever a new one starts, so in a single chain the third step
    // finds two completed entries, removes them and stands there alone.
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [](const auto& s) { return s.Task().IsCompleted(); }),
                  pending.end());
    // Entered before start runs, so a return to the title that happens inside start still finds
    // this step and cancels it.
    pending.push_back(source);
    {
        // The watch object is held only while start runs; the enclosing block ends it before the
        // wait begins.
        auto watch = loader().WatchFailures([source, name] {
            source.TrySetException(std::make_exception_ptr(ChainStepFailedException(name)));
        });
        try {
            start([source] { source.TrySetResult(); },
                  [source, name] {
                      source.TrySetException(std::make_exception_ptr(ChainStepFailedException(name)));
                  });
        } catch (...) {
            // Passing the exception through the source also completes the list entry, so the next
            // step's clean-up removes it.
            source.TrySetException(std::current_exception());
        }
    }
    Platform::Task<void> task = source.Task();
    co_await task;
}

void AppMain::UuidLoginStart(std::function<void()> onFinish, std::function<void()> onFailed) {
    // Nobody awaits the chain. Its outcome reaches the caller through the two callbacks alone.
    RunUuidLogin(std::move(onFinish), std::move(onFailed)).Forget();
}

void AppMain::PrologueStart(std::function<void()> onFinish, std::function<void()> onFailed) {
    RunPrologueLogin(std::move(onFinish), std::move(onFailed)).Forget();
}

void AppMain::CreatePlayer(const std::string& host, std::function<void()> onFailed) {
    // Stored before the chain starts, so its first step already finds the new host.
    serverConfig().apiUrl = host;
    RunCreatePlayer(std::move(onFailed)).Forget();
}

// Acts on a missing player only, by starting the creation chain against the host already in use;
// any other exception is dropped, as Finish has logged it by then. A null pointer returns early
// because rethrowing one is undefined.
void AppMain::OnError(std::exception_ptr ex, std::function<void()> onFailed) {
    if (!ex) return;
    try {
        std::rethrow_exception(ex);
    } catch (const PlayerNotFoundException&) {
        CreatePlayer(serverConfig().apiUrl.value_or(""), std::move(onFailed));
    } catch (...) {
    }
}

// --- steps ---------------------------------------------------------------------------

Platform::Task<void> AppMain::UuidLogin() {
    return Step("UuidLogin", [](auto done) { UserProxy().Login(done); });
}

Platform::Task<void> AppMain::LoadServerConfig() {
    return Step("LoadServerConfig", [](auto done) { GameProxy().LoadServerConfigs(done); });
}

Platform::Task<void> AppMain::InitializeAssetSystem() {
    // Without a profile in the server's settings "default" is used, and the path is then joined
    // from the runtime path, default, AAPlatform and settings.json.
    const std::string profile = serverConfig().aaProfile.value_or("default");
    const std::string path = PathUtils::Combine({kAssetRuntimePath, profile, AAPlatform, "settings.json"});
    auto& store = Platform::KeyValueStore::Current();
    store.Set(kAssetSettingsPathKey, path);
    try {
        // A failed save is only logged. The step goes on with the profile put into the settings
        // below.
        store.Save();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[AppMain] catalogue location not saved: ") + e.what());
    }
    // This is a copy, so setting the profile here leaves the settings held elsewhere unchanged.
    auto settings = assetSystemSettings();
    settings.profile = profile;
    return Step("InitializeAssetSystem", [settings](auto done) {
        std::string error;
        auto& assets = Platform::AssetSystem::Instance();
        if (!assets.Initialize(settings, &error)) Platform::Log::Warning("[AppMain] asset catalogue not read: " + error);
        // Models, effects and background scenes are templates: without their reader no
        // address of theirs would load.
        Platform::TemplateAsset::RegisterImporter(assets);
        Quillmere::Core::Sound::SoundTemplate::RegisterImporter(assets);
        // The system effects, when the packaged file did not give them before the boot scene.
        if (auto* effects = Quillmere::Core::Sound::SESoundAssets::Instance()) effects->LoadSystemSet();
        // Finished, whether it read or not: on a later frame, as the platform reports it.
        Platform::Loop::Instance().NextFrame(done);
    });
}

Platform::Task<void> AppMain::CheckPlayerCreated() {
    // Shared between this coroutine and the callback, so an answer that arrives after the step was
    // cancelled still writes into living memory.
    auto state = std::make_shared<int>(0);
    Platform::Task<void> step = Step("CheckPlayerCreated", [state](auto done) {
        PlayerCreationProxy().CheckPlayerCreated([state, done](int s) {
            *state = s;
            // Called after the state is stored, because completing the step lets the chain go on
            // and read it.
            done();
        });
    });
    co_await step;
    // Any state but the created one counts as no player. The exception travels through RunSteps to
    // Finish, which hands over to CreatePlayer.
    if (*state != PlayerCreationProxy().STATE_CREATED) throw PlayerNotFoundException();
}

// Loading from the packaged asset has an error callback of its own, which is joined to fail. The
// other methods are given only done, so their failed requests have to come in through the watch in
// FallibleStep.
Platform::Task<void> AppMain::GameMasters() {
    const int method = static_cast<int>(serverConfig().loadMasterMethod);
    return FallibleStep("GameMasters", [method](auto done, auto fail) {
        // A packaged asset that yields nothing ends the chain instead of leaving it waiting.
        if (method == VO::MasterDataLoader::kLoadFromAsset)
            VO::MasterDataLoader::LoadMasterFromAsset(AssetLoader(), done, [fail](const std::string&) { fail(); });
        else
            VO::MasterDataLoader::GameMasters(method, AssetLoader(), done);
    });
}

Platform::Task<void> AppMain::PcModels() {
    return Step("PcModels", [](auto done) { LoadAllPcModel().Done([done] { done(); }); });
}

Platform::Task<void> AppMain::PlayerLogin() {
    return Step("PlayerLogin", [](auto done) {
        PlayerProxy().Login([done](int current_state) {
            // Stored before done, so the following steps and the completion action find the new
            // value.
            Instance()->_current_state = current_state;
            done();
        });
    });
}

Platform::Task<void> AppMain::FirstDownload() {
    // Waits for nothing itself; the loading is left to the GameMasters step that follows in the
    // creation chain.
    VO::MasterDataLoader::FirstDownload();
    Instance()->_isLoadedMasters = false;
    co_return;
}

}  // namespace Quillmere::Voranth2

namespace Quillmere::Voranth2 {

// A step with nothing to load completes at once.
namespace {
Platform::Task<void> NotYetLoaded(const char* what) {
    Platform::Log::Info(std::string("[AppMain] ") + what + ": nothing to load yet");
    co_return;
}
}  // namespace

// This step and the plain loading steps after it share one form: the proxy calls done when its
// data is there, and a failed request ends the step through the watch in FallibleStep.
Platform::Task<void> AppMain::LoadSelfParties() {
    return Step("LoadSelfParties", [](auto done) { PartyProxy().LoadSelfParties(done); });
}
Platform::Task<void> AppMain::LoadSelfUnits() {
    return Step("LoadSelfUnits", [](auto done) { UnitProxy().LoadSelfUnits(done); });
}
Platform::Task<void> AppMain::LoadInventory() {
    return Step("LoadInventory", [](auto done) { InventoryProxy().LoadInventory(done); });
}
Platform::Task<void> AppMain::LoadWorldMap() {
    return Step("LoadWorldMap", [](auto done) { WorldMapProxy().Load(done); });
}
Platform::Task<void> AppMain::LoadQuest() {
    return Step("LoadQuest", [](auto done) { QuestProxy().Load(done); });
}
Platform::Task<void> AppMain::LoadPlayerMission() {
    return Step("LoadPlayerMission", [](auto done) { MissionProxy().Load(done); });
}
Platform::Task<void> AppMain::LoadNoticeIcon() {
    return Step("LoadNoticeIcon", [](auto done) { NoticeIconProxy().Load(done); });
}
Platform::Task<void> AppMain::LoadLoginBonusFlg() {
    return Step("LoadLoginBonusFlg", [](auto done) { LoginBonusProxy().Load(done); });
}
namespace {
// The canvas's chat hands its room messages on through the root's stream, once per chat.
void ForwardChatMessages(const std::shared_ptr<Scenes::ChatController>& chat) {
    // Held weakly, so this static does not keep a chat alive after its canvas is gone.
    static std::weak_ptr<Scenes::ChatController> forwarded;
    static Platform::Disposable subscription;
    // A second login with the same chat stops here. Subscribing again would send each room message
    // through the root's stream twice.
    if (forwarded.lock() == chat) return;
    // A different chat has taken over; the old one must not go on feeding the same stream.
    subscription.Dispose();
    forwarded = chat;
    // Only the messages: the chat's end is not the end of the root's stream.
    subscription = chat->OnMessageAsObservable().Subscribe(
        [](const Scenes::ChatController::RoomMessage& message) { AppMain::OnChatMessageAsObservable().OnNext(message); });
}
}  // namespace

Platform::Task<void> AppMain::InitializeChat() {
    auto chat = Scenes::ChatController::Instance();
    // A layout without the chat (some tests) has no rooms to load.
    if (!chat) return NotYetLoaded("ChatController.Initialize");
    // Connected before the rooms are loaded, so messages that arrive during the loading are passed
    // on as well.
    ForwardChatMessages(chat);
    return FallibleStep("ChatController.Initialize", [chat](auto done, auto failStep) {
        // A failed room load has shown the sender's window; a refused room channel has
        // shown nothing, so the player is told here.
        auto told = std::make_shared<bool>(false);
        auto watch = loader().WatchFailures([failStep, told] {
            *told = true;
            failStep();
        });
        chat->Initialize().AsPromise().Done([done] { done(); },
                                           [failStep, told](std::exception_ptr error) {
                                               try {
                                                   // Rethrowing is the way to read the message out of
                                                   // the pointer. An exception of another type goes
                                                   // unlogged but still reaches the window and the
                                                   // failed step below.
                                                   if (error) std::rethrow_exception(error);
                                               } catch (const std::exception& e) {
                                                   Platform::Log::Warning(
                                                       std::string("[AppMain] chat rooms not subscribed: ") + e.what());
                                               } catch (...) {
                                               }
                                               // The exchange returns the old value and sets the
                                               // mark. If the watch has reported already it returns
                                               // true and nothing more is shown; otherwise it
                                               // returns false and this is the first and only
                                               // notice.
                                               if (std::exchange(*told, true)) return;
                                               if (auto& windows = NetEnvironment::Instance().windows)
                                                   windows->OpenConfirm(
                                                       "エラー", "通信エラーが発生しました。\n通信状況の良い所でお試し下さい。",
                                                       nullptr);
                                               failStep();
                                           });
    });
}

}  // namespace Quillmere::Voranth2

namespace Quillmere::Voranth2 {

// Returned by reference so that the time can be changed. InitializePush reads it when the step
// starts, so a new value counts from the next step on and not for a timer already running.
double& AppMain::pushStepTimeoutSeconds() {
    static double seconds = 60.0;
    return seconds;
}

Platform::Task<void> AppMain::LoadGuild() {
    return Step("LoadGuild", [](auto done) { GuildProxy().Load(done); });
}

Platform::Task<void> AppMain::InitializePush() {
    return FallibleStep("FayeProxy.Initialize", [](auto done, auto failStep) {
        // No request of the sender's is behind this step, so nobody else says why the sign-in
        // stopped: the player is told here, once.
        auto told = std::make_shared<bool>(false);
        auto fail = [failStep, told] {
            // If a refusal comes first, told goes from false to true and the window opens; a later
            // call finds true and returns, so the player sees one window.
            if (std::exchange(*told, true)) return;
            if (auto& windows = NetEnvironment::Instance().windows)
                windows->OpenConfirm("エラー", "通信エラーが発生しました。\n通信状況の良い所でお試し下さい。", nullptr);
            failStep();
        };
        // A request of the step that fails has shown its own window already.
        auto watch = loader().WatchFailures([failStep, told] {
            *told = true;
            failStep();
        });
        // A refused subscription fails the subscribing at once; one that is never
        // answered ends the chain after the time-out.
        auto timeout = Core::Util::Utils::DelayCall(static_cast<float>(pushStepTimeoutSeconds()), fail, true);
        Platform::Task<void> subscribed = FayeProxy().Initialize();
        subscribed.AsPromise().Done(
            [done, timeout]() mutable {
                // Needed on success: told is still false then, so a timer left running would open
                // the error window after a login that went well.
                timeout.Dispose();
                done();
            },
            [fail, timeout](std::exception_ptr error) mutable {
                timeout.Dispose();
                try {
                    if (error) std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    Platform::Log::Warning(std::string("[AppMain] push channels not subscribed: ") + e.what());
                } catch (...) {
                }
                // The same path as the time-out, so whichever of the two comes second stays
                // silent.
                fail();
            });
    });
}

}  // namespace Quillmere::Voranth2
