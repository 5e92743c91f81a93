/*
 * Fills the victory screen and drives its experience bars. Build lays out three rows of unit icons
 * and an empty item area, and leaves the screen inactive. Initialize stores the battle, fills the
 * rows from the current parties, rebuilds the item icons and sets _startExp. Update then arms the
 * count-up on its first run and advances the visible icons on every later one, so the icons depend
 * on this class for their movement.
 */
#include "battle/ui/ResultWinRoot.h"

#include "battle/ui/HudLayout.h"
#include "core/sound/SESoundAssets.h"
#include "game/GameEnvironment.h"
#include "model/battle/BattlePartyVO.h"
#include "model/master/ItemVO.h"
#include "model/player/PlayerState.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<ResultWinRoot> ResultWinRoot::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Stretched("ResultWinRoot", parent);
    auto win = root->AddComponent<ResultWinRoot>();
    BuildParts(*win, root);
    const std::array<std::pair<const char*, float>, 3> rows{{{"Main", 150.0f}, {"Sub1", -30.0f}, {"Sub2", -180.0f}}};
    for (size_t r = 0; r < rows.size(); ++r) {
        // References into the window's own arrays, so the icons built below land directly in the
        // matching row.
        auto& icons = r == 0 ? win->mainUnitIcons : r == 1 ? win->sub1UnitIcons : win->sub2UnitIcons;
        for (size_t i = 0; i < RowSlots; ++i) {
            auto icon = ResultUnitIcon::Build(std::string("ResultUnit") + rows[r].first, root);
            // Slots run left to right at x = -500, -330, -160 and 10; the row sets the height.
            if (auto rect = icon->GetComponent<Platform::RectTransform>())
                rect->anchoredPosition = {-500.0f + 170.0f * static_cast<float>(i), rows[r].second};
            icons[i] = icon;
        }
    }
    win->resultItemContent = Hud::Element("ResultItemContent", root, {350.0f, 50.0f}, {500.0f, 300.0f});
    // The dropped items side by side, not all on one spot.
    win->resultItemContent->AddComponent<Platform::HorizontalLayoutGroup>()->spacing = 4.0f;
    root->SetActive(false);
    return win;
}

// The callback is moved into Store, so nothing further down may use the parameter. Store also
// comes ahead of the party and item steps, which read battleResultVO.
void ResultWinRoot::Initialize(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> callback) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEResultWin();
    Store(battle, std::move(callback));
    InitializePartyUnits(0, mainUnitIcons);
    InitializePartyUnits(1, sub1UnitIcons);
    InitializePartyUnits(2, sub2UnitIcons);

    // Icons from an earlier opening are removed first, or the new ones would be added beside them.
    if (resultItemContent)
        for (const auto& child : resultItemContent->children()) Platform::DestroyImmediate(child);
    // A vector with a linear search, not a map, keeps the codes in order of first appearance. Rows
    // of 2 of code 5, 1 of code 7 and 3 of code 5 become (5, 5), (7, 1).
    std::vector<std::pair<int, int>> groups;
    if (battleResultVO && battleResultVO->item_resource)
        for (const auto& row : battleResultVO->item_resource->results) {
            if (!row) continue;
            auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == row->item_code; });
            if (it == groups.end()) groups.emplace_back(row->item_code, row->num);
            else it->second += row->num;
        }
    for (const auto& [code, sum] : groups) {
        // The test is on the sum, not on single rows, so a code whose rows add up to zero or less
        // gets no icon.
        if (sum <= 0 || !resultItemContent) continue;
        auto item = std::make_shared<VO::ItemVO>();
        item->item_code = code;
        item->num = sum;
        auto o = Hud::Element("ResultItem", resultItemContent, {0.0f, 0.0f}, {100.0f, 100.0f});
        Shared::ItemIconTextureAssets::AddTo(o);
        auto icon = o->AddComponent<Shared::ItemIconManager>();
        icon->baseImage = Hud::Picture("Base", o);
        icon->iconImage = Hud::Picture("Icon", o);
        icon->frameImage = Hud::Picture("Frame", o);
        icon->itemName = Hud::Label("ItemName", o);
        icon->itemNum = Hud::Label("ItemNum", o);
        icon->Initialize(item, nullptr, 0);
        icon->HideBackFrame();
        icon->SetBattleResult();
    }
    // Set only after the icons hold their figures, as the next Update starts the count-up from it.
    _startExp = true;
    StartAutoAdvance();
}

// Matches units to slots by index. Slots past the end of the formation, or holding a null unit,
// are hidden, and units beyond the fourth are not shown. Every unit gets the full unit_exp; it is
// not divided among them.
void ResultWinRoot::InitializePartyUnits(int party_index, const Icons& icons) {
    const auto formation = VO::BattlePartyVOs::GetPlayerBattleUnits(party_index);
    const int gain = battleResultVO ? battleResultVO->unit_exp : 0;
    for (size_t i = 0; i < icons.size(); ++i) {
        auto& icon = icons[i];
        if (!icon) continue;
        auto unit = i < formation.size() ? formation[i] : nullptr;
        icon->object()->SetActive(static_cast<bool>(unit));
        if (unit) icon->Initialize(unit, gain);
    }
}

void ResultWinRoot::UpdatePartyUnits(const Icons& icons) {
    // Hidden slots are skipped: they may still hold a unit from an earlier opening, whose level
    // would otherwise go on rising.
    for (const auto& icon : icons)
        if (icon && icon->object()->activeSelf()) icon->UpdateExpGauge();
}

void ResultWinRoot::Update() {
    // From the frame after the set-up on.
    if (_startExp) {
        _startExp = false;
        isUpdateExpGauge = true;
        return;
    }
    if (!isUpdateExpGauge) return;
    UpdatePartyUnits(mainUnitIcons);
    UpdatePartyUnits(sub1UnitIcons);
    UpdatePartyUnits(sub2UnitIcons);
}

// True when the field is moving by itself or by chaise, or when the player has auto battle on. A
// missing field or player counts as no.
bool ResultWinRoot::AutoAdvances() const {
    auto& field = GameEnvironment::Instance().field;
    auto& me = VO::PlayerState::MyPlayer();
    return (field && (field->IsAutoMove() || field->IsChaise())) || (me && me->auto_battle_flg);
}

std::vector<std::pair<int, int>> ResultWinRoot::shownItems() const {
    std::vector<std::pair<int, int>> shown;
    if (!resultItemContent) return shown;
    // Reads the icons back instead of keeping a list. The code comes from the icon's master row,
    // else from its item, else it is 0; children without an item icon are left out.
    for (const auto& child : resultItemContent->children())
        if (auto icon = child->GetComponent<Shared::ItemIconManager>())
            shown.emplace_back(icon->masterVO() ? icon->masterVO()->code : (icon->vo() ? icon->vo()->item_code : 0),
                               icon->num());
    return shown;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
