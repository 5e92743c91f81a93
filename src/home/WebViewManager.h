#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/webview/WebView.h"

namespace Quillmere::Voranth2::Scenes {

// The in-app web view window on the application root: a title bar with a close button
// above one page. The platform web view is made on demand and released on Hide.
class WebViewManager : public Platform::Component {
public:
    // Its layout (title bar, title, close button) under a new child "WebViewManager" of `root`.
    static std::shared_ptr<WebViewManager> Build(const std::shared_ptr<Platform::SceneObject>& root);

    std::shared_ptr<Platform::SceneObject> header;
    std::shared_ptr<Platform::Text> headerText;
    std::shared_ptr<Platform::Button> closeButton;

    // Sets the title, loads the address and shows the connection overlay until it loads.
    void Show(const std::string& url, const std::string& title);
    void Hide();
    // Loads the address and shows the title bar at once, without the overlay.
    void Load(const std::string& url);
    void Dispose();
    // The web view, made and given its insets on first use.
    Platform::WebView& webView();
    bool hasWebView() const { return static_cast<bool>(_webView); }

    // Only http and https addresses are opened; anything else is logged and refused.
    static bool IsOpenable(const std::string& url);

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }
    void OnApplicationPause(bool paused) override;

private:
    std::unique_ptr<Platform::WebView> _webView;
};

}  // namespace Quillmere::Voranth2::Scenes
