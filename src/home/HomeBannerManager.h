#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/CompositeDisposable.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace Quillmere::Voranth2::VO {
struct HomeBannerVO;
}

namespace Platform {
class HttpOperation;
}

namespace Quillmere::Voranth2::Scenes {

class HomeBannerScrollRect;

// One banner page: a button with the banner's picture.
class HomeBannerListItem : public Platform::Cloneable<HomeBannerListItem> {
public:
    void Initialize(std::shared_ptr<VO::HomeBannerVO> bannerVO,
                    std::function<void(const std::shared_ptr<VO::HomeBannerVO>&)> onClickHandler);
    // Fetches the picture from the API base joined with `bannerImageURL`; without an
    // acceptable address, or on any failure, the page keeps no picture.
    void LoadAndAttachBannerTexture(const std::string& bannerImageURL);
    // The banner this page shows; null once it is gone.
    std::shared_ptr<VO::HomeBannerVO> banner() const { return _banner.lock(); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::HttpOperation> _download;
    std::weak_ptr<VO::HomeBannerVO> _banner;
};

// The main menu's banner carousel: a page per banner, page indicators, an automatic
// advance every five seconds, and a tap that runs the banner's click function.
class HomeBannerManager : public Platform::Component {
public:
    static constexpr float AUTO_SCROLL_INTERVAL = 5.0f;

    // Set in the layout; a manager given only `_bannerListParent` makes plain pages.
    std::shared_ptr<HomeBannerListItem> _listItemTemplate;
    std::shared_ptr<Platform::SceneObject> _bannerListParent;
    std::shared_ptr<HomeBannerScrollRect> _bannerScrollRect;
    std::shared_ptr<Platform::Toggle> _PagenationTemplate;
    std::shared_ptr<Platform::SceneObject> _PagenationContainer;
    std::shared_ptr<Platform::SceneObject> _ScrollViewWithPagenation;
    bool _isAutoScrolling = false;
    bool _isBannerLoaded = false;

    // The whole carousel with its templates under `parent`.
    static std::shared_ptr<HomeBannerManager> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    // The picture's address: the API base joined with the banner's path, which must be an
    // absolute path ("/..."); empty (and logged) otherwise.
    static std::string ImageUrl(const std::string& apiUrl, const std::string& imagePath);

    void Initialize();
    void SetupUsingCache();
    void Setup();
    void OnClickBanner(const std::shared_ptr<VO::HomeBannerVO>& homeBannerVO);
    void SetCurrentPageTo(int pageIndex);
    int pageCount() const;
    const std::vector<std::shared_ptr<Platform::Toggle>>& toggles() const { return _toggles; }
    bool hasAutoScrollRoutine() const { return _hasRoutine; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void AddPage(const std::shared_ptr<VO::HomeBannerVO>& banner);
    void LayOutPages();
    void DropSubject();

    bool _hasRoutine = false;   // the automatic advance exists (kept while disabled)
    bool _routineRunning = false;
    float _waited = 0.0f;       // game time into the current interval
    std::vector<std::shared_ptr<Platform::Toggle>> _toggles;
    Platform::CompositeDisposable _pageListener;
    uint64_t _generation = 0;
};

}  // namespace Quillmere::Voranth2::Scenes
