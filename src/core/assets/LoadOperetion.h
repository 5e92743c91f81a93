#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/assets/AsyncOperation.h"

namespace Quillmere::Core {

// What the loader's pending lists hold, whatever the result type.
class LoadOperetionBase {
public:
    virtual ~LoadOperetionBase() = default;
    virtual void Dispose() = 0;
};

// One pending platform load and the completion handler attached to it.
template <class T>
class LoadOperetion : public LoadOperetionBase {
public:
    using Handler = typename Platform::AsyncOperation<T>::Handler;

    explicit LoadOperetion(Platform::AsyncOperation<T> operation, Handler abandoned = nullptr,
                           std::shared_ptr<bool> cancelledFlag = std::make_shared<bool>(false))
        : ope(std::move(operation)), _abandoned(std::move(abandoned)), _cancelled(std::move(cancelledFlag)) {}
    ~LoadOperetion() override = default;

    void OnCompleted(Handler callback) {
        completed = std::move(callback);
        _token = ope.OnCompleted(completed);
    }

    // Stops listening; the platform load goes on. What it still delivers goes to the
    // `abandoned` handler, so a result nobody will cache is given back, not kept for ever.
    void Dispose() override {
        if (!ope.IsValid()) return;
        ope.RemoveCompleted(_token);
        *_cancelled = true;
        if (!ope.IsDone() && _abandoned) ope.OnCompleted(_abandoned);
        ope = {};
        completed = nullptr;
    }

    bool cancelled() const { return *_cancelled; }

    Platform::AsyncOperation<T> ope;
    Handler completed;

private:
    Handler _abandoned;
    uint64_t _token = 0;
    std::shared_ptr<bool> _cancelled;
};

}  // namespace Quillmere::Core
