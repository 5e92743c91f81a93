#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Quillmere::Voranth2 {

// Runs `call` (when set) through the platform's report-and-go-on helper, so one failing
// handler never stops the ones after it.
void CallReported(const std::function<void()>& call) noexcept;

// A callback of any number of handlers, run in the order added. Each handler has an id for
// its removal. Copies start empty: a copied window binds its own.
class MulticastAction {
public:
    using Handler = std::function<void()>;
    using Id = uint64_t;

    MulticastAction() = default;
    MulticastAction(const MulticastAction&) {}
    MulticastAction& operator=(const MulticastAction&) { return *this; }

    Id Add(Handler handler) {
        Id id = _nextId++;
        if (handler) _handlers.emplace_back(id, std::move(handler));
        return id;
    }
    void Remove(Id id) {
        std::erase_if(_handlers, [id](const auto& h) { return h.first == id; });
    }
    // Drops every handler (back to the empty action).
    void Clear() { _handlers.clear(); }
    bool empty() const { return _handlers.empty(); }
    size_t size() const { return _handlers.size(); }

    // A copy of the list runs, so a handler may change the callback or destroy its owner.
    void Invoke() const {
        auto handlers = _handlers;
        for (auto& [id, handler] : handlers) CallReported(handler);
    }

private:
    Id _nextId = 1;
    std::vector<std::pair<Id, Handler>> _handlers;
};

}  // namespace Quillmere::Voranth2
