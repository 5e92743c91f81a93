#include "platform/async/AsyncState.h"

#include "platform/loop/Loop.h"

namespace Platform::AsyncDetail {

void OnMainThread(std::function<void()> work) {
    auto& loop = Loop::Instance();
    if (loop.isMainThread())
        work();
    else
        loop.Post(std::move(work));
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Platform::AsyncDetail
