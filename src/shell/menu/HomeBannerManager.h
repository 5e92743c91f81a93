#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::VO {
struct HomeBannerVO;
}

namespace Platform {
class HttpOperation;
}

namespace Quillmere::Voranth2::Scenes {

// The banner strip of the main menu, for now as far as the home needs it: the banner list
// fetched once, one page per banner with its picture fetched and its tap running the
// banner's click function. Paging, indicators and the automatic advance come with the
// banner screen.
class HomeBannerManager : public Platform::Component {
public:
    // Tears the pages down.
    void Initialize();
    // Builds the pages, fetching the banner list first when this manager has not.
    void SetupUsingCache();
    void Setup();

    // The picture's address: the API base joined with the banner's path, which must be an
    // absolute path ("/..."); empty (and logged) otherwise.
    static std::string ImageUrl(const std::string& apiUrl, const std::string& imagePath);

    std::shared_ptr<Platform::SceneObject> _bannerListParent;
    bool _isBannerLoaded = false;
    int pageCount() const;

protected:
    void OnDestroy() override;

private:
    Platform::Task<void> Build();
    void AddPage(const std::shared_ptr<VO::HomeBannerVO>& banner);

    std::vector<std::shared_ptr<Platform::HttpOperation>> _pictures;
    uint64_t _generation = 0;
};

}  // namespace Quillmere::Voranth2::Scenes
