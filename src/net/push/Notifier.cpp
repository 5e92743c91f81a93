/*
 * Hands push connection events from one thread to another in first-in, first-out order; disabling
 * the queue makes Enqueue drop new entries silently, while those already waiting can still be
 * dequeued until Clear.
 */
#include "net/push/Notifier.h"

namespace Faye {

int Notifier::Count() const {
    std::lock_guard<std::mutex> lock(_sync);
    return static_cast<int>(_queue.size());
}

void Notifier::Enqueue(NotificationMessage entry) {
    std::lock_guard<std::mutex> lock(_sync);
    if (!_enabled) return;
    _queue.push_back(std::move(entry));
}

std::optional<NotificationMessage> Notifier::Dequeue() {
    std::lock_guard<std::mutex> lock(_sync);
    if (_queue.empty()) return std::nullopt;
    auto entry = std::move(_queue.front());
    _queue.pop_front();
    return entry;
}

void Notifier::Clear() {
    std::lock_guard<std::mutex> lock(_sync);
    _queue.clear();
}

}  // namespace Faye
