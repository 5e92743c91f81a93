/*
 * Prices the unit's next enhancement level, shows what it costs and sends the request to pay it.
 * `initilize` is the entry for every unit shown: it loads the rows, decides whether a higher level
 * exists, fills the slots and arms the button when the owned counts suffice. A press goes to the
 * server, and the reply runs `initilize` again with the updated unit before the effect plays and
 * the menu is told. Pictures and replies arrive later, so they carry the `_build` number they were
 * asked under and are dropped once it has moved on.
 */
#include "units/EnhanceController.h"

#include <algorithm>
#include <exception>

#include "core/sound/SESoundAssets.h"
#include "core/util/WaitForAnimation.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemVOs.h"
#include "net/proxies/UnitProxy.h"
#include "platform/anim/AnimatorController.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "units/EnhanceItemList.h"
#include "units/LoadoutParts.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

using namespace Loadout;

namespace {
// Used by `Build` alone; the filling code counts the slots it finds through `Slots`, so the two
// need not be changed together.
constexpr int kSlots = 4;

// An item the player has no record of counts as 0 owned, so it reads as missing and not as an
// error.
int Owned(int itemCode) {
    auto item = VO::ItemVOs::FindByItemCode(itemCode);
    return item ? item->num : 0;
}
void Say(const std::shared_ptr<Platform::Text>& label, const std::string& text) {
    if (Platform::IsAlive(label)) label->text = text;
}
}  // namespace

// The empty check comes first because `all_of` is true for an empty range, which would arm the
// button with nothing to pay. One null entry, or one without its item, fails the whole list.
bool EnhanceController::IsEnhance(const std::vector<std::shared_ptr<VO::EnhanceItemVO>>& list) {
    if (list.empty()) return false;
    return std::all_of(list.begin(), list.end(), [](const auto& m) {
        return m && m->itemVO && Owned(m->itemVO->item_code) >= m->itemVO->num;
    });
}

std::vector<EnhanceController::ObjectPtr> EnhanceController::Slots() const {
    std::vector<ObjectPtr> slots;
    // Slot names count from 1 and the search ends at the first gap: with slots 1, 2 and 4 present,
    // two are returned.
    for (int n = 1;; ++n) {
        auto slot = Find(_materialGroupGO, "IconEnhancementEnemy" + std::to_string(n));
        if (!slot) break;
        slots.push_back(slot);
    }
    return slots;
}

std::shared_ptr<EnhanceItemList> EnhanceController::itemList() const {
    return Platform::IsAlive(_itemInfo) ? _itemInfo->GetComponent<EnhanceItemList>() : nullptr;
}

void EnhanceController::initilize(std::shared_ptr<VO::UnitVO> unitVO,
                                  std::function<void(std::shared_ptr<VO::UnitVO>)> callback) {
    // Raised before anything else, even for a null unit, so whatever is still loading for the
    // previous set-up no longer matches.
    ++_build;
    _unitVO = std::move(unitVO);
    _callback = std::move(callback);
    _enhancementMasterList.clear();
    _materials.clear();
    _slotClicks.clear();
    _enhanceCount = 0;
    // With no unit the count stays 0, which also makes `onClickExecuteEnhanceButton` return at
    // once.
    if (!_unitVO) return;
    // A failed lookup leaves the list empty; no higher level is then found and the panel takes the
    // same path as for a unit at its top level.
    try {
        _enhancementMasterList = VO::MasterVO::GetUnitEnhancementMasterVOListByEnhancementGroup(_unitVO->enhancement_group());
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[EnhanceController] no enhancement rows: ") + e.what());
    }
    _currentEnhanceLevel = _unitVO->enhancement_level;
    // One step is offered as long as some row lies above the current level. With rows 1 to 5, a
    // unit at level 4 gets a count of 1 and a unit at level 5 gets 0.
    const bool higher = std::any_of(_enhancementMasterList.begin(), _enhancementMasterList.end(),
                                    [this](const auto& row) { return row && row->level > _currentEnhanceLevel; });
    _enhanceCount = higher ? 1 : 0;
    if (_enhanceCount == 1) {
        SetMaterialGroup();
    } else {
        // At the top level nothing is left to pay: no slots, and no button to press.
        HideSlotsFrom(0);
        SetButton(false);
    }
    SetCurrentInfo();
    // The where-to-get list may still be open on a material of the earlier set-up, so it is
    // hidden.
    Show(_itemInfo, false);
}

void EnhanceController::HideSlotsFrom(size_t first) {
    const auto slots = Slots();
    for (size_t i = first; i < slots.size(); ++i) Show(slots[i], false);
}

void EnhanceController::SetMaterialGroup() {
    _materials.clear();
    for (const auto& row : _enhancementMasterList) {
        // The cost of a step sits on the row of the level being left. At level 3 with a count of 1
        // the range is 3 up to but not including 4, so row 3 is taken.
        if (!row || row->level < _currentEnhanceLevel || row->level >= _currentEnhanceLevel + _enhanceCount) continue;
        for (const auto& need : row->requireItemVOs) {
            if (!need || !need->itemVO) continue;
            // Requirements for the same item are folded into one entry: 2 and 3 of one code become
            // a single 5. Kept apart, each could pass against the same owned count while the sum
            // is not held.
            auto same = std::find_if(_materials.begin(), _materials.end(), [&](const auto& m) {
                return m->itemVO->item_code == need->itemVO->item_code;
            });
            if (same != _materials.end()) {
                (*same)->itemVO->num += need->itemVO->num;
                continue;
            }
            auto copy = std::make_shared<VO::EnhanceItemVO>();
            copy->copyFrom(*need);
            _materials.push_back(std::move(copy));
        }
    }
    _slotClicks.clear();
    const auto slots = Slots();
    if (_materials.size() > slots.size())
        Platform::Log::Warning("[EnhanceController] " + std::to_string(_materials.size()) + " materials for " +
                               std::to_string(slots.size()) + " slots");
    // Bounded by both sizes: materials beyond the last slot are not drawn, yet they still count in
    // the `IsEnhance` check that decides the button.
    for (size_t n = 0; n < _materials.size() && n < slots.size(); ++n) {
        Show(slots[n], true);
        SetMaterial(slots[n], _materials[n]);
    }
    HideSlotsFrom(_materials.size());
    SetButton(IsEnhance(_materials));
}

// Old listeners go before a new one is added, since this runs at each set-up and one press must
// not send several requests. When `ok` is false the button is left with no listener at all.
void EnhanceController::SetButton(bool ok) {
    _executeClick.clear();
    if (!Platform::IsAlive(_executeButton)) return;
    _executeButton->onClick.RemoveAllListeners();
    SetExecuteLook(_executeButton, nullptr, ok);
    if (!ok) return;
    // The panel owns both the button and the handle, so the listener holds it weakly; a strong
    // pointer here would form a cycle.
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    _executeClick.push_back(_executeButton->onClick.Subscribe([weak] {
        auto self = std::static_pointer_cast<EnhanceController>(weak.lock());
        if (self && !self->destroyed()) self->onClickExecuteEnhanceButton();
    }));
}

void EnhanceController::SetMaterial(const ObjectPtr& slot, const std::shared_ptr<VO::EnhanceItemVO>& material) {
    const int owned = Owned(material->itemVO->item_code);
    const int required = material->itemVO->num;
    auto enemy = FindPart<Platform::RawImage>(slot, "Enemy");
    auto current = FindPart<Platform::Text>(slot, "CurrentNum");
    std::shared_ptr<VO::ItemMasterVO> master;
    // A missing item row costs the slot its picture only; the counts, colours and tap below are
    // still set.
    try {
        master = material->itemVO->master();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[EnhanceController] ") + e.what());
    }
    if (master && enemy) {
        // Slots are reused from unit to unit, so a slow picture could land on another material.
        // The reply compares this number with the current one and gives up if they differ.
        const int build = _build;
        std::weak_ptr<Platform::Component> weak = shared_from_this();
        std::weak_ptr<Platform::RawImage> target = enemy;
        Shared::IconTextures::Load(Shared::IconLoaders::SceneLoader(), master->EnemyIconAssetAddress(), false,
                                   [weak, target, build](std::shared_ptr<const Platform::Texture> texture) {
                                       auto self = std::static_pointer_cast<EnhanceController>(weak.lock());
                                       auto picture = target.lock();
                                       if (!self || self->destroyed() || self->_build != build || !texture || !picture)
                                           return;
                                       picture->texture = std::move(texture);
                                   });
    }
    // Holding exactly the required count is enough, as in `IsEnhance`. With 3 of 5 the picture is
    // grey, the count red and the plus shown; with 5 of 5 the shine is shown instead.
    const bool short_ = owned < required;
    if (enemy) enemy->color = short_ ? kGreyLabel : kWhite;
    if (current) current->color = short_ ? kRed : kWhite;
    Show(Find(slot, "Shine"), !short_);
    Show(Find(slot, "Plus"), short_);
    Say(current, std::to_string(owned));
    Say(FindPart<Platform::Text>(slot, "RequiredNum"), "/" + std::to_string(required));
    auto button = enemy ? enemy->object()->GetComponent<Platform::Button>() : nullptr;
    if (!button) return;
    // The slot's button outlives the material it showed, so the earlier listener is removed before
    // this one is added.
    button->onClick.RemoveAllListeners();
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    std::weak_ptr<Platform::RawImage> picture = enemy;
    _slotClicks.push_back(button->onClick.Subscribe([weak, material, picture] {
        auto self = std::static_pointer_cast<EnhanceController>(weak.lock());
        if (!self || self->destroyed()) return;
        auto list = self->itemList();
        if (!list) return;
        // The texture is read at the tap, not at the set-up, so a picture that finished loading in
        // between is the one handed on. The list is filled while hidden and shown afterwards.
        auto shown = picture.lock();
        list->Initialize(material, shown ? shown->texture : nullptr);
        Show(self->_itemInfo, true);
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
    }));
}

// The grade comes from the unit's own row, then from the row of its level, and stays 0 if neither
// is found or a lookup throws.
void EnhanceController::SetCurrentInfo() {
    int grade = 0;
    try {
        if (auto row = _unitVO->enhancement_master()) {
            grade = row->grade;
        } else if (auto level = VO::MasterVO::GetUnitEnhancementMasterVOByEnhanceGroupAndLevel(
                       _unitVO->enhancement_group(), _unitVO->enhancement_level)) {
            // A unit sent without its enhancement row: the row of its level says the grade.
            Platform::Log::Warning("[EnhanceController] unit " + std::to_string(_unitVO->id) + " has no enhancement row " +
                                   std::to_string(_unitVO->unit_enhancement_code));
            grade = level->grade;
        }
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[EnhanceController] ") + e.what());
    }
    // Turns the overall level into a position within the grade. With 3 rows of grade 0, 4 rows of
    // grade 1 and a unit of grade 1 at level 5, `lower` is 3 and the labels read 2 and /4.
    int total = 0, lower = 0;
    for (const auto& row : _enhancementMasterList) {
        if (!row) continue;
        if (row->grade == grade) ++total;
        if (row->grade >= 0 && row->grade < grade) ++lower;
    }
    // A grade outside the name table gives an empty name, leaving just the suffix; grade 1 gives
    // "銀級".
    const std::string name =
        grade >= 0 && grade < static_cast<int>(_gradeName.size()) ? _gradeName[static_cast<size_t>(grade)] : "";
    Say(FindPart<Platform::Text>(_currentEnhanceInfo, "CurrentEnhancementName"), name + "級");
    Say(FindPart<Platform::Text>(_currentEnhanceInfo, "CurrentEnhancementNum"), std::to_string(_currentEnhanceLevel - lower));
    Say(FindPart<Platform::Text>(_currentEnhanceInfo, "MaxEnhancementNum"), "/" + std::to_string(total));
}

void EnhanceController::onClickExecuteEnhanceButton() {
    if (!_unitVO || _enhanceCount == 0) return;
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    const int build = _build;
    Proxy::UnitProxy().Enhancement(*_unitVO, [weak, build](std::shared_ptr<VO::UnitVO> unit) {
        auto self = std::static_pointer_cast<EnhanceController>(weak.lock());
        // Set up again since (another unit shown) or gone: the reply is the model's only.
        if (!self || self->destroyed() || self->_build != build || !unit) return;
        auto callback = self->_callback;
        auto cut = self->_showCutCallback ? self->_showCutCallback : callback;
        const bool shown = self->object() && self->object()->activeInHierarchy();
        // Must come before the show starts: it raises `_build`, and `EnhanceAnimation` takes its
        // own reading afterwards. The other way round, the show would mistake this set-up for
        // another unit.
        self->initilize(unit, callback);
        if (shown) {
            self->StartCoroutine(self->EnhanceAnimation(unit, callback, cut));
            return;
        }
        // Hidden at the reply: no show, but the menu follows the new grade all the same.
        if (cut) cut(unit);
    });
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEMitama();
}

// The parameters are taken by value because the routine runs on after its caller has returned,
// when references could dangle. Without a live animator it goes straight to telling the menu.
Platform::Routine EnhanceController::EnhanceAnimation(std::shared_ptr<VO::UnitVO> unit, Callback callback, Callback cut) {
    const int build = _build;
    // The panel hidden before the show ends stops this routine: the menu hears of the unit on
    // the next frame, out of the stop's pass, as a show cut short; a panel destroyed tells nobody.
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    _showCut = AddStopListener([weak, cut, unit] {
        auto self = weak.lock();
        if (!self || self->destroyed() || !cut) return;
        Platform::Loop::Instance().NextFrame([cut, unit] { cut(unit); });
    });
    if (Platform::IsAlive(_enhanceAnim)) {
        _enhanceAnim->Play("UnitEnhancementUpEffect", 0, 0.0f);
        co_await Platform::NextFrame();
        co_await WaitForAnimation(_enhanceAnim, 0);
    }
    // From here a stop must no longer report a cut, or a callback that hides the panel would have
    // the menu told twice.
    _showCut.Reset();
    // Another unit taken meanwhile: the menu's record stays on it.
    if (build != _build) {
        if (cut) cut(unit);
        co_return;
    }
    if (callback) callback(unit);
}

std::shared_ptr<EnhanceController> EnhanceController::Build(const ObjectPtr& parent) {
    auto root = Box("Enhance", parent, {0, 0}, {600, 500});
    root->SetActive(false);  // wired before it awakes
    auto c = root->AddComponent<EnhanceController>();
    c->_currentEnhanceInfo = Box("EnhanceCurrentInfo", root, {0, 200}, {400, 40});
    Label("CurrentEnhancementName", c->_currentEnhanceInfo, {-120, 0});
    Label("CurrentEnhancementNum", c->_currentEnhanceInfo, {0, 0});
    Label("MaxEnhancementNum", c->_currentEnhanceInfo, {100, 0});
    c->_materialGroupGO = Box("EnhanceMaterialGroup", root, {0, 0}, {560, 140});
    for (int n = 1; n <= kSlots; ++n) {
        // The names must match what `Slots` looks up, numbering from 1. The four centres fall at x
        // = -210, -70, 70 and 210.
        auto slot = Box("IconEnhancementEnemy" + std::to_string(n), c->_materialGroupGO,
                        {-210.0f + 140.0f * static_cast<float>(n - 1), 0}, {120, 140});
        Box("Shine", slot, {0, 10}, {110, 110});
        auto enemy = Picture("Enemy", slot, {0, 10}, {100, 100});
        // The picture itself is the tap target, and `SetMaterial` looks for the button on this
        // same object.
        enemy->raycastTarget = true;
        enemy->object()->AddComponent<Platform::Button>();
        Box("Plus", slot, {40, 50}, {30, 30});
        Label("CurrentNum", slot, {-20, -55}, {60, 24});
        Label("RequiredNum", slot, {30, -55}, {60, 24});
    }
    c->_executeButton = ExecuteButton("EnhanceExecuteButton", root, {0, -180}, "強化", nullptr);
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The state name must stay equal to the one `EnhanceAnimation` plays.
    controller->AddState("Base", "UnitEnhancementUpEffect", 1.0f);
    c->_enhanceAnim = Box("EnhanceAnime", root)->AddComponent<Platform::Animator>();
    c->_enhanceAnim->setController(controller);
    c->_effectObject = Box("EnhanceEffect", root);
    c->_effectObject->SetActive(false);
    // The list comes back with its root inactive, so activating the panel below does not open it.
    c->_itemInfo = EnhanceItemList::Build(root)->object();
    root->SetActive(true);
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
