/*
 * Feeds the recycling list with rows and loads their pictures asynchronously. ShowList hands the
 * scroll content a weak provider on this list, which answers through GetItemScale and GetItem.
 * GetItem returns the row at once and the picture follows in a callback, when the row may already
 * stand for another entry; _pending and _nextLoad tie a view to its latest load to sort that out.
 */
#include "field/ui/FieldIconList.h"

#include "core/assets/AssetLoader.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/assets/TextureAsset.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RawImage.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Field {

Core::AssetLoader* FieldIconList::assetLoader() {
    auto loader = SceneLoader::Instance();
    return loader ? &loader->AssetLoader() : nullptr;
}

// The index plays no part; without a template or a rectangle on it the height is 0.
float FieldIconList::GetItemScale(int) {
    auto row = RowTemplate();
    auto rect = row ? row->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

std::shared_ptr<Platform::RectTransform> FieldIconList::GetItem(int index,
                                                                std::shared_ptr<Platform::RectTransform> view) {
    if (!view) {
        auto row = RowTemplate();
        if (!row) return nullptr;
        auto copy = Platform::Instantiate(row);
        view = copy ? copy->GetComponent<Platform::RectTransform>() : nullptr;
        if (!view) return nullptr;
    }
    const std::string address = IconAddress(index);
    auto* loader = assetLoader();
    if (address.empty() || !loader) return view;

    // A row recycled from entry 3 to entry 8 while load 5 runs gets load 6 here. When 5 answers,
    // the map holds 6, so the picture of entry 3 is dropped.
    const int load = ++_nextLoad;
    _pending[view] = load;
    // The row is held weakly, so a load under way does not keep it alive.
    std::weak_ptr<Platform::RectTransform> weakView = view;
    Platform::Ref<FieldIconList> self = std::static_pointer_cast<FieldIconList>(shared_from_this());
    const std::string holder = IconHolderName();
    loader->LoadAsset<Platform::TextureAsset>(
        address, [self, weakView, load, holder, address](std::shared_ptr<Platform::TextureAsset> texture) {
            auto list = self.get();
            auto target = weakView.lock();
            if (!list || !target) return;
            auto at = list->_pending.find(target);
            if (at == list->_pending.end() || at->second != load) return;
            list->_pending.erase(at);
            if (!texture) {
                Platform::Log::Warning("[FieldIconList] no icon at " + address);
                return;
            }
            auto iconHolder = ::SceneObjectExtensions::FindDeep(target->object(), holder, true);
            auto icon = iconHolder ? ::SceneObjectExtensions::FindDeep(iconHolder, "ItemIcon", true) : nullptr;
            auto image = icon ? icon->GetComponent<Platform::RawImage>() : nullptr;
            if (image) image->texture = Platform::TextureAsset::Of(texture);
        });
    return view;
}

void FieldIconList::ShowList(int count) {
    if (!_scrollContent) return;
    std::weak_ptr<FieldIconList> self = std::static_pointer_cast<FieldIconList>(shared_from_this());
    _scrollContent->Initialize(std::make_shared<Core::WeakScrollContentDataProvider<FieldIconList>>(self), count);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
