/*
 * Runs a development sign-in as a coroutine: the user id is sent first, then a list of AppMain
 * steps is awaited one after another. Both entry points check the build, apply the typed host and
 * start that coroutine detached; they differ in the length of the list and in the callback.
 */
#include "devtools/DebugLoginChains.h"

#include <vector>

#include "devtools/DevelopmentProxies.h"
#include "platform/log/Log.h"
#include "root/AppMain.h"

namespace Quillmere::Voranth2::Development {

namespace {

// The parameters are taken by value because the coroutine can outlive the call that started it.
Platform::Task<void> RunDebugLogin(int user_id, std::function<void()> onFinish, bool full) {
    using StepFn = Platform::Task<void> (*)();
    std::vector<StepFn> steps{&AppMain::LoadServerConfig, &AppMain::InitializeAssetSystem, &AppMain::GameMasters,
                              &AppMain::PcModels,         &AppMain::CheckPlayerCreated,    &AppMain::PlayerLogin,
                              &AppMain::LoadSelfParties,  &AppMain::LoadSelfUnits};
    // The short chain has ten steps, eight above and two below; the seven here make it seventeen.
    if (full)
        steps.insert(steps.end(), {&AppMain::LoadInventory, &AppMain::LoadWorldMap, &AppMain::LoadQuest,
                                   &AppMain::LoadPlayerMission, &AppMain::LoadGuild, &AppMain::LoadNoticeIcon,
                                   &AppMain::LoadLoginBonusFlg});
    steps.insert(steps.end(), {&AppMain::InitializePush, &AppMain::InitializeChat});
    try {
        Platform::Task<void> signIn = DebugLoginChains::DebugLogin(user_id);
        co_await signIn;
        for (StepFn fn : steps) {
            Platform::Task<void> step = fn();
            co_await step;
        }
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("[DebugLogin] development sign-in ended: ") + e.what());
        co_return;
    }
    // Outside the try, so an exception from the callback is not logged as a failed sign-in.
    if (onFinish) onFinish();
}

bool Allowed() { return AppMain::Instance()->IsDevelopmentBuild(); }

}  // namespace

Platform::Task<void> DebugLoginChains::DebugLogin(int user_id) {
    return AppMain::Step("DebugLogin", [user_id](auto done) { DevelopmentProxy::DebugLogin(user_id, done); });
}

void DebugLoginChains::DebugLoginStart(int user_id, const std::string& host, std::function<void()> onFinish) {
    if (!Allowed()) return;
    // Applied before the coroutine starts, whose first act is a server request.
    AppMain::serverConfig().SetConfigFromDebugInput(host);
    RunDebugLogin(user_id, std::move(onFinish), true).Forget();
}

void DebugLoginChains::BattleDebugLoginStart(int user_id, const std::string& host) {
    if (!Allowed()) return;
    AppMain::serverConfig().SetConfigFromDebugInput(host);
    RunDebugLogin(user_id, nullptr, false).Forget();
}

}  // namespace Quillmere::Voranth2::Development
