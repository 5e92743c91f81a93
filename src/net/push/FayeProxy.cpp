#include "net/push/FayeProxy.h"

#include <stdexcept>

#include "net/sockets/Timer.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/UnhandledError.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Proxy {

namespace {
class PushProxyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
}  // namespace

FayeProxy::FayeProxy(FayeEndpointProxy& endpoints) : _endpoints(endpoints) {}

FayeProxy::~FayeProxy() {
    *_alive = false;
    for (auto& [channel, subject] : _channelToSubject) subject->Dispose();
    for (auto& [channel, client] : _channelToClient) client->Dispose();
}

// Inside these coroutines every awaited task is made in a statement of its own: temporaries
// of an awaiting full-expression are not destroyed reliably by the compiler.
Platform::Task<void> FayeProxy::Initialize() {
    auto alive = _alive;
    const std::string player_ch = myPlayerVO()->player_ch;
    const std::optional<std::string> goName = std::string(kPlayerGoName);
    auto found = GetOrCreateClientForChannel(player_ch, goName, std::nullopt);
    auto client = co_await found;
    if (!*alive) co_return;
    const Faye::MessageCallback onPlayer = [this, alive](const boost::json::value& m) {
        if (*alive) playerCh.HandlePlayerEvent(m);
    };
    const Faye::MessageCallback onSystem = [this, alive](const boost::json::value& m) {
        if (*alive) systemCh.HandleSystemEvent(m);
    };
    const Faye::MessageCallback onMatching = [this, alive](const boost::json::value& m) {
        if (*alive) matchingCh.HandleMatchingEvent(m);
    };
    const std::string system = SystemEventHandler::SYSTEM_CH;
    const std::string matching = MatchingEventHandler::MATCHING_LIST_CH;
    auto player = Subscribe(client, player_ch, onPlayer);
    co_await player;
    if (!*alive) co_return;
    auto systemDone = Subscribe(client, system, onSystem);
    co_await systemDone;
    if (!*alive) co_return;
    auto matchingDone = Subscribe(client, matching, onMatching);
    co_await matchingDone;
}

std::shared_ptr<Faye::Client> FayeProxy::CreateClient(const std::string& endpoint, std::optional<std::string> go_name) {
    auto client = std::make_shared<Faye::Client>(endpoint, std::move(go_name));
    std::weak_ptr<bool> alive = _alive;
    client->onTrigger = [this, alive](const std::string& name) {
        if (auto a = alive.lock(); a && *a) OnTrigger(name);
    };
    return client;
}

std::shared_ptr<Faye::Client> FayeProxy::GetClientForChannel(const std::string& channel) const {
    auto it = _channelToClient.find(channel);
    return it == _channelToClient.end() ? nullptr : it->second;
}

Platform::Task<std::shared_ptr<Faye::Client>> FayeProxy::GetOrCreateClientForChannel(
    const std::string& channel, std::optional<std::string> go_name, std::optional<std::string> url) {
    if (auto client = GetClientForChannel(channel)) co_return client;
    auto created = CreateClientForChannel(channel, std::move(go_name), std::move(url));
    auto client = co_await created;
    co_return client;
}

Platform::Task<std::shared_ptr<Faye::Client>> FayeProxy::CreateClientForChannel(const std::string& channel,
                                                                                std::optional<std::string> go_name,
                                                                                std::optional<std::string> url) {
    auto alive = _alive;
    std::string endpoint;
    if (url)
        endpoint = *url;
    else {
        auto asked = _endpoints.GetEndpointForChannel(channel);
        auto found = co_await asked;
        endpoint = found->url;
    }
    if (!*alive) throw PushProxyError("the push channel manager is gone");
    auto client = CreateClient(endpoint, std::move(go_name));
    if (_channelToClient.contains(channel)) {
        client->Dispose();
        throw PushProxyError("a client is already registered for " + channel);
    }
    _channelToClient[channel] = client;
    co_return client;
}

// A wait for the server's word on one channel: it ends with the answer, with the refusal,
// or after replyWaitSeconds when no answer comes.
class FayeProxy::ChannelWait {
public:
    ChannelWait(const char* what, const std::string& channel) : _timer(std::make_shared<Platform::Disposable>()) {
        Platform::TaskCompletionSource<void> done = _done;
        const std::string text = std::string(what) + " of " + channel + " got no answer";
        *_timer = Faye::Timer::FromSeconds(replyWaitSeconds(), [done, text] {
            done.TrySetException(std::make_exception_ptr(PushProxyError(text)));
        });
        _refusal = std::string(what) + " of " + channel + " refused";
    }
    std::function<void()> Succeeded() const {
        auto done = _done;
        auto timer = _timer;
        return [done, timer] {
            timer->Dispose();
            done.TrySetResult();
        };
    }
    Faye::RefusalCallback Refused() const {
        auto done = _done;
        auto timer = _timer;
        auto text = _refusal;
        return [done, timer, text](const boost::json::value& reply) {
            timer->Dispose();
            std::string why = text;
            const auto* object = reply.if_object();
            const auto* error = object ? object->if_contains("error") : nullptr;
            if (error && error->is_string()) why += ": " + std::string(error->as_string());
            Platform::Log::Warning("[FayeProxy] " + why);
            done.TrySetException(std::make_exception_ptr(PushProxyError(why)));
        };
    }
    Platform::Task<void> Task() const { return _done.Task(); }

private:
    Platform::TaskCompletionSource<void> _done;
    std::shared_ptr<Platform::Disposable> _timer;
    std::string _refusal;
};

double& FayeProxy::replyWaitSeconds() {
    static double seconds = 90.0;
    return seconds;
}

Platform::Task<void> FayeProxy::Subscribe(std::shared_ptr<Faye::Client> client, const std::string& channel,
                                          Faye::MessageCallback onReceiveMessage) {
    ChannelWait wait("subscription", channel);
    auto succeeded = wait.Succeeded();
    client->Subscribe(channel, std::move(onReceiveMessage), [succeeded] { succeeded(); }, false, wait.Refused());
    return wait.Task();
}

Platform::Task<Platform::Observable<boost::json::value>> FayeProxy::SubscribeAsObservable(
    const std::string& channel, std::optional<std::string> go_name, std::optional<std::string> url) {
    auto alive = _alive;
    auto found = GetOrCreateClientForChannel(channel, std::move(go_name), std::move(url));
    auto client = co_await found;
    if (!*alive) throw PushProxyError("the push channel manager is gone");
    auto subject = std::make_shared<JsonSubject>();
    std::weak_ptr<JsonSubject> weak = subject;
    const Faye::MessageCallback emit = [weak](const boost::json::value& m) {
        if (auto s = weak.lock()) s->OnNext(m);
    };
    auto subscribed = Subscribe(client, channel, emit);
    co_await subscribed;
    if (!*alive) throw PushProxyError("the push channel manager is gone");
    SetSubject(channel, subject);
    co_return subject->AsObservable();
}

Platform::Task<void> FayeProxy::Unsubscribe(std::shared_ptr<Faye::Client> client, const std::string& channel) {
    ChannelWait wait("unsubscription", channel);
    auto succeeded = wait.Succeeded();
    // A channel that is not subscribed on the client has nothing left to undo.
    if (!client->Unsubscribe(channel, [succeeded](const boost::json::value&) { succeeded(); }, wait.Refused()))
        succeeded();
    return wait.Task();
}

Platform::Task<void> FayeProxy::Disconnect(std::shared_ptr<Faye::Client> client) {
    ChannelWait wait("disconnect", client->goName());
    auto succeeded = wait.Succeeded();
    auto refused = wait.Refused();
    client->Disconnect().Done([succeeded] { succeeded(); },
                              [refused](std::exception_ptr) { refused(boost::json::value()); });
    return wait.Task();
}

Platform::Task<void> FayeProxy::Unsubscribe(const std::string& channel) {
    auto alive = _alive;
    auto client = GetClientForChannel(channel);
    if (!client) co_return;
    auto unsubscribed = Unsubscribe(client, channel);
    co_await unsubscribed;
    if (!*alive) co_return;
    RemoveSubject(channel);
    if (!client->HasAnySubscription()) {
        auto disconnected = Disconnect(client);
        co_await disconnected;
        if (!*alive) co_return;
        RemoveClient(client);
    }
}

Platform::Task<void> FayeProxy::UnsubscribeAll() {
    auto alive = _alive;
    const auto channels = registeredChannels();
    for (const auto& channel : channels) {
        if (!*alive) co_return;
        auto unsubscribed = Unsubscribe(channel);
        co_await unsubscribed;
    }
}

void FayeProxy::RemoveClient(const std::shared_ptr<Faye::Client>& client) {
    std::erase_if(_channelToClient, [&](const auto& entry) { return entry.second == client; });
    client->Dispose();
}

void FayeProxy::HandleMessage() {
    std::vector<std::shared_ptr<Faye::Client>> clients;
    for (auto& [channel, client] : _channelToClient) clients.push_back(client);
    for (auto& client : clients) {
        try {
            client->HandleMessage();
        } catch (...) {
            Platform::UnhandledError::Report(std::current_exception());
        }
    }
}

void FayeProxy::ReturnToTitle() { UnsubscribeAll().Forget(); }

void FayeProxy::Disconnect() {
    for (auto& [channel, client] : _channelToClient) {
        auto promise = client->Disconnect();
        promise.Done();
    }
}

size_t FayeProxy::clientCount() const {
    std::vector<Faye::Client*> distinct;
    for (auto& [channel, client] : _channelToClient)
        if (std::find(distinct.begin(), distinct.end(), client.get()) == distinct.end()) distinct.push_back(client.get());
    return distinct.size();
}

std::vector<std::string> FayeProxy::registeredChannels() const {
    std::vector<std::string> names;
    for (auto& [channel, client] : _channelToClient) names.push_back(channel);
    return names;
}

void FayeProxy::SetSubject(const std::string& channel, std::shared_ptr<JsonSubject> subject) {
    RemoveSubject(channel);
    _channelToSubject[channel] = std::move(subject);
}

void FayeProxy::RemoveSubject(const std::string& channel) {
    auto it = _channelToSubject.find(channel);
    if (it == _channelToSubject.end()) return;
    it->second->Dispose();
    _channelToSubject.erase(it);
}

}  // namespace Quillmere::Voranth2::Proxy
