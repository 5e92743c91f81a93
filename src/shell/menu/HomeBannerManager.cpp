/*
 * Builds one page per home banner under the strip's parent, with a tap action and a picture
 * request. The banner list is fetched when it has not been loaded yet or when Setup asks for it
 * again. That fetch can outlast the pages or the manager itself, so Build keeps a weak pointer and
 * a generation number across the wait. Initialize and OnDestroy raise the number, and a build that
 * began before them adds nothing.
 */
#include "shell/menu/HomeBannerManager.h"

#include "model/access/ClickFunctionVO.h"
#include "model/player/HomeBannerVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/log/Log.h"
#include "platform/net/HttpOperation.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/IHttpClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "shell/app/AppMain.h"

namespace Quillmere::Voranth2::Scenes {

std::string HomeBannerManager::ImageUrl(const std::string& apiUrl, const std::string& imagePath) {
    // A path on the API base's host, never a text that turns the address into another one.
    if (imagePath.empty() || imagePath.front() != '/') {
        Platform::Log::Warning("[HomeBanner] banner picture path refused: \"" + imagePath + "\"");
        return {};
    }
    // Slashes at the end of the base go, since the path brings its own: "host/api//" and
    // "/img/1.png" give "host/api/img/1.png".
    std::string base = apiUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + imagePath;
}

int HomeBannerManager::pageCount() const {
    return _bannerListParent ? _bannerListParent->childCount() : 0;
}

void HomeBannerManager::Initialize() {
    ++_generation;
    _pictures.clear();
    if (!_bannerListParent) return;
    for (const auto& page : _bannerListParent->children()) Platform::Destroy(page);
}

void HomeBannerManager::OnDestroy() {
    ++_generation;
    _pictures.clear();
}

void HomeBannerManager::Setup() {
    // Forgetting the earlier load makes Build fetch the list again. Pages already there stay, as
    // only Initialize removes them.
    _isBannerLoaded = false;
    SetupUsingCache();
}

void HomeBannerManager::SetupUsingCache() { Build().Forget(); }

Platform::Task<void> HomeBannerManager::Build() {
    std::weak_ptr<HomeBannerManager> weak = std::static_pointer_cast<HomeBannerManager>(shared_from_this());
    const uint64_t generation = _generation;
    if (!_isBannerLoaded) {
        Platform::Task<void> load = AppMain::HomeProxy().LoadHomeBanners();
        co_await load;
        auto self = weak.lock();
        if (!self || self->destroyed()) co_return;
        // Set before the generation is compared: the list has arrived even if these pages are no
        // longer wanted.
        self->_isBannerLoaded = true;
    }
    auto self = weak.lock();
    if (!self || self->destroyed() || generation != self->_generation) co_return;
    VO::HomeBannerVOs::ForEach([&](const std::shared_ptr<VO::HomeBannerVO>& banner) { self->AddPage(banner); });
}

void HomeBannerManager::AddPage(const std::shared_ptr<VO::HomeBannerVO>& banner) {
    if (!banner || !_bannerListParent) return;
    auto page = Platform::SceneObject::Create("Banner" + std::to_string(banner->id), _bannerListParent);
    auto picture = page->AddComponent<Platform::RawImage>();
    auto button = page->AddComponent<Platform::Button>();
    std::weak_ptr<VO::HomeBannerVO> weakBanner = banner;
    button->onClick.AddListener([weakBanner] {
        if (auto b = weakBanner.lock()) b->CallFunction();
    });
    const std::string url = ImageUrl(ServerConfig::Instance().apiUrl.value_or(""), banner->image_path);
    // The page stays without a picture, and its button still works.
    if (url.empty()) return;
    Platform::HttpRequest request;
    request.method = "GET";
    request.url = url;
    // 8 shifted left by 20 is 8,388,608 bytes, or 8 MiB.
    request.maxBodyBytes = 8u << 20;
    std::weak_ptr<Platform::RawImage> weakPicture = picture;
    _pictures.push_back(Platform::IHttpClient::Default().Send(std::move(request), [weakPicture, url](const auto& r) {
        if (!r.ok()) {
            Platform::Log::Warning("[HomeBanner] no picture from " + url);
            return;
        }
        if (auto p = weakPicture.lock()) p->setEnabled(true);
    }));
}

}  // namespace Quillmere::Voranth2::Scenes
