/*
 * Fills a banner carousel from the shared banner list and keeps its page indicators in step with
 * the scroll view. A set-up runs Initialize first, to empty the containers, then Setup to fetch
 * anew or SetupUsingCache to reuse a finished fetch; both end in the private Build, which makes
 * pages, indicators and the page subscription. From then on Update counts time and asks the scroll
 * rect to advance, and the rect reports each page it snaps to through the subject, which comes
 * back as SetCurrentPageTo. Callbacks hold weak pointers, and a generation number marks fetches
 * that a later Initialize has overtaken.
 */
#include "home/HomeBannerManager.h"

#include "model/player/HomeBannerVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/net/HttpOperation.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/IHttpClient.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "home/HomeBannerScrollRect.h"
#include "home/MenuLayout.h"
#include "home/MenuServices.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// 8 × 1,048,576 = 8,388,608 bytes, the body limit given to each picture request.
constexpr size_t kMaxPictureBytes = 8u << 20;
}

// The page holds its banner weakly, as does the click listener, so neither keeps it alive: a tap
// after the banner is gone does nothing. A null banner leaves the page without a picture request.
void HomeBannerListItem::Initialize(std::shared_ptr<VO::HomeBannerVO> bannerVO,
                                    std::function<void(const std::shared_ptr<VO::HomeBannerVO>&)> onClickHandler) {
    _banner = bannerVO;
    if (auto button = GetComponent<Platform::Button>()) {
        // Cleared first so that a page initialized again calls one handler per tap, not one per
        // Initialize.
        button->onClick.RemoveAllListeners();
        std::weak_ptr<VO::HomeBannerVO> weak = bannerVO;
        button->onClick.AddListener([weak, onClickHandler] {
            if (auto banner = weak.lock(); banner && onClickHandler) onClickHandler(banner);
        });
    }
    if (bannerVO) LoadAndAttachBannerTexture(bannerVO->image_path);
}

void HomeBannerListItem::LoadAndAttachBannerTexture(const std::string& bannerImageURL) {
    const std::string url = HomeBannerManager::ImageUrl(ServerConfig::Instance().apiUrl.value_or(""), bannerImageURL);
    if (url.empty()) return;
    Platform::HttpRequest request;
    request.method = "GET";
    request.url = url;
    request.maxBodyBytes = kMaxPictureBytes;
    // The request may outlast the page, so the callback must not own it. The lock alone is not
    // enough: a page can still be referenced after its scene object was destroyed, hence the
    // second test.
    std::weak_ptr<HomeBannerListItem> weak = std::static_pointer_cast<HomeBannerListItem>(shared_from_this());
    _download = Platform::IHttpClient::Default().Send(std::move(request), [weak, url](const Platform::HttpResponse& r) {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        // Released before the result is looked at, so success and failure alike leave no finished
        // request for OnDestroy to abort.
        self->_download.reset();
        if (!r.ok() || r.body.empty()) return;  // no picture, no message
        auto picture = self->GetComponent<Platform::RawImage>();
        if (!picture) return;
        auto texture = std::make_shared<Platform::Texture>();
        texture->name = url;
        picture->texture = texture;
    });
}

void HomeBannerListItem::OnDestroy() {
    if (_download) _download->Abort();
    _download.reset();
}

// The leading slash matters because the two texts are simply joined: a base ending in "host" with
// the path ".other/a.png" would name the host "host.other".
std::string HomeBannerManager::ImageUrl(const std::string& apiUrl, const std::string& imagePath) {
    // A path on the API base's host, never a text that turns the address into another one.
    if (imagePath.empty() || imagePath.front() != '/') {
        Platform::Log::Warning("[HomeBanner] banner picture path refused: \"" + imagePath + "\"");
        return {};
    }
    // Trailing slashes go, since the path brings its own: "base//" and "/img/a.png" give
    // "base/img/a.png".
    std::string base = apiUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + imagePath;
}

// Makes the object tree and wires the fields, but fetches nothing; pages appear after a set-up.
// Both templates hang directly under the root, outside the two containers, because Initialize
// destroys all children of those and pageCount counts the children of the page container.
std::shared_ptr<HomeBannerManager> HomeBannerManager::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    namespace L = Menu::Layout;
    auto root = L::Element("HomeBanner", parent, {0.0f, 0.0f}, {600.0f, 300.0f});
    auto manager = root->AddComponent<HomeBannerManager>();
    auto view = L::Element("ScrollViewWithPagenation", root, {0.0f, 0.0f}, {600.0f, 300.0f});
    auto scroll = L::Element("ScrollView", view, {0.0f, 0.0f}, {600.0f, 240.0f});
    scroll->AddComponent<Platform::Image>();
    auto rect = scroll->AddComponent<HomeBannerScrollRect>();
    rect->vertical = false;
    auto content = L::Element("Content", scroll, {0.0f, 0.0f}, {600.0f, 240.0f});
    rect->content = content->GetComponent<Platform::RectTransform>();
    auto page = L::MakeButton("BannerItem", root, {0.0f, 0.0f}, {600.0f, 240.0f});
    page->object()->AddComponent<Platform::RawImage>();
    manager->_listItemTemplate = page->object()->AddComponent<HomeBannerListItem>();
    // The template stays hidden; AddPage activates each copy once it is initialized.
    page->object()->SetActive(false);
    auto indicator = L::Element("Pagenation", root, {0.0f, 0.0f}, {20.0f, 20.0f});
    manager->_PagenationTemplate = indicator->AddComponent<Platform::Toggle>();
    indicator->SetActive(false);
    manager->_PagenationContainer = L::Element("PagenationContainer", view, {0.0f, -130.0f}, {300.0f, 20.0f});
    manager->_bannerListParent = content;
    manager->_bannerScrollRect = rect;
    manager->_ScrollViewWithPagenation = view;
    return manager;
}

int HomeBannerManager::pageCount() const { return _bannerListParent ? _bannerListParent->childCount() : 0; }

// Tears down what the last set-up made. Build appends to whatever the page container holds, so
// skipping this before another set-up would show the banners twice.
void HomeBannerManager::Initialize() {
    // Makes a fetch still under way stale: one started at generation 3 finds 4 on return, marks
    // the banners as loaded and builds nothing.
    ++_generation;
    _isAutoScrolling = false;
    _hasRoutine = false;
    _routineRunning = false;
    _waited = 0.0f;
    DropSubject();
    for (auto* container : {&_bannerListParent, &_PagenationContainer})
        if (*container)
            for (const auto& child : (*container)->children()) Platform::DestroyImmediate(child);
    _toggles.clear();
}

// The listener is dropped before the subject completes, and the rect's field is emptied before
// that too, so code reacting to the completion finds no subject in place.
void HomeBannerManager::DropSubject() {
    _pageListener.Clear();
    if (_bannerScrollRect && _bannerScrollRect->positionSnapHander) {
        auto subject = _bannerScrollRect->positionSnapHander;
        _bannerScrollRect->positionSnapHander.reset();
        subject->OnCompleted();
    }
}

// Forgets the earlier fetch, so the banners are requested again even if they were loaded before.
void HomeBannerManager::Setup() {
    _isBannerLoaded = false;
    SetupUsingCache();
}

void HomeBannerManager::SetupUsingCache() {
    if (_isBannerLoaded) {
        Build();
        return;
    }
    auto source = Menu::MenuServices::Instance().homeBanners;
    if (!source) return;  // nothing can fetch: as a failed fetch, the next set-up tries again
    std::weak_ptr<HomeBannerManager> weak = std::static_pointer_cast<HomeBannerManager>(shared_from_this());
    const uint64_t generation = _generation;
    source->LoadHomeBanners([weak, generation] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->_isBannerLoaded = true;
        // A tear-down since the request started has its own set-up coming.
        if (generation == self->_generation) self->Build();
    });
}

// Needs empty containers. With no banners the view is hidden and the method ends before any
// automatic advance is started.
void HomeBannerManager::Build() {
    if (VO::HomeBannerVOs::Count() == 0) {
        if (_ScrollViewWithPagenation) _ScrollViewWithPagenation->SetActive(false);
        return;
    }
    if (_ScrollViewWithPagenation) _ScrollViewWithPagenation->SetActive(true);
    VO::HomeBannerVOs::ForEach([this](const std::shared_ptr<VO::HomeBannerVO>& banner) { AddPage(banner); });
    LayOutPages();
    _toggles.clear();
    if (_PagenationTemplate && _PagenationContainer) {
        for (int i = 0; i < pageCount(); ++i) {
            auto made = Platform::Instantiate(_PagenationTemplate->object(), _PagenationContainer, false);
            auto toggle = made ? made->GetComponent<Platform::Toggle>() : nullptr;
            // A copy without a toggle is left out, so the list can be shorter than the page count;
            // SetCurrentPageTo therefore checks its index against the list.
            if (!toggle) continue;
            toggle->interactable = false;  // shows the page, takes no taps
            _toggles.push_back(toggle);
            made->SetActive(true);
        }
    }
    SetCurrentPageTo(0);
    DropSubject();
    if (_bannerScrollRect) {
        auto subject = std::make_shared<Platform::Subject<int>>();
        _bannerScrollRect->positionSnapHander = subject;
        // The rect holds the subject and the subject holds this listener, so a strong pointer here
        // would let the rect keep the manager alive.
        std::weak_ptr<HomeBannerManager> weak = std::static_pointer_cast<HomeBannerManager>(shared_from_this());
        _pageListener.Add(subject->Subscribe([weak](const int& index) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->SetCurrentPageTo(index);
        }));
    }
    _hasRoutine = true;
    _waited = 0.0f;
    _isAutoScrolling = true;
    // Built while disabled, the advance exists but waits for OnEnable to start it.
    _routineRunning = isActiveAndEnabled();
}

// With a width of 600 and three pages, the pages sit at x = 0, 600 and 1200 and the content
// becomes 1800 wide. The left-edge anchors and pivots make these offsets count from the content's
// left side, which the rect's page arithmetic relies on.
void HomeBannerManager::LayOutPages() {
    // Side by side, one page width apart; the content is as wide as all of them.
    if (!_bannerScrollRect || !_bannerListParent) return;
    const float width = _bannerScrollRect->PageWidth();
    if (width <= 0.0f) return;
    auto pages = _bannerListParent->children();
    for (size_t i = 0; i < pages.size(); ++i)
        if (auto rect = pages[i]->GetComponent<Platform::RectTransform>()) {
            rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.5f};
            rect->anchoredPosition.x = width * static_cast<float>(i);
        }
    if (auto content = _bannerScrollRect->content.get()) {
        content->anchorMin = content->anchorMax = content->pivot = {0.0f, 0.5f};
        content->sizeDelta.x = width * static_cast<float>(pages.size());
    }
}

void HomeBannerManager::AddPage(const std::shared_ptr<VO::HomeBannerVO>& banner) {
    if (!banner || !_bannerListParent) return;
    std::shared_ptr<Platform::SceneObject> page;
    if (_listItemTemplate) {
        page = Platform::Instantiate(_listItemTemplate->object(), _bannerListParent, false);
    } else {
        // Without a template the page is put together here. The picture and button must exist
        // before Initialize, which looks them up on the same object.
        page = Platform::SceneObject::Create("Banner" + std::to_string(banner->id), _bannerListParent);
        page->AddComponent<Platform::RawImage>();
        page->AddComponent<Platform::Button>();
        page->AddComponent<HomeBannerListItem>();
    }
    if (!page) return;
    std::weak_ptr<HomeBannerManager> weak = std::static_pointer_cast<HomeBannerManager>(shared_from_this());
    if (auto item = page->GetComponent<HomeBannerListItem>())
        item->Initialize(banner, [weak](const std::shared_ptr<VO::HomeBannerVO>& vo) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickBanner(vo);
        });
    page->SetActive(true);
}

void HomeBannerManager::OnClickBanner(const std::shared_ptr<VO::HomeBannerVO>& homeBannerVO) {
    if (homeBannerVO) homeBannerVO->CallFunction();
}

// An index outside the indicator list is ignored and the indicators stay as they were.
void HomeBannerManager::SetCurrentPageTo(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(_toggles.size())) return;
    for (int i = 0; i < static_cast<int>(_toggles.size()); ++i) {
        // Each toggle is first given the opposite value, so the second call is a change even if it
        // already stood right. For page 1 of three, toggle 0 goes on then off, toggle 1 off then
        // on, toggle 2 on then off.
        _toggles[i]->setIsOn(i != pageIndex);
        _toggles[i]->setIsOn(i == pageIndex);
    }
}

void HomeBannerManager::OnEnable() {
    if (!_hasRoutine) return;
    if (_bannerScrollRect) {
        SetCurrentPageTo(_bannerScrollRect->currentPageIndex());
        // Uses up the next automatic advance, so the page on show is not turned away right after
        // the carousel reappears.
        _bannerScrollRect->LockAutoScrollOnce();
    }
    _routineRunning = true;  // goes on from where it stopped
}

// While any of the three flags is off the waited time is kept, not reset.
void HomeBannerManager::Update() {
    if (!_hasRoutine || !_routineRunning || !_isAutoScrolling) return;
    _waited += Platform::Time::deltaTime();
    if (_waited < AUTO_SCROLL_INTERVAL) return;
    // Subtracting keeps the remainder: 5.02 s leaves 0.02 s towards the next interval, so the
    // rhythm does not drift with the frame length.
    _waited -= AUTO_SCROLL_INTERVAL;
    if (_bannerScrollRect) _bannerScrollRect->ToNextPageByAutomation();
}

void HomeBannerManager::OnDestroy() {
    ++_generation;
    DropSubject();
}

}  // namespace Quillmere::Voranth2::Scenes
