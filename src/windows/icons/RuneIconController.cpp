/*
 * Fills the icon of one owned rune from the rune, its master row and the unit that holds it.
 * Initilize sets name, position picture, holder's face, level and rarity badge in turn, then
 * subscribes the tap. Parts that are not wired are skipped one by one, so prefabs with fewer parts
 * work too. The face arrives later through a callback, the rest is set at once.
 */
#include "windows/icons/RuneIconController.h"

#include "model/units/UnitVOs.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/MasterText.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
void SetActive(const std::shared_ptr<Platform::SceneObject>& o, bool on) {
    if (Platform::IsAlive(o)) o->SetActive(on);
}
// Entry `index` of a picture list; null (logged) for a value outside it.
TexturePtr Entry(const std::vector<TexturePtr>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Platform::Log::Warning(std::string("no rune ") + what + " picture for " + std::to_string(index + 1));
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}
}  // namespace

RuneIconController::RuneIconController(const RuneIconController& o)
    : Platform::Cloneable<RuneIconController>(o), _rarityIcon(o._rarityIcon), _runeIcon(o._runeIcon),
      _button(o._button), _chara_icon(o._chara_icon), _name(o._name), _selectFrame(o._selectFrame),
      charaIconCircle(o.charaIconCircle), iconChara(o.iconChara), additionRoot(o.additionRoot),
      additionNum(o.additionNum), rareRoot(o.rareRoot) {}

// The two picture lists are copied but not remapped, as they hold textures rather than objects of
// the cloned tree.
void RuneIconController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_button);
    map.Remap(_chara_icon);
    map.Remap(_name);
    map.Remap(_selectFrame);
    map.Remap(charaIconCircle);
    map.Remap(iconChara);
    map.Remap(additionRoot);
    map.Remap(additionNum);
    map.Remap(rareRoot);
}

void RuneIconController::Initilize(const std::shared_ptr<VO::RuneVO>& rune, std::function<void(int)> callback,
                                   int index) {
    // A null rune leaves the icon exactly as it was, earlier subscriptions included.
    if (!rune) return;
    auto master = rune->master();
    if (Platform::IsAlive(_name))
        _name->text = master ? MasterText("rune", [&] { return rune->name(); }) : std::string();
    if (Platform::IsAlive(_chara_icon))
        if (auto picture = _chara_icon->GetComponent<Platform::RawImage>())
            picture->texture = master ? Entry(_runeIcon, static_cast<int>(master->rune_position) - 1, "position")
                                      : nullptr;
    DisableSelectFrame();
    // A unit_id of 0 means that nobody holds the rune, and the face circle is hidden. For a holder
    // that is not found the circle shows, but no face is loaded.
    if (rune->unit_id != 0) {
        SetActive(charaIconCircle, true);
        auto holder = VO::UnitVOs::FindById(rune->unit_id);
        const std::string address = holder ? MasterText("rune holder", [&] { return holder->FaceIconAssetAddress(); })
                                           : std::string();
        if (!address.empty() && Platform::IsAlive(iconChara)) {
            // The load may finish after the image is gone, so the callback asks the reference
            // again before it writes.
            Platform::Ref<Platform::RawImage> face = iconChara;
            IconTextures::Direct(address, [face](std::shared_ptr<const Platform::Texture> t) {
                if (auto target = face.get()) target->texture = std::move(t);
            });
        }
    } else {
        SetActive(charaIconCircle, false);
    }
    // Level 1 is the base and shows neither addition nor rarity badge; level 4 shows "+3".
    const bool raised = rune->level > 1;
    SetActive(additionRoot, raised);
    if (Platform::IsAlive(additionNum)) {
        // The text's own object is switched as well as additionRoot, so the number disappears even
        // where it does not lie below that root.
        if (additionNum->object()) additionNum->object()->SetActive(raised);
        if (raised) additionNum->text = "+" + std::to_string(rune->level - 1);
    }
    SetActive(rareRoot, raised);
    if (raised && Platform::IsAlive(rareRoot))
        if (auto badge = rareRoot->GetComponent<Platform::RawImage>())
            badge->texture = Entry(_rarityIcon, rune->rune_rarity() - 1, "rarity");
    // Without a callback nothing is subscribed, so a tap does not light the select frame either.
    if (callback && Platform::IsAlive(_button)) {
        std::weak_ptr<RuneIconController> self = std::static_pointer_cast<RuneIconController>(shared_from_this());
        _taps.push_back(_button->onClick.Subscribe([self, callback, index] {
            // The callback and index are held by value and run without asking for the icon. The
            // icon is looked up afterwards, since the callback may have destroyed it, and its
            // frame is lit last, so a callback that clears frames does not undo it.
            callback(index);
            if (auto icon = self.lock(); icon && !icon->destroyed()) icon->EnableSelectFrame();
        }));
    }
}

void RuneIconController::EnableSelectFrame() { SetActive(_selectFrame, true); }
void RuneIconController::DisableSelectFrame() { SetActive(_selectFrame, false); }

}  // namespace Quillmere::Voranth2::Scenes::Shared
