/*
 * Lists the open raid groups, one row per group, and lets the player join one. Initialize locks
 * the field input, builds the rows and follows the group list, so that UpdateMatchingList rebuilds
 * them when the count changes; each row tracks its own number. A press on a row travels through
 * its callback to the window, which asks for confirmation, enters the raid through MenuServices,
 * then moves to the quest field and closes. Dispose gives the input lock back.
 */
#include "home/RaidListWindow.h"

#include "core/sound/SESoundAssets.h"
#include "model/social/MatchingVO.h"
#include "home/MenuLayout.h"
#include "home/MenuServices.h"
#include "platform/ui/RectTransform.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Menu {

using Scenes::Shared::Window::WindowManager;
using Scenes::Shared::Window::YesNoWindow;

// Group, callback and subscription are left out of the copy, so a cloned row needs its own
// Initialize.
RaidListItem::RaidListItem(const RaidListItem& other)
    : Platform::Cloneable<RaidListItem>(other),
      iconAll(other.iconAll),
      iconGuild(other.iconGuild),
      areaName(other.areaName),
      num(other.num),
      entryButton(other.entryButton) {}

// Without remapping, each row would go on writing to the template's icons and labels.
void RaidListItem::OnCloned(const Platform::CloneMap& map) {
    map.Remap(iconAll);
    map.Remap(iconGuild);
    map.Remap(areaName);
    map.Remap(num);
    map.Remap(entryButton);
}

// Meant to run once per row: each call with a group adds another subscription and another click
// listener.
void RaidListItem::Initialize(
    std::shared_ptr<VO::MatchingListItemVO> vo,
    std::function<void(const std::shared_ptr<VO::MatchingListItemVO>&)> onClickEntryButtonCallback) {
    _vo = std::move(vo);
    _onClickEntryButtonCallback = std::move(onClickEntryButtonCallback);
    if (!_vo) return;
    // A kind other than all or guild shows neither icon.
    if (iconAll) iconAll->SetActive(_vo->recruit_type == VO::MatchingVO::RECRUIT_TYPE::all);
    if (iconGuild) iconGuild->SetActive(_vo->recruit_type == VO::MatchingVO::RECRUIT_TYPE::guild);
    if (areaName) areaName->text = _vo->title();
    UpdateNum();
    std::weak_ptr<RaidListItem> weak = std::static_pointer_cast<RaidListItem>(shared_from_this());
    _watch.Add(_vo->num->Subscribe([weak](const int&) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->UpdateNum();
    }));
    if (entryButton)
        entryButton->onClick.AddListener([weak] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            auto callback = self->_onClickEntryButtonCallback;  // the call may destroy the row
            if (callback) callback(self->_vo);
        });
    if (auto o = object()) o->SetActive(true);
}

void RaidListItem::UpdateNum() {
    if (num && _vo) num->text = std::to_string(_vo->num->Value());
}

RaidListWindow::RaidListWindow(const RaidListWindow& other)
    : Platform::Cloneable<RaidListWindow, Scenes::Shared::Window::WindowBase>(other),
      raidListItemParent(other.raidListItemParent),
      raidListItemTemplate(other.raidListItemTemplate) {}

void RaidListWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(raidListItemParent);
    map.Remap(raidListItemTemplate);
}

std::shared_ptr<RaidListWindow> RaidListWindow::BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Layout::WindowRoot("RaidListWindow", parent);
    auto window = root->AddComponent<RaidListWindow>();
    window->raidListItemParent = Layout::Element("Content", root, {0.0f, 0.0f}, {860.0f, 560.0f});
    auto row = Layout::Element("RaidListItem", root, {0.0f, 0.0f}, {820.0f, 100.0f});
    auto item = row->AddComponent<RaidListItem>();
    // Both icons share one spot, as a row shows at most one of them.
    item->iconAll = Layout::Element("IconAll", row, {-360.0f, 0.0f}, {60.0f, 60.0f});
    item->iconGuild = Layout::Element("IconGuild", row, {-360.0f, 0.0f}, {60.0f, 60.0f});
    item->areaName = Layout::Label("AreaName", row, {-100.0f, 0.0f});
    item->num = Layout::Label("Num", row, {200.0f, 0.0f});
    item->entryButton = Layout::MakeButton("EntryButton", row, {340.0f, 0.0f});
    row->SetActive(false);
    window->raidListItemTemplate = item;
    root->SetActive(false);
    return window;
}

void RaidListWindow::Initialize() {
    // Remembers whether a lock was really taken; with no input controller there is nothing for
    // Dispose to release.
    if (auto field = MenuServices::Instance().field) _locked = field->LockInput();
    UpdateMatchingList();
    std::weak_ptr<RaidListWindow> weak = std::static_pointer_cast<RaidListWindow>(shared_from_this());
    // Kept in shared storage because the lambda below cannot change its own captures and may be
    // copied; all copies then see the same flag.
    auto first = std::make_shared<bool>(true);
    _watch.Add(VO::MatchingListItemVOs::List().ObserveCountChanged(true).Subscribe([weak, first](const int&) {
        // The first count is the list just built.
        if (*first) {
            *first = false;
            return;
        }
        if (auto self = weak.lock(); self && !self->destroyed()) self->UpdateMatchingList();
    }));
    if (auto o = object()) o->SetActive(true);
}

void RaidListWindow::UpdateMatchingList() {
    // Old rows go at once rather than later, so they do not sit under the same parent as the new
    // ones.
    for (auto& row : _listItems)
        if (row && !row->destroyed()) Platform::DestroyImmediate(row);
    _listItems.clear();
    if (!raidListItemTemplate) return;
    std::weak_ptr<RaidListWindow> weak = std::static_pointer_cast<RaidListWindow>(shared_from_this());
    auto groups = VO::MatchingListItemVOs::List().Items();
    for (const auto& group : groups) {
        auto made = Platform::Instantiate(raidListItemTemplate->object(), raidListItemParent, false);
        if (!made) continue;
        // One row under the other from the top of the list, in the list's order.
        if (auto rect = made->GetComponent<Platform::RectTransform>())
            rect->anchoredPosition = {0.0f, kFirstRowY - kRowStep * static_cast<float>(_listItems.size())};
        // The position above used the size before this push, which gives y 230, 120 and 10 for the
        // first three rows; a failed instantiation leaves no gap.
        _listItems.push_back(made);
        if (auto row = made->GetComponent<RaidListItem>())
            row->Initialize(group, [weak](const std::shared_ptr<VO::MatchingListItemVO>& vo) {
                if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickEntryButtonCallback(vo);
            });
    }
}

void RaidListWindow::OnClickEntryButtonCallback(const std::shared_ptr<VO::MatchingListItemVO>& vo) {
    if (!vo) return;
    std::weak_ptr<RaidListWindow> weak = std::static_pointer_cast<RaidListWindow>(shared_from_this());
    // Copied out now, as the group may have left the list by the time the player answers.
    const int questCode = vo->quest_code;
    auto onYes = [weak, questCode] {
        auto matching = MenuServices::Instance().raidMatching;
        if (!matching) return;
        // Always as a raid open to all, whatever the group's kind.
        matching->Entry(static_cast<int>(VO::MatchingVO::RECRUIT_TYPE::all), questCode, [weak](int questId) {
            // Zero is what a reply without a usable quest id yields; the window then stays open.
            if (questId <= 0) return;
            // The move to the quest goes ahead even if the window was closed while the reply was
            // pending.
            if (auto field = MenuServices::Instance().field) field->GoRaidQuestField(questId);
            if (auto self = weak.lock(); self && !self->destroyed()) self->AnimationClose();
        });
    };
    if (auto question = YesNoWindow::Build("", kEntryQuestion, onYes, nullptr, "はい", "いいえ", true, false))
        WindowManager::OpenWithModal(question, true);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

void RaidListWindow::Dispose() {
    if (_locked) {
        // Cleared before unlocking, so that a second Dispose does not unlock twice.
        _locked = false;
        if (auto field = MenuServices::Instance().field) field->UnLockInput();
    }
    _watch.Dispose();
    WindowBase::Dispose();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

// Covers a window destroyed without Dispose, so its list subscription still ends.
void RaidListWindow::OnDestroy() {
    _watch.Dispose();
    WindowBase::OnDestroy();
}

}  // namespace Quillmere::Voranth2::Menu
