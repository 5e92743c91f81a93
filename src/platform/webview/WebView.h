#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Loop.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

class HttpOperation;

// The in-app web view, headless: it loads a page by fetching it (a reply below 400 is a
// successful load), keeps what it shows, and raises its events on the main thread.
class WebView {
public:
    struct Insets {
        float top = 0, bottom = 0, left = 0, right = 0;
    };

    WebView();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // Starts loading; a load in progress is dropped. The page stays hidden until shown.
    void Load(const std::string& url);
    // Shown and hidden over `duration` seconds; `fade` and `edge` are the platform's
    // transition choices, kept for whoever looks.
    void Show(bool fade = false, int edge = 0, float duration = 0.4f);
    void Hide(bool fade = false, int edge = 0, float duration = 0.4f);
    // The platform's close request (the system back key). The listener answers whether
    // the web view may close; without one it closes.
    void RequestClose();

    const std::string& url() const { return _url; }
    bool visible() const { return _visible; }
    bool loading() const { return static_cast<bool>(_operation); }
    bool closed() const { return _closed; }
    Insets insets;
    float lastDuration = 0;

    // (success, error text)
    UiEvent<bool, const std::string&> onPageFinished;
    std::function<bool()> onShouldClose;

    // How many web views exist (tests look for leaks).
    static int liveCount();

private:
    std::string _url;
    bool _visible = false;
    bool _closed = false;
    std::shared_ptr<HttpOperation> _operation;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Platform
