#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Core {

// What a screen gives the recycling list: how many items, how long each is along the list,
// and the view for an item (reusing `recyclableItem` when given; none is allowed).
class IRecyclableItemsScrollContentDataProvider {
public:
    virtual ~IRecyclableItemsScrollContentDataProvider() = default;
    virtual int DataCount() = 0;
    virtual float GetItemScale(int index) = 0;
    virtual std::shared_ptr<Platform::RectTransform> GetItem(int index,
                                                             std::shared_ptr<Platform::RectTransform> recyclableItem) = 0;
};

// Hands a component's answers to the recycling list without the list keeping the component
// alive: the component usually holds the list, so a plain shared handle would be a cycle.
template <class Panel>
class WeakScrollContentDataProvider : public IRecyclableItemsScrollContentDataProvider {
public:
    explicit WeakScrollContentDataProvider(std::weak_ptr<Panel> panel) : _panel(std::move(panel)) {}
    int DataCount() override {
        auto p = _panel.lock();
        return p ? p->DataCount() : 0;
    }
    float GetItemScale(int index) override {
        auto p = _panel.lock();
        return p ? p->GetItemScale(index) : 0.0f;
    }
    std::shared_ptr<Platform::RectTransform> GetItem(int index, std::shared_ptr<Platform::RectTransform> item) override {
        auto p = _panel.lock();
        return p ? p->GetItem(index, std::move(item)) : nullptr;
    }

private:
    std::weak_ptr<Panel> _panel;
};

// Lays out every item view of a provider in a row or column on the content of a scroll
// view and sizes the content to hold them. Initialising again with the same count hands
// each view back to the provider for reuse.
class RecycleItemScrollBar : public Platform::Cloneable<RecycleItemScrollBar> {
public:
    struct Padding {
        int top = 0;
        int right = 0;
        int bottom = 0;
        int left = 0;
    };
    enum class Direction { Vertical = 0, Horizontal = 1 };

    Padding padding;
    int spacing = 0;
    Direction direction = Direction::Vertical;

    RecycleItemScrollBar() = default;
    RecycleItemScrollBar(const RecycleItemScrollBar& other)
        : Platform::Cloneable<RecycleItemScrollBar>(other),
          padding(other.padding),
          spacing(other.spacing),
          direction(other.direction),
          instantateItemCount(other.instantateItemCount) {}

    void InstantateItemCount(int value) { instantateItemCount = value; }
    int InstantateItemCount() const { return instantateItemCount; }

    void Initialize(std::shared_ptr<IRecyclableItemsScrollContentDataProvider> dataProvider, int num);
    void Reflesh() { Initialize(_dataProvider, 100); }

    const std::vector<std::shared_ptr<Platform::RectTransform>>& itemViews() const { return items; }

protected:
    void Start() override;

private:
    std::shared_ptr<Platform::RectTransform> GetItem(int index, std::shared_ptr<Platform::RectTransform> recyclableItem);
    float GetItemScale(int index);
    glm::vec2 GetPosition(int index);
    float GetPositionCache(int index);
    void initializeList();
    float AnchoredPosition();
    std::shared_ptr<Platform::RectTransform> LayoutRect();

    int instantateItemCount = 100;
    std::vector<std::shared_ptr<Platform::RectTransform>> items;
    int currentItemNo = 0;
    std::vector<float> positionCaches;
    std::shared_ptr<IRecyclableItemsScrollContentDataProvider> _dataProvider;
    Platform::Ref<Platform::RectTransform> layoutRect;
};

}  // namespace Quillmere::Core
