/*
 * Turns awake ability rows into names, descriptions and pictures, and binds them to recycled list
 * cells. The look-up functions ask the master data for active and passive kinds and use fixed
 * texts for the other two. SetIcon stores the row, callback and index, colours the widgets and
 * picks the frame, then leaves the picture to ShowPicture, which the detail window shares. The tap
 * handler is subscribed once per cell and reads the stored callback and index at tap time, so
 * rebinding a cell redirects its taps.
 */
#include "units/AwakeAbilityIcon.h"

#include <exception>

#include "core/sound/SESoundAssets.h"
#include "model/master/MasterVO.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"
#include "windows/icons/PassiveIconController.h"
#include "windows/icons/SkillIconController.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

const Platform::Color AwakeAbilityLook::White{1.0f, 1.0f, 1.0f, 1.0f};
const Platform::Color AwakeAbilityLook::Red{1.0f, 1.0f / 255.0f, 1.0f / 255.0f, 1.0f};
const Platform::Color AwakeAbilityLook::Grey{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};

namespace {
using KIND = VO::AwakeAbilityMasterVO::KIND;

// Switches the whole object on or off, whether given the object itself or a component on it. A
// component without an object is left alone.
template <class C>
void Show(const std::shared_ptr<C>& c, bool on) {
    if (!Platform::IsAlive(c)) return;
    if constexpr (std::is_same_v<C, Platform::SceneObject>)
        c->SetActive(on);
    else if (c->object())
        c->object()->SetActive(on);
}

// A cell's copy of a skill picture is only shown: every picture in it, the level stars and
// frames included, leaves the tap to the cell's button.
void IgnoreTaps(const std::shared_ptr<Platform::SceneObject>& copy) {
    if (!Platform::IsAlive(copy)) return;
    for (const auto& graphic : copy->GetComponentsInChildren<Platform::Graphic>(true)) graphic->raycastTarget = false;
}
}  // namespace

// A null result means either another kind or a failed look-up. The exception is logged and stopped
// here, so a missing row costs one name or picture and not the whole list.
std::shared_ptr<VO::ActiveAbilityMasterVO> AwakeAbilityLook::Active(const Row& row) {
    if (row.kind != KIND::ACTIVE_ABILITY) return nullptr;
    try {
        return VO::MasterVO::GetActiveAbilityMasterVO(row.kind_code);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[AwakeAbility] ") + e.what());
        return nullptr;
    }
}

// Nothing is cached: for a passive row whose look-up throws, one SetIcon call asks for the name,
// the frame and the picture, so the same warning can be logged three times.
std::shared_ptr<VO::PassiveAbilityMasterVO> AwakeAbilityLook::Passive(const Row& row) {
    if (row.kind != KIND::PASSIVE_ABILITY) return nullptr;
    try {
        return VO::MasterVO::GetPassiveAbilityMasterVO(row.kind_code);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[AwakeAbility] ") + e.what());
        return nullptr;
    }
}

std::string AwakeAbilityLook::Name(const Row& row) {
    switch (row.kind) {
        case KIND::POSSESSION: return POSSESSION;
        case KIND::PASSIVE_ABILITY_SLOT: return PASSIVE_ABILITY_SLOT;
        case KIND::ACTIVE_ABILITY: {
            auto a = Active(row);
            return a ? a->name : std::string();
        }
        case KIND::PASSIVE_ABILITY: {
            auto p = Passive(row);
            return p ? p->name : std::string();
        }
    }
    // Reached for a kind value outside the four cases, which gets an empty name.
    return {};
}

std::string AwakeAbilityLook::Description(const Row& row) {
    switch (row.kind) {
        case KIND::POSSESSION: return POSSESSION_DESC;
        case KIND::PASSIVE_ABILITY_SLOT: return PASSIVE_ABILITY_SLOT_DESC;
        case KIND::ACTIVE_ABILITY: {
            auto a = Active(row);
            return a ? a->description : std::string();
        }
        case KIND::PASSIVE_ABILITY: {
            auto p = Passive(row);
            return p ? p->description : std::string();
        }
    }
    return {};
}

// Row, callback, index and tap handles are not copied, so a clone starts unbound. Its empty _taps
// is what makes SetIcon subscribe to the clone's own button; a copied handle would make it skip
// that. A new field that clones need must be added here by hand.
AwakeAbilityIcon::AwakeAbilityIcon(const AwakeAbilityIcon& o)
    : Platform::Cloneable<AwakeAbilityIcon, Platform::ListScrollerCell>(o),
      Frame(o.Frame),
      active_frame(o.active_frame),
      passive_frame(o.passive_frame),
      other_frame(o.other_frame),
      mining_frame(o.mining_frame),
      icon(o.icon),
      iconRoot(o.iconRoot),
      skillName(o.skillName),
      point(o.point),
      PointIcon(o.PointIcon),
      _button(o._button),
      posssionIcon(o.posssionIcon),
      depend(o.depend),
      expand(o.expand),
      PassiveIcon(o.PassiveIcon),
      ActiveIcon(o.ActiveIcon) {}

// Points the copied references at the clone's own widgets; without this, binding one cell would
// write into the cell it was cloned from. Textures and the PassiveIcon and ActiveIcon templates
// are shared between clones and so are not remapped.
void AwakeAbilityIcon::OnCloned(const Platform::CloneMap& map) {
    map.Remap(Frame);
    map.Remap(icon);
    map.Remap(iconRoot);
    map.Remap(skillName);
    map.Remap(point);
    map.Remap(PointIcon);
    map.Remap(_button);
}

// `icon` and `iconRoot` exclude each other: the two fixed kinds use a flat texture, the ability
// kinds a copied controller object. The one not used is switched off, since a recycled cell may
// have shown the other sort before.
void AwakeAbilityIcon::ShowPicture(const VO::AwakeAbilityMasterVO& row, const std::shared_ptr<Platform::RawImage>& icon,
                                   const std::shared_ptr<Platform::SceneObject>& iconRoot, TexturePtr depend,
                                   TexturePtr expand,
                                   const std::shared_ptr<Shared::PassiveIconController>& passiveTemplate,
                                   const std::shared_ptr<Shared::SkillIconController>& activeTemplate, float scale,
                                   bool taps) {
    if (row.kind == KIND::POSSESSION || row.kind == KIND::PASSIVE_ABILITY_SLOT) {
        Show(icon, true);
        Show(iconRoot, false);
        if (Platform::IsAlive(icon)) icon->texture = row.kind == KIND::PASSIVE_ABILITY_SLOT ? expand : depend;
        return;
    }
    Show(icon, false);
    Show(iconRoot, true);
    if (!Platform::IsAlive(iconRoot)) return;
    // Clears the last row's copy first, or a recycled cell would pile up pictures.
    for (const auto& child : iconRoot->children()) Platform::Destroy(child);
    // A row whose ability row is missing shows no picture.
    if (row.kind == KIND::PASSIVE_ABILITY) {
        auto master = AwakeAbilityLook::Passive(row);
        if (!master || !Platform::IsAlive(passiveTemplate)) return;
        auto copy = Platform::Instantiate(passiveTemplate->object(), iconRoot);
        // The template's object may be switched off, so the copy is switched on explicitly.
        copy->SetActive(true);
        copy->transform().setLocalPosition({20.0f, 0.0f, 0.0f});
        if (auto c = copy->GetComponent<Shared::PassiveIconController>()) {
            c->SetIcon(master, nullptr, -1, scale);
            if (!taps) c->DisableRaycastTarget();
        }
        // Runs after SetIcon so that graphics added while the icon was being set are covered too.
        if (!taps) IgnoreTaps(copy);
    } else if (row.kind == KIND::ACTIVE_ABILITY) {
        auto master = AwakeAbilityLook::Active(row);
        if (!master || !Platform::IsAlive(activeTemplate)) return;
        auto copy = Platform::Instantiate(activeTemplate->object(), iconRoot);
        copy->SetActive(true);
        copy->transform().setLocalPosition({20.0f, 0.0f, 0.0f});
        if (auto c = copy->GetComponent<Shared::SkillIconController>()) {
            c->SetIconMaster(master, nullptr, -1, scale);
            if (!taps) c->DisableRaycastTarget();
        }
        if (!taps) IgnoreTaps(copy);
    }
}

void AwakeAbilityIcon::SetIcon(const std::shared_ptr<VO::AwakeAbilityMasterVO>& row, std::function<void(int)> callback,
                               int index, bool usable, bool learned) {
    _row = row;
    _callback = std::move(callback);
    _index = index;
    if (!row) return;
    // Subscribes on the first binding only; doing it for each row would make one tap fire several
    // callbacks.
    if (_taps.empty() && Platform::IsAlive(_button)) {
        std::weak_ptr<AwakeAbilityIcon> self = std::static_pointer_cast<AwakeAbilityIcon>(shared_from_this());
        _taps.push_back(_button->onClick.Subscribe([self] {
            // The locked pointer also keeps the cell alive while the callback runs.
            auto cell = self.lock();
            if (!cell || cell->destroyed()) return;
            // Copies: the callback may rebuild the list this cell belongs to.
            const auto callback = cell->_callback;
            const int index = cell->_index;
            if (callback) callback(index);
            if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
        }));
    }
    const bool white = usable || learned;
    if (Platform::IsAlive(skillName)) {
        skillName->text = AwakeAbilityLook::Name(*row);
        skillName->color = white ? AwakeAbilityLook::White : AwakeAbilityLook::Red;
    }
    // Tints just the flat picture. An ability picture copied under iconRoot is not tinted here, so
    // for those kinds the red name and price mark a row that can't be used.
    if (Platform::IsAlive(icon)) icon->color = white ? AwakeAbilityLook::White : AwakeAbilityLook::Grey;
    if (Platform::IsAlive(point)) point->color = white ? AwakeAbilityLook::White : AwakeAbilityLook::Red;
    Show(point, !learned);
    Show(PointIcon, !learned);
    // A price of 30 reads "30pt". A learned cell hides the label together with PointIcon and
    // leaves the old text in place.
    if (!learned && Platform::IsAlive(point)) point->text = std::to_string(row->required_awake_point) + "pt";
    if (Platform::IsAlive(Frame)) switch (row->kind) {
            case KIND::ACTIVE_ABILITY: Frame->texture = active_frame; break;
            case KIND::PASSIVE_ABILITY: {
                auto p = AwakeAbilityLook::Passive(*row);
                // A failed look-up falls back to the ordinary passive frame.
                Frame->texture = p && p->life_flg() ? mining_frame : passive_frame;
                break;
            }
            case KIND::PASSIVE_ABILITY_SLOT: Frame->texture = other_frame; break;
            case KIND::POSSESSION: break;
        }
    ShowPicture(*row, icon, iconRoot, depend, expand, PassiveIcon, ActiveIcon, 0.35f, false);
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
