/*
 * Fills and empties the window that lists a gacha's chances. Show drops the rows of the previous
 * gacha, sums the prizes' weights per rarity into one ProbabilityCell each, then makes one
 * CharacterLine per prize, rarest first. Both kinds of row divide by the gacha's own total_weight,
 * not by a sum made here. A tap on a line goes through the scene controller to the gacha UI; a tap
 * on the modal button hides the window and keeps its rows until the next Show.
 */
#include "rewards/gacha/ProbabilityList.h"

#include <algorithm>
#include <cstdio>

#include "model/master/EquipmentMasterRows.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "platform/log/Log.h"
#include "rewards/gacha/GachaSceneController.h"
#include "rewards/gacha/GachaUIManager.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

using Platform::SceneObject;

// The table starts at rarity 1, so rarity 3 reads words[2]. The range check comes first because
// other values would read outside the five entries.
std::string ProbabilityList::RarityWord(int rarity, bool row) {
    static const char* const words[] = {"基本種", "レア", "激レア", "神話級", "超級"};
    if (rarity < 1 || rarity > 5) return {};
    return std::string(words[rarity - 1]) + (row ? "：" : "");
}

// A weight of 3 in a total of 200 gives 1.5, printed as "1.5%" with one decimal and "1.50000%"
// with five. A negative total is caught by the same guard and reads as 0.
std::string ProbabilityList::Percent(double part, double total, int decimals) {
    // A gacha without weights has no chances to show.
    const double value = total > 0.0 ? part / total * 100.0 : 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", decimals, value);
    return buffer;
}

// probability is the summed weight of the rarity, in the same unit as totalWeight, not a ready
// percentage.
void ProbabilityCell::Initialize(int rarity, double totalWeight, double probability) {
    SetRarity(rarity);
    if (probabilityText) probabilityText->text = ProbabilityList::Percent(probability, totalWeight, 1);
}

void ProbabilityCell::SetRarity(int rarity) {
    auto word = ProbabilityList::RarityWord(rarity, true);
    if (!word.empty() && rarityText) rarityText->text = word;
}

void CharacterLine::Awake() {
    if (!descriptionButton) return;
    // The listener holds the line weakly: the line owns the button and the button owns the
    // listener, so a strong pointer would keep all three alive for good.
    std::weak_ptr<CharacterLine> weak = std::static_pointer_cast<CharacterLine>(shared_from_this());
    descriptionButton->onClick.AddListener([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickDescription();
    });
}

void CharacterLine::Initialize(std::shared_ptr<VO::GachaItemMasterVO> prize, double totalWeight) {
    _vo = std::move(prize);
    SetProperty(totalWeight);
}

void CharacterLine::SetProperty(double totalWeight) {
    if (!_vo) return;
    std::string address;
    try {
        switch (KindOf(*_vo)) {
            case PrizeKind::Equipment:
                if (auto e = _vo->equipment_master()) address = e->EquipmentIconAssetAddress();
                break;
            case PrizeKind::Unit:
                if (auto u = _vo->unit_master()) address = u->FaceIconAssetAddress();
                break;
            case PrizeKind::Item:
                if (auto i = _vo->item_master()) address = i->IconAssetAddress();
                break;
        }
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Gacha] rates icon: ") + e.what());
    }
    if (!address.empty() && characterIcon) {
        // The load may finish after the line is gone. _alive dies with the line, which expires
        // this weak pointer, and a late texture is then dropped. The image is captured on its own,
        // so the callback never touches the line.
        std::weak_ptr<bool> alive = _alive;
        auto image = characterIcon;
        GachaImages::Load(address, [alive, image](TexturePtr t) {
            if (!alive.expired() && t && !image->destroyed()) image->texture = t;
        });
    }
    SetRarity(_vo->rarity());
    auto item = _vo->item_master();
    if (characterName) characterName->text = item ? item->name : std::string();
    // Five decimals keep a small share readable: a weight of 1 in 40000 prints 0.00250%, where the
    // one decimal of the rarity rows would print 0.0%.
    if (probability) probability->text = ProbabilityList::Percent(_vo->real_weight, totalWeight, 5);
}

void CharacterLine::SetRarity(int value) {
    auto word = ProbabilityList::RarityWord(value, false);
    if (!word.empty() && rarity) rarity->text = word;
}

void CharacterLine::OnClickDescription() {
    auto controller = GachaSceneController::Instance();
    auto ui = controller ? controller->gachaUI() : nullptr;
    if (ui) ui->ShowCharacterDescription(_vo);
}

void ProbabilityList::Awake() {
    if (!modalButton) return;
    std::weak_ptr<ProbabilityList> weak = std::static_pointer_cast<ProbabilityList>(shared_from_this());
    modalButton->onClick.AddListener([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Hide();
    });
}

void ProbabilityList::ClearProbabilityCells() {
    for (const auto& c : _probabilityCells)
        if (c && c->object()) Platform::Destroy(c->object());
    _probabilityCells.clear();
}

void ProbabilityList::ClearCharacterLines() {
    for (const auto& l : _characterLines)
        if (l && l->object()) Platform::Destroy(l->object());
    _characterLines.clear();
}

void ProbabilityList::Show(const VO::GachaMasterVO& gacha) {
    ClearProbabilityCells();
    std::vector<std::shared_ptr<VO::GachaItemMasterVO>> prizes;
    if (gacha.gacha_item_masters)
        for (const auto& p : *gacha.gacha_item_masters)
            if (p) prizes.push_back(p);
    // Counts down so that the highest rarity comes first. A rarity without prizes still gets its
    // row, with a sum of 0.
    for (int r = gacha.maxRerity(); r >= 1; --r) {
        double sum = 0.0;
        for (const auto& p : prizes)
            if (p->rarity() == r) sum += p->real_weight;
        // The place follows from how many cells exist already: the first row sits at 0, the third
        // at -80. This relies on the list having been cleared above.
        const float y = -40.0f * static_cast<float>(_probabilityCells.size());
        auto o = Layout::Box("ProbabilityCell(Clone)", probabilityCellRoot, {0, y}, {300, 36});
        auto cell = o->AddComponent<ProbabilityCell>();
        cell->rarityText = Layout::MakeText("Rarity", o, {-80, 0}, {140, 30});
        cell->probabilityText = Layout::MakeText("Probability", o, {80, 0}, {140, 30});
        cell->Initialize(r, gacha.total_weight, sum);
        _probabilityCells.push_back(cell);
    }
    ClearCharacterLines();
    // The sort is stable, so prizes of equal rarity keep the order in which the gacha lists them.
    std::stable_sort(prizes.begin(), prizes.end(), [](const auto& a, const auto& b) { return a->rarity() > b->rarity(); });
    for (const auto& p : prizes) {
        const float y = -60.0f * static_cast<float>(_characterLines.size());
        auto o = Layout::Box("CharacterLine(Clone)", characterLineRoot, {0, y}, {700, 56});
        o->SetActive(false);  // bound when shown
        auto line = o->AddComponent<CharacterLine>();
        line->characterIcon = Layout::MakeRaw("Icon", o, {-300, 0}, {50, 50});
        line->rarity = Layout::MakeText("Rarity", o, {-200, 0}, {100, 30});
        line->characterName = Layout::MakeText("Name", o, {0, 0}, {280, 30});
        line->probability = Layout::MakeText("Probability", o, {200, 0}, {140, 30});
        line->descriptionButton = Layout::MakeButton("DescriptionButton", o, {310, 0}, {60, 50});
        // Awake subscribes to descriptionButton and gives up when it is null, so the object wakes
        // only now that the fields are filled.
        o->SetActive(true);
        line->Initialize(p, gacha.total_weight);
        _characterLines.push_back(line);
    }
    if (auto o = object()) o->SetActive(true);
    GachaSound::Decide();
}

void ProbabilityList::Hide() {
    if (auto o = object()) o->SetActive(false);
    GachaSound::Cancel();
}

std::shared_ptr<ProbabilityList> ProbabilityList::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("ProbabilityList", parent, {0, 0}, {1280, 720});
    auto modal = Layout::MakeButton("ProbabilityModal", o, {0, 0}, {1280, 720});
    auto cells = Layout::Box("ProbabilityCellRoot", o, {0, 250}, {300, 200});
    auto lines = Layout::Box("CharacterLineRoot", o, {0, 0}, {700, 400});
    // Inactive before the component is added, so Awake waits for the first Show, when modalButton
    // is already set. Were it to run earlier, the tap that closes the window would not be bound.
    o->SetActive(false);
    auto window = o->AddComponent<ProbabilityList>();
    window->modalButton = modal;
    window->probabilityCellRoot = cells;
    window->characterLineRoot = lines;
    return window;
}

}  // namespace Quillmere::Voranth2::Scenes::Gacha
