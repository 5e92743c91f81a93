/*
 * Keeps a row of buff icons in step with a unit's buffs and shows them a page at a time. Start and
 * end notices go to Add or Remove, which match icons by effect type and group, and then return the
 * row to its first page. UpdateBuffIcon, called repeatedly, turns the pages by game time.
 */
#include "battle/ui/BattleBuffFrame.h"

#include "battle/flow/BattleAssets.h"
#include "battle/ui/HudLayout.h"
#include "core/util/UtilsDelay.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<BattleBuffIcon> BattleBuffIcon::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto o = Hud::Element("BattleBuffIcon", parent, {0.0f, 0.0f}, {40.0f, 40.0f});
    auto icon = o->AddComponent<BattleBuffIcon>();
    icon->image = o->AddComponent<Platform::RawImage>();
    icon->image->raycastTarget = false;
    icon->valueText = Hud::Label("ValueText", o, {0.0f, -15.0f});
    return icon;
}

void BattleBuffIcon::Initialize(std::shared_ptr<const Platform::Texture> a_texture, const Buff& a_buff,
                                const std::string& a_info) {
    if (image) image->texture = std::move(a_texture);
    buff = a_buff;
    // The icon's copy lets go of the unit and the running effect so that it does not keep them
    // alive; matching needs only the type and group.
    buff.actor.reset();
    buff.unitFx.reset();
    info = a_info;
    UpdateBuffValue(a_buff.value);
}

void BattleBuffIcon::UpdateBuffValue(int value) {
    if (!valueText) return;
    // At 0 or below the old text stays, but the label is hidden.
    if (value > 0) valueText->text = std::to_string(value) + "%";
    if (auto o = valueText->object()) o->SetActive(value > 0);
}

void BattleBuffFrame::buffIconParent(std::shared_ptr<Platform::SceneObject> parent) {
    _buffIconParent = std::move(parent);
    // With a null parent the existing icons stay where they are, and Add builds no new ones.
    for (const auto& icon : _buffIconList)
        if (Platform::IsAlive(icon) && _buffIconParent) icon->object()->SetParent(_buffIconParent, false);
}

void BattleBuffFrame::BuffNotify(const std::shared_ptr<Buff>& buff) {
    if (!buff) return;
    if (buff->start) Add(*buff);
    else Remove(*buff);
    // Also settles whether the icon just added is visible. The page timer is not restarted, so the
    // next turn may come in under a full interval.
    ShowIndexBuff(0);
}

void BattleBuffFrame::BuffStart(const std::shared_ptr<Buff>& buff) {
    if (buff) Add(*buff);
    ShowIndexBuff(0);
}

void BattleBuffFrame::BuffEnd(const std::shared_ptr<Buff>& buff) {
    if (buff) Remove(*buff);
    ShowIndexBuff(0);
}

void BattleBuffFrame::Add(const Buff& buff) {
    for (const auto& icon : _buffIconList)
        if (Platform::IsAlive(icon) && icon->isSameBuff(buff)) {
            // The icon keeps the buff it was made for; only the value changes.
            icon->UpdateBuffValue(buff.value);
            return;
        }
    auto shown = BattleAssets::Instance().CreateBattleBuffIcon(buff);
    // No icon for this effect type and side.
    if (!shown || !_buffIconParent) return;
    auto icon = BattleBuffIcon::Build(_buffIconParent);
    icon->Initialize(Hud::TextureNamed(shown->texture), buff, shown->label);
    _buffIconList.push_back(icon);
}

void BattleBuffFrame::Remove(const Buff& buff) {
    for (auto it = _buffIconList.begin(); it != _buffIconList.end(); ++it)
        if (Platform::IsAlive(*it) && (*it)->isSameBuff(buff)) {
            // Copied before the erase, which invalidates the iterator; the loop must not go on
            // after it.
            auto icon = *it;
            _buffIconList.erase(it);
            Platform::Destroy(icon->object());
            return;
        }
}

void BattleBuffFrame::ShowIndexBuff(int index) {
    currentShowIndex = index;
    for (size_t i = 0; i < _buffIconList.size(); ++i) {
        auto& icon = _buffIconList[i];
        if (!Platform::IsAlive(icon)) continue;
        const int at = static_cast<int>(i);
        // Page 1 shows positions 3, 4 and 5. Icons that are no longer alive are skipped but still
        // take up a position.
        icon->object()->SetActive(at >= IconsPerPage * index && at < IconsPerPage * index + IconsPerPage);
    }
}

void BattleBuffFrame::UpdateBuffIcon() {
    // Game time: the pages stand still while the battle is paused.
    const int64_t now = Core::Util::Utils::GetTimer();
    // 0 means the timer has not started: the first call only notes the time.
    if (buffStartTimer == 0) {
        buffStartTimer = now;
        return;
    }
    buffChangeTimer = now - buffStartTimer;
    if (buffChangeTimer < CHANGE_BUFF_INTERVAL) return;
    buffStartTimer = now;
    buffChangeTimer = 0;
    const int count = static_cast<int>(_buffIconList.size());
    // 3 icons give 2 / 3 + 1 = 1 page, and 4 give 3 / 3 + 1 = 2. An empty row gives 1, because -1
    // / 3 truncates to 0.
    const int pages = (count - 1) / IconsPerPage + 1;
    ShowIndexBuff((currentShowIndex + 1) % (pages > 0 ? pages : 1));
}

// Leaves currentShowIndex and the timers untouched.
void BattleBuffFrame::Clear() {
    for (const auto& icon : _buffIconList)
        if (Platform::IsAlive(icon)) Platform::Destroy(icon->object());
    _buffIconList.clear();
}

void BattleBuffFrame::Dispose() {
    Clear();
    _buffIconParent.reset();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
