/*
 * Records the events of a socket in one list guarded by a mutex, so a test can wait for them and
 * then compare them on its own thread. The socket's callbacks all go through Add, which stores the
 * event and wakes the waiters. Readers work on copies of the list, so events may keep coming while
 * a test looks at them.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/IWebSocket.h"

namespace VoranthTest {

// Collects what a socket raises, from whatever thread raises it.
class WebSocketRecorder {
public:
    struct Event {
        std::string kind;  // "open", "message", "close", "error"
        std::string text;  // message text, error text or close reason
        int code = 0;      // close code
        // Not owned, and only good for comparing once the socket is gone; senderId stays usable
        // after that.
        const Platform::IWebSocket* sender = nullptr;
        uint64_t senderId = 0;
        std::thread::id thread;
    };

    // The callbacks keep a pointer to this recorder, so it must outlive the socket's use of them.
    // Declaring the recorder before the socket gives that order, as locals are destroyed in
    // reverse.
    void Attach(Platform::IWebSocket& socket) {
        socket.SetOnOpen([this](Platform::IWebSocket& s) { Add({"open", "", 0, &s, s.id(), {}}); });
        socket.SetOnMessage(
            [this](Platform::IWebSocket& s, const std::string& text) { Add({"message", text, 0, &s, s.id(), {}}); });
        socket.SetOnClose([this](Platform::IWebSocket& s, const Platform::WebSocketCloseInfo& info) {
            Add({"close", info.reason, info.code, &s, s.id(), {}});
        });
        socket.SetOnError(
            [this](Platform::IWebSocket& s, const std::string& error) { Add({"error", error, 0, &s, s.id(), {}}); });
    }

    // Waits until `count` events of that kind have come.
    bool WaitFor(const std::string& kind, size_t count = 1,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        // The predicate counts all events so far, so one that came before the call satisfies it at
        // once. A second message therefore needs a count of 2. Returns false when the limit
        // passes.
        std::unique_lock<std::mutex> lock(_mutex);
        return _cv.wait_for(lock, limit, [&] { return CountLocked(kind) >= count; });
    }

    std::vector<Event> Events() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _events;
    }
    std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const auto& e : Events()) kinds.push_back(e.kind);
        return kinds;
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& e : Events())
            if (e.kind == "message") texts.push_back(e.text);
        return texts;
    }
    size_t Count(const std::string& kind) {
        std::lock_guard<std::mutex> lock(_mutex);
        return CountLocked(kind);
    }
    Event First(const std::string& kind) {
        for (const auto& e : Events())
            if (e.kind == kind) return e;
        // With no such event the result is a default Event, recognisable by its empty kind.
        return {};
    }

private:
    void Add(Event e) {
        // Taken here because Add runs on the thread that raises the event.
        e.thread = std::this_thread::get_id();
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _events.push_back(std::move(e));
        }
        // Wakes every waiter, since each may be waiting for a different kind, and does so after
        // the lock is released so that they can take it straight away.
        _cv.notify_all();
    }
    // The caller must hold _mutex. Locking here would deadlock, as the mutex is not recursive.
    size_t CountLocked(const std::string& kind) const {
        size_t n = 0;
        for (const auto& e : _events) n += e.kind == kind;
        return n;
    }

    std::mutex _mutex;
    std::condition_variable _cv;
    std::vector<Event> _events;
};

}  // namespace VoranthTest
