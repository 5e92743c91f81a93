#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/master/UnitMasterRows.h"
#include "model/player/EquipmentVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// One owned accessory: its picture, cut name, level, rarity badge, the face of the unit
// wearing it and a selection frame.
class AccessoryIconController : public Platform::Cloneable<AccessoryIconController> {
public:
    // (cell index, item index, whether the icon was selected before the tap)
    using Action = std::function<void(int, int, bool)>;

    std::shared_ptr<Platform::SceneObject> _chara_icon;
    std::shared_ptr<Platform::Text> _name;
    std::shared_ptr<Platform::Text> lv_text;
    std::shared_ptr<Platform::SceneObject> rarityObj;
    TexturePtr _common_image, _rare_image, _s_rare_image;
    std::shared_ptr<Platform::SceneObject> charaIconCircle;
    std::shared_ptr<Platform::RawImage> iconChara;
    std::shared_ptr<Platform::Button> _button;

    AccessoryIconController() = default;
    AccessoryIconController(const AccessoryIconController& other);

    // The indices and the role do not change the picture; `equipFlg` clear greys it and
    // turns the name red.
    virtual void Initilize(int cellIndex, int itemIndex, const std::shared_ptr<VO::EquipmentVO>& equipmentVO,
                           VO::Role role, bool equipFlg);
    // With a callback: each tap until the icon is disabled calls it with `index`, then
    // shows the selection frame. Without one the icon ignores taps.
    virtual void SetButtonAction(int cellIndex, int itemIndex, Action action,
                                 const std::shared_ptr<VO::EquipmentVO>& equipmentVO, std::function<void(int)> callback,
                                 int index);
    void EnableSelectFrame();
    void DisableSelectFrame();
    bool selected() const;

    // The name as the icon shows it: seven characters and "…" from eight on.
    static std::string CutName(const std::string& name);

protected:
    void OnDisable() override { _taps.clear(); }
    void OnDestroy() override { _taps.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

    // Binds `onTap` to the button until the icon is disabled.
    void Subscribe(std::function<void()> onTap);

    std::shared_ptr<Platform::SceneObject> _selectFrame;

private:
    std::vector<Platform::HookHandle> _taps;
    int _pictureRequest = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
