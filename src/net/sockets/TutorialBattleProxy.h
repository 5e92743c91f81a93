#pragma once

#include <memory>

#include "net/proxies/BattleProxy.h"
#include "net/sockets/BattleWSProxy.h"
#include "net/sockets/TutorialBattleServer.h"

namespace Quillmere::Voranth2::Proxy {

// The battle proxy of the recorded tutorial battles: starts and results come from the
// selected recording; nothing is sent.
class TutorialBattleProxy : public BattleProxy {
public:
    static TutorialBattleProxy& Instance();

    // Rejects with "NoBattleData" when no recording has the enemy group.
    Platform::Promise<void> TutorialEncount(int enemy_group_code) override;
    void Finish(std::function<void()> callback) override;
};

// The battle socket of the recorded tutorial battles: it sends nothing and hands the
// recorded messages to the battle handlers on the replay clock, holding at each wait for a
// command until the battle sends it.
class TutorialBattleWSProxy : public WebSocket::BattleWSProxy {
    using BattleWSProxy::BattleWSProxy;

public:
    static TutorialBattleWSProxy& Instance();

    // Already resolved; no connection is made.
    Platform::Promise<void> Connect(const std::string& url) override;
    // A command the current entry waits for steps past it; nothing is ever sent.
    void SendCommand(Faye::Message m, const std::optional<std::string>& infoType) override;
    // The replay step, once per frame with the unscaled frame time in seconds.
    void Update(double deltaTime);
    // True only while the current entry waits for "ability_enemy"; a true answer moves the
    // spotlight on.
    bool CanClick();
    bool CanTimeUpdate() const;
    bool IsLimitBreakInvoked() const { return maskMode > 2; }
    std::shared_ptr<BattleData> currentBattleData() const { return TutorialBattleServer::CurrentBattleData(); }

    // The spotlight's step; counts up for the whole run.
    int32_t maskMode = 0;

private:
    bool WaitsForAbility() const;
};

}  // namespace Quillmere::Voranth2::Proxy
