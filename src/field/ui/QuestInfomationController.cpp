/*
 * Shows a quest's details before it is started, and starts it. Initilize of the information panel
 * writes the title, sets up the minimap and fills four rows of item icons, one for each kind of
 * gathering; the two buttons then swap the map page and the item page. The start panel keeps the
 * latest quest and, on a tap, plays its before-story if the player has not seen it, then loads the
 * quest field. Both panels bind their buttons through weak references.
 */
#include "field/ui/QuestInfomationController.h"

#include <set>

#include "core/sound/SESoundAssets.h"
#include "field/scene/FieldSceneController.h"
#include "field/ui/MiniMap.h"
#include "model/master/MasterVO.h"
#include "model/master/QuestMasterRows.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "net/proxies/StoryProxy.h"
#include "platform/scene/SceneObject.h"
#include "story/StoryManager.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

// Accepts null or destroyed objects, so the callers below can pass optional scene references
// unchecked.
void SetShown(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}

void DestroyChildren(const std::shared_ptr<Platform::SceneObject>& root) {
    if (!Platform::IsAlive(root)) return;
    for (const auto& child : root->children())
        if (child) Platform::DestroyImmediate(child);
}
}  // namespace

void QuestInfomationController::Awake() {
    std::weak_ptr<QuestInfomationController> weak =
        std::static_pointer_cast<QuestInfomationController>(shared_from_this());
    if (_mapBtn)
        _bindings.push_back(_mapBtn->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickMap();
        }));
    if (_miningBtn)
        _bindings.push_back(_miningBtn->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickItem();
        }));
}

void QuestInfomationController::Initilize(const std::shared_ptr<VO::QuestVO>& quest) {
    if (!quest) return;
    if (_areaText) {
        std::string title = quest->title();
        std::string oneLine;
        // Flattens line breaks into single spaces: "A\r\nB", "A\rB" and "A\nB" all become "A B".
        for (size_t i = 0; i < title.size(); ++i) {
            if (title[i] == '\r') {
                if (i + 1 < title.size() && title[i + 1] == '\n') ++i;
                oneLine += ' ';
            } else if (title[i] == '\n') {
                oneLine += ' ';
            } else {
                oneLine += title[i];
            }
        }
        _areaText->text = oneLine;
    }
    if (Platform::IsAlive(miniMap)) {
        miniMap->SetupFromQuestCode(quest->quest_code);
        miniMap->DisableMapZoom();
    }
    MakeList(quest);
}

QuestInfomationController::Rewards QuestInfomationController::GatheringRewards(const VO::FieldMasterVO& field,
                                                                              VO::FieldObjectKind kind) {
    Rewards rewards;
    // Shared by all points of this kind, so an item given by two different points is still listed
    // once.
    std::set<int> seen;
    for (const auto& object : field.field_objects) {
        // Points with a quest_code other than 0 belong to a quest and are left out, as are points
        // of another kind or without rewards.
        if (!object || object->quest_code != 0 || object->kind != kind || !object->field_object_reward_masters) continue;
        for (const auto& reward : *object->field_object_reward_masters)
            if (reward && seen.insert(reward->item_code).second) rewards.push_back(reward);
    }
    return rewards;
}

void QuestInfomationController::MakeList(const std::shared_ptr<VO::QuestVO>& quest) {
    auto master = VO::MasterVO::GetQuestMasterMasterVO(quest->quest_code);
    // Cleared before the master is checked, so a quest without a master leaves the rows empty
    // instead of showing the previous quest's icons.
    for (const auto* root : {&_miningRoot, &_harvestgRoot, &_fellingRoot, &_fishingRoot}) DestroyChildren(*root);
    if (!master) return;
    for (const auto* label : {&_miningNothingText, &_harvestNothingText, &_fellingNothingText, &_fishingNothingText})
        SetShown(*label, true);
    auto field = master->field_master();
    // Stands in for a missing field, so that all four rows take the same path and show their
    // "nothing" label. It must outlive `rows`, which may refer to it.
    const VO::FieldMasterVO empty;
    const VO::FieldMasterVO& rows = field ? *field : empty;
    FillRow(GatheringRewards(rows, VO::FieldObjectKind::mining), _miningRoot, _miningNothingText);
    FillRow(GatheringRewards(rows, VO::FieldObjectKind::harvesting), _harvestgRoot, _harvestNothingText);
    FillRow(GatheringRewards(rows, VO::FieldObjectKind::felling), _fellingRoot, _fellingNothingText);
    FillRow(GatheringRewards(rows, VO::FieldObjectKind::fishing), _fishingRoot, _fishingNothingText);
}

void QuestInfomationController::FillRow(const Rewards& rewards, const std::shared_ptr<Platform::SceneObject>& root,
                                        const std::shared_ptr<Platform::SceneObject>& nothing) {
    if (rewards.empty()) {
        SetShown(nothing, true);
        return;
    }
    SetShown(nothing, false);
    if (!Platform::IsAlive(_itemIcon) || !Platform::IsAlive(root)) return;
    for (const auto& reward : rewards) {
        auto icon = Platform::Instantiate(_itemIcon, root, true);
        if (!icon) continue;
        icon->SetActive(true);
        icon->transform().setLocalScale({0.35f, 0.35f, 1.0f});
        auto p = icon->transform().localPosition();
        // Only z is changed, to 0; x and y keep the values the icon had after it was instantiated.
        icon->transform().setLocalPosition({p.x, p.y, 0.0f});
        auto manager = icon->GetComponent<Shared::ItemIconManager>();
        if (!manager) continue;
        manager->Initialize(VO::MasterVO::GetItemMasterVO(reward->item_code), 0, nullptr, 0);
        manager->SetItemDetailWindow(_itemDetailWindow);
        manager->SetIconSize(0.35f);
        manager->HideSelectFrame();
        manager->HideItemName();
        manager->HideItemNum();
        manager->HideBackFrame();
        manager->EnablePopupName();
    }
}

// Mirror image of OnClickItem: the shown page's own button is hidden and the other one offered, so
// the two methods must change the same four objects.
void QuestInfomationController::OnClickMap() {
    if (_mapBtn) SetShown(_mapBtn->object(), false);
    SetShown(_mapProperty, true);
    if (_miningBtn) SetShown(_miningBtn->object(), true);
    SetShown(_miningListProperty, false);
    Decide();
}

void QuestInfomationController::OnClickItem() {
    if (_mapBtn) SetShown(_mapBtn->object(), true);
    SetShown(_mapProperty, false);
    if (_miningBtn) SetShown(_miningBtn->object(), false);
    SetShown(_miningListProperty, true);
    Decide();
}

void QuestPropertyController::Initilize(const std::shared_ptr<VO::QuestVO>& quest) {
    if (auto self = object()) self->SetActive(true);
    // The click handler reads this at tap time, so calling Initilize again with another quest
    // redirects the button.
    _questVO = quest;
    if (!_GoQuestButton) return;
    std::weak_ptr<QuestPropertyController> weak = std::static_pointer_cast<QuestPropertyController>(shared_from_this());
    // One listener however often it is set up, so one tap loads the field once.
    _click = _GoQuestButton->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnGoQuestClick();
    });
}

void QuestPropertyController::OnGoQuestClick() {
    auto quest = _questVO;
    if (!quest) return;
    const int story = quest->before_story_code();
    auto player = VO::PlayerState::MyPlayer();
    // A story code of 0 or less means no before-story. Without a player the story is skipped too
    // and the quest starts at once.
    if (story > 0 && player && !player->hasSeenStory(story)) {
        // The callbacks hold the quest and not the panel, so the field is loaded even if the panel
        // is destroyed during the story; startQuestCallback is static for that use.
        Proxy::StoryProxy().StoryScenes(story, [quest](std::shared_ptr<VO::StoryVO> scenes) {
            auto manager = StoryManager::Instance();
            // Without a story manager the scenes cannot be played, so the quest starts directly.
            if (!manager) return startQuestCallback(quest);
            manager->storyPlay(std::move(scenes), [quest] { startQuestCallback(quest); });
        });
        return;
    }
    startQuestCallback(quest);
}

void QuestPropertyController::startQuestCallback(const std::shared_ptr<VO::QuestVO>& quest) {
    if (quest) FieldSceneController::LoadQuestField(quest->id);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
