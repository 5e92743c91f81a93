/*
 * Turns free scrolling into whole pages and tells the carousel which page it goes to. Drags and
 * automatic advances both end in SnapPositionTo, which starts the tween and emits the index. A
 * drag blocks automatic advances while it lasts and cancels the next one after it.
 */
#include "home/HomeBannerScrollRect.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes {

// The first width read is kept for good, even 0, so the parent must have its size by then. Without
// a parent rect the result stays -1 and the next call tries again.
float HomeBannerScrollRect::PageWidth() {
    if (_pageWidth < 0.0f) {
        auto o = object();
        auto parent = o ? o->parent() : nullptr;
        auto rect = parent ? parent->GetComponent<Platform::RectTransform>() : nullptr;
        if (rect) _pageWidth = rect->rect().width;
    }
    return _pageWidth;
}

int HomeBannerScrollRect::currentPageIndex() {
    auto c = content.get();
    const float width = PageWidth();
    if (!c || width <= 0.0f) return 0;
    // nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(std::fabs(c->anchoredPosition.x) / width));
}

void HomeBannerScrollRect::OnBeginDrag(Platform::PointerEventData& event) {
    ScrollRect::OnBeginDrag(event);
    _onDragging = true;
}

void HomeBannerScrollRect::OnEndDrag(Platform::PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    // Ends leftover scroll velocity, which would otherwise work against the tween.
    StopMovement();
    SnapPositionTo(currentPageIndex());
    _onDragging = false;
    _isLockedAutoScrollOnce = true;
}

// Page 2 at width 600 means x = -1200. The index is not clamped; callers pass a valid one.
void HomeBannerScrollRect::SnapPositionTo(int pageIndex) {
    auto c = content.get();
    if (c) {
        // Two live tweens would both write x.
        if (_snap) _snap->Kill();
        std::weak_ptr<Platform::RectTransform> weak = c;
        _snap = Platform::Tweens::To(
            [weak] {
                auto r = weak.lock();
                return r ? r->anchoredPosition.x : 0.0f;
            },
            [weak](float x) {
                if (auto r = weak.lock()) r->anchoredPosition.x = x;
            },
            -(PageWidth() * static_cast<float>(pageIndex)), kSnapSeconds);
    }
    // The indicators change as the tween starts.
    if (auto subject = positionSnapHander) subject->OnNext(pageIndex);
}

void HomeBannerScrollRect::ToNextPage() {
    auto c = content.get();
    const int pages = c && c->object() ? c->object()->childCount() : 0;
    const int next = currentPageIndex() + 1;
    // On the last of three pages next is 3, so it wraps to 0.
    SnapPositionTo(next < pages ? next : 0);
}

void HomeBannerScrollRect::ToNextPageByAutomation() {
    if (_onDragging) return;
    if (_isLockedAutoScrollOnce) {
        _isLockedAutoScrollOnce = false;
        return;
    }
    ToNextPage();
}

void HomeBannerScrollRect::OnDestroy() {
    if (_snap) _snap->Kill();
    _snap.reset();
}

}  // namespace Quillmere::Voranth2::Scenes
