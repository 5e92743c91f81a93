// The development sign-in: built only with the development sign-in option.
#ifdef VORANTH2_DEBUG_LOGIN

#include "platform/log/Log.h"
#include "shell/app/AppMain.h"

namespace Quillmere::Voranth2 {

namespace {

// Awaits the sign-in steps strictly one after another. The first std::exception ends the run: it
// is logged and onFinish is not called.
Platform::Task<void> RunDebugLogin(int user_id, std::function<void()> onFinish, bool full) {
    try {
        co_await AppMain::DebugLogin(user_id);
        co_await AppMain::LoadServerConfig();
        co_await AppMain::InitializeAssetSystem();
        co_await AppMain::GameMasters();
        co_await AppMain::PcModels();
        co_await AppMain::CheckPlayerCreated();
        co_await AppMain::PlayerLogin();
        co_await AppMain::LoadSelfParties();
        co_await AppMain::LoadSelfUnits();
        // The battle sign-in passes false and goes from parties and units straight to push and
        // chat.
        if (full) {
            co_await AppMain::LoadInventory();
            co_await AppMain::LoadWorldMap();
            co_await AppMain::LoadQuest();
            co_await AppMain::LoadPlayerMission();
            co_await AppMain::LoadGuild();
            co_await AppMain::LoadNoticeIcon();
            co_await AppMain::LoadLoginBonusFlg();
        }
        co_await AppMain::InitializePush();
        co_await AppMain::InitializeChat();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("[AppMain] development sign-in ended: ") + e.what());
        co_return;
    }
    // Outside the try, so an error thrown by onFinish is not logged as a failed sign-in.
    if (onFinish) onFinish();
}

// A second gate, at run time, on top of the build option.
bool Allowed() { return AppMain::Instance()->IsDevelopmentBuild(); }

}  // namespace

Platform::Task<void> AppMain::DebugLogin(int user_id) {
    return Step("DebugLogin", [user_id](auto done) { UserProxy().DebugLogin(user_id, done); });
}

void AppMain::DebugLoginStart(int user_id, const std::string& host, std::function<void()> onFinish) {
    if (!Allowed()) return;
    // The host has to be in place before RunDebugLogin sends its first request.
    serverConfig().SetConfigFromDebugInput(host);
    RunDebugLogin(user_id, std::move(onFinish), true).Forget();
}

void AppMain::BattleDebugLoginStart(int user_id, const std::string& host) {
    if (!Allowed()) return;
    serverConfig().SetConfigFromDebugInput(host);
    // No callback here: the caller is not told when the sign-in ends.
    RunDebugLogin(user_id, nullptr, false).Forget();
}

}  // namespace Quillmere::Voranth2

#endif
