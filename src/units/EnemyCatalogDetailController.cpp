/*
 * Fills the detail page of one enemy with its name, description, portrait and areas, and lets the
 * player move through the catalog from there. Initialize takes the list and a starting index; the
 * next and back buttons go through Step, which moves _index and calls SwitchScene, which looks up
 * the enemy and ends in ShowHere. Portraits load separately and are matched to the page by a
 * request number. Closing hands the current index back to the catalog pane. The boss page passes
 * enemies that are not bosses on to the regular page.
 */
#include "units/EnemyCatalogDetailController.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/field/WorldMapVO.h"
#include "model/master/MasterVO.h"
#include "model/player/CatalogVOs.h"
#include "units/CatalogRewardListManager.h"
#include "units/EnemyCatalogController.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

namespace {
void Enable(const std::shared_ptr<Platform::Graphic>& g, bool enabled) {
    if (Platform::IsAlive(g)) g->setEnabled(enabled);
}

// Cuts at each comma and trims nothing, so a space after a comma stays part of the name. There is
// at least one part: "A,B" gives "A" and "B", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}
}  // namespace

std::vector<std::string> EnemyCatalogDetailController::KnownAreas() {
    std::vector<std::string> names;
    // Without a current map the list stays empty, and AreaText then shows each area as unknown.
    if (auto map = VO::WorldMapVOs::Current())
        for (const auto& area : map->areas)
            if (area && area->area_code != Catalog::EnemyCatalogController::TownCode) names.push_back(area->name());
    return names;
}

std::string EnemyCatalogDetailController::AreaText(const std::string& areaNames, const std::vector<std::string>& known) {
    const auto names = Split(areaNames);
    std::vector<std::string> shown;
    // The known list is the outer loop, so names appear in map order, whatever their order in the
    // entry. With known A, B and the entry "B,X,A", shown becomes A, B.
    for (const auto& k : known)
        for (const auto& n : names)
            if (k == n) {
                shown.push_back(k);
                break;
            }
    std::string text;
    int counter = 0;
    auto append = [&](const std::string& name) {
        text += name;
        // Three names go on a line: counter runs 0, 1, 2 and the third name is followed by a line
        // break. Four names give "A・B・C", a break, then "D・", whose last dot is cut below.
        text += counter == 2 ? "\n" : "・";
        counter = counter == 2 ? 0 : counter + 1;
    };
    for (const auto& s : shown) append(s);
    // One unknown mark for each name that found no match, placed after the known ones, so the
    // player sees how many areas are still to be found.
    for (size_t i = shown.size(); i < names.size(); ++i) append(kUnknownArea);
    static const std::string dot = "・";
    // The dot takes several bytes in UTF-8, so it is compared and erased as a string, not as a
    // single char.
    while (text.size() >= dot.size() && text.compare(text.size() - dot.size(), dot.size(), dot) == 0)
        text.erase(text.size() - dot.size());
    return text;
}

void EnemyCatalogDetailController::Awake() {
    // The handlers hold a weak pointer so that a button's subscription does not keep the page
    // alive. The throttles are members of the page, so they may be touched only after the lock has
    // succeeded.
    std::weak_ptr<EnemyCatalogDetailController> weak =
        std::static_pointer_cast<EnemyCatalogDetailController>(shared_from_this());
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, void (EnemyCatalogDetailController::*handler)(),
                    Parts::TapThrottle* throttle) {
        if (!Platform::IsAlive(button)) return;
        _taps.push_back(button->onClick.Subscribe([weak, handler, throttle] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            if (throttle && !throttle->Pass()) return;
            ((*self).*handler)();
        }));
    };
    bind(ToEnemyCatalogButton, &EnemyCatalogDetailController::OnClickToEnemyCatalog, nullptr);
    bind(ToNextButton, &EnemyCatalogDetailController::OnClickToNext, &_next);
    bind(ToBackButton, &EnemyCatalogDetailController::OnClickToBack, &_back);
    // Nothing is drawn until there is something to show: Initialize turns the two texts on, and
    // the portrait waits for its texture.
    Enable(EnemyImage, false);
    Enable(PopArea, false);
    Enable(EnemyName, false);
}

void EnemyCatalogDetailController::Initialize(
    const std::vector<std::shared_ptr<VO::EnemyCatalogMasterVO>>& entries,
    const std::vector<std::shared_ptr<VO::EnemyCatalogRewardMasterVO>>& rewardRows,
    const std::shared_ptr<VO::EnemyUnitMasterVO>& enemy, int index) {
    _index = index;
    _enemyUnitMasterVO = enemy;
    _enemyCatalogMasterList = entries;
    _enemyCatalogRewardMasterList = rewardRows;
    // Gathered afresh on each opening, and before SetAreaText, which reads it.
    _areaList = KnownAreas();
    if (Platform::IsAlive(EnemyDetailText)) EnemyDetailText->text = enemy ? enemy->description : std::string();
    if (Platform::IsAlive(EnemyName)) EnemyName->text = enemy ? enemy->name : std::string();
    if (Platform::IsAlive(CatalogRewardListManager))
        if (auto parent = CatalogRewardListManager->object()->parent()) parent->SetActive(false);
    if (enemy) SetEnemyImage(*enemy);
    if (index >= 0 && index < static_cast<int>(entries.size()) && entries[static_cast<size_t>(index)])
        SetAreaText(*entries[static_cast<size_t>(index)]);
    else if (Platform::IsAlive(PopArea))
        PopArea->text.clear();  // no entry: no areas, rather than the last enemy's
    Enable(PopArea, true);
    Enable(EnemyName, true);
}

void EnemyCatalogDetailController::SetEnemyImage(const VO::EnemyUnitMasterVO& enemy) {
    // Hidden first, so the previous portrait does not stand beside the new name while loading. If
    // no texture arrives, it stays hidden.
    Enable(EnemyImage, false);
    // If request 4 is still loading when the player steps on, the next call makes the number 5,
    // and the late answer to 4 no longer matches.
    const int request = ++_imageRequest;
    std::weak_ptr<EnemyCatalogDetailController> weak =
        std::static_pointer_cast<EnemyCatalogDetailController>(shared_from_this());
    Shared::IconTextures::Load(Shared::IconLoaders::SceneLoader(),
                               Core::AssetAddressPaths::GetEnemyPortraitAssetAddress(enemy.asset_name), false,
                               [weak, request](std::shared_ptr<const Platform::Texture> texture) {
                                   auto self = weak.lock();
                                   // A portrait of an enemy the page has left is dropped.
                                   if (!self || self->destroyed() || self->_imageRequest != request || !texture) return;
                                   if (!Platform::IsAlive(self->EnemyImage)) return;
                                   self->EnemyImage->texture = std::move(texture);
                                   self->EnemyImage->setEnabled(true);
                               });
}

void EnemyCatalogDetailController::SetAreaText(const VO::EnemyCatalogMasterVO& entry) {
    if (Platform::IsAlive(PopArea)) PopArea->text = AreaText(entry.enount_area_names, _areaList);
}

void EnemyCatalogDetailController::Step(int direction) {
    const int n = static_cast<int>(_enemyCatalogMasterList.size());
    // Tries each other entry once, going round the ends, and stops at the first one the player has
    // a record for. If there is none, _index stays and the same enemy is shown again. Lists of
    // zero or one entry skip the loop, so % never sees zero.
    for (int k = 1; k < n; ++k) {
        // In C++ the remainder of a negative number is negative, hence the added n. From index 0
        // of 5 going back, -1 % 5 is -1, plus 5 is 4, the last entry.
        const int i = ((_index + direction * k) % n + n) % n;
        const auto& entry = _enemyCatalogMasterList[static_cast<size_t>(i)];
        if (entry && VO::EnemyCatalogVOs::FindByEnemyCatalogCode(entry->code)) {
            _index = i;
            break;
        }
    }
    SwitchScene();
    if (PlaysSounds()) Parts::Decide();
}

void EnemyCatalogDetailController::OnClickToNext() { Step(1); }
void EnemyCatalogDetailController::OnClickToBack() { Step(-1); }

// Reads the entry at _index unchecked, so callers must first make sure the index is in range and
// the entry is not null, as both SwitchScene methods do.
void EnemyCatalogDetailController::ShowHere(const std::shared_ptr<VO::EnemyUnitMasterVO>& enemy) {
    if (!enemy) return;
    _enemyUnitMasterVO = enemy;
    if (Platform::IsAlive(EnemyName)) EnemyName->text = enemy->name;
    if (Platform::IsAlive(EnemyDetailText)) EnemyDetailText->text = enemy->description;
    SetEnemyImage(*enemy);
    SetAreaText(*_enemyCatalogMasterList[static_cast<size_t>(_index)]);
}

void EnemyCatalogDetailController::SwitchScene() {
    if (_index < 0 || _index >= static_cast<int>(_enemyCatalogMasterList.size())) return;
    const auto& entry = _enemyCatalogMasterList[static_cast<size_t>(_index)];
    if (!entry) return;
    ShowHere(VO::MasterVO::GetEnemyUnitMasterVO(entry->code));
}

void EnemyCatalogDetailController::OnClickToEnemyCatalog() {
    // Makes a portrait still loading count as outdated, so it is not put on the closed page.
    ++_imageRequest;
    Parts::Show(object(), false);
    if (auto pane = EnemyCatalogController.get()) {
        // The index is where stepping ended, so the grid selects the enemy last viewed, not the
        // one the page was opened with.
        pane->JumpIndex(_index);
        pane->onClickEnemyCatalogIcon(_index);
    }
    if (PlaysSounds()) Parts::Cancel();
}

void BossEnemyCatalogDetailController::SwitchScene() {
    if (_index < 0 || _index >= static_cast<int>(_enemyCatalogMasterList.size())) return;
    const auto& entry = _enemyCatalogMasterList[static_cast<size_t>(_index)];
    auto enemy = entry ? VO::MasterVO::GetEnemyUnitMasterVO(entry->code) : nullptr;
    if (!enemy) return;
    if (enemy->boss_flg) return ShowHere(enemy);
    auto regular = EnemyCatalogDetailController;
    if (!Platform::IsAlive(regular)) return;
    // Holds this page alive until the method ends, since its members are still used while the
    // other page is being set up.
    auto keep = shared_from_this();
    // Activated before Initialize because Awake hides the texts; if it ran afterwards, it would
    // undo what Initialize has just shown.
    regular->object()->SetActive(true);
    regular->Initialize(_enemyCatalogMasterList, _enemyCatalogRewardMasterList, enemy, _index);
    Parts::Show(object(), false);
}

}  // namespace Quillmere::Voranth2::Scenes::Catalog
