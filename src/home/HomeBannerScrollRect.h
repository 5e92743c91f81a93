#pragma once

#include <memory>

#include "platform/rx/Subject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollRect.h"

namespace Quillmere::Voranth2::Scenes {

// The banner carousel's scroll view: pages one parent-width wide, snapped to after a drag.
class HomeBannerScrollRect : public Platform::Cloneable<HomeBannerScrollRect, Platform::ScrollRect> {
public:
    static constexpr float kSnapSeconds = 0.25f;

    // Emits the page snapped to; none until the carousel sets one.
    std::shared_ptr<Platform::Subject<int>> positionSnapHander;

    float PageWidth();
    // The page under the content's offset, halves to the even page.
    int currentPageIndex();
    bool onDragging() const { return _onDragging; }
    bool isLockedAutoScrollOnce() const { return _isLockedAutoScrollOnce; }
    void setLockedAutoScrollOnce(bool locked) { _isLockedAutoScrollOnce = locked; }

    void OnBeginDrag(Platform::PointerEventData& event) override;
    void OnEndDrag(Platform::PointerEventData& event) override;
    void SnapPositionTo(int pageIndex);
    void ToNextPage();
    void ToNextPageByAutomation();
    void LockAutoScrollOnce() { _isLockedAutoScrollOnce = true; }

protected:
    void OnDestroy() override;

private:
    float _pageWidth = -1.0f;
    bool _onDragging = false;
    bool _isLockedAutoScrollOnce = false;
    Platform::TweenHandle _snap;
};

}  // namespace Quillmere::Voranth2::Scenes
