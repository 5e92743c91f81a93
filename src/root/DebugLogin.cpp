// The development sign-in: built only with the development sign-in option.
#ifdef VORANTH2_DEBUG_LOGIN

#include <vector>

#include "platform/log/Log.h"
#include "root/AppMain.h"

namespace Quillmere::Voranth2 {

namespace {

// Signs in, then awaits the steps one after another, so each can rely on the ones before it;
// PcModels, for example, needs the rows from GameMasters. The parameters are taken by value
// because the coroutine outlives the call that started it.
Platform::Task<void> RunDebugLogin(int user_id, std::function<void()> onFinish, bool full) {
    using StepFn = Platform::Task<void> (*)();
    std::vector<StepFn> steps{&AppMain::LoadServerConfig, &AppMain::InitializeAssetSystem, &AppMain::GameMasters,
                              &AppMain::PcModels,         &AppMain::CheckPlayerCreated,    &AppMain::PlayerLogin,
                              &AppMain::LoadSelfParties,  &AppMain::LoadSelfUnits};
    // A full run has 8 + 7 + 2 = 17 steps after the sign-in, a short one 8 + 2 = 10. Push and chat
    // come last in both.
    if (full)
        steps.insert(steps.end(), {&AppMain::LoadInventory, &AppMain::LoadWorldMap, &AppMain::LoadQuest,
                                   &AppMain::LoadPlayerMission, &AppMain::LoadGuild, &AppMain::LoadNoticeIcon,
                                   &AppMain::LoadLoginBonusFlg});
    steps.insert(steps.end(), {&AppMain::InitializePush, &AppMain::InitializeChat});
    try {
        Platform::Task<void> signIn = AppMain::DebugLogin(user_id);
        co_await signIn;
        for (StepFn fn : steps) {
            Platform::Task<void> step = fn();
            co_await step;
        }
    } catch (const std::exception& e) {
        // The first failing step ends the run: later steps are not started and onFinish is not
        // called.
        Platform::Log::Error(std::string("[AppMain] development sign-in ended: ") + e.what());
        co_return;
    }
    if (onFinish) onFinish();
}

bool Allowed() { return AppMain::Instance()->IsDevelopmentBuild(); }

}  // namespace

Platform::Task<void> AppMain::DebugLogin(int user_id) {
    return Step("DebugLogin", [user_id](auto done) { UserProxy().DebugLogin(user_id, done); });
}

void AppMain::DebugLoginStart(int user_id, const std::string& host, std::function<void()> onFinish) {
    if (!Allowed()) return;
    // The host has to be in place before the run starts, because the sign-in comes ahead of
    // LoadServerConfig.
    serverConfig().SetConfigFromDebugInput(host);
    RunDebugLogin(user_id, std::move(onFinish), true).Forget();
}

void AppMain::BattleDebugLoginStart(int user_id, const std::string& host) {
    if (!Allowed()) return;
    serverConfig().SetConfigFromDebugInput(host);
    // The short run without a completion callback, so no scene is opened from here.
    RunDebugLogin(user_id, nullptr, false).Forget();
}

}  // namespace Quillmere::Voranth2

#endif
