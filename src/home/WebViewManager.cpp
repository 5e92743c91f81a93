/*
 * Shows web pages in a platform view below a title bar. Show and Load check the address and then
 * go through webView(), which makes the view and wires its events on first use. After Show, the
 * page-finished event takes down the connection overlay and reveals page and bar. Hide releases
 * the view, so the next call starts with a new one.
 */
#include "home/WebViewManager.h"

#include <algorithm>
#include <cctype>

#include "home/MenuLayout.h"
#include "net/NetEnvironment.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// May be null, so callers test the result before use.
NetWindows* Windows() { return NetEnvironment::Instance().windows.get(); }
}  // namespace

std::shared_ptr<WebViewManager> WebViewManager::Build(const std::shared_ptr<Platform::SceneObject>& root) {
    namespace L = Menu::Layout;
    auto object = Platform::SceneObject::Create("WebViewManager", root);
    // The bar across the top, 55 units high as the page's inset leaves it. Only its close
    // button takes taps; the bar itself keeps them from what lies under it.
    auto header = L::Element("Header", object, {0.0f, 360.0f - 27.5f}, {1280.0f, 55.0f});
    header->AddComponent<Platform::Image>()->color = {0.1f, 0.1f, 0.1f, 1.0f};
    auto title = L::Label("Title", header, {0.0f, 0.0f});
    // The title covers -450 to 450 and the close button 530 to 630, so the two do not overlap.
    if (auto rect = title->object()->GetComponent<Platform::RectTransform>()) rect->sizeDelta = {900.0f, 55.0f};
    auto close = L::MakeButton("WebViewCloseButton", header, {580.0f, 0.0f}, {100.0f, 55.0f})->object();
    L::Label("Text", close)->text = "閉じる";
    auto manager = object->AddComponent<WebViewManager>();
    manager->header = header;
    manager->headerText = title;
    manager->closeButton = close->GetComponent<Platform::Button>();
    std::weak_ptr<WebViewManager> weak = manager;
    manager->closeButton->onClick.AddListener([weak] {
        if (auto m = weak.lock()) m->Hide();
    });
    header->SetActive(false);
    return manager;
}

bool WebViewManager::IsOpenable(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool ok = url.find("://") == scheme.size() && (scheme == "http" || scheme == "https");
    if (!ok) Platform::Log::Warning("[WebViewManager] refused to open \"" + url + "\"");
    return ok;
}

void WebViewManager::Awake() {
    // Build assigns header only after adding the component, hence the null test here and the
    // separate hiding at the end of Build.
    if (header) header->SetActive(false);
}

Platform::WebView& WebViewManager::webView() {
    if (!_webView) {
        // Reuses a child "WebView" when the layout has one.
        if (auto o = object(); o && !o->FindChild("WebView")) Platform::SceneObject::Create("WebView", o);
        _webView = std::make_unique<Platform::WebView>();
        const auto& facts = Platform::Device::Facts();
        // Converts the bar's 55 of 720 layout units to screen pixels: a screen 1440 high gives an
        // inset of 110.
        _webView->insets.top = static_cast<float>(facts.screenHeight) * 55.0f / 720.0f;
        std::weak_ptr<WebViewManager> weak = std::static_pointer_cast<WebViewManager>(shared_from_this());
        _webView->onPageFinished.AddListener([weak](bool success, const std::string& error) {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            // Comes before the success test, so a failed load does not leave the overlay up.
            if (auto* w = Windows()) w->HideHTTPConnectionModal(false);
            if (!success) {
                Platform::Log::Warning("[WebViewManager] page not loaded: " + error);
                return;
            }
            if (self->_webView) self->_webView->Show(false, 0, 0.4f);
            if (self->header) self->header->SetActive(true);
        });
        _webView->onShouldClose = [weak] {
            auto self = weak.lock();
            if (self && self->_webView) {
                // Only hides the view. Calling the manager's Hide here would destroy the view
                // while its own callback is still running.
                self->_webView->Hide(false, 0, 0.4f);
                if (self->header) self->header->SetActive(false);
            }
            return false;  // kept until the next Hide releases it
        };
    }
    return *_webView;
}

void WebViewManager::Show(const std::string& url, const std::string& title) {
    // A refused address changes nothing: the old title stays and no view is made.
    if (!IsOpenable(url)) return;
    if (headerText) headerText->text = title;
    webView().Load(url);
    if (auto* w = Windows()) w->ShowHTTPConnectionModal(" 通信中", true);
}

void WebViewManager::Load(const std::string& url) {
    if (!IsOpenable(url)) return;
    webView().Load(url);
    if (header) header->SetActive(true);
}

void WebViewManager::Hide() {
    if (_webView) _webView->Hide(false, 0, 0.4f);
    if (header) header->SetActive(false);
    Dispose();
}

// Harmless when repeated, so OnDestroy may call it after Hide.
void WebViewManager::Dispose() { _webView.reset(); }

void WebViewManager::OnApplicationPause(bool paused) {
    // The page is not restored on resume; a caller has to open it again.
    if (paused && _webView) Hide();
}

}  // namespace Quillmere::Voranth2::Scenes
