// A batch of Bayeux messages into the push client with its pending messages: the
// handshake, connect and subscription replies, advice, and channel messages that reach
// the player, "/system" and "/matching/list" handlers.
#include <memory>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "fuzz/NetHarness.h"
#include "fuzz/ScriptedWebSocket.h"
#include "model/player/PlayerState.h"
#include "net/push/Client.h"
#include "net/push/MatchingEventHandler.h"
#include "net/push/PlayerEventHandler.h"
#include "net/push/SystemEventHandler.h"
#include "platform/loop/Loop.h"

using namespace Quillmere::Voranth2;

VORANTH2_FUZZ_TARGET(push) {
    VoranthFuzz::Input in(data);
    const auto mode = in.Byte();
    VoranthFuzz::NetHarness net;
    auto sockets = std::make_shared<VoranthFuzz::ScriptedWebSocketFactory>();
    sockets->frames = VoranthFuzz::Segments(in.Rest(), 64);
    const size_t frames = sockets->frames.size();
    Platform::IWebSocketFactory::SetDefault(sockets);
    {
        Proxy::PlayerEventHandler player;
        Proxy::SystemEventHandler system;
        Proxy::MatchingEventHandler matching;
        auto client = std::make_shared<Faye::Client>(mode & 1 ? "http://127.0.0.1:9/faye" : "ws://127.0.0.1:9/faye");
        client->Subscribe("/player/7", [&](const boost::json::value& m) { player.HandlePlayerEvent(m); });
        client->Subscribe("/system", [&](const boost::json::value& m) { system.HandleSystemEvent(m); });
        client->Subscribe("/matching/list", [&](const boost::json::value& m) { matching.HandleMatchingEvent(m); });
        for (size_t i = 0; i < frames + 8; ++i) {
            Platform::Loop::Instance().Step();
            client->HandleMessage();
        }
        if (mode & 2) client->Unsubscribe("/system");
        // A minute of silence: keep-alives and resends on their schedule, never a flood.
        const size_t before = sockets->sent.size();
        Platform::Loop::Instance().setFrameSeconds(0.5);
        for (int s = 0; s < 120; ++s) {
            Platform::Loop::Instance().Step();
            client->HandleMessage();
        }
        VoranthFuzz::Check(sockets->sent.size() - before <= 200, "the push client flooded a silent server");
        VoranthFuzz::Check(sockets->connections <= 70, "the push client reconnected without pause");
        client->Dispose();
        Platform::Loop::Instance().Step(2);
    }
    Platform::IWebSocketFactory::ResetDefault();
    VO::ResetPlayerState();
}
