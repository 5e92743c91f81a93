/*
 * Fills and closes the window with the outcome of skipped battles. Initialize removes the copies
 * of an earlier showing, sums the items over the battles into one icon list, adds a row per battle
 * and writes the experience total; rows and icons are copies of templates placed in scroll lists.
 * The window and its rows keep weak references to those copies and build their text lines from
 * them. The window also carries the field's input lock from Initialize to Close, where it is given
 * back once.
 */
#include "field/ui/BattleSkipResultWindow.h"

#include <unordered_map>

#include "field/InputController.h"
#include "field/ui/ItemResourceResultVOComparer.h"
#include "model/player/ItemResourceVO.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {

// Null when the list or its content is gone; CopyInto then uses its fallback parent and
// ClearCopies does nothing.
std::shared_ptr<Platform::SceneObject> ContentOf(const std::shared_ptr<Platform::ScrollRect>& list) {
    if (!Platform::IsAlive(list)) return nullptr;
    auto content = list->content.get();
    return content ? content->object() : nullptr;
}

void SetText(const std::shared_ptr<Platform::Text>& text, const std::string& value) {
    if (Platform::IsAlive(text)) text->text = value;
}

// Empty for an icon that is gone, which the callers take as a sign to skip it; an icon without a
// master still gives a line, such as "? ×3".
std::string IconLine(const std::weak_ptr<Shared::ItemIconManager>& weak) {
    auto icon = weak.lock();
    if (!icon || icon->destroyed()) return {};
    const auto& master = icon->masterVO();
    return (master ? master->name : std::string("?")) + " ×" + std::to_string(icon->num());
}

// Adds one icon of `master` with `count` to the list, set up as the results show them.
std::shared_ptr<Shared::ItemIconManager> AddIcon(const std::shared_ptr<Platform::SceneObject>& source,
                                                 const std::shared_ptr<Platform::ScrollRect>& list,
                                                 const std::shared_ptr<Platform::SceneObject>& fallback,
                                                 const std::shared_ptr<VO::ItemMasterVO>& master, int count) {
    // The icon manager must sit on the template's root object, where GetComponent looks; without a
    // template or a manager the caller gets null and keeps nothing.
    auto copy = BattleSkipResultWindow::CopyInto(source, list, fallback);
    auto icon = copy ? copy->GetComponent<Shared::ItemIconManager>() : nullptr;
    if (!icon) return nullptr;
    icon->Initialize(master, count, nullptr, 0);
    BattleSkipResultWindow::SetItemIconInfo(*icon);
    return icon;
}

}  // namespace

// ---- shared steps -----------------------------------------------------------------------

void BattleSkipResultWindow::SetItemIconInfo(Shared::ItemIconManager& icon) {
    icon.HideSelectFrame();
    icon.HideItemName();
    icon.HideBackFrame();
    icon.EnablePopupName();
}

void BattleSkipResultWindow::ClearCopies(const std::shared_ptr<Platform::ScrollRect>& list) {
    auto content = ContentOf(list);
    if (!content) return;
    // Gathered first, because destroying a child while walking children() could change the list
    // under the loop.
    std::vector<std::shared_ptr<Platform::SceneObject>> copies;
    for (const auto& child : content->children())
        if (child && !child->destroyed() && child->name().find("Clone") != std::string::npos) copies.push_back(child);
    // Destroyed at once and not later, so that the copies added right after don't share the list
    // with old ones.
    for (const auto& copy : copies) Platform::DestroyImmediate(copy);
}

std::shared_ptr<Platform::SceneObject> BattleSkipResultWindow::CopyInto(const std::shared_ptr<Platform::SceneObject>& source,
                                                                        const std::shared_ptr<Platform::ScrollRect>& list,
                                                                        const std::shared_ptr<Platform::SceneObject>& fallback) {
    if (!Platform::IsAlive(source)) return nullptr;
    auto parent = ContentOf(list);
    auto copy = Platform::Instantiate(source, parent ? parent : fallback, false);
    // The templates are kept inactive and a copy takes over that state, so it has to be switched
    // on.
    if (copy) copy->SetActive(true);
    return copy;
}

// ---- one battle's row -------------------------------------------------------------------

BattleSkipResultPanel::BattleSkipResultPanel(const BattleSkipResultPanel& other)
    : Platform::Cloneable<BattleSkipResultPanel>(other),
      _itemIconTemplate(other._itemIconTemplate),
      _battleNum(other._battleNum),
      _experience(other._experience),
      _acquiredItemList(other._acquiredItemList) {}

// A fresh clone's members still point at the template's objects; Remap turns them to the clone's
// own, or a row would write into the template's labels. A new object reference needs a line here
// and in the copy constructor.
void BattleSkipResultPanel::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_itemIconTemplate);
    map.Remap(_battleNum);
    map.Remap(_experience);
    map.Remap(_acquiredItemList);
}

// Battle 3 with 20 experience reads "3回目" and "+20"; a null result reads "+0" and gets no icons.
// Meant for a fresh copy: clearing _icons forgets earlier icons but leaves them in the list.
void BattleSkipResultPanel::Initialize(int battleNum, const std::shared_ptr<VO::BattleSkipResultVO>& battleResultVO) {
    SetText(_battleNum, std::to_string(battleNum) + "回目");
    SetText(_experience, "+" + std::to_string(battleResultVO ? battleResultVO->unit_exp : 0));
    _icons.clear();
    if (battleResultVO && battleResultVO->item_resource)
        for (const auto& row : battleResultVO->item_resource->results) {
            if (!row) continue;
            if (auto icon = AddIcon(_itemIconTemplate, _acquiredItemList, object(), row->master, row->num))
                _icons.push_back(icon);
        }
    if (auto o = object()) o->SetActive(true);
}

std::string BattleSkipResultPanel::Line() const {
    std::string line = (_battleNum ? _battleNum->text : std::string()) + " " + (_experience ? _experience->text : std::string());
    std::string items;
    for (const auto& icon : _icons)
        if (auto text = IconLine(icon); !text.empty()) items += (items.empty() ? "" : ", ") + text;
    return items.empty() ? line : line + ": " + items;
}

// ---- the window -------------------------------------------------------------------------

BattleSkipResultWindow::BattleSkipResultWindow(const BattleSkipResultWindow& other)
    : Platform::Cloneable<BattleSkipResultWindow>(other),
      _itemIconTemplate(other._itemIconTemplate),
      _resultPanel(other._resultPanel),
      _background(other._background),
      _totalExperience(other._totalExperience),
      _acquiredItemList(other._acquiredItemList),
      _battleDetailList(other._battleDetailList) {}

// The icons, panels and lock are not taken from the source: a cloned window starts with no results
// and holds no lock.
void BattleSkipResultWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_itemIconTemplate);
    map.Remap(_resultPanel);
    map.Remap(_background);
    map.Remap(_totalExperience);
    map.Remap(_acquiredItemList);
    map.Remap(_battleDetailList);
}

void BattleSkipResultWindow::Awake() {
    if (!Platform::IsAlive(_background)) return;
    auto trigger = _background->GetComponent<Platform::EventTrigger>();
    if (!trigger) trigger = _background->AddComponent<Platform::EventTrigger>();
    // The listener lives on the background, so it holds the window weakly and doesn't keep it
    // alive.
    std::weak_ptr<BattleSkipResultWindow> weak = std::static_pointer_cast<BattleSkipResultWindow>(shared_from_this());
    trigger->AddListener(Platform::EventTriggerType::PointerClick, [weak](Platform::PointerEventData&) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Close();
    });
}

void BattleSkipResultWindow::Initialize(const std::vector<std::shared_ptr<VO::BattleSkipResultVO>>& battleSkipResultVOs,
                                        std::weak_ptr<InputController> locked) {
    // A lock still held from an earlier showing is given back before the new one is kept.
    if (_holdsLock)
        if (auto input = _locked.lock(); input && !input->destroyed()) input->UnLock();
    _locked = std::move(locked);
    // Set even for an empty handle; Close then finds no input and unlocks nothing.
    _holdsLock = true;

    ClearCopies(_acquiredItemList);
    ClearCopies(_battleDetailList);
    _icons.clear();
    _panels.clear();
    createTotalAcquiredItemList(battleSkipResultVOs);
    int battleNum = 0;
    int total = 0;
    for (const auto& result : battleSkipResultVOs) {
        // Counted before the result is looked at, so rows keep the battles' numbers: with a null
        // second result of three the rows are still 1, 2 and 3, the second with "+0", and the
        // total leaves it out.
        ++battleNum;
        if (result) total += result->unit_exp;
        auto copy = CopyInto(_resultPanel, _battleDetailList, object());
        auto panel = copy ? copy->GetComponent<BattleSkipResultPanel>() : nullptr;
        if (!panel) continue;
        panel->Initialize(battleNum, result);
        _panels.push_back(panel);
    }
    SetText(_totalExperience, "+" + std::to_string(total));
    if (auto o = object()) o->SetActive(true);
}

void BattleSkipResultWindow::createTotalAcquiredItemList(const std::vector<std::shared_ptr<VO::BattleSkipResultVO>>& results) {
    // Every battle's rows in order; one total per item code, in the order first met.
    std::vector<std::shared_ptr<VO::ItemResourceResultVO>> kept;
    // The comparer class serves as both hash and equality, so rows of different battles for one
    // item share an entry. The map has no order of its own, which is why kept records it.
    std::unordered_map<std::shared_ptr<VO::ItemResourceResultVO>, int, ItemResourceResultVOComparer,
                       ItemResourceResultVOComparer>
        totals;
    for (const auto& result : results) {
        if (!result || !result->item_resource) continue;
        for (const auto& row : result->item_resource->results) {
            if (!row) continue;
            // Starts at 0 for a new item and leaves a known one as it is, so the addition below
            // suits both: A ×2 and B ×1, then A ×3, gives A 5 and B 1, with kept holding A, B.
            auto [it, added] = totals.emplace(row, 0);
            if (added) kept.push_back(row);
            it->second += row->num;
        }
    }
    for (const auto& row : kept)
        if (auto icon = AddIcon(_itemIconTemplate, _acquiredItemList, object(), row->master, totals[row]))
            _icons.push_back(icon);
}

void BattleSkipResultWindow::Close() {
    if (auto o = object()) o->SetActive(false);
    if (!_holdsLock) return;
    // Cleared before unlocking, so a second tap or call can't give the lock back twice.
    _holdsLock = false;
    if (auto input = _locked.lock(); input && !input->destroyed()) input->UnLock();
}

std::vector<std::string> BattleSkipResultWindow::itemLines() const {
    std::vector<std::string> lines;
    for (const auto& icon : _icons)
        if (auto line = IconLine(icon); !line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> BattleSkipResultWindow::battleLines() const {
    std::vector<std::string> lines;
    for (const auto& weak : _panels)
        if (auto panel = weak.lock(); panel && !panel->destroyed()) lines.push_back(panel->Line());
    return lines;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
