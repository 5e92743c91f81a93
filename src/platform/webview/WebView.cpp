/*
 * Fetches a page with a single HTTP GET and reports the outcome through onPageFinished; a new Load
 * aborts the one still pending. Showing and hiding only record state, and loading leaves
 * visibility as it was.
 */
#include "platform/webview/WebView.h"

#include <atomic>

#include "platform/net/HttpOperation.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/IHttpClient.h"

namespace Platform {

namespace {
std::atomic<int>& Live() {
    static std::atomic<int> live{0};
    return live;
}
}  // namespace

WebView::WebView() { ++Live(); }

WebView::~WebView() {
    if (_operation) _operation->Abort();
    --Live();
}

int WebView::liveCount() { return Live(); }

void WebView::Load(const std::string& url) {
    if (_operation) _operation->Abort();
    _url = url;
    _closed = false;
    HttpRequest request;
    request.method = "GET";
    request.url = url;
    request.maxBodyBytes = 8u << 20;
    std::weak_ptr<bool> alive = _alive;
    _operation = IHttpClient::Default().Send(std::move(request), [this, alive](const HttpResponse& response) {
        if (alive.expired()) return;
        // Cleared before the event, so that listeners see loading() as false and a Load started
        // from a listener keeps its new operation.
        _operation.reset();
        onPageFinished.Invoke(response.ok(), response.ok() ? std::string() : response.error);
    });
}

void WebView::Show(bool, int, float duration) {
    _visible = true;
    lastDuration = duration;
}

void WebView::Hide(bool, int, float duration) {
    _visible = false;
    lastDuration = duration;
}

// A refusal from onShouldClose leaves both flags as they were.
void WebView::RequestClose() {
    bool allow = true;
    if (onShouldClose) allow = onShouldClose();
    if (allow) {
        _visible = false;
        _closed = true;
    }
}

}  // namespace Platform
