/*
 * Builds and runs three small pieces of UI: a reward notice, a band shown during automatic battle,
 * and a shrine offer that asks for an item before a battle. The notice and the shrine offer are
 * copies of DialogTemplates entries, while the band is put together in code. Shrine buttons are
 * wired in Awake to the two callback lists, which Initialize fills, so a tap runs whatever the
 * lists hold at that moment. Button, modal and asset-load callbacks hold their targets weakly and
 * check them again when they run, because the UI may be gone by then.
 */
#include "windows/dialogs/SmallDialogs.h"

#include <algorithm>

#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/master/FieldMasterRows.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "platform/assets/TextureAsset.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "game/GameEnvironment.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/DialogTemplates.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {

using Sound = Core::Sound::SESoundAssets;

constexpr Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color kDimmed{0.502f, 0.502f, 0.502f, 1.0f};

// Runs `play` on the sound assets if an instance exists and does nothing otherwise, so the dialogs
// also work before sound is there.
template <class F>
void Se(F play) {
    if (auto* se = Sound::Instance()) play(*se);
}

}  // namespace

// --- AnnotationBase ----------------------------------------------------------------

std::shared_ptr<AnnotationBase> AnnotationBase::Build(const std::string& textStr) {
    // The sound comes before the template check, so it is heard even when null is returned.
    Se([](Sound& se) { se.PlaySEReward(); });
    auto source = DialogTemplates::annotationBaseTemplate();
    if (!source) return nullptr;
    auto made = Platform::Instantiate(source->object());
    auto window = made ? made->GetComponent<AnnotationBase>() : nullptr;
    if (!window) return nullptr;
    // The text and size are set before the activation below, so the notice is never switched on by
    // this method with the template's own text.
    window->Initialize(textStr);
    made->SetActive(true);
    return window;
}

void AnnotationBase::Initialize(const std::string& mainStr) {
    setMainText(mainStr);
    FollowMessageSize(_minX, _minY, _difX, _difY);
}

// --- AutoBattleModal -------------------------------------------------------------------

std::shared_ptr<AutoBattleModal> AutoBattleModal::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto o = Platform::SceneObject::Create("AutoBattleModal", parent);
    // Hidden before any component is added, so the half-built band does not show; Show switches it
    // on later.
    o->SetActive(false);
    // Low in the middle, clear of the field's notices above and its buttons at the right.
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = {0.0f, -230.0f};
    rect->sizeDelta = {360.0f, 60.0f};
    o->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
    auto modal = o->AddComponent<AutoBattleModal>();
    // Start subscribes to this member and gives up when it is null, so it has to be set here,
    // before the modal is first run.
    modal->button = o->AddComponent<Platform::Button>();
    auto label = Platform::SceneObject::Create("Text", o);
    auto labelRect = label->AddComponent<Platform::RectTransform>();
    // The label covers the whole band, 360 by 60.
    labelRect->sizeDelta = rect->sizeDelta;
    auto text = label->AddComponent<Platform::Text>();
    text->text = "自動戦闘中";
    // The label lies over the button, so it must not take the tap meant for the band beneath it.
    text->raycastTarget = false;
    return modal;
}

void AutoBattleModal::Start() {
    if (!button) return;
    // The modal owns the button and the button owns this listener; a strong pointer here would
    // close that ring and keep all of them alive.
    std::weak_ptr<AutoBattleModal> weak = std::static_pointer_cast<AutoBattleModal>(shared_from_this());
    _click = button->onClick.Subscribe([weak] {
        if (auto self = weak.lock()) self->OnClick();
    });
}

void AutoBattleModal::Show() {
    if (auto o = object()) o->SetActive(true);
}

void AutoBattleModal::Hide() {
    if (auto o = object()) o->SetActive(false);
}

void AutoBattleModal::OnClick() {
    std::weak_ptr<AutoBattleModal> weak = std::static_pointer_cast<AutoBattleModal>(shared_from_this());
    auto window = YesNoWindow::Build(
        "確認", "自動戦闘を終了しますか？",
        [weak] {
            // The player's flag and the field are handled without the modal, so battling stops
            // even if the band was destroyed while the question was open. Only the last step,
            // hiding the band, needs it alive.
            if (auto& me = VO::PlayerState::MyPlayer()) me->auto_battle_flg = false;
            // The field's switch too: with it left on, the field would go on battling unseen.
            if (auto& field = GameEnvironment::Instance().field) field->StopAutoBattle();
            if (auto self = weak.lock(); self && !self->destroyed()) self->Hide();
        },
        nullptr, "はい", "いいえ", true, false);
    // Answering no has no callback, so neither the battle nor the band changes.
    if (window) WindowManager::OpenWithModal(window, true);
}

// --- ChallengeShrineWindow -------------------------------------------------------------

std::shared_ptr<Platform::SceneObject> ChallengeShrineWindow::Part(const char* name) const {
    // Looks the part up by name on each call. Callers test the result, so a template lacking one
    // part loses only what that part would show or do.
    return SceneObjectExtensions::FindDeep(object(), name, true);
}

std::shared_ptr<ChallengeShrineWindow> ChallengeShrineWindow::Build(const VO::FieldObjectVO& fieldObjectVO,
                                                                    std::function<void()> onDicedeClick,
                                                                    std::function<void()> onBackClick, bool animation,
                                                                    bool showBlackBackground) {
    Se([](Sound& se) { se.PlaySETap(); });
    auto source = DialogTemplates::ChallengeShrineTemplate();
    if (!source) return nullptr;
    auto made = Platform::Instantiate(source->object());
    auto window = made ? made->GetComponent<ChallengeShrineWindow>() : nullptr;
    if (window)
        window->Initialize(fieldObjectVO, std::move(onDicedeClick), std::move(onBackClick), animation,
                           showBlackBackground);
    return window;
}

std::string ChallengeShrineWindow::SetContentText(const VO::ItemMasterVO* itemMasterVO) {
    // The first literal is made a std::string because two plain literals cannot be joined with +.
    // In the other return the item's name already is one.
    if (!itemMasterVO) return std::string("強大な敵の気配を感じる……\n") + "戦闘を開始しますか？";
    return "強大な敵の気配を感じる……\n" + itemMasterVO->name + "を捧げて戦闘を開始しますか？";
}

void ChallengeShrineWindow::Initialize(const VO::FieldObjectVO& fieldObjectVO, std::function<void()> onDicedeClick,
                                       std::function<void()> onBackClick, bool animation, bool showBlackBackground) {
    if (auto background = Part("Background")) background->SetActive(showBlackBackground);
    auto text = [&](const char* name) {
        auto o = Part(name);
        return o ? o->GetComponent<Platform::Text>() : nullptr;
    };
    // A field object without a master row is treated like one that asks for no item.
    auto master = fieldObjectVO.master;
    auto item = master ? master->require_enemy_pop_item() : nullptr;
    if (item) {
        auto owned = VO::ItemVOs::FindByItemCode(item->code);
        // No inventory entry for the item counts as owning none of it.
        const int have = owned ? owned->num : 0;
        const int need = master->require_enemy_pop_item_num;
        SetIcon(item);
        if (auto t = text("ContentText")) t->text = SetContentText(item.get());
        if (auto t = text("BeforeNumber")) t->text = std::to_string(have);
        // The count after the offering is held at zero: owning 5 with 3 needed shows 2, while
        // owning 2 with 5 needed shows 0 instead of -3.
        if (auto t = text("AfterNumber")) t->text = std::to_string(std::max(have - need, 0));
        // Owning exactly the needed number is enough.
        changeDicedeButtonUIState(have >= need);
    } else {
        // With nothing to offer, the item's text, counts and icon are hidden. The decide button is
        // not touched here and keeps the template's state.
        for (const char* name : {"ContentText", "BeforeNumber", "AfterNumber", "StampIcon"})
            if (auto o = Part(name)) o->SetActive(false);
    }
    // The parameters hide the members of the same name, hence `this->`. Callbacks are added to the
    // lists, so a second Initialize would add to the first one's callbacks, not replace them.
    this->onDicedeClick.Add(std::move(onDicedeClick));
    this->onBackClick.Add(std::move(onBackClick));
    _animation = animation;
    FollowMessageSize(_minX, _minY, _difX, _difY);
}

void ChallengeShrineWindow::SetIcon(std::shared_ptr<VO::ItemMasterVO> itemMasterVO) {
    auto stamp = Part("StampIcon");
    auto image = stamp ? stamp->GetComponent<Platform::RawImage>() : nullptr;
    if (!image || !itemMasterVO) return;
    // The load may finish after the window is gone; the weak pointer keeps the request from
    // holding the image alive until then.
    std::weak_ptr<Platform::RawImage> weak = image;
    GameEnvironment::Root().AssetLoader().LoadAsset<Platform::TextureAsset>(
        itemMasterVO->IconAssetAddress(), [weak](std::shared_ptr<Platform::TextureAsset> texture) {
            auto target = weak.lock();
            if (!target || !texture) return;
            // The texture is set before the icon is switched on. When the load yields no texture,
            // the icon stays in the state it had.
            target->texture = Platform::TextureAsset::Of(texture);
            if (auto o = target->object()) o->SetActive(true);
        });
}

// Changes look and behaviour together: a button that cannot be used is both greyed and disabled.
// If the image is missing, the button itself is still switched.
void ChallengeShrineWindow::changeDicedeButtonUIState(bool dicedeButtonStatus) {
    auto decide = Part("DicedeButton");
    if (!decide) return;
    if (auto image = SceneObjectExtensions::FindDeep<Platform::Graphic>(decide, "Image", true))
        image->color = dicedeButtonStatus ? kWhite : kDimmed;
    if (auto button = decide->GetComponent<Platform::Button>()) button->setEnabled(dicedeButtonStatus);
}

void ChallengeShrineWindow::CloseByAnimation() {
    if (_animation)
        AnimationClose();
    else
        Close();
}

void ChallengeShrineWindow::Awake() {
    WindowBase::Awake();
    std::weak_ptr<ChallengeShrineWindow> weak = std::static_pointer_cast<ChallengeShrineWindow>(shared_from_this());
    // One listener body serves both buttons; `decide` picks the callback list and the sound.
    auto bind = [&](const char* name, bool decide) {
        auto o = Part(name);
        auto button = o ? o->GetComponent<Platform::Button>() : nullptr;
        if (!button) return;
        button->onClick.AddListener([weak, decide] {
            auto self = weak.lock();
            // Taps count only in mode Opened, so one that arrives in another mode runs no
            // callback.
            if (!self || self->destroyed() || self->mode != Mode::Opened) return;
            (decide ? self->onDicedeClick : self->onBackClick).Invoke();
            // The callback may have destroyed this window, in which case there is nothing left to
            // close and no sound is played here.
            if (self->destroyed()) return;
            self->CloseByAnimation();
            Se([decide](Sound& se) { decide ? se.PlaySEDecide() : se.PlaySECancel(); });
        });
    };
    bind("DicedeButton", true);
    bind("BackButton", false);
}

// A tap on the modal counts as going back: the same callbacks run as for the back button. The
// returned function may outlive the window and then does nothing.
std::function<void()> ChallengeShrineWindow::onClickModal() {
    std::weak_ptr<ChallengeShrineWindow> weak = std::static_pointer_cast<ChallengeShrineWindow>(shared_from_this());
    return [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->onBackClick.Invoke();
        if (!self->destroyed()) self->AnimationClose();
    };
}

void ChallengeShrineWindow::Dispose() {
    // The lists are emptied first, so nothing captured by the callers' callbacks is held by them
    // any longer and a late Invoke finds nothing to run.
    onDicedeClick.Clear();
    onBackClick.Clear();
    WindowBase::Dispose();
    // The base Dispose may already have destroyed the object; the check avoids asking for it
    // twice.
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
    Se([](Sound& se) { se.PlaySECancel(); });
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
