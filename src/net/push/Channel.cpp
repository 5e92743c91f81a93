/*
 * Keeps one subscription per channel name and passes an incoming message to the one whose name
 * matches exactly.
 */
#include "net/push/Channel.h"

namespace Faye {

void Channel::Trigger(const boost::json::value& message) const {
    // A copy: the callback may unbind or replace this subscription.
    auto subscription = _subscription;
    if (subscription) subscription->Call(message);
}

// Returns copies in name order, so the caller may change the set while walking the list.
std::vector<std::string> Channel::Set::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_channels.size());
    for (auto& [name, channel] : _channels) keys.push_back(name);
    return keys;
}

// Subscribing to a held name replaces its subscription but keeps the Channel object.
void Channel::Set::Subscribe(const std::string& name, std::shared_ptr<Subscription> subscription) {
    auto& channel = _channels[name];
    if (!channel) channel = std::make_shared<Channel>(name);
    channel->Bind(std::move(subscription));
}

void Channel::Set::Subscribe(const std::vector<std::string>& names, const std::shared_ptr<Subscription>& subscription) {
    for (auto& name : names) Subscribe(name, subscription);
}

// False means the name was not held, which tells the client that there is nothing to send.
bool Channel::Set::Unsubscribe(const std::string& name) {
    auto it = _channels.find(name);
    if (it == _channels.end()) return false;
    it->second->Unbind();
    _channels.erase(it);
    return true;
}

// A message that is not an object, has no text "channel" or names a channel not held here is
// dropped silently.
void Channel::Set::DistributeMessage(const boost::json::value& message) const {
    const auto* object = message.if_object();
    const auto* name = object ? object->if_contains("channel") : nullptr;
    if (!name || !name->is_string()) return;
    auto it = _channels.find(std::string(name->as_string()));
    if (it == _channels.end()) return;
    auto channel = it->second;  // the callback may remove it from the set
    channel->Trigger(message);
}

}  // namespace Faye
