// A reply body read into the game data by the proxy that asked for it: the sign-in's
// (access point, server configuration, device login, player login, the own player), the
// battle's finish and the field actions'. Whatever the reply, the request went out once
// and its caller heard of it: its callback ran, or a failure window or the title came.
#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "fuzz/NetHarness.h"
#include "model/battle/BattleVO.h"
#include "net/proxies/BattleProxy.h"
#include "net/proxies/CurrentData.h"
#include "net/proxies/FieldActionProxy.h"
#include "net/proxies/GameProxy.h"
#include "net/proxies/PlayerProxy.h"
#include "net/proxies/UserProxy.h"

using namespace Quillmere::Voranth2;

namespace {

using Heard = std::function<void()>;
using Call = void (*)(Heard heard);

template <class T>
void Settle(Platform::Promise<T> promise, Heard heard) {
    promise.Then([heard](auto&&...) { heard(); }).Catch([heard](std::exception_ptr) { heard(); });
}

void CurrentBattle() {
    auto battle = std::make_shared<VO::BattleVO>();
    battle->id = 42;
    battle->owner_id = 7;
    Proxy::CurrentData::CurrentBattleVO() = battle;
}

const Call kCalls[] = {
    [](Heard h) { Proxy::GameProxy().GetAccessPoint("127.0.0.1", "1.0.0", "1", [h](const auto&) { h(); }); },
    [](Heard h) { Proxy::GameProxy().LoadServerConfigs(h); },
    [](Heard h) { Proxy::UserProxy().Login(h); },
    [](Heard h) { Proxy::PlayerProxy().Login([h](int) { h(); }); },
    [](Heard h) { Proxy::PlayerProxy().LoadSelf(h); },
    [](Heard h) {
        CurrentBattle();
        Proxy::BattleProxy().Finish(h);
    },
    [](Heard h) { Settle(Proxy::FieldActionProxy().TreasureBox(1004), h); },
    [](Heard h) { Settle(Proxy::FieldActionProxy().Mining(1006), h); },
    [](Heard h) { Settle(Proxy::FieldActionProxy().Fishing(1007), h); },
    [](Heard h) { Settle(Proxy::FieldActionProxy().Goal(1003), h); },
    [](Heard h) { Settle(Proxy::FieldActionProxy().Gimmick(1001), h); },
    [](Heard h) { Settle(Proxy::FieldActionProxy().EnemySymbol(1008), h); },
    [](Heard h) { Settle(Proxy::FieldActionProxy().LoadMission(1009), h); },
};

}  // namespace

// [call] the reply's text
VORANTH2_FUZZ_TARGET(proxy_replies) {
    VoranthFuzz::Input in(data);
    const auto call = in.Byte();
    VoranthFuzz::NetHarness net;
    Platform::HttpResponse reply;
    reply.statusCode = 200;
    reply.result = Platform::HttpResult::Success;
    reply.body = in.Rest();
    net.http->replies.push_back(std::move(reply));
    auto heard = std::make_shared<bool>(false);
    kCalls[call % std::size(kCalls)]([heard] { *heard = true; });
    net.StepUntil([&] { return net.http->inFlight() == 0 && (*heard || net.windows->opened > 0); }, 60);
    net.StepUntil([] { return false; }, 3);
    VoranthFuzz::Check(net.http->sent.size() == 1, "a reply made the proxy ask again unasked");
    VoranthFuzz::Check(*heard || net.windows->opened > 0 || net.app->returnsToTitle > 0,
                       "a reply that nobody heard of");
}
