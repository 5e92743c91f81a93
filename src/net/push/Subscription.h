/*
 * Ties a channel name to a message callback that no longer runs once the subscription is
 * cancelled.
 */
#pragma once

#include <boost/json.hpp>

#include <functional>
#include <string>

namespace Faye {

using MessageCallback = std::function<void(const boost::json::value& message)>;

// One channel callback. `subscribed` is set once the server has confirmed it.
class Subscription {
public:
    Subscription(std::string channel, MessageCallback callback)
        : channel(std::move(channel)), _callback(std::move(callback)) {}

    void Call(const boost::json::value& message) const {
        // An empty std::function would throw if called, so it is checked first.
        if (_callback && !_cancelled) _callback(message);
    }
    bool HasCallback() const { return static_cast<bool>(_callback); }
    // Cancelling only sets a flag; the callback and whatever it captured live until the
    // subscription is destroyed.
    void cancel() { _cancelled = true; }
    void unsubscribe() { _cancelled = true; }
    bool cancelled() const { return _cancelled; }

    const std::string channel;
    bool subscribed = false;

private:
    MessageCallback _callback;
    bool _cancelled = false;
};

}  // namespace Faye
