#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/loop/Loop.h"

namespace Platform {

// A widget's event: listeners run in the order added. Copying a widget (a template) does
// not copy its listeners; the copy binds its own.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    UiEvent() = default;
    UiEvent(const UiEvent&) : UiEvent() {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    ListenerId AddListener(Listener listener) {
        ListenerId id = _state->nextId++;
        _state->listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(ListenerId id) {
        auto& l = _state->listeners;
        l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
    }
    // The listener goes when the handle is reset or destroyed.
    [[nodiscard]] HookHandle Subscribe(Listener listener) {
        ListenerId id = AddListener(std::move(listener));
        std::weak_ptr<State> state = _state;
        return HookHandle([state, id] {
            if (auto s = state.lock()) {
                auto& l = s->listeners;
                l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
            }
        });
    }
    void RemoveAllListeners() { _state->listeners.clear(); }
    size_t listenerCount() const { return _state->listeners.size(); }

    // Listeners added or removed while it runs take effect from the next call.
    void Invoke(Args... args) const {
        auto state = _state;
        auto listeners = state->listeners;
        for (auto& [id, fn] : listeners)
            if (fn) fn(args...);
    }

private:
    struct State {
        ListenerId nextId = 1;
        std::vector<std::pair<ListenerId, Listener>> listeners;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Platform
