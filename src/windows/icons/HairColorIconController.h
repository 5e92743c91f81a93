#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/master/ItemMasterVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// One hair-colour item with its colour swatch and owned count.
class HairColorIconController : public Platform::Cloneable<HairColorIconController> {
public:
    std::shared_ptr<Platform::Text> _name;
    std::shared_ptr<Platform::Graphic> _iconColor;
    std::shared_ptr<Platform::Text> _numText;
    std::shared_ptr<Platform::SceneObject> _selectFrame;
    std::shared_ptr<Platform::Button> _button;

    HairColorIconController() = default;
    HairColorIconController(const HairColorIconController& o)
        : Platform::Cloneable<HairColorIconController>(o), _name(o._name), _iconColor(o._iconColor),
          _numText(o._numText), _selectFrame(o._selectFrame), _button(o._button) {}

    // Each call adds one tap subscription for the icon's lifetime: bind each icon once.
    void SetIcon(const VO::ItemMasterVO& item, const Platform::Color& color, int count,
                 std::function<void(int)> callback, int index);
    void EnableSelectFrame();
    void DisableSelectFrame();

    // The part of an item name after its first "：", or the whole name.
    static std::string ColorName(const std::string& itemName);

protected:
    void OnDestroy() override { _taps.clear(); }
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_name);
        map.Remap(_iconColor);
        map.Remap(_numText);
        map.Remap(_selectFrame);
        map.Remap(_button);
    }

private:
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
