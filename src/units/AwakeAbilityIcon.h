/*
 * Declares the look-up of an ability row's texts and colours, and the list cell that shows them.
 * AwakeAbilityLook holds no per-object state; the cell and the detail window both use it, so the
 * two stay alike in wording and colour. A cell is cloned, then bound through SetIcon, and may
 * later be bound to another row.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/master/AbilityMasterRows.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class PassiveIconController;
class SkillIconController;
}  // namespace Quillmere::Voranth2::Scenes::Shared

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// What the awakening cells and the detail window show of an awake ability row.
struct AwakeAbilityLook {
    using Row = VO::AwakeAbilityMasterVO;
    static constexpr const char* POSSESSION = "憑依解放";
    static constexpr const char* POSSESSION_DESC = "憑依能力を解放することができる。";
    static constexpr const char* PASSIVE_ABILITY_SLOT = "特性枠追加";
    static constexpr const char* PASSIVE_ABILITY_SLOT_DESC = "特性スキルにセットできるスキル枠数を増やすことができる。";
    // White marks a usable or learned row, Red the name and price of one that can't be used, Grey
    // a dimmed picture or button caption.
    static const Platform::Color White, Red, Grey;

    // Kinds 10 and 20 the ability master's; empty when that row is missing.
    static std::string Name(const Row& row);
    static std::string Description(const Row& row);
    // Null for a row of another kind and also when the look-up throws; callers treat both alike.
    static std::shared_ptr<VO::ActiveAbilityMasterVO> Active(const Row& row);
    static std::shared_ptr<VO::PassiveAbilityMasterVO> Passive(const Row& row);
};

// One recycled cell of the awakening list: the ability's picture, name and price.
class AwakeAbilityIcon : public Platform::Cloneable<AwakeAbilityIcon, Platform::ListScrollerCell> {
public:
    using TexturePtr = std::shared_ptr<const Platform::Texture>;

    std::shared_ptr<Platform::RawImage> Frame;
    // SetIcon chooses by kind; mining_frame replaces passive_frame when the passive ability's
    // life_flg is set.
    TexturePtr active_frame, passive_frame, other_frame, mining_frame;
    std::shared_ptr<Platform::RawImage> icon;
    std::shared_ptr<Platform::SceneObject> iconRoot;
    std::shared_ptr<Platform::Text> skillName, point;
    std::shared_ptr<Platform::SceneObject> PointIcon;
    std::shared_ptr<Platform::Button> _button;
    TexturePtr posssionIcon, depend, expand;
    // Templates: ShowPicture instantiates their objects under iconRoot and fills in the copies.
    std::shared_ptr<Shared::PassiveIconController> PassiveIcon;
    std::shared_ptr<Shared::SkillIconController> ActiveIcon;

    AwakeAbilityIcon() = default;
    // Written by hand because a defaulted copy would take over the binding and the tap handles
    // too.
    AwakeAbilityIcon(const AwakeAbilityIcon& o);

    // `usable` and `learned` both turn the cell white; `learned` also hides the price. `index`
    // comes back as the callback's argument.
    void SetIcon(const std::shared_ptr<VO::AwakeAbilityMasterVO>& row, std::function<void(int)> callback, int index,
                 bool usable, bool learned);
    const std::shared_ptr<VO::AwakeAbilityMasterVO>& row() const { return _row; }

    // The row's picture under `iconRoot` or on `icon`, as the cell and the detail show it.
    static void ShowPicture(const VO::AwakeAbilityMasterVO& row, const std::shared_ptr<Platform::RawImage>& icon,
                            const std::shared_ptr<Platform::SceneObject>& iconRoot, TexturePtr depend, TexturePtr expand,
                            const std::shared_ptr<Shared::PassiveIconController>& passiveTemplate,
                            const std::shared_ptr<Shared::SkillIconController>& activeTemplate, float scale, bool taps);

protected:
    void OnDestroy() override { _taps.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<VO::AwakeAbilityMasterVO> _row;
    std::function<void(int)> _callback;
    int _index = 0;
    // Empty until the first SetIcon with a live button, which makes it the sign that the
    // subscription is still to be made.
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
