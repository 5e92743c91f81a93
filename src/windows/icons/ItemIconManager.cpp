/*
 * Builds an item icon's object tree and binds it to an item, given either as an owned item or as a
 * master row with a count. Both public Initialize overloads store the row and count, then pass to
 * the private Build, which requests the picture, sets frame and base by rarity, writes the texts
 * and subscribes the selection tap. The picture arrives later through a callback that checks the
 * icon still lives and still wants it. The detail popup has its own tap and needs a window set
 * beforehand to show anything.
 */
#include "windows/icons/ItemIconManager.h"

#include <utf8.h>

#include <algorithm>

#include "windows/icons/ProductionItemDetail.h"
#include "model/master/EquipmentMasterRows.h"
#include "model/master/MasterVO.h"
#include "platform/assets/TextureAsset.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "windows/icons/IconLoaders.h"

namespace Quillmere::Voranth2::Scenes::Shared {

using Kind = VO::ItemMasterVO::ITEM_KIND;

std::shared_ptr<const Platform::Texture> ItemIconTextureAssets::RoundBaseFor(int rarity) const {
    if (roundBaseTextures.empty()) return nullptr;
    const int last = static_cast<int>(roundBaseTextures.size()) - 1;
    // Rarity counts from 1 and the list from 0. With three bases, rarity 2 takes entry 1, rarity 0
    // is clamped to entry 0 and rarity 5 to entry 2.
    return roundBaseTextures[static_cast<size_t>(std::clamp(rarity - 1, 0, last))];
}

std::shared_ptr<ItemIconTextureAssets> ItemIconTextureAssets::AddTo(const std::shared_ptr<Platform::SceneObject>& o) {
    auto named = [](const std::string& name) {
        // These textures carry just a name; no image is loaded here.
        auto t = std::make_shared<Platform::Texture>();
        t->name = name;
        return t;
    };
    auto assets = o->AddComponent<ItemIconTextureAssets>();
    assets->frameTexture = named("item_frame");
    for (int rarity = 1; rarity <= 3; ++rarity) assets->roundBaseTextures.push_back(named("item_base_" + std::to_string(rarity)));
    return assets;
}

std::shared_ptr<ItemIconManager> ItemIconManager::Build(const std::string& name,
                                                        const std::shared_ptr<Platform::SceneObject>& parent, glm::vec2 at) {
    auto box = [](const std::string& n, const std::shared_ptr<Platform::SceneObject>& under, glm::vec2 pos,
                  glm::vec2 size) {
        auto o = under ? Platform::SceneObject::Create(n, under) : Platform::SceneObject::Create(n);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->anchoredPosition = pos;
        rect->sizeDelta = size;
        return o;
    };
    auto o = box(name, parent, at, {120, 120});
    auto picture = [&](const char* n) {
        auto image = box(n, o, {}, {120, 120})->AddComponent<Platform::RawImage>();
        image->raycastTarget = false;
        return image;
    };
    auto label = [&](const char* n) {
        auto text = box(n, o, {}, {200, 40})->AddComponent<Platform::Text>();
        text->raycastTarget = false;
        return text;
    };
    // The texture set must sit on the icon's own object, because assets() looks for it there.
    ItemIconTextureAssets::AddTo(o);
    // No Button is created in this tree. Selection taps need one on the frame's object before
    // Initialize is called with a callback, and EnablePopupName needs one on the icon's own
    // object.
    auto icon = o->AddComponent<ItemIconManager>();
    icon->baseImage = picture("Base");
    icon->iconImage = picture("Picture");
    icon->frameImage = picture("Frame");
    icon->itemName = label("Name");
    icon->itemNum = label("Num");
    icon->selectFrame = box("SelectFrame", o, {}, {120, 120});
    icon->selectFrame->SetActive(false);
    icon->popupNameBase = box("PopupNameBase", o, {0, 80}, {200, 44});
    icon->popupItemName = box("PopupItemName", icon->popupNameBase, {}, {200, 40})->AddComponent<Platform::Text>();
    icon->popupItemName->raycastTarget = false;
    icon->popupNameBase->SetActive(false);
    return icon;
}

// Copies the parts but not the bound item, count, taps or request number, so a clone starts
// unbound and needs its own Initialize. Until OnCloned runs, the copied pointers still refer to
// the source icon's parts.
ItemIconManager::ItemIconManager(const ItemIconManager& other)
    : Platform::Cloneable<ItemIconManager>(other),
      iconImage(other.iconImage),
      baseImage(other.baseImage),
      frameImage(other.frameImage),
      itemName(other.itemName),
      itemNum(other.itemNum),
      selectFrame(other.selectFrame),
      popupNameBase(other.popupNameBase),
      popupItemName(other.popupItemName),
      _itemDetailWindow(other._itemDetailWindow) {}

// Lists the same fields as the copy constructor. A part added to the class must go in both, or
// clones would lose it or keep drawing on the source's part.
void ItemIconManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(iconImage);
    map.Remap(baseImage);
    map.Remap(frameImage);
    map.Remap(itemName);
    map.Remap(itemNum);
    map.Remap(selectFrame);
    map.Remap(popupNameBase);
    map.Remap(popupItemName);
    map.Remap(_itemDetailWindow);
}

std::shared_ptr<ItemIconTextureAssets> ItemIconManager::assets() const { return GetComponent<ItemIconTextureAssets>(); }

std::string ItemIconManager::CutName(const std::string& name) {
    std::string text = name;
    // Invalid bytes are replaced first, because the checked utf8 calls below throw on malformed
    // text.
    if (utf8::find_invalid(text.begin(), text.end()) != text.end()) text = utf8::replace_invalid(text);
    // Code points are counted, not bytes: "ABCDEFG" has 7 and stays whole, while "ABCDEFGH" has 8
    // and becomes "ABCDEFG…". Cutting by bytes could split a character.
    if (utf8::distance(text.begin(), text.end()) < 8) return text;
    auto end = text.begin();
    utf8::advance(end, 7, text.end());
    return std::string(text.begin(), end) + "…";
}

std::string ItemIconManager::IconAddress(const VO::ItemMasterVO& master) {
    if (master.kind == Kind::SPIRITS) return master.EnemyIconAssetAddress();
    // Equipment takes its address from the equipment row with the same asset name, the first match
    // winning. Without a match or a loaded table the address is empty.
    if (master.kind == Kind::EQUIPMENT) {
        auto store = VO::MasterVO::Instance();
        if (store && store->EquipmentMasterVOs)
            for (const auto& row : *store->EquipmentMasterVOs)
                if (row && row->asset_name() == master.asset_name) return row->EquipmentIconAssetAddress();
        return std::string();
    }
    return master.IconAssetAddress();
}

void ItemIconManager::Initialize(std::shared_ptr<VO::ItemVO> itemVO, IndexCallback callback, int index) {
    _vo = std::move(itemVO);
    _masterVO = _vo ? _vo->master() : nullptr;
    _num = _vo ? _vo->num : 0;
    Build(std::move(callback), index);
}

void ItemIconManager::Initialize(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, int count, IndexCallback callback,
                                 int index) {
    _masterVO = std::move(itemMasterVO);
    _num = count;
    Build(std::move(callback), index);
}

void ItemIconManager::Build(IndexCallback callback, int index) {
    // Without a master row nothing is touched: pictures, texts and taps stay as they were.
    if (!_masterVO) return;
    // Picture: hidden until its texture arrives.
    if (iconImage) {
        if (auto o = iconImage->object()) o->SetActive(false);
        // A recycled icon may be rebound before an earlier picture arrives; only the last one shows.
        const int request = ++_pictureRequest;
        // Both the icon and its image are held weakly, so a pending load does not keep a closed
        // screen's objects alive.
        std::weak_ptr<ItemIconManager> self = std::static_pointer_cast<ItemIconManager>(shared_from_this());
        std::weak_ptr<Platform::RawImage> image = iconImage;
        IconLoaders::SceneLoader().LoadAsset<Platform::TextureAsset>(
            IconAddress(*_masterVO), [self, request, image](std::shared_ptr<Platform::TextureAsset> texture) {
                auto icon = self.lock();
                if (!icon || icon->destroyed() || icon->_pictureRequest != request) return;
                auto target = image.lock();
                // A failed load ends here and leaves the picture hidden, with the frame, base and
                // texts still showing.
                if (!target || !texture) return;
                target->texture = Platform::TextureAsset::Of(texture);
                if (auto o = target->object()) o->SetActive(true);
            });
    }
    if (auto a = assets()) {
        if (frameImage) frameImage->texture = a->frameTexture;
        if (baseImage) baseImage->texture = a->RoundBaseFor(static_cast<int>(_masterVO->rarity));
    }
    if (frameImage)
        if (auto o = frameImage->object()) o->SetActive(true);
    if (baseImage)
        if (auto o = baseImage->object()) o->SetActive(true);
    if (itemName) itemName->text = CutName(_masterVO->name);
    ShowItemName();
    // The count appears from 2 upwards; for 1 or less its label is cleared and hidden.
    if (_num > 1)
        ShowItemNum();
    else
        HideItemNum();
    if (callback && frameImage)
        if (auto o = frameImage->object())
            if (auto button = o->GetComponent<Platform::Button>()) {
                std::weak_ptr<ItemIconManager> self =
                    std::static_pointer_cast<ItemIconManager>(shared_from_this());
                // The subscription lasts until OnDisable clears it, so an icon that was disabled
                // must be initialised again before it takes selection taps.
                _taps.push_back(button->onClick.Subscribe([self, callback, index] {
                    // The callback runs before the frame is shown, so a screen can clear the old
                    // selection in it without also clearing this one.
                    callback(index);
                    if (auto icon = self.lock()) icon->ShowSelectFrame();
                }));
            }
}

// Ends the selection taps alone; the popup tap is kept in its own handle and survives a disable.
void ItemIconManager::OnDisable() { _taps.clear(); }

void ItemIconManager::EnablePopupName() {
    auto self = object();
    auto button = self ? self->GetComponent<Platform::Button>() : nullptr;
    if (!button) return;
    std::weak_ptr<ItemIconManager> weak = std::static_pointer_cast<ItemIconManager>(shared_from_this());
    // Assigning the handle replaces an earlier one, so repeated calls do not stack popups. The
    // window is looked up at tap time and may therefore be set after this call.
    _popupTap = button->onClick.Subscribe([weak] {
        if (auto icon = weak.lock()) icon->ShowItemDetailWindow(nullptr);
    });
}

void ItemIconManager::ShowItemName() {
    if (!itemName) return;
    if (auto o = itemName->object()) o->SetActive(true);
}

void ItemIconManager::HideItemName() {
    if (!itemName) return;
    // The text is erased as well as hidden, so ShowItemName alone brings back an empty label; the
    // name is written again by Initialize. ShowItemNum differs, since it rebuilds its text from
    // the stored count.
    itemName->text.clear();
    if (auto o = itemName->object()) o->SetActive(false);
}

void ItemIconManager::ShowItemNum() {
    if (!itemNum) return;
    itemNum->text = "×" + std::to_string(_num);
    if (auto o = itemNum->object()) o->SetActive(true);
}

void ItemIconManager::HideItemNum() {
    if (!itemNum) return;
    itemNum->text.clear();
    if (auto o = itemNum->object()) o->SetActive(false);
}

void ItemIconManager::ShowSelectFrame() {
    if (selectFrame) selectFrame->SetActive(true);
}

void ItemIconManager::HideSelectFrame() {
    if (selectFrame) selectFrame->SetActive(false);
}

void ItemIconManager::ShowBackFrame() {
    if (frameImage)
        if (auto o = frameImage->object()) o->SetActive(true);
}

void ItemIconManager::HideBackFrame() {
    if (frameImage)
        if (auto o = frameImage->object()) o->SetActive(false);
}

void ItemIconManager::SetItemDetailWindow(std::shared_ptr<Production::ProductionItemDetail> window) {
    _itemDetailWindow = std::move(window);
}

void ItemIconManager::ShowItemDetailWindow(std::function<void()> callback) {
    if (!_itemDetailWindow) return;
    // The window is filled before it is activated, so it does not appear with the previous item's
    // details.
    _itemDetailWindow->InitializeItem(_masterVO, std::move(callback));
    if (auto o = _itemDetailWindow->object()) o->SetActive(true);
}

void ItemIconManager::SetIconSize(float size) {
    transform().setLocalScale({size, size, 1.0f});
    // Written with negated comparisons so that NaN also returns here, along with zero, negatives
    // and sizes of 1 or more. The division below thus gets a size between 0 and 1.
    if (!(size < 1.0f) || !(size > 0.0f)) return;
    const glm::vec3 undo{1.0f / size, 1.0f / size, 1.0f};
    // Cancels the icon's shrink for the labels: at size 0.5 they are scaled by 2 and keep their
    // full size. The name balloon gets a fixed 1.25 instead, so it does shrink with the icon, to
    // 0.625 at that size.
    if (itemName) itemName->transform().setLocalScale(undo);
    if (itemNum) itemNum->transform().setLocalScale(undo);
    if (popupNameBase) popupNameBase->transform().setLocalScale({1.25f, 1.25f, 1.0f});
    if (popupItemName) popupItemName->transform().setLocalScale({1.25f, 1.25f, 1.0f});
}

// Moves the name and count to their result-screen places. Scales are left alone, so this and
// SetIconSize can be called in either order.
void ItemIconManager::SetBattleResult() {
    if (itemName) itemName->transform().setLocalPosition({0.0f, -98.0f, 0.0f});
    if (itemNum) itemNum->transform().setLocalPosition({30.0f, -45.0f, 0.0f});
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
