/*
 * Declares the icon of one owned rune, which Initilize fills and whose select frame outside code
 * can switch. Filling turns the frame off, and a tap turns it on after the callback. The tap
 * subscriptions are dropped on disable and on destroy, so an icon that was disabled needs
 * Initilize again to answer taps.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/player/RuneVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// One owned rune: its position picture, level addition, rarity badge and the holder's face.
class RuneIconController : public Platform::Cloneable<RuneIconController> {
public:
    // Rarity badges from rarity 1 on; position pictures from position 1 (hp) on.
    std::vector<TexturePtr> _rarityIcon;
    // Position 1 is entry 0, and the rarity list counts the same way; a value beyond the list is
    // logged and shows no picture.
    std::vector<TexturePtr> _runeIcon;
    std::shared_ptr<Platform::Button> _button;
    std::shared_ptr<Platform::SceneObject> _chara_icon;
    std::shared_ptr<Platform::Text> _name;
    std::shared_ptr<Platform::SceneObject> _selectFrame;
    std::shared_ptr<Platform::SceneObject> charaIconCircle;
    std::shared_ptr<Platform::RawImage> iconChara;
    std::shared_ptr<Platform::SceneObject> additionRoot;
    std::shared_ptr<Platform::Text> additionNum;
    std::shared_ptr<Platform::SceneObject> rareRoot;

    RuneIconController() = default;
    RuneIconController(const RuneIconController& other);

    void Initilize(const std::shared_ptr<VO::RuneVO>& runeVO, std::function<void(int)> callback, int index);
    void EnableSelectFrame();
    void DisableSelectFrame();

protected:
    void OnDisable() override { _taps.clear(); }
    void OnDestroy() override { _taps.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // Not copied to a clone, which therefore has no taps until its own Initilize.
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
