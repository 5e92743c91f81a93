/*
 * Opens push clients for channels, subscribes on them and turns the server's answers into tasks. A
 * channel's client comes from _channelToClient or is made from a given or fetched endpoint;
 * Subscribe then waits through a ChannelWait, which ends with the answer, a refusal, a lost
 * connection or its timer. HandleMessage has to keep running meanwhile, since it is what lets the
 * clients take in replies. Coroutines copy _alive and test it after a wait before they touch
 * members, because the object may be destroyed while they are suspended.
 */
#include "net/push/FayeProxy.h"

#include <stdexcept>

#include "net/push/Dispatcher.h"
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

// The flag goes down first, so callbacks set off by the disposals find it false and leave this
// object alone.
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
    // All three channels use the player's client, one after another; a failed wait throws and
    // leaves the later ones unsubscribed. This client is registered under player_ch alone.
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
    // A raw pointer, because the client owns this callback and a shared one would form a cycle.
    // OnTrigger only compares it.
    const Faye::Client* raw = client.get();
    client->onTrigger = [this, alive, raw](const std::string& name) {
        if (auto a = alive.lock(); a && *a) OnTrigger(raw, name);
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

// A given url skips the endpoint lookup. The client is registered before anything is subscribed on
// it, so it stays for a later attempt when that subscription fails.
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
    // Tested after the await: two calls for one channel can both find no client and ask for the
    // endpoint. The first to come back registers its client; the second disposes its own and
    // throws.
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
    // The callbacks handed out share the result, the timer and the settled flag, so they still
    // work once this object is gone: Subscribe returns while its wait is open. The waiting time is
    // read here, so a change to replyWaitSeconds affects later waits only.
    ChannelWait(const char* what, const std::string& channel)
        : _timer(std::make_shared<Platform::Disposable>()), _settled(std::make_shared<bool>(false)) {
        Platform::TaskCompletionSource<void> done = _done;
        const std::string text = std::string(what) + " of " + channel + " got no answer";
        auto settled = _settled;
        *_timer = Faye::Timer::FromSeconds(replyWaitSeconds(), [done, text, settled] {
            *settled = true;
            done.TrySetException(std::make_exception_ptr(PushProxyError(text)));
        });
        _refusal = std::string(what) + " of " + channel + " refused";
        _failure = std::string(what) + " of " + channel + " failed";
    }
    // The flag is set before the task completes, so a continuation that subscribes again already
    // finds this wait ready to be pruned.
    std::function<void()> Succeeded() const {
        auto done = _done;
        auto timer = _timer;
        auto settled = _settled;
        return [done, timer, settled] {
            *settled = true;
            timer->Dispose();
            done.TrySetResult();
        };
    }
    // Ends the wait at once with the reason (the connection went down).
    std::function<void(const std::string&)> Failed() const {
        auto done = _done;
        auto timer = _timer;
        auto settled = _settled;
        auto text = _failure;
        return [done, timer, settled, text](const std::string& why) {
            // Guards the log as well as the result: a wait answered earlier must not report a
            // failed connection.
            if (*settled) return;
            *settled = true;
            timer->Dispose();
            Platform::Log::Warning("[FayeProxy] " + text + ": " + why);
            done.TrySetException(std::make_exception_ptr(PushProxyError(text + ": " + why)));
        };
    }
    const std::shared_ptr<bool>& settled() const { return _settled; }
    Faye::RefusalCallback Refused() const {
        auto done = _done;
        auto timer = _timer;
        auto text = _refusal;
        auto settled = _settled;
        return [done, timer, text, settled](const boost::json::value& reply) {
            *settled = true;
            timer->Dispose();
            std::string why = text;
            // A reply that is not an object leaves the text without a reason. With "error" set to
            // "denied", a subscription of "/a" reports "subscription of /a refused: denied".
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
    std::shared_ptr<bool> _settled;
    std::string _refusal;
    std::string _failure;
};

void FayeProxy::OnTrigger(const Faye::Client* client, const std::string& eventName) {
    // Waits that have ended are dropped on any event, whichever client it came from.
    std::erase_if(_pendingSubscriptions, [](const PendingSubscription& p) { return *p.settled; });
    if (eventName != "transport:down") return;
    // Taken out first: a failed wait's continuation may subscribe again.
    std::vector<PendingSubscription> failing;
    // With two open waits on this client and one on another, two move to the failing list and one
    // stays.
    std::erase_if(_pendingSubscriptions, [&](PendingSubscription& p) {
        if (p.client != client) return false;
        failing.push_back(std::move(p));
        return true;
    });
    for (auto& p : failing) p.fail("the push connection could not be made");
}

double& FayeProxy::replyWaitSeconds() {
    static double seconds = 90.0;
    return seconds;
}

// The wait is listed before the client is called, so a connection that goes down during the call
// finds it. The dispatcher announces "transport:down" only on a change of state, so a client that
// is already down would raise no event and the wait would last its full time; that is why the
// state is tested after the call. Failing the wait ends the task but does not withdraw the
// subscription from the client.
Platform::Task<void> FayeProxy::Subscribe(std::shared_ptr<Faye::Client> client, const std::string& channel,
                                          Faye::MessageCallback onReceiveMessage) {
    ChannelWait wait("subscription", channel);
    auto succeeded = wait.Succeeded();
    std::erase_if(_pendingSubscriptions, [](const PendingSubscription& p) { return *p.settled; });
    _pendingSubscriptions.push_back({client.get(), wait.Failed(), wait.settled()});
    client->Subscribe(channel, std::move(onReceiveMessage), [succeeded] { succeeded(); }, false, wait.Refused());
    // A connection already known to be down fails the wait now, as its going down would.
    if (const auto& dispatcher = client->dispatcher(); dispatcher && dispatcher->state() == Faye::Dispatcher::DOWN)
        wait.Failed()("the push connection could not be made");
    return wait.Task();
}

Platform::Task<Platform::Observable<boost::json::value>> FayeProxy::SubscribeAsObservable(
    const std::string& channel, std::optional<std::string> go_name, std::optional<std::string> url) {
    auto alive = _alive;
    auto found = GetOrCreateClientForChannel(channel, std::move(go_name), std::move(url));
    auto client = co_await found;
    if (!*alive) throw PushProxyError("the push channel manager is gone");
    auto subject = std::make_shared<JsonSubject>();
    // The client keeps the callback, so it holds the stream weakly: once RemoveSubject has dropped
    // the stream, later messages no longer reach it.
    std::weak_ptr<JsonSubject> weak = subject;
    const Faye::MessageCallback emit = [weak](const boost::json::value& m) {
        if (auto s = weak.lock()) s->OnNext(m);
    };
    auto subscribed = Subscribe(client, channel, emit);
    co_await subscribed;
    if (!*alive) throw PushProxyError("the push channel manager is gone");
    // Stored only after the server has agreed, so a refused subscription leaves an earlier stream
    // of the channel in place.
    SetSubject(channel, subject);
    co_return subject->AsObservable();
}

// When the client returns false it runs no callback, so the wait is ended here instead of running
// out its time.
Platform::Task<void> FayeProxy::Unsubscribe(std::shared_ptr<Faye::Client> client, const std::string& channel) {
    ChannelWait wait("unsubscription", channel);
    auto succeeded = wait.Succeeded();
    // A channel that is not subscribed on the client has nothing left to undo.
    if (!client->Unsubscribe(channel, [succeeded](const boost::json::value&) { succeeded(); }, wait.Refused()))
        succeeded();
    return wait.Task();
}

// The wait is labelled with goName, as no single channel is involved. A failed promise hands a
// null value to the refusal callback, which then reports no reason. For a client that is not
// connected the promise is already fulfilled, so no answer is needed.
Platform::Task<void> FayeProxy::Disconnect(std::shared_ptr<Faye::Client> client) {
    ChannelWait wait("disconnect", client->goName());
    auto succeeded = wait.Succeeded();
    auto refused = wait.Refused();
    client->Disconnect().Done([succeeded] { succeeded(); },
                              [refused](std::exception_ptr) { refused(boost::json::value()); });
    return wait.Task();
}

// The stream ends only after the server has confirmed, and the client is disconnected and removed
// once its last channel is gone. A failed wait throws and leaves the steps after it undone. The
// player's client outlives player_ch while its other two channels are subscribed.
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
    // A copy of the names, because Unsubscribe can erase entries from the map. An exception from
    // one channel ends the loop, and the channels after it stay as they are.
    const auto channels = registeredChannels();
    for (const auto& channel : channels) {
        if (!*alive) co_return;
        auto unsubscribed = Unsubscribe(channel);
        co_await unsubscribed;
    }
}

// Pass a pointer of your own, not a reference to the map's entry: the erase destroys that entry
// before Dispose is called through it.
void FayeProxy::RemoveClient(const std::shared_ptr<Faye::Client>& client) {
    std::erase_if(_channelToClient, [&](const auto& entry) { return entry.second == client; });
    client->Dispose();
}

void FayeProxy::HandleMessage() {
    // A copied list of owners, because a message callback may add or remove clients while the loop
    // runs.
    std::vector<std::shared_ptr<Faye::Client>> clients;
    for (auto& [channel, client] : _channelToClient) clients.push_back(client);
    for (auto& client : clients) {
        // Caught per client, so one throwing callback does not cost the others their turn.
        try {
            client->HandleMessage();
        } catch (...) {
            Platform::UnhandledError::Report(std::current_exception());
        }
    }
}

// Returns at once; the replies that move the work along still arrive through HandleMessage.
void FayeProxy::ReturnToTitle() { UnsubscribeAll().Forget(); }

// Does not wait for the answers. The clients stay registered, so HandleMessage goes on serving
// them.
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
    // Overwriting the entry alone would drop the previous stream without disposing it.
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
