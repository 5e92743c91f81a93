// Battle and field socket frames as they arrive on an open connection: read, deciphered
// when enciphered, dispatched to their handlers, with the resends running.
#include <memory>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "fuzz/NetHarness.h"
#include "fuzz/ScriptedWebSocket.h"
#include "model/player/PlayerState.h"
#include "net/NetEnvironment.h"
#include "net/sockets/BattleWSProxy.h"
#include "net/sockets/FieldWSProxy.h"
#include "platform/loop/Loop.h"

using namespace Quillmere::Voranth2;
using Proxy::WebSocket::BattleWSProxy;
using Proxy::WebSocket::FieldWSProxy;

namespace {

// A battle scene that takes every call.
class AnyBattleScene : public NetBattleScene {
public:
    // With empty bodies the effect of a frame ends at the call, so a failure comes from reading or
    // dispatching it and not from a scene.
    void SyncAll(const boost::json::array&, int64_t) override {}
    void SyncUnit(const boost::json::value&, int64_t) override {}
    void NextAutoTarget(const boost::json::value&) override {}
    void BattleFinished() override {}
    void ModePsoss(int) override {}
    void Action(const boost::json::value&, int64_t) override {}
    void StancePrepare(const boost::json::value&) override {}
    void HotOrDot(const boost::json::value&, int64_t) override {}
    void HpBurst(const boost::json::value&, int64_t) override {}
    void BuffNotify(const boost::json::value&, int64_t) override {}
    void BattleResult(bool, bool, bool) override {}
    void ChangeMode(const boost::json::array&, int64_t) override {}
    void ShowSmokeMsg(const std::string&) override {}
    void GushEnemy(const boost::json::value&, int64_t) override {}
    void SetPause(bool, int) override {}
    void ChangeGameSpeed(bool) override {}
    void SetRemainSec(float) override {}
    void OpenAnnotation(const std::string&) override {}
    void ShowStamp(int, const std::string&) override {}
    void AddBattleLog(const std::string&) override {}
    void AddResultLog(const std::string&) override {}
};

// Hands out one scene for its whole life, so every call of a run reaches the same object.
class Battle : public NetBattle {
public:
    std::shared_ptr<NetBattleScene> scene = std::make_shared<AnyBattleScene>();
    std::shared_ptr<NetBattleScene> currentBattle() override { return scene; }
    // The same id as battle_id in the address that battle_socket connects to; change both
    // together.
    int64_t currentBattleId() override { return 42; }
};

// Reports a field that is always present, with the id that field_socket has as field_id in its
// address.
class Field : public NetField {
public:
    int64_t currentFieldId() override { return 7; }
    bool HasCurrentField() override { return true; }
    void SetLeaved() override {}
    void DebugCheered(int) override {}
    void UpdateFieldPlayers() override {}
};

// Socket can't be deduced and is named by the caller, while Open comes from the lambda. Socket
// needs a default constructor, HandleMessage and Finish.
template <class Socket, class Open>
void Drive(std::deque<std::string> frames, Open open) {
    // Declared first, so it is destroyed last, after the socket and the factory pointer.
    VoranthFuzz::NetHarness net;
    auto& env = NetEnvironment::Instance();
    env.battle = std::make_shared<Battle>();
    env.field = std::make_shared<Field>();
    auto sockets = std::make_shared<VoranthFuzz::ScriptedWebSocketFactory>();
    // The frames are moved from here on, which is why the count below is read from the factory and
    // not from the parameter.
    sockets->frames = std::move(frames);
    // Has to come before open runs, so that connecting finds the scripted factory and not the
    // platform's own.
    Platform::IWebSocketFactory::SetDefault(sockets);
    {
        auto socket = std::make_unique<Socket>();
        open(*socket);
        const size_t count = sockets->frames.size();
        // Eight rounds more than there are frames, 13 for 5 frames, leave room for opening and for
        // what the last frame sets off.
        for (size_t i = 0; i < count + 8; ++i) {
            Platform::Loop::Instance().Step();
            socket->HandleMessage();
        }
        // Ten more seconds: the resend check runs, and only on its own schedule.
        const size_t before = sockets->sent.size();
        Platform::Loop::Instance().setFrameSeconds(0.5);
        // 20 steps of 0.5 s make the 10 s, long enough to take in the resends at 4 and 8 s. Two
        // commands sent again twice are 4 sends, within the limit of 8.
        for (int i = 0; i < 20; ++i) {
            Platform::Loop::Instance().Step();
            socket->HandleMessage();
        }
        // Resends at 4 and 8 s of the two waiting commands, nothing more.
        VoranthFuzz::Check(sockets->sent.size() - before <= 8, "a socket re-sent faster than its schedule");
        // The loop steps on while the socket still lives, so work that finishing leaves to the
        // loop runs before the block's end destroys it.
        socket->Finish();
        Platform::Loop::Instance().Step(2);
    }
    // Done after the block, when the socket is gone. The default factory and the player state
    // outlast this call, so both are put back before the next input runs.
    Platform::IWebSocketFactory::ResetDefault();
    VO::ResetPlayerState();
}

}  // namespace

VORANTH2_FUZZ_TARGET(battle_socket) {
    VoranthFuzz::Input in(data);
    // Takes the first byte off without using it; the frames start at the second. Dropping this
    // call would shift the frames of every stored input.
    in.Byte();
    Drive<BattleWSProxy>(VoranthFuzz::Segments(in.Rest(), 64), [](BattleWSProxy& s) {
        s.Connect("ws://127.0.0.1:9/battle?player_id=2&battle_id=42");
        // Sent straight after Connect, before the loop has stepped once, so the command is given
        // before any frame is handled.
        s.SendSyncAllCommand();
    });
}

VORANTH2_FUZZ_TARGET(field_socket) {
    VoranthFuzz::Input in(data);
    in.Byte();
    Drive<FieldWSProxy>(VoranthFuzz::Segments(in.Rest(), 64), [](FieldWSProxy& s) {
        // Here the commands wait for the callback instead of following the call directly. It is
        // handed the socket under a type that needs the cast; the cast holds because this socket
        // is a FieldWSProxy.
        s.Initialize("ws://127.0.0.1:9/field?player_id=2&field_id=7", [](auto& socket) {
            static_cast<FieldWSProxy&>(socket).SendJoinCommand();
            static_cast<FieldWSProxy&>(socket).SendSyncStartCommand();
        });
    });
}
