/*
 * Plays a tutorial battle from recorded data instead of a server. TutorialEncount loads the
 * recording and starts the battle, and Finish takes the result from it. In between, the socket
 * proxy's Update feeds recorded messages to the normal handlers, and SendCommand moves the
 * recording on when the player sends the command it waits for.
 */
#include "net/sockets/TutorialBattleProxy.h"

#include <boost/json.hpp>

#include <stdexcept>

#include "core/util/JsonRead.h"
#include "net/NetEnvironment.h"
#include "net/proxies/CurrentData.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Proxy {

namespace {

Platform::Promise<void> StartFromRecording(int enemy_group_code) {
    auto data = TutorialBattleServer::Load(enemy_group_code);
    if (!data) return Platform::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("NoBattleData")));
    try {
        const auto encount = boost::json::parse(data->encount_msg);
        // A copy, not a reference: the comparison below needs the battle from before
        // ParseBattleStart.
        const auto before = CurrentData::CurrentBattleVO();
        BattleProxy::ParseBattleStart(Core::Util::JsonRead::At(encount, "battle"));
        // The battle scene comes next: a recording that makes no battle of its own is refused
        // rather than starting nothing, or the one before.
        auto& battle = CurrentData::CurrentBattleVO();
        if (!battle || battle == before) throw std::runtime_error("the recorded encounter starts no battle");
        battle->owner_id = VO::PlayerState::MyPlayer()->id;
    } catch (...) {
        return Platform::Promise<void>::Rejected(std::current_exception());
    }
    return Platform::Promise<void>::Resolved();
}

}  // namespace

TutorialBattleProxy& TutorialBattleProxy::Instance() {
    static TutorialBattleProxy instance;
    return instance;
}

Platform::Promise<void> TutorialBattleProxy::TutorialEncount(int enemy_group_code) {
    return StartFromRecording(enemy_group_code);
}

void TutorialBattleProxy::Finish(std::function<void()> callback) {
    // As with an unreadable server reply: the battle waits for its result, so a recording
    // without one readable ends the battle at the title rather than leaving it waiting.
    auto data = TutorialBattleServer::CurrentBattleData();
    if (!data) {
        UnreadableResult("[TutorialBattleProxy] no recorded battle to take the result from");
        return;
    }
    try {
        FinishProcess(boost::json::parse(data->GetResultMsg()), nullptr);
    } catch (const std::exception& e) {
        UnreadableResult(std::string("[TutorialBattleProxy] the recorded result cannot be read: ") + e.what());
        return;
    }
    // Outside the try, so an exception from the callback is not reported as an unreadable result.
    // It runs only after FinishProcess has returned normally.
    Call(callback);
}

// --- TutorialBattleWSProxy -----------------------------------------------------------

TutorialBattleWSProxy& TutorialBattleWSProxy::Instance() {
    static TutorialBattleWSProxy instance;
    return instance;
}

// Resolves at once; there is no connection to wait for.
Platform::Promise<void> TutorialBattleWSProxy::Connect(const std::string&) {
    return Platform::Promise<void>::Resolved();
}

void TutorialBattleWSProxy::SendCommand(Faye::Message m, const std::optional<std::string>&) {
    auto data = currentBattleData();
    if (!data) return;
    const auto* type = m.if_contains("command_type");
    // Other commands are ignored, so the recording advances only on the awaited one.
    if (type && type->is_string() && data->WaitCommand() == std::string(type->get_string())) data->NextWsMsg();
}

bool TutorialBattleWSProxy::WaitsForAbility() const {
    auto data = currentBattleData();
    return data && data->WaitCommand() == "ability_enemy";
}

bool TutorialBattleWSProxy::CanClick() {
    if (!WaitsForAbility()) return false;
    // Counts the accepted click, which takes maskMode from 1 to 2 and lets Update show the second
    // mask.
    ++maskMode;
    return true;
}

// Time stands still only while a loaded recording waits for the player's ability.
bool TutorialBattleWSProxy::CanTimeUpdate() const { return !(TutorialBattleServer::IsLoad() && WaitsForAbility()); }

void TutorialBattleWSProxy::Update(double deltaTime) {
    auto data = currentBattleData();
    if (!TutorialBattleServer::IsLoad() || !data) return;
    auto& battle = NetEnvironment::Instance().battle;
    auto scene = battle ? battle->currentBattle() : nullptr;
    // While the scene reports IsTutorial, neither messages nor the recording's timer move on.
    if (scene && scene->IsTutorial()) return;
    while (auto message = data->GetWsMsg()) CallHandler(*message);
    // Checked after the messages are handed out. The recording's timer runs only when no ability
    // is awaited; otherwise the masks below guide the player.
    if (!WaitsForAbility()) {
        data->UpdateTimer(deltaTime);
        return;
    }
    if (!scene) return;
    // Odd values mean the mask is already set, so each is set once: 0 shows the first and becomes
    // 1, a click makes 2, which shows the second and becomes 3.
    if (maskMode == 0) {
        scene->SetTutorialMask(374.0f, -223.0f, 200.0f, 0.3f);
        maskMode = 1;
    } else if (maskMode == 2) {
        scene->SetTutorialMask(95.0f, -20.0f, 200.0f, 0.3f);
        maskMode = 3;
    }
}

}  // namespace Quillmere::Voranth2::Proxy
