/*
 * Passes received texts on in order of arrival, with one lock guarding the queue for both threads.
 */
#include "net/sockets/MessagePool.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

int MessagePool::Count() const {
    std::lock_guard<std::mutex> lock(_sync);
    return static_cast<int>(_queue.size());
}

void MessagePool::Enqueue(std::string message) {
    std::lock_guard<std::mutex> lock(_sync);
    // After Close a new text is dropped here, while texts already queued can still be taken out.
    if (!_enabled) return;
    _queue.push_back(std::move(message));
}

std::optional<std::string> MessagePool::Dequeue() {
    std::lock_guard<std::mutex> lock(_sync);
    if (_queue.empty()) return std::nullopt;
    std::string text = std::move(_queue.front());
    _queue.pop_front();
    return text;
}

void MessagePool::Clear() {
    std::lock_guard<std::mutex> lock(_sync);
    _queue.clear();
}

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
