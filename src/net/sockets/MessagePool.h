#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace Quillmere::Voranth2::Proxy::WebSocket {

// Received texts on their way from the socket thread to the main thread. Every queue
// operation holds the one lock; Close only stops later enqueueing.
class MessagePool {
public:
    MessagePool() = default;
    ~MessagePool() { Dispose(); }
    MessagePool(const MessagePool&) = delete;
    MessagePool& operator=(const MessagePool&) = delete;

    int Count() const;
    void Enqueue(std::string message);
    // The oldest text, or nothing when the pool is empty.
    std::optional<std::string> Dequeue();
    void Clear();
    void Close() { _enabled = false; }
    void Dispose() { _enabled = false; }

private:
    std::atomic<bool> _enabled{true};
    std::deque<std::string> _queue;
    mutable std::mutex _sync;
};

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
