/*
 * Ties a channel name to at most one subscription and groups such channels into the set a client
 * listens to. The client fills the set as it subscribes and hands it each received message, which
 * the set routes by name to the bound callback.
 */
#pragma once

#include <boost/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/push/Subscription.h"

namespace Faye {

// A named channel and the subscription bound to it.
class Channel {
public:
    // Reserved Bayeux channels: the client puts these names in the "channel" field of its own
    // requests.
    static constexpr const char* HANDSHAKE = "/meta/handshake";
    static constexpr const char* CONNECT = "/meta/connect";
    static constexpr const char* SUBSCRIBE = "/meta/subscribe";
    static constexpr const char* UNSUBSCRIBE = "/meta/unsubscribe";
    static constexpr const char* DISCONNECT = "/meta/disconnect";

    explicit Channel(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void Bind(std::shared_ptr<Subscription> subscription) { _subscription = std::move(subscription); }
    void Unbind() { _subscription.reset(); }
    // Refers to the field itself, so a later Bind or Unbind changes what the caller sees; copy the
    // pointer to keep it.
    const std::shared_ptr<Subscription>& subscription() const { return _subscription; }
    // Calls the subscription's callback with the whole message.
    void Trigger(const boost::json::value& message) const;

    // The subscribed channels of one client, by exact name (no wildcards).
    class Set {
    public:
        std::vector<std::string> Keys() const;
        bool HasSubscription(const std::string& name) const { return _channels.contains(name); }
        void Remove(const std::string& name) { _channels.erase(name); }
        void Subscribe(const std::string& name, std::shared_ptr<Subscription> subscription);
        void Subscribe(const std::vector<std::string>& names, const std::shared_ptr<Subscription>& subscription);
        bool Unsubscribe(const std::string& name);
        void DistributeMessage(const boost::json::value& message) const;
        bool empty() const { return _channels.empty(); }

    private:
        // Shared pointers let DistributeMessage hold on to a channel while its callback erases the
        // entry.
        std::map<std::string, std::shared_ptr<Channel>> _channels;
    };

private:
    std::string _name;
    // Null before the first Bind and after Unbind; Trigger then does nothing.
    std::shared_ptr<Subscription> _subscription;
};

}  // namespace Faye
