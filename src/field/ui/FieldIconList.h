#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/ui/RecycleItemScrollBar.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Core {
class AssetLoader;
}

namespace Quillmere::Voranth2::Scenes::Field {

// A field's list of icons on the recycling list: one row per entry, every row as tall as
// the row template, the entry's picture loaded into the row's icon when it arrives.
class FieldIconList : public Platform::Component, public Core::IRecyclableItemsScrollContentDataProvider {
public:
    std::shared_ptr<Core::RecycleItemScrollBar> _scrollContent;

    float GetItemScale(int index) override;
    std::shared_ptr<Platform::RectTransform> GetItem(int index,
                                                     std::shared_ptr<Platform::RectTransform> recyclableItem) override;

    // The running scene loader's asset loader; null without one.
    static Core::AssetLoader* assetLoader();

protected:
    FieldIconList() = default;
    FieldIconList(const FieldIconList& other)
        : Platform::Component(other), _scrollContent(other._scrollContent) {}

    virtual std::shared_ptr<Platform::SceneObject> RowTemplate() const = 0;
    // The picture of an entry; empty for none.
    virtual std::string IconAddress(int index) const = 0;
    // The child holding the icon, under which "ItemIcon" is.
    virtual const char* IconHolderName() const = 0;

    void ShowList(int count);

private:
    // The last load asked for each row view: a load answered after a later one was asked
    // leaves the row alone.
    std::map<std::weak_ptr<Platform::RectTransform>, int, std::owner_less<std::weak_ptr<Platform::RectTransform>>>
        _pending;
    int _nextLoad = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
