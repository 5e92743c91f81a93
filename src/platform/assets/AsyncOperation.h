#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/Loop.h"

namespace Platform {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// A handle to work that completes on a later frame of the loop. Copies share one state.
template <class T>
class AsyncOperation {
public:
    using Handler = std::function<void(const AsyncOperation&)>;

    AsyncOperation() = default;
    static AsyncOperation Make() {
        AsyncOperation op;
        op._state = std::make_shared<State>();
        return op;
    }

    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsDone() const { return _state && _state->done; }
    AsyncOperationStatus Status() const { return _state ? _state->status : AsyncOperationStatus::None; }
    const T& Result() const { return _state->result; }
    // Where the result was loaded from (the catalogue's file of the asset), empty when none.
    const std::string& Location() const { return _state->location; }
    const std::string& Error() const { return _state->error; }
    float PercentComplete() const { return _state ? _state->percent : 0.0f; }

    // Returns a token for RemoveCompleted. A handler added after completion still runs,
    // on the next frame, never inside this call.
    uint64_t OnCompleted(Handler handler) {
        uint64_t token = _state->nextToken++;
        _state->handlers.emplace_back(token, std::move(handler));
        if (_state->done) {
            std::weak_ptr<State> weak = _state;
            Loop::Instance().Post([weak, token] {
                if (auto s = weak.lock()) Fire(s, token);
            });
        }
        return token;
    }

    void RemoveCompleted(uint64_t token) {
        if (!_state) return;
        auto& hs = _state->handlers;
        for (auto it = hs.begin(); it != hs.end(); ++it) {
            if (it->first == token) {
                hs.erase(it);
                return;
            }
        }
    }

    // --- producer side ----------------------------------------------------
    void SetPercent(float percent) { _state->percent = percent; }
    void Complete(AsyncOperationStatus status, T result, std::string location = {}, std::string error = {}) {
        if (_state->done) return;
        _state->status = status;
        _state->result = std::move(result);
        _state->location = std::move(location);
        _state->error = std::move(error);
        _state->percent = 1.0f;
        _state->done = true;
        Fire(_state, 0);
    }

private:
    struct State {
        AsyncOperationStatus status = AsyncOperationStatus::None;
        T result{};
        std::string location;
        std::string error;
        float percent = 0.0f;
        bool done = false;
        uint64_t nextToken = 1;
        std::vector<std::pair<uint64_t, Handler>> handlers;
    };

    // token 0: every handler; otherwise only that one. A handler removed by an earlier
    // one in the same round does not run.
    static void Fire(const std::shared_ptr<State>& state, uint64_t only) {
        AsyncOperation self;
        self._state = state;
        std::vector<uint64_t> tokens;
        for (auto& [t, h] : state->handlers)
            if (only == 0 || t == only) tokens.push_back(t);
        for (uint64_t t : tokens) {
            Handler h;
            for (auto& [tt, hh] : state->handlers)
                if (tt == t) h = hh;
            if (h) h(self);
        }
    }

    std::shared_ptr<State> _state;
};

}  // namespace Platform
