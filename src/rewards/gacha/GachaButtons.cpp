/*
 * Fills the entries of the gacha list and the buttons that start a draw, and keeps their cost,
 * limits and visibility in step with what the player holds. An entry takes a gacha master and
 * shows its title, remaining time and currency, and reports when it is switched on. The button
 * list hands masters to a fixed row of slots by position; SetButtonsInteractable then works out
 * the held amount and draw count for each used slot and passes them to UpdateButton. It therefore
 * has to follow the list's Initialize. Pictures load asynchronously, and their callbacks check
 * that the target still exists.
 */
#include "rewards/gacha/GachaButtons.h"

#include "model/gacha/PlayerGachaVOs.h"
#include "model/master/ItemMasterVO.h"
#include "model/player/ItemVOs.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

using Platform::SceneObject;

// --- list entry ------------------------------------------------------------------------

void GachaInfoButton::Initialize(std::shared_ptr<VO::GachaMasterVO> vo, Click click) {
    _vo = std::move(vo);
    if (gachaTitle) gachaTitle->text = _vo ? _vo->title : std::string();
    SetRemainTime();
    SetGachaPoint();
    if (!toggle) return;
    std::weak_ptr<GachaInfoButton> weak = std::static_pointer_cast<GachaInfoButton>(shared_from_this());
    toggle->onValueChanged.AddListener([weak, click](bool on) {
        auto self = weak.lock();
        // The toggle also reports being switched off; that half is ignored, so selecting an entry
        // gives one click.
        if (!on || !self || self->destroyed() || !click) return;
        auto vo = self->_vo;  // the click may rebuild the list
        click(vo);
    });
}

// Shows the remaining time while at least one day is left. With 0 days, a negative number or no
// master the whole block is hidden.
void GachaInfoButton::SetRemainTime() {
    if (!remainTimeRoot) return;
    int days = -1;
    std::string left;
    try {
        if (_vo) {
            days = _vo->remaining_days();
            if (days > 0) left = _vo->remaining_times();
        }
    } catch (const std::exception& e) {
        // An end date the client cannot read shows no time left.
        Platform::Log::Warning(std::string("[Gacha] end date: ") + e.what());
        // The day count may already hold a valid value, such as 3, when reading the times throws.
        // Without this reset the block would show with no time in it.
        days = -1;
    }
    if (days <= 0) {
        remainTimeRoot->SetActive(false);
        return;
    }
    if (auto comment = remainTimeRoot->FindChild("Comment"))
        if (auto text = comment->GetComponent<Platform::Text>()) text->text = "残り" + left;
    remainTimeRoot->SetActive(true);
}

void GachaInfoButton::SetGachaPoint() {
    const auto& me = VO::PlayerState::MyPlayer();
    const int has = (_vo && me) ? _vo->GetHasGachaItemCount(*me) : 0;
    if (hasGachaPoint) hasGachaPoint->text = std::to_string(has);
    // An entry for a currency the player does not hold disappears, unless its master forces it to
    // show; it then reads "0".
    const bool shown = has > 0 || (_vo && _vo->button_force_active_flg);
    if (shown && hasGachaIcon && _vo) {
        std::weak_ptr<bool> alive = _alive;
        auto image = hasGachaIcon;
        GachaImages::Load(_vo->CurrencyIconAssetAddress(), [alive, image](TexturePtr t) {
            if (alive.expired() || !t || image->destroyed()) return;
            image->texture = t;
            // Build leaves the icon disabled, so no blank image shows before the texture is there.
            image->setEnabled(true);
        });
    }
    if (auto o = object()) o->SetActive(shown);
}

std::shared_ptr<GachaInfoButton> GachaInfoButton::Build(const std::shared_ptr<SceneObject>& parent, int index) {
    // Entries go downwards in steps of 100: index 2 sits at -200. With a height of 90, that leaves
    // a gap of 10.
    auto o = Layout::Box("GachaInfoButton" + std::to_string(index) + "(Clone)", parent, {0.0f, -100.0f * index},
                         {300, 90});
    o->AddComponent<Platform::Image>();
    auto entry = o->AddComponent<GachaInfoButton>();
    entry->toggle = o->AddComponent<Platform::Toggle>();
    entry->toggle->SetIsOnWithoutNotify(false);
    entry->gachaTitle = Layout::MakeText("Title", o, {0, 20}, {280, 30});
    entry->hasGachaIcon = Layout::MakeRaw("HasGachaIcon", o, {-100, -20}, {30, 30});
    entry->hasGachaIcon->setEnabled(false);
    entry->hasGachaPoint = Layout::MakeText("HasGachaPoint", o, {0, -20}, {120, 30});
    entry->remainTimeRoot = Layout::Box("RemainTime", o, {100, -20}, {100, 30});
    // SetRemainTime finds this text by the name "Comment", so the two must change together.
    Layout::MakeText("Comment", entry->remainTimeRoot);
    entry->remainTimeRoot->SetActive(false);
    return entry;
}

// --- draw buttons --------------------------------------------------------------------

void GachaButton::Initialize(std::shared_ptr<VO::GachaButtonMasterVO> master, TexturePtr iconTexture, Click click) {
    vo = std::move(master);
    _iconTexture = std::move(iconTexture);
    if (count) count->text = (vo ? std::to_string(vo->count) : std::string("0")) + "回召喚";
    SetCost();
    // No draws are known at this point, so the full limit shows until UpdateButton brings the real
    // count.
    SetMaxCount(0);
    if (!button) return;
    // A slot can be initialised again for another gacha. Without this, the earlier listeners would
    // stay and one press would call several clicks.
    button->onClick.RemoveAllListeners();
    std::weak_ptr<GachaButton> weak = std::static_pointer_cast<GachaButton>(shared_from_this());
    button->onClick.AddListener([weak, click] {
        auto self = weak.lock();
        if (!self || self->destroyed() || !click) return;
        auto master = self->vo;
        click(master);
    });
}

bool GachaButton::HasTicket() const {
    // An item code of 0 or less means that the button takes no ticket.
    if (!vo || vo->item_code <= 0) return false;
    auto item = VO::ItemVOs::FindByItemCode(vo->item_code);
    return item && item->num > 0;
}

// Writes the price and currency icon first, then replaces them if a ticket is held: a price of 300
// becomes "1". Since UpdateButton calls this again, the price comes back once the tickets are
// gone.
void GachaButton::SetCost() {
    if (!vo) return;
    if (cost) cost->text = std::to_string(vo->price);
    if (icon) icon->texture = _iconTexture;
    if (!HasTicket()) return;
    if (cost) cost->text = "1";
    auto item = VO::ItemVOs::FindByItemCode(vo->item_code);
    std::string address;
    try {
        // The item is used without a check because HasTicket has just found it under the same
        // code.
        address = item->IconAssetAddress();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Gacha] ticket icon: ") + e.what());
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    auto image = icon;
    if (!image) return;
    GachaImages::Direct(address, [alive, image](TexturePtr t) {
        if (alive.expired() || !t || image->destroyed()) return;
        image->texture = t;
    });
}

// A limit of 0 or less hides the block. With a limit of 10 and 3 draws made, the text reads
// "残り7回".
void GachaButton::SetMaxCount(int currentCount) {
    if (!maxCountRoot) return;
    if (!vo || vo->max_count <= 0) {
        maxCountRoot->SetActive(false);
        return;
    }
    if (auto comment = maxCountRoot->FindChild("Comment"))
        if (auto text = comment->GetComponent<Platform::Text>())
            text->text = "残り" + std::to_string(vo->max_count - currentCount) + "回";
    maxCountRoot->SetActive(true);
}

void GachaButton::UpdateButton(int currentCount, int hasPoint, bool activate) {
    SetCost();
    SetMaxCount(currentCount);
    SetButtonInteractable(hasPoint, activate);
}

void GachaButton::SetButtonInteractable(int hasPoint, bool activate) {
    // A ticket stands in for the price: with 250 held and a price of 300, the button still works
    // if there is a ticket. Whether the button shows is decided separately by `activate`.
    if (button && vo) button->interactable = hasPoint >= vo->price || HasTicket();
    if (auto o = object()) o->SetActive(activate);
}

void GachaButton::Reset() {
    // The null master marks the slot as unused, and SetButtonsInteractable passes over it.
    vo = nullptr;
    _iconTexture = nullptr;
}

std::shared_ptr<GachaButton> GachaButton::Build(const std::shared_ptr<SceneObject>& parent, const std::string& name,
                                                glm::vec2 at) {
    auto button = Layout::MakeButton(name, parent, at, {220, 90});
    // The component sits on the button's own object, so switching that object off hides the whole
    // button.
    auto slot = button->object()->AddComponent<GachaButton>();
    slot->button = button;
    slot->count = Layout::MakeText("Count", button->object(), {0, 20}, {200, 30});
    slot->cost = Layout::MakeText("Cost", button->object(), {20, -20}, {100, 30});
    slot->icon = Layout::MakeRaw("Icon", button->object(), {-60, -20}, {30, 30});
    slot->maxCountRoot = Layout::Box("MaxCount", button->object(), {0, 60}, {120, 30});
    Layout::MakeText("Comment", slot->maxCountRoot);
    slot->maxCountRoot->SetActive(false);
    return slot;
}

void GachaButtonList::Initialize(const std::vector<std::shared_ptr<VO::GachaButtonMasterVO>>& masters,
                                 TexturePtr iconTexture, GachaButton::Click click) {
    // Runs over the slots, not the masters, so slots left over from a longer list are reset and
    // hidden. A null master empties its slot in the same way.
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& slot = buttons[i];
        if (!slot) continue;
        if (i < masters.size() && masters[i]) {
            slot->Initialize(masters[i], iconTexture, click);
            if (auto o = slot->object()) o->SetActive(true);
        } else {
            slot->Reset();
            if (auto o = slot->object()) o->SetActive(false);
        }
    }
}

int GachaButtonList::HeldAmount(const VO::GachaMasterVO& gacha, const VO::GachaButtonMasterVO& button) {
    const auto& me = VO::PlayerState::MyPlayer();
    using Kind = VO::GachaMasterVO::CURRENCY_KIND;
    switch (gacha.currency_kind) {
        case Kind::Item: {
            auto item = VO::ItemVOs::FindByItemCode(gacha.currency_code);
            return item && item->num > 0 ? item->num : 0;
        }
        case Kind::Power:
            if (!me) return 0;
            // A button marked as paid counts paid power alone; the others use the player's
            // power().
            return button.paid ? me->paid_power : me->power();
        case Kind::Money:
            return me ? me->money : 0;
    }
    // Reached when the currency kind matches none of the cases; nothing then counts as held.
    return 0;
}

void GachaButtonList::SetButtonsInteractable(const VO::GachaMasterVO& gacha) {
    for (const auto& slot : buttons) {
        if (!slot || !slot->vo) continue;
        const auto held = HeldAmount(gacha, *slot->vo);
        // These defaults stand when the player has no record for this draw kind: the button shows
        // and its full limit is left. If isShow throws, the button stays visible and the count is
        // still read below.
        bool shown = true;
        int current = 0;
        if (auto state = VO::PlayerGachaVOs::FindByGachaCodeAndDrawKind(gacha.code, slot->vo->kind)) {
            try {
                shown = state->isShow();
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[Gacha] draw state: ") + e.what());
            }
            current = state->count;
        }
        slot->UpdateButton(current, held, shown);
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Gacha
