/*
 * Builds the views of a list through a data provider, places them along one axis and sizes its own
 * rectangle as the scrolled content. Initialize runs the whole layout: it clears the cached
 * offsets, reuses or replaces the views, then sets the length. Offsets are running sums of item
 * lengths, so the provider's lengths must be settled before Initialize is called.
 */
#include "core/ui/RecycleItemScrollBar.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"

namespace Quillmere::Core {

std::shared_ptr<Platform::RectTransform> RecycleItemScrollBar::LayoutRect() {
    if (!layoutRect) layoutRect = GetComponent<Platform::RectTransform>();
    return layoutRect.get();
}

void RecycleItemScrollBar::Start() {
    auto scroll = GetComponentInParent<Platform::ScrollRect>(true);
    if (!scroll) return;
    scroll->horizontal = direction == Direction::Horizontal;
    scroll->vertical = direction == Direction::Vertical;
    scroll->content = LayoutRect();
}

void RecycleItemScrollBar::Initialize(std::shared_ptr<IRecyclableItemsScrollContentDataProvider> dataProvider,
                                      int num) {
    _dataProvider = std::move(dataProvider);
    instantateItemCount = num;
    currentItemNo = 0;
    // Offsets of earlier sizes must not survive into this layout.
    positionCaches.clear();
    // Slots without a view are kept as null, so the size equals the earlier num even when the
    // provider had fewer items. Another num hides the old clones and requests new views.
    if (static_cast<int>(items.size()) != num) {
        initializeList();
        items.clear();
    }
    if (!items.empty()) {
        for (int i = 0; i < num; ++i) {
            // Taking from the front and adding to the back keeps the order: after num rounds A, B,
            // C are again in slots 0, 1, 2, and a null slot can gain a view if the data has grown.
            auto view = items.front();
            items.erase(items.begin());
            items.push_back(GetItem(i + currentItemNo, view));
        }
    } else {
        for (int index = 0; index < num; ++index) items.push_back(GetItem(index, nullptr));
    }
    auto rect = LayoutRect();
    if (!rect) return;
    const int count = _dataProvider ? _dataProvider->DataCount() : 0;
    float sum = 0.0f;
    // Counts the provider's items, not num, and adds the spacing after the last one too. Three
    // items of 50 with spacing 5 and padding 10 at both ends give 185.
    for (int index = 0; index < count; ++index) sum += GetItemScale(index) + static_cast<float>(spacing);
    if (direction == Direction::Horizontal)
        rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal,
                                        static_cast<float>(padding.left + padding.right) + sum);
    else
        rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical,
                                        static_cast<float>(padding.top + padding.bottom) + sum);
}

std::shared_ptr<Platform::RectTransform> RecycleItemScrollBar::GetItem(
    int index, std::shared_ptr<Platform::RectTransform> recyclableItem) {
    if (_dataProvider && index >= 0 && index < _dataProvider->DataCount()) {
        auto view = _dataProvider->GetItem(index, recyclableItem);
        if (!view) return nullptr;
        auto viewObject = view->object();
        // Only a view that differs from the one handed in is parented and positioned; a reused
        // view keeps its place.
        if (view != recyclableItem && viewObject) {
            viewObject->SetParent(object(), false);
            view->anchoredPosition = GetPosition(index);
        }
        if (viewObject) viewObject->SetActive(true);
        return view;
    }
    if (recyclableItem)
        if (auto o = recyclableItem->object()) o->SetActive(true);
    return recyclableItem;
}

float RecycleItemScrollBar::GetItemScale(int index) {
    if (!_dataProvider) return 0.0f;
    const int count = _dataProvider->DataCount();
    // An empty list has to leave here, because std::clamp is undefined when its upper bound, here
    // -1, is below the lower.
    if (count == 0) return 0.0f;
    return _dataProvider->GetItemScale(std::clamp(index, 0, count - 1));
}

// Extends the cache up to index, each offset building on the one before. Padding 10, items of 50
// and spacing 5 give 10, 65, 120. The index must not be negative, which GetPosition ensures.
float RecycleItemScrollBar::GetPositionCache(int index) {
    while (static_cast<int>(positionCaches.size()) < index + 1) {
        const size_t k = positionCaches.size();
        if (k == 0)
            positionCaches.push_back(static_cast<float>(direction == Direction::Horizontal ? padding.left : padding.top));
        else
            positionCaches.push_back(positionCaches[k - 1] + GetItemScale(static_cast<int>(k) - 1) +
                                     static_cast<float>(spacing));
    }
    return positionCaches[static_cast<size_t>(index)];
}

glm::vec2 RecycleItemScrollBar::GetPosition(int index) {
    if (index < 0) return {0.0f, 0.0f};
    const float offset = GetPositionCache(index);
    // A column runs downwards, so its offset is negated: 120 becomes (0, -120).
    return direction == Direction::Horizontal ? glm::vec2(offset, 0.0f) : glm::vec2(0.0f, -offset);
}

void RecycleItemScrollBar::initializeList() {
    for (auto& view : items) {
        auto o = view ? view->object() : nullptr;
        // Views whose object name lacks "Clone" stay visible, though the list drops them as well.
        if (o && o->name().find("Clone") != std::string::npos) o->SetActive(false);
    }
}

float RecycleItemScrollBar::AnchoredPosition() {
    auto rect = LayoutRect();
    if (!rect) return 0.0f;
    return direction == Direction::Horizontal ? rect->anchoredPosition.x : -rect->anchoredPosition.y;
}

}  // namespace Quillmere::Core
