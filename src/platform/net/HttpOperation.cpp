/*
 * Ends a request once, by reply or by abort: both paths set `_done` before running outside code,
 * so whichever comes second returns at once.
 */
#include "platform/net/HttpOperation.h"

namespace Platform {

HttpOperation::HttpOperation(uint64_t id, Callback onDone) : _id(id), _onDone(std::move(onDone)) {}

HttpOperation::~HttpOperation() {
    if (!_done && _cancel) _cancel();
}

void HttpOperation::Abort() {
    if (_done) return;
    _done = true;
    _onDone = nullptr;
    _response = HttpResponse{};
    _response.result = HttpResult::Aborted;
    _response.error = "Request aborted";
    if (auto cancel = std::move(_cancel)) cancel();
    // A moved-from std::function is left in an unspecified state, so the member is emptied
    // explicitly.
    _cancel = nullptr;
}

void HttpOperation::Complete(HttpResponse response) {
    if (_done) return;
    _done = true;
    _cancel = nullptr;
    _response = std::move(response);
    if (auto callback = std::move(_onDone)) callback(_response);
}

}  // namespace Platform
