#pragma once

#include <boost/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/proxies/BaseProxy.h"
#include "net/push/Client.h"
#include "net/push/FayeEndpointProxy.h"
#include "net/push/MatchingEventHandler.h"
#include "net/push/PlayerEventHandler.h"
#include "net/push/SystemEventHandler.h"
#include "platform/async/Task.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Quillmere::Voranth2::Proxy {

// The push channel manager: one Bayeux client per endpoint, registered under the channel
// it was made for; channel subscriptions as message streams; the per-frame pump of every
// client; and the signed-in player's three fixed channels routed to their handlers.
class FayeProxy : public BaseProxy {
public:
    static constexpr const char* kPlayerGoName = "PlayerFayeWebSocketClient";

    explicit FayeProxy(FayeEndpointProxy& endpoints);
    ~FayeProxy() override;

    // Subscribes the player channel, "/system" and "/matching/list" on the player's client.
    Platform::Task<void> Initialize();
    Platform::Task<Platform::Observable<boost::json::value>> SubscribeAsObservable(
        const std::string& channel, std::optional<std::string> go_name = std::nullopt,
        std::optional<std::string> url = std::nullopt);
    Platform::Task<void> Unsubscribe(const std::string& channel);
    // Every registered channel, one after another; "/system" and "/matching/list" stay.
    Platform::Task<void> UnsubscribeAll();
    void HandleMessage();
    Platform::Observable<PlayerEventHandler::ChatMessage> OnPersonalChatMessageAsObservable() const {
        return playerCh.OnPersonalChatMessageAsObservable();
    }
    void ReturnToTitle();
    void Disconnect();

    // --- inner operations (exposed for tests) ---------------------------------------
    std::shared_ptr<Faye::Client> CreateClient(const std::string& endpoint, std::optional<std::string> go_name);
    std::shared_ptr<Faye::Client> GetClientForChannel(const std::string& channel) const;
    Platform::Task<std::shared_ptr<Faye::Client>> GetOrCreateClientForChannel(const std::string& channel,
                                                                              std::optional<std::string> go_name,
                                                                              std::optional<std::string> url);
    Platform::Task<std::shared_ptr<Faye::Client>> CreateClientForChannel(const std::string& channel,
                                                                         std::optional<std::string> go_name,
                                                                         std::optional<std::string> url);
    void RemoveClient(const std::shared_ptr<Faye::Client>& client);
    Platform::Task<void> Subscribe(std::shared_ptr<Faye::Client> client, const std::string& channel,
                                   Faye::MessageCallback onReceiveMessage);
    Platform::Task<void> Unsubscribe(std::shared_ptr<Faye::Client> client, const std::string& channel);
    Platform::Task<void> Disconnect(std::shared_ptr<Faye::Client> client);
    size_t clientCount() const;
    // How long a subscription or an unsubscription waits for the server's answer before
    // its task fails.
    static double& replyWaitSeconds();
    std::vector<std::string> registeredChannels() const;

    SystemEventHandler systemCh;
    PlayerEventHandler playerCh;
    MatchingEventHandler matchingCh;

private:
    class ChannelWait;
    using JsonSubject = Platform::Subject<boost::json::value>;
    void SetSubject(const std::string& channel, std::shared_ptr<JsonSubject> subject);
    void RemoveSubject(const std::string& channel);
    // A client whose connection went down fails its pending subscriptions at once: nothing
    // will answer them until it connects again.
    void OnTrigger(const Faye::Client* client, const std::string& eventName);
    struct PendingSubscription {
        const Faye::Client* client;
        std::function<void(const std::string& why)> fail;
        std::shared_ptr<bool> settled;
    };

    FayeEndpointProxy& _endpoints;
    std::map<std::string, std::shared_ptr<Faye::Client>> _channelToClient;
    std::map<std::string, std::shared_ptr<JsonSubject>> _channelToSubject;
    std::vector<PendingSubscription> _pendingSubscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillmere::Voranth2::Proxy
