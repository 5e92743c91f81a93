#pragma once

#include <boost/json.hpp>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace Faye {

// One thing a push connection reported, on its way to the main thread.
struct NotificationMessage {
    enum class Kind { Opened, Message, Closed };
    Kind kind = Kind::Opened;
    uint64_t connection = 0;  // the platform socket that raised it
    boost::json::value _message;  // the text parsed, for Message
    std::string reason;           // why it closed, for Closed
};

// The hand-over from a push connection's thread to the main thread: a queue under one lock.
class Notifier {
public:
    int Count() const;
    void Enqueue(NotificationMessage entry);
    std::optional<NotificationMessage> Dequeue();
    void Clear();
    void Close() { _enabled = false; }
    void Dispose() { _enabled = false; }

private:
    std::atomic<bool> _enabled{true};
    std::deque<NotificationMessage> _queue;
    mutable std::mutex _sync;
};

}  // namespace Faye
