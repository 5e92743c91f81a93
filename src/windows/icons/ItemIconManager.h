#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "model/master/ItemMasterVO.h"
#include "model/master/ItemVO.h"
#include "platform/loop/Loop.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Production {
class ProductionItemDetail;
}

namespace Quillmere::Voranth2::Scenes::Shared {

// The pictures of an item icon, on the same object as the icon.
class ItemIconTextureAssets : public Platform::Cloneable<ItemIconTextureAssets> {
public:
    std::shared_ptr<const Platform::Texture> frameTexture;
    // By item rarity: entry rarity - 1.
    std::vector<std::shared_ptr<const Platform::Texture>> roundBaseTextures;

    // The base of a rarity; a rarity outside the list takes the nearest end (null when
    // the list is empty).
    std::shared_ptr<const Platform::Texture> RoundBaseFor(int rarity) const;

    // The set with its frame and the bases of the three item rarities, on `o`.
    static std::shared_ptr<ItemIconTextureAssets> AddTo(const std::shared_ptr<Platform::SceneObject>& o);
};

// The one picture of an item on every reward, shop, inventory, crafting and result screen:
// the item's image on a base coloured by rarity, a frame, the name cut to seven
// characters, the count and a selection frame.
class ItemIconManager : public Platform::Cloneable<ItemIconManager> {
public:
    using IndexCallback = std::function<void(int index)>;

    std::shared_ptr<Platform::RawImage> iconImage;
    std::shared_ptr<Platform::RawImage> baseImage;
    // Its object carries the button used for selection.
    std::shared_ptr<Platform::RawImage> frameImage;
    std::shared_ptr<Platform::Text> itemName;
    std::shared_ptr<Platform::Text> itemNum;
    std::shared_ptr<Platform::SceneObject> selectFrame;
    std::shared_ptr<Platform::SceneObject> popupNameBase;
    std::shared_ptr<Platform::Text> popupItemName;
    std::shared_ptr<Production::ProductionItemDetail> _itemDetailWindow;

    ItemIconManager() = default;
    ItemIconManager(const ItemIconManager& other);

    void Initialize(std::shared_ptr<VO::ItemVO> itemVO, IndexCallback callback, int index);
    void Initialize(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, int count, IndexCallback callback, int index);

    // Taps on the icon's own button open the detail popup, for the icon's life.
    void EnablePopupName();
    void ShowItemName();
    void HideItemName();
    void ShowItemNum();
    void HideItemNum();
    void ShowSelectFrame();
    void HideSelectFrame();
    // Both pairs act on the frame; the round base stays.
    void ShowBackFrame();
    void HideBackFrame();
    void ShowBaseRoundFrame() { ShowBackFrame(); }
    void HideBaseRoundFrame() { HideBackFrame(); }
    void SetItemDetailWindow(std::shared_ptr<Production::ProductionItemDetail> window);
    // Nothing when no popup was given.
    void ShowItemDetailWindow(std::function<void()> callback);
    void SetIconSize(float size);
    void SetBattleResult();

    const std::shared_ptr<VO::ItemVO>& vo() const { return _vo; }
    const std::shared_ptr<VO::ItemMasterVO>& masterVO() const { return _masterVO; }
    int num() const { return _num; }
    std::shared_ptr<ItemIconTextureAssets> assets() const;

    // The common 120-point icon under `parent` at `at`, with its pictures: base, picture and
    // frame (none of them taking taps), name, count, a hidden selection frame and a hidden
    // name balloon.
    static std::shared_ptr<ItemIconManager> Build(const std::string& name,
                                                  const std::shared_ptr<Platform::SceneObject>& parent, glm::vec2 at);
    // The name as shown: 8 characters or more become the first 7 and "…".
    static std::string CutName(const std::string& name);
    // The address of the item's picture by its kind.
    static std::string IconAddress(const VO::ItemMasterVO& master);

protected:
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Build(IndexCallback callback, int index);

    std::shared_ptr<VO::ItemVO> _vo;
    std::shared_ptr<VO::ItemMasterVO> _masterVO;
    int _num = 0;
    // Selection taps, ended when the icon is disabled.
    std::vector<Platform::HookHandle> _taps;
    Platform::HookHandle _popupTap;
    // The picture asked for last; an earlier one that arrives later is dropped.
    int _pictureRequest = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
