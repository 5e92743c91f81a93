/*
 * Shows the outcome of a draw: a grid of prize icons, a stack of popups for new prizes, an
 * optional bonus item, and the closing step with its notice. GachaResultManager::Initialize takes
 * the result, fills the slots, then builds the popups from the new prizes found on the way.
 * Closing a popup starts the voice of the next, and the last one plays the result sound. The skip
 * button ends in Close, either directly or through a confirm window, and Close hides the screen
 * before running the caller's follow-up. Button handlers and texture loads hold weak references,
 * so they do nothing once their owner is gone.
 */
#include "rewards/gacha/GachaResultManager.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SoundManager.h"
#include "model/master/EquipmentMasterRows.h"
#include "model/master/ItemMasterVO.h"
#include "model/units/ActiveAbilityVO.h"
#include "model/units/PassiveAbilityVO.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "platform/log/Log.h"
#include "scenes/CanvasLayers.h"
#include "rewards/gacha/GachaDescriptions.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

using Platform::SceneObject;

namespace {
// Starts a texture load whose answer may come after the owner has died. The callback holds the
// owner's alive flag weakly and sets the texture if the flag still exists, the load gave a texture
// and the image is not destroyed. An empty address starts no load, so the image keeps what it
// showed before.
void LoadInto(const std::shared_ptr<Platform::RawImage>& image, const std::string& address,
              const std::shared_ptr<bool>& alive) {
    if (!image || address.empty()) return;
    std::weak_ptr<bool> weak = alive;
    GachaImages::Load(address, [weak, image](TexturePtr t) {
        if (!weak.expired() && t && !image->destroyed()) image->texture = t;
    });
}

// Null for a null result; otherwise whatever master() gives, which callers also check for null.
std::shared_ptr<VO::GachaItemMasterVO> PrizeOf(const std::shared_ptr<VO::GachaResultItemVO>& result) {
    return result ? result->master() : nullptr;
}
}  // namespace

// --- icons -------------------------------------------------------------------------------

void EquipmentIconController::Initialize(std::function<void(int)> action, int index) {
    _action = std::move(action);
    _index = index;
    if (!equipmentIcon) return;
    // Slots are filled again for each summary. Without clearing the old listeners, one press would
    // run the click once per earlier Initialize.
    equipmentIcon->onClick.RemoveAllListeners();
    // The controller holds the button and the button holds this listener, so a strong pointer here
    // would make a cycle that keeps both alive.
    std::weak_ptr<EquipmentIconController> weak = std::static_pointer_cast<EquipmentIconController>(shared_from_this());
    equipmentIcon->onClick.AddListener([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->onClickIcon();
    });
}

void EquipmentIconController::onClickIcon() {
    // Calls a copy, so the function stays alive while it runs even if the click leads to
    // Initialize replacing _action.
    if (auto action = _action) action(_index);
}

void GachaUnitIcon::Initilize(std::shared_ptr<VO::UnitVO> vo, int index, std::function<void(int)> click) {
    unit = std::move(vo);
    // A prize is shown before its first enhancement, whatever the shared rows say.
    if (enhancementGrade) enhancementGrade->text = "0";
    std::string address;
    // A failing address lookup is logged and leaves the address empty. The face then keeps its
    // earlier texture, and the click below is still wired.
    try {
        if (unit) address = unit->FaceIconAssetAddress();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Gacha] unit icon: ") + e.what());
    }
    LoadInto(face, address, _alive);
    if (!button) return;
    button->onClick.RemoveAllListeners();
    std::weak_ptr<GachaUnitIcon> weak = std::static_pointer_cast<GachaUnitIcon>(shared_from_this());
    // The index and the callback are captured by value, so a later change of slot or callback
    // takes effect through another Initilize call, which replaces this listener.
    button->onClick.AddListener([weak, index, click] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        if (click) click(index);
    });
}

void GachaUnitIcon::SetFrame(bool on) {
    if (selectFrame) selectFrame->SetActive(on);
}

// Makes a unit just for the icon: the code comes from the master, the other values are fixed, and
// no abilities are set here. The detail panes use GachaUnitDescription::CreateUnitVO instead.
std::shared_ptr<VO::UnitVO> GachaResultIcon::DisplayUnit(const VO::UnitMasterVO& master) {
    auto u = std::make_shared<VO::UnitVO>();
    u->id = -1;
    u->code(master.code);
    u->bookmark_flg = false;
    u->level = 1;
    u->grade = 1;
    u->enhancement_level = 1;
    u->possession_unit_id = 0;
    u->unit_enhancement_code = 380002;
    return u;
}

// Resets the slot to show none of the three prize kinds. Initialize relies on it, because it
// activates one kind and never turns off the others itself.
void GachaResultIcon::hideAllIcons() {
    if (unitIcon && unitIcon->object()) unitIcon->object()->SetActive(false);
    if (equipmentButton && equipmentButton->object()) equipmentButton->object()->SetActive(false);
    if (itemRoot) itemRoot->SetActive(false);
}

void GachaResultIcon::Initialize(const std::shared_ptr<VO::GachaResultItemVO>& result, int index,
                                 std::function<void(int)> click) {
    // Hiding comes first so that a slot that held a unit last time does not show it next to an
    // item now. Every early return below leaves the slot without a prize icon.
    hideAllIcons();
    // Both marks sit at the same spot in the slot, so they are switched as opposites: a new prize
    // shows NEW, a repeated one UP.
    if (newGO) {
        const bool isNew = result && result->new_flg;
        newGO->SetActive(isNew);
        if (gradeUpGO) gradeUpGO->SetActive(!isNew);
    }
    auto prize = PrizeOf(result);
    if (!prize) return;
    // Looks up the picture by the child name "Icon", which Build gives to the equipment and item
    // images. Renaming it there makes this return null, and LoadInto then skips the load.
    auto image = [](const std::shared_ptr<SceneObject>& o) {
        auto icon = o ? o->FindChild("Icon") : nullptr;
        return icon ? icon->GetComponent<Platform::RawImage>() : nullptr;
    };
    switch (KindOf(*prize)) {
        case PrizeKind::Equipment: {
            if (!equipmentButton) return;
            std::string address;
            try {
                if (auto e = prize->equipment_master()) address = e->EquipmentIconAssetAddress();
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[Gacha] equipment icon: ") + e.what());
            }
            // When the address lookup failed, the load is skipped but the button is still wired
            // and shown, so the prize can still be pressed.
            LoadInto(image(equipmentButton->object()), address, _alive);
            equipmentButton->Initialize(click, index);
            equipmentButton->object()->SetActive(true);
            break;
        }
        case PrizeKind::Unit: {
            auto master = prize->unit_master();
            // Without a unit master there is nothing to build a display unit from, so the slot
            // stays blank.
            if (!unitIcon || !master) return;
            unitIcon->Initilize(DisplayUnit(*master), index, click);
            // Clears a selection frame left over from the slot's previous use.
            unitIcon->SetFrame(false);
            unitIcon->object()->SetActive(true);
            break;
        }
        // The item root has no button and gets no click callback, so pressing an item prize in the
        // grid does not open the description window.
        case PrizeKind::Item: {
            if (!itemRoot) return;
            std::string address;
            try {
                if (auto i = prize->item_master()) address = i->IconAssetAddress();
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[Gacha] item icon: ") + e.what());
            }
            LoadInto(image(itemRoot), address, _alive);
            itemRoot->SetActive(true);
            break;
        }
    }
}

std::shared_ptr<GachaResultIcon> GachaResultIcon::Build(const std::shared_ptr<SceneObject>& parent, int index) {
    // Five slots per row, 240 apart across and 200 apart down. Index 7 has column 2 and row 1, so
    // it lands at x = -480 + 480 = 0 and y = 120 - 200 = -80.
    const glm::vec2 at{-480.0f + 240.0f * static_cast<float>(index % 5), 120.0f - 200.0f * static_cast<float>(index / 5)};
    auto o = Layout::Box("ResultIcon" + std::to_string(index), parent, at, {160, 160});
    auto slot = o->AddComponent<GachaResultIcon>();
    auto unitButton = Layout::MakeButton("UnitIcon", o, {0, 0}, {150, 150});
    slot->unitIcon = unitButton->object()->AddComponent<GachaUnitIcon>();
    slot->unitIcon->button = unitButton;
    slot->unitIcon->face = Layout::MakeRaw("Face", unitButton->object(), {0, 0}, {140, 140});
    slot->unitIcon->enhancementGrade = Layout::MakeText("EnhancementGrade", unitButton->object(), {50, -60}, {40, 24});
    slot->unitIcon->selectFrame = Layout::Box("SelectFrame", unitButton->object(), {0, 0}, {150, 150});
    slot->unitIcon->selectFrame->SetActive(false);
    // The controller is added to the button's own object, so hiding or showing that object affects
    // the button, its picture and the controller together.
    auto equipment = Layout::MakeButton("EquipmentIcon", o, {0, 0}, {150, 150});
    Layout::MakeRaw("Icon", equipment->object(), {0, 0}, {140, 140});
    slot->equipmentButton = equipment->object()->AddComponent<EquipmentIconController>();
    slot->equipmentButton->equipmentIcon = equipment;
    slot->itemRoot = Layout::Box("ItemRoot", o, {0, 0}, {150, 150});
    Layout::MakeRaw("Icon", slot->itemRoot, {0, 0}, {140, 140});
    slot->newGO = Layout::MakeText("New", o, {-50, 70}, {60, 24})->object();
    slot->newGO->GetComponent<Platform::Text>()->text = "NEW";
    slot->gradeUpGO = Layout::MakeText("GradeUp", o, {-50, 70}, {60, 24})->object();
    slot->gradeUpGO->GetComponent<Platform::Text>()->text = "UP";
    slot->hideAllIcons();
    return slot;
}

// --- new-unit popups -------------------------------------------------------------------

void GachaNewCharacter::Awake() {
    // Needs closeButton to be set already, or the popup gets no close handler. Build fills the
    // fields on an inactive object, and the popup is activated after SetUp.
    if (!closeButton) return;
    std::weak_ptr<GachaNewCharacter> weak = std::static_pointer_cast<GachaNewCharacter>(shared_from_this());
    closeButton->onClick.AddListener([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickClose();
    });
}

void GachaNewCharacter::SetUp(std::shared_ptr<VO::UnitMasterVO> unit, const std::vector<TexturePtr>& images,
                              std::shared_ptr<VO::UnitMasterVO> lastNew,
                              std::vector<std::shared_ptr<VO::GachaResultItemVO>> list, int index) {
    // The whole list and the popup's own position are stored, not just its unit, because closing
    // this popup has to start the voice of the next entry. Without a unit the texts and portrait
    // stay as built.
    GetUnitMasterVO = std::move(unit);
    GetNewCharaUnitMasterVO = std::move(lastNew);
    characterList = std::move(list);
    characterIndex = index;
    if (!GetUnitMasterVO) return;
    // The portrait is picked from the textures passed in, by asset name; with no match the image
    // is left as it is.
    if (auto portrait = GachaImages::Find(images, GetUnitMasterVO->asset_name); portrait && characterImage)
        characterImage->texture = portrait;
    if (characterName) characterName->text = GetUnitMasterVO->name;
    if (content) content->text = GetUnitMasterVO->description;
    // All popups are set up at once, so just the first may speak here. The others get their voice
    // from OnClickClose of the popup before them.
    if (index == 0 && GetUnitMasterVO->HasVoice()) playVoice(0);
}

// The index points into characterList and need not be this popup's own unit. An index out of
// range, a prize without a unit or a unit without a voice leads to silence.
void GachaNewCharacter::playVoice(int index) {
    if (index < 0 || index >= static_cast<int>(characterList.size())) return;
    auto prize = PrizeOf(characterList[static_cast<size_t>(index)]);
    auto unit = prize ? prize->unit_master() : nullptr;
    if (!unit || !unit->HasVoice()) return;
    // The clip name is the voice asset name with a suffix: "abc" asks for "abc_summon" under
    // "abc".
    const auto address =
        Core::AssetAddressPaths::GetUnitVoiceAssetAddress(unit->voice_asset_name, unit->voice_asset_name + "_summon");
    if (auto* sound = Core::Sound::SoundManager::Instance()) sound->PlayVoice(address, -1.0f);
}

// With three entries, closing popup 0 starts voice 1, closing popup 1 starts voice 2, and closing
// popup 2 finds 2 + 1 >= 3 and plays the result sound instead.
void GachaNewCharacter::OnClickClose() {
    // The popups close front first, so the last of the list ends the chain, also when a new
    // unit beyond the icon slots got no popup.
    const bool last = characterIndex + 1 >= static_cast<int>(characterList.size());
    if (last) GachaSound::Result();
    if (auto o = object()) o->SetActive(false);
    GachaSound::Tap();
    // Must come before playVoice below, or it would cut off the next unit's voice as soon as it
    // starts.
    GachaSound::StopVoice();
    if (!last) {
        ++characterIndex;
        playVoice(characterIndex);
    }
}

std::shared_ptr<GachaNewCharacter> GachaNewCharacter::Build(const std::shared_ptr<SceneObject>& parent, int index) {
    const auto n = std::to_string(index);
    auto o = Layout::Box("GachaNewCharacter" + n + "(Clone)", parent, {0, 0}, {1280, 720});
    // Stays inactive until Initialize has called SetUp, so an empty popup is never shown.
    o->SetActive(false);
    auto close = Layout::MakeButton("NewCharacterClose" + n, o, {0, -200}, {1280, 320});
    auto popup = o->AddComponent<GachaNewCharacter>();
    popup->closeButton = close;
    popup->characterImage = Layout::MakeRaw("CharacterImage", o, {-250, 0}, {500, 700});
    popup->characterName = Layout::MakeText("CharacterName", o, {250, 150}, {400, 40});
    popup->content = Layout::MakeText("Content", o, {250, 0}, {400, 200});
    return popup;
}

// --- summary -------------------------------------------------------------------------------

void GachaResultManager::Awake() {
    // Needs skipButton to be set first. Build assigns it while the object is still inactive, and
    // Initialize activates the object as its last step.
    if (!skipButton) return;
    std::weak_ptr<GachaResultManager> weak = std::static_pointer_cast<GachaResultManager>(shared_from_this());
    skipButton->onClick.AddListener([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickSkip();
    });
}

void GachaResultManager::Initialize(std::shared_ptr<VO::GachaResultVO> result, std::vector<TexturePtr> images,
                                    std::vector<TexturePtr> names, int equipmentCount, std::function<void()> followUp) {
    callback = std::move(followUp);
    gachaResultVO = std::move(result);
    characterImages = std::move(images);
    characterNames = std::move(names);
    equipmentCountBeforeGacha = equipmentCount;
    // The screen is reused, so the list and the popups of the previous summary are removed first.
    // Otherwise they would mix with the new ones.
    newCharacterList.clear();
    for (const auto& popup : newCharacters)
        if (popup && popup->object()) Platform::Destroy(popup->object());
    newCharacters.clear();
    if (listRoot) listRoot->SetActive(true);
    // The conditional yields a copy of the list, or an empty one without a result, and the
    // reference keeps that temporary alive to the end of the method.
    const auto& results = gachaResultVO ? gachaResultVO->result_items : std::vector<std::shared_ptr<VO::GachaResultItemVO>>{};
    // Runs over all results, including those past the last icon slot, and a later match overwrites
    // an earlier one. The last new unit therefore ends up in getNewCharaMasterVO before any popup
    // receives it.
    for (const auto& r : results) {
        auto prize = PrizeOf(r);
        if (r && r->new_flg && prize && prize->unit_master()) getNewCharaMasterVO = prize->unit_master();
    }
    std::weak_ptr<GachaResultManager> weak = std::static_pointer_cast<GachaResultManager>(shared_from_this());
    // One callback serves all slots, each passing its own index. It is weak because the manager
    // holds the slots and the slots keep the callback.
    auto click = [weak](int i) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickResultItem(i);
    };
    // Loops over the slots, not the results. A single draw fills slot 0 and hides the rest, while
    // results beyond the last slot get neither an icon nor a popup.
    for (size_t i = 0; i < resultIcons.size(); ++i) {
        const auto& slot = resultIcons[i];
        if (!slot || !slot->object()) continue;
        if (i < results.size()) {
            slot->Initialize(results[i], static_cast<int>(i), click);
            slot->object()->SetActive(true);
            if (results[i] && results[i]->new_flg) newCharacterList.push_back(results[i]);
        } else {
            slot->object()->SetActive(false);
        }
    }
    // A second loop is needed because each popup copies newCharacterList, which has to be complete
    // for the popup to know whether it is the last.
    for (size_t p = 0; p < newCharacterList.size(); ++p) {
        auto popup = GachaNewCharacter::Build(newCharacterRoot, static_cast<int>(p));
        auto prize = PrizeOf(newCharacterList[p]);
        popup->SetUp(prize ? prize->unit_master() : nullptr, characterImages, getNewCharaMasterVO, newCharacterList,
                     static_cast<int>(p));
        // Each popup is put behind the ones made before it. Three popups end up ordered 2, 1, 0
        // from back to front, so popup 0 is on top and they close in list order.
        popup->object()->SetAsFirstSibling();
        popup->object()->SetActive(true);
        newCharacters.push_back(popup);
    }
    if (newCharacterRoot) newCharacterRoot->SetActive(!newCharacters.empty());
    // With popups open, this sound waits for the last of them to close; without any, it has to
    // play here.
    if (newCharacters.empty()) GachaSound::Result();
    if (bonusItemRoot) {
        // Just the first bonus item is shown, and a null first entry counts as no bonus.
        const bool bonus = gachaResultVO && !gachaResultVO->bonus_items.empty() && gachaResultVO->bonus_items.front();
        bonusItemRoot->SetActive(bonus);
        if (bonus && bonusItemIcon) {
            const auto& first = gachaResultVO->bonus_items.front();
            if (auto master = first->item_master()) {
                bonusItemIcon->Initialize(master, first->item_num, nullptr, 0);
                bonusItemIcon->HideBackFrame();
                bonusItemIcon->HideSelectFrame();
                bonusItemIcon->HideItemName();
                bonusItemIcon->EnablePopupName();
            }
        }
    }
    if (auto o = object()) o->SetActive(true);
}

void GachaResultManager::OnClickResultItem(int index) {
    // The index comes from a slot callback that may outlast the result it was made for, so it is
    // checked against the current list.
    if (!gachaResultVO || index < 0 || index >= static_cast<int>(gachaResultVO->result_items.size())) return;
    // The index is checked again here because the result list can be longer than the row of icon
    // slots.
    if (index < static_cast<int>(resultIcons.size()) && resultIcons[static_cast<size_t>(index)] &&
        resultIcons[static_cast<size_t>(index)]->unitIcon)
        resultIcons[static_cast<size_t>(index)]->unitIcon->SetFrame(false);
    if (productDescription) productDescription->Show(PrizeOf(gachaResultVO->result_items[static_cast<size_t>(index)]));
}

// The item name and count are set into the second line: "X" and 3 give "Xを3個受け取りました。" after the
// line break.
std::string GachaResultManager::ConvertNotice(const VO::GachaResultVO& result) {
    return "覚醒レベルが上限のルミヴェインを入手したため\n" + result.convert_item_name + "を" +
           std::to_string(result.convert_item_num) + "個受け取りました。";
}

void GachaResultManager::OnClickSkip() {
    GachaSound::Tap();
    // The first prize decides which notice is considered, while the equipment count runs over all
    // results.
    std::shared_ptr<VO::GachaItemMasterVO> first;
    int equipment = 0;
    if (gachaResultVO) {
        if (!gachaResultVO->result_items.empty()) first = PrizeOf(gachaResultVO->result_items.front());
        for (const auto& r : gachaResultVO->result_items)
            if (auto prize = PrizeOf(r); prize && KindOf(*prize) == PrizeKind::Equipment) ++equipment;
    }
    std::string notice;
    if (first && first->item_master()) {
        const auto& me = VO::PlayerState::MyPlayer();
        const int limit = me ? me->max_equipment_count : 0;
        if (KindOf(*first) != PrizeKind::Unit) {
            // Reaching the limit exactly is allowed. With 98 pieces before the draw and a limit of
            // 100, two pieces give 100 and no notice, three give 101 and the notice.
            if (equipmentCountBeforeGacha + equipment > limit) notice = kEquipmentNotice;
        } else if (gachaResultVO->convert_item_flg) {
            notice = ConvertNotice(*gachaResultVO);
        }
    }
    if (notice.empty()) {
        Close();
        return;
    }
    std::weak_ptr<GachaResultManager> weak = std::static_pointer_cast<GachaResultManager>(shared_from_this());
    // With a notice to show, closing is left to the window's callback, so the summary and the
    // follow-up wait until the player has confirmed.
    auto window = Shared::Window::ConfirmWindow::Build("確認", notice, [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Close();
    });
    if (!window) {
        Close();  // no window to show it in: the summary still closes
        return;
    }
    Shared::Window::WindowManager::OpenWithModal(window, true);
}

void GachaResultManager::Close() {
    // The follow-up is copied and run after Hide. It may open the summary again through
    // Initialize, which replaces callback and shows the screen; hiding afterwards would undo that.
    auto followUp = callback;
    Hide();
    if (followUp) followUp();
}

// Puts the music factor back to 1 and returns the canvas to its overlay mode. It does not run the
// follow-up, so use Close where the caller must be told.
void GachaResultManager::Hide() {
    GachaSound::MusicFactor(1.0f);
    if (auto o = object()) o->SetActive(false);
    if (auto canvas = CanvasLayers::Instance()) canvas->EnterOverlay();
}

void GachaResultManager::UpdateScreen(const std::shared_ptr<VO::GachaItemMasterVO>& prize) {
    // All three panes are hidden before the choice, so at most one is visible afterwards and a
    // null prize leaves none. The chosen pane is filled before it is shown.
    if (unitRoot) unitRoot->Hide();
    if (equipmentRoot) equipmentRoot->Hide();
    if (itemRoot) itemRoot->Hide();
    if (!prize) return;
    switch (KindOf(*prize)) {
        case PrizeKind::Equipment:
            if (!equipmentRoot) return;
            equipmentRoot->SetEquipment(prize->equipment_master());
            equipmentRoot->Show();
            return;
        case PrizeKind::Unit:
            if (!unitRoot) return;
            unitRoot->SetStatus(prize->unit_master(), characterImages, characterNames);
            unitRoot->Show();
            return;
        case PrizeKind::Item:
            if (!itemRoot) return;
            itemRoot->SetItem(prize->item_master(), prize->quantity);
            itemRoot->Show();
            return;
    }
}

// --- the summary's unit panes --------------------------------------------------------------

namespace {
// Makes a texture that carries a name and no picture data from here.
TexturePtr Named(const char* name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

// Fills the leading slots and hides the rest. With six slots, four abilities fill slots 0 to 3 and
// hide 4 and 5; of eight abilities the last two are not shown.
void FillSlots(const std::vector<std::shared_ptr<GachaSkillIcon>>& slots, size_t count,
               const std::function<void(GachaSkillIcon&, size_t)>& fill) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        if (!slot || !slot->object()) continue;
        if (i < count) fill(*slot, i);
        slot->object()->SetActive(i < count);
    }
}

std::vector<std::shared_ptr<GachaSkillIcon>> SlotRow(const std::string& name, const std::shared_ptr<SceneObject>& pane,
                                                     float y, int count) {
    auto row = Layout::Box(name, pane, {0, y}, {700, 100});
    std::vector<std::shared_ptr<GachaSkillIcon>> slots;
    for (int i = 0; i < count; ++i) slots.push_back(GachaSkillIcon::Build(row, i));
    return slots;
}
}  // namespace

void GachaUnitPaneBase::Show() {
    if (auto o = object()) o->SetActive(true);
}

void GachaUnitPaneBase::Hide() {
    if (auto o = object()) o->SetActive(false);
}

std::shared_ptr<VO::UnitVO> GachaUnitPaneBase::SetCommon(const VO::UnitMasterVO& master) {
    // Gives the unit back to the caller, so that the abilities for the skill rows come from the
    // same object the cost was read from.
    auto unit = GachaUnitDescription::CreateUnitVO(master);
    if (cost) {
        // A failed cost lookup is logged and leaves the old text, so the rest of the pane is still
        // filled.
        try {
            cost->text = std::to_string(unit->currentCost());
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[Gacha] unit pane: ") + e.what());
        }
    }
    TexturePtr picked;
    switch (master.rarity) {
        case VO::Rarity::Common: picked = rarityNormal; break;
        case VO::Rarity::Rare: picked = rarityRare; break;
        case VO::Rarity::SuperRare: picked = raritySuperRare; break;
        default: break;  // keeps the previous picture
    }
    if (picked && rarity) {
        // The texture is set before the resize, so that the size follows the new picture.
        rarity->texture = picked;
        Layout::NativeSize(rarity);
    }
    return unit;
}

void GachaUnitPaneBase::BuildCommon(const std::shared_ptr<SceneObject>& o) {
    characterImage = Layout::MakeRaw("CharacterImage", o, {-400, 0}, {400, 600});
    characterName = Layout::MakeRaw("CharacterName", o, {-400, -280}, {300, 60});
    role = Layout::MakeRaw("Role", o, {-100, 250}, {40, 40});
    rarity = Layout::MakeRaw("Rarity", o, {-40, 250}, {60, 40});
    cost = Layout::MakeText("Cost", o, {60, 250}, {120, 30});
    rarityNormal = Named("rarity_normal");
    rarityRare = Named("rarity_rare");
    raritySuperRare = Named("rarity_super_rare");
    // These counts cap what the pane can show: three limit breaks, six active and six passive
    // skills. FillSlots drops what goes beyond them.
    LBIcons = SlotRow("LBIcons", o, 150, 3);
    ASIcons = SlotRow("ASIcons", o, 30, 6);
    PSIcons = SlotRow("PSIcons", o, -90, 6);
}

void GachaResultUnitDescription::SetStatus(const std::shared_ptr<VO::UnitMasterVO>& master,
                                           const std::vector<TexturePtr>& images, const std::vector<TexturePtr>& names) {
    if (!master) return;
    auto unit = SetCommon(*master);
    // Portrait and name picture come from the lists handed in, so they are set at once without a
    // load. A picture that is not in the list leaves the previous one in place.
    if (auto portrait = GachaImages::Find(images, master->asset_name); portrait && characterImage)
        characterImage->texture = portrait;
    if (auto name = GachaImages::Find(names, master->asset_name); name && characterName) {
        characterName->texture = name;
        Layout::NativeSize(characterName);
    }
    TexturePtr roleTexture;
    switch (master->role) {
        case VO::Role::sword: roleTexture = roleSword; break;
        case VO::Role::knuckle: roleTexture = roleFist; break;
        case VO::Role::twin_sword: roleTexture = roleTwinSword; break;
        case VO::Role::spear: roleTexture = roleSpear; break;
        case VO::Role::axe: roleTexture = roleAx; break;
        case VO::Role::bow: roleTexture = roleBow; break;
        case VO::Role::fan: roleTexture = roleFan; break;
        case VO::Role::ring: roleTexture = roleRing; break;
        default: break;  // leaves it
    }
    if (roleTexture && role) role->texture = roleTexture;

    std::vector<std::shared_ptr<VO::ActiveAbilityVO>> limits, actives;
    for (const auto& a : unit->all_active_abilities) {
        // Starts as false so that an ability whose lookup throws is still listed, among the active
        // skills.
        bool limit = false;
        try {
            limit = a->limit_flg();
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[Gacha] unit pane ability: ") + e.what());
        }
        (limit ? limits : actives).push_back(a);
    }
    const auto& passives = unit->all_passive_abilities;
    // The lambdas capture local lists by reference, which holds because FillSlots calls them
    // before it returns and does not keep them. No click callback is passed for the slots in this
    // pane.
    FillSlots(LBIcons, limits.size(), [&](GachaSkillIcon& slot, size_t i) { slot.SetActiveSkill(limits[i], nullptr); });
    FillSlots(ASIcons, actives.size(), [&](GachaSkillIcon& slot, size_t i) { slot.SetActiveSkill(actives[i], nullptr); });
    FillSlots(PSIcons, passives.size(), [&](GachaSkillIcon& slot, size_t i) { slot.SetPassiveSkill(passives[i], nullptr); });
}

std::shared_ptr<GachaResultUnitDescription> GachaResultUnitDescription::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("UnitRoot", parent, {0, 0}, {1280, 720});
    auto pane = o->AddComponent<GachaResultUnitDescription>();
    pane->BuildCommon(o);
    pane->roleAx = Named("role_ax");
    pane->roleBow = Named("role_bow");
    pane->roleFan = Named("role_fan");
    pane->roleFist = Named("role_fist");
    pane->roleRing = Named("role_ring");
    pane->roleSpear = Named("role_spear");
    pane->roleSword = Named("role_sword");
    pane->roleTwinSword = Named("role_twin_sword");
    o->SetActive(false);
    return pane;
}

// Unlike GachaResultUnitDescription, this pane loads its two pictures by address instead of taking
// them from lists, and it sets neither the role picture nor the skill slots.
void GachResultAnimation::SetStatus(const std::shared_ptr<VO::UnitMasterVO>& master) {
    if (!master) return;
    SetCommon(*master);
    // The loads may answer after the pane is gone, so each callback checks the alive flag and its
    // own image before touching it.
    std::weak_ptr<bool> weak = _alive;
    auto portrait = characterImage;
    if (portrait)
        GachaImages::Direct(master->PortrautTextureAssetAddress(), [weak, portrait](TexturePtr t) {
            if (!weak.expired() && t && !portrait->destroyed()) portrait->texture = t;
        });
    auto name = characterName;
    if (name)
        GachaImages::Direct(Core::AssetAddressPaths::GetCharaNameAssetAddress(master->asset_name),
                            [weak, name](TexturePtr t) {
                                if (weak.expired() || !t || name->destroyed()) return;
                                name->texture = t;
                                // Resizing has to wait until here, because the name picture is not
                                // known before the load has answered.
                                Layout::NativeSize(name);
                            });
}

std::shared_ptr<GachResultAnimation> GachResultAnimation::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("GachResultAnimation", parent, {0, 0}, {1280, 720});
    auto pane = o->AddComponent<GachResultAnimation>();
    pane->BuildCommon(o);
    o->SetActive(false);
    return pane;
}

std::shared_ptr<GachaResultManager> GachaResultManager::Build(const std::shared_ptr<SceneObject>& parent,
                                                              std::shared_ptr<ProductDescription> description) {
    auto o = Layout::Box("GachaResult", parent, {0, 0}, {1280, 720});
    // Kept inactive while the children and fields are put together; Initialize shows it once there
    // is a result.
    o->SetActive(false);
    auto list = Layout::Box("ResultList", o, {0, 0}, {1280, 720});
    std::vector<std::shared_ptr<GachaResultIcon>> icons;
    // Ten slots match the two rows of five that GachaResultIcon::Build lays out. More slots would
    // add a third row at y = -280, where the bonus item and the close button are.
    for (int i = 0; i < 10; ++i) icons.push_back(GachaResultIcon::Build(list, i));
    auto bonusRoot = Layout::Box("BonusItemRoot", o, {480, -280}, {200, 140});
    auto iconObject = Layout::Box("ItemIcon", bonusRoot, {0, 0}, {120, 120});
    Shared::ItemIconTextureAssets::AddTo(iconObject);
    auto bonus = iconObject->AddComponent<Shared::ItemIconManager>();
    bonus->baseImage = Layout::MakeRaw("Base", iconObject, {0, 0}, {120, 120});
    bonus->iconImage = Layout::MakeRaw("Icon", iconObject, {0, 0}, {120, 120});
    auto frame = Layout::Box("Frame", iconObject, {0, 0}, {120, 120});
    bonus->frameImage = frame->AddComponent<Platform::RawImage>();
    frame->AddComponent<Platform::Button>();
    bonus->itemName = Layout::MakeText("Name", iconObject, {0, -70}, {120, 24});
    bonus->itemNum = Layout::MakeText("Num", iconObject, {30, -40}, {60, 24});
    bonus->selectFrame = Layout::Box("SelectFrame", iconObject, {0, 0}, {120, 120});
    bonus->selectFrame->SetActive(false);
    auto skip = Layout::MakeButton("GachaResultCloseButton", o, {0, -320}, {240, 60}, "閉じる");
    // The summary's own prize panes, hidden until UpdateScreen picks one.
    auto unitPane = GachaResultUnitDescription::Build(o);
    auto equipmentPane = GachaEquipmentDescription::Build(o);
    auto itemPane = GachaItemDescription::Build(o);
    // The unit pane already hides itself in its Build; these two are hidden here.
    equipmentPane->Hide();
    itemPane->Hide();
    GachResultAnimation::Build(o);
    // The popups cover the list and its close button until each is closed.
    auto newRoot = Layout::Box("NewCharacterRoot", o, {0, 0}, {1280, 720});
    auto summary = o->AddComponent<GachaResultManager>();
    summary->skipButton = skip;
    summary->resultIcons = icons;
    summary->unitRoot = unitPane;
    summary->equipmentRoot = equipmentPane;
    summary->itemRoot = itemPane;
    summary->listRoot = list;
    summary->newCharacterRoot = newRoot;
    // This window belongs to the caller's scene part and is shared. If it is null, pressing a
    // prize just clears the frame.
    summary->productDescription = std::move(description);
    summary->bonusItemRoot = bonusRoot;
    summary->bonusItemIcon = bonus;
    return summary;
}

}  // namespace Quillmere::Voranth2::Scenes::Gacha
