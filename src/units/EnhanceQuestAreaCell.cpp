/*
 * Shows one quest of the where-to-get list and, once the player confirms, leads to party selection
 * for it. The list scroller clones the cell from a template and fills it through `Initialize`,
 * possibly many times. A tap goes from `OnClick` through the yes/no window and the mission reset
 * check to `Accept`, which closes the list, opens the party screen, records the wanted item on the
 * player and closes the unit menu.
 */
#include "units/EnhanceQuestAreaCell.h"

#include <string>

#include "game/GameEnvironment.h"
#include "game/GameHome.h"
#include "model/field/PlayerMissionVO.h"
#include "model/player/PlayerState.h"
#include "platform/scene/SceneObject.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// Copies just the wired parts and sprites. The entry, the close callback, the filling count and
// the tap handles are left out, so a clone does not take over the template's state.
EnhanceQuestAreaCell::EnhanceQuestAreaCell(const EnhanceQuestAreaCell& o)
    : Platform::Cloneable<EnhanceQuestAreaCell, Platform::ListScrollerCell>(o),
      button(o.button),
      questImage(o.questImage),
      title(o.title),
      dropMarkImage(o.dropMarkImage),
      soulImage(o.soulImage),
      soulTexture(o.soulTexture),
      popTexture(o.popTexture) {}

// After the copy these pointers still name the template's parts; remapping turns them to the
// clone's own. The two sprites are shared assets and stay as they are.
void EnhanceQuestAreaCell::OnCloned(const Platform::CloneMap& map) {
    map.Remap(button);
    map.Remap(questImage);
    map.Remap(title);
    map.Remap(dropMarkImage);
    map.Remap(soulImage);
}

void EnhanceQuestAreaCell::Awake() {
    if (!Platform::IsAlive(button)) return;
    std::weak_ptr<EnhanceQuestAreaCell> weak = std::static_pointer_cast<EnhanceQuestAreaCell>(shared_from_this());
    _taps.push_back(button->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClick();
    }));
}

void EnhanceQuestAreaCell::Initialize(std::shared_ptr<VO::EnhanceQuestVO> entry, int index, std::function<void()> onClose) {
    _vo = std::move(entry);
    _listIndex = index;
    _onClose = std::move(onClose);
    // Counts fillings, so a picture requested for an earlier quest is dropped when it arrives
    // after the cell was reused. It is raised before the null check, so an empty filling cancels a
    // pending picture too.
    const int filling = ++_filling;
    if (!_vo) return;
    _isPop = _vo->isPop;
    const auto& quest = _vo->quest_master;
    if (Platform::IsAlive(title)) title->text = quest ? quest->title : std::string();
    // The mark starts at exactly 1000: a ratio of 999 hides it.
    if (Platform::IsAlive(dropMarkImage)) dropMarkImage->object()->SetActive(_vo->drop_ratio >= 1000);
    if (Platform::IsAlive(soulImage)) soulImage->sprite = _isPop ? popTexture : soulTexture;
    if (!quest || quest->asset_name.empty() || !Platform::IsAlive(questImage)) return;
    // Hidden until the new picture arrives, otherwise a reused cell would show the previous
    // quest's picture meanwhile.
    questImage->object()->SetActive(false);
    std::weak_ptr<EnhanceQuestAreaCell> weak = std::static_pointer_cast<EnhanceQuestAreaCell>(shared_from_this());
    Shared::IconTextures::Load(Shared::IconLoaders::Application(), quest->quest_asset_name(), false,
                               [weak, filling](std::shared_ptr<const Platform::Texture> texture) {
                                   auto self = weak.lock();
                                   if (!self || self->destroyed() || self->_filling != filling || !texture ||
                                       !Platform::IsAlive(self->questImage))
                                       return;
                                   self->questImage->texture = std::move(texture);
                                   self->questImage->object()->SetActive(true);
                               });
}

void EnhanceQuestAreaCell::OnClick() {
    if (!_vo) return;
    std::weak_ptr<EnhanceQuestAreaCell> weak = std::static_pointer_cast<EnhanceQuestAreaCell>(shared_from_this());
    using Shared::Window::YesNoWindow;
    // Yes runs the reset check first and reaches `Accept` as its continuation; no turns auto
    // battle off and stays on the list. The cell is captured weakly because it may be gone before
    // the player answers.
    auto window = YesNoWindow::Build(
        "確認", std::string(AUTO_BATTLE_TEXT) + AUTO_BATTLE_NOTE,
        [weak] {
            VO::CurrentPlayerMissionVO::NotifyOfResetIfNeeded(
                [weak] {
                    if (auto self = weak.lock(); self && !self->destroyed()) self->Accept();
                },
                nullptr);
        },
        [] { VO::PlayerState::MyPlayer()->auto_battle_flg = false; }, "はい", "いいえ", true, false);
    if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
}

void EnhanceQuestAreaCell::Accept() {
    auto entry = _vo;
    auto onClose = _onClose;
    if (!entry) return;
    // The list's close may hide this cell; what follows uses copies only.
    if (onClose) onClose();
    // An entry without its quest row opens the party screen with code 0.
    const int questCode = entry->quest_master ? entry->quest_master->code : 0;
    auto& home = GameEnvironment::Home();
    home.OpenPartyOrganize(questCode);
    auto player = VO::PlayerState::MyPlayer();
    // An entry marked as pop leaves the flag as it was; any other turns auto battle on.
    if (!entry->isPop) player->auto_battle_flg = true;
    // Tells the player state which item is being collected and how many are needed, taken from the
    // entry copied at the top.
    auto item = std::make_shared<VO::ItemVO>();
    item->item_code = entry->item_code;
    item->num = entry->require_num;
    player->auto_collect_item = std::move(item);
    home.CloseUnitMenu();
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
