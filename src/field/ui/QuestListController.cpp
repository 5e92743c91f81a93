/*
 * Builds and drives the quest menus: a scrolling list of the sub-quests offered at one field
 * object, the window around it, the field menu with its main quest entry, and the markers of main
 * story quests. The window passes its close action to the list and then initializes it; the list
 * collects the quests and supplies rows to the scroll content on request. The menu and the list
 * share one search for the next main quest, where null means waiting. Textures arrive later
 * through the scene's loader, so their callbacks look their target up again before use.
 */
#include "field/ui/QuestListController.h"

#include <algorithm>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetLoader.h"
#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "field/scene/FieldAlias.h"
#include "field/scene/FieldSceneController.h"
#include "field/ui/HudLayout.h"
#include "game/GameEnvironment.h"
#include "model/field/FieldVO.h"
#include "model/field/PlayerMissionVO.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/MasterVO.h"
#include "platform/assets/TextureAsset.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/icons/ProductionItemDetail.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {

void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

bool IsActive(const std::shared_ptr<Platform::SceneObject>& o) { return Platform::IsAlive(o) && o->activeSelf(); }
// Does nothing for a null or destroyed object, which lets the controllers below leave any of their
// scene references unset.
void SetActive(const std::shared_ptr<Platform::SceneObject>& o, bool on) {
    if (Platform::IsAlive(o)) o->SetActive(on);
}

// A tap on the object runs `action` (a list's or a menu's background).
class TapCatcher : public Platform::Cloneable<TapCatcher>, public Platform::PointerClickHandler {
public:
    std::function<void()> action;
    void OnPointerClick(Platform::PointerEventData&) override {
        auto run = action;  // the call may destroy this catcher
        if (run) run();
    }
};

// Reuses a catcher already on the object, so setting a window up twice replaces the action instead
// of running both on one tap.
void CatchTaps(const std::shared_ptr<Platform::SceneObject>& o, std::function<void()> action) {
    if (!Platform::IsAlive(o)) return;
    auto catcher = o->GetComponent<TapCatcher>();
    if (!catcher) catcher = o->AddComponent<TapCatcher>();
    catcher->action = std::move(action);
}

// The first of the player's main quests not completed, or null.
std::shared_ptr<VO::QuestVO> NextMainQuest() {
    for (const auto& quest : VO::QuestVOs::List())
        if (quest && quest->quest_type() == VO::QuestMasterVO::QUEST_TYPE::main && !quest->completed) return quest;
    // Null is a regular result: the callers draw the waiting state for it.
    return nullptr;
}

std::string TitleLines(const VO::QuestVO& quest) { return quest.title() + "\n" + quest.sub_title(); }

// Loads the texture at `address` through the scene's loader into `image`, shown once it is there.
void LoadInto(const std::shared_ptr<Platform::RawImage>& image, const std::string& address, bool cancelPending) {
    if (!Platform::IsAlive(image)) return;
    auto* loader = FieldAlias::assetLoader();
    // Without a loader or an address the image is left as it is, hidden if the caller has hidden
    // it.
    if (!loader || address.empty()) return;
    // The load may finish after the image is gone, so the callback holds a Ref and asks it for the
    // target again.
    Platform::Ref<Platform::RawImage> ref(image);
    loader->LoadAsset<Platform::TextureAsset>(
        address,
        [ref, address](std::shared_ptr<Platform::TextureAsset> texture) {
            auto target = ref.get();
            if (!target) return;
            if (!texture) {
                Platform::Log::Warning("[QuestList] no icon at " + address);
                return;
            }
            target->texture = Platform::TextureAsset::Of(texture);
            if (auto o = target->object()) o->SetActive(true);
        },
        cancelPending);
}

}  // namespace

// ---- QuestListController ------------------------------------------------------------------

QuestListController::QuestListController(const QuestListController& other)
    : Platform::Cloneable<QuestListController>(other),
      _scrollContent(other._scrollContent),
      _mainquestListIcon(other._mainquestListIcon),
      _subquestListIcon(other._subquestListIcon),
      _areaMap(other._areaMap) {}

// The copy constructor takes over the source's scene references and each is passed through the map
// here, so a reference added there needs a line here too. Quests, mode and callback are not
// copied; a clone needs SetUpSubquestList and Initialize of its own.
void QuestListController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_scrollContent);
    map.Remap(_mainquestListIcon);
    map.Remap(_subquestListIcon);
    map.Remap(_areaMap);
}

// Stores the settings without acting on them. Initialize reads the field object code and the
// callback, so this call has to come first.
void QuestListController::SetUpSubquestList(int fieldObjectCode, bool isSubquestList, std::function<void()> callback) {
    _fieldObjectCode = fieldObjectCode;
    _isSubquestList = isSubquestList;
    _callback = std::move(callback);
}

// Takes the uncompleted sub and raid quests, keeps those whose group belongs to the field object,
// and sorts them by group. An empty result ends in a confirmation window instead of a list.
void QuestListController::Initialize() {
    std::vector<std::shared_ptr<VO::QuestVO>> candidates;
    for (const auto& quest : VO::QuestVOs::List()) {
        if (!quest || quest->completed) continue;
        const auto type = quest->quest_type();
        if (type == VO::QuestMasterVO::QUEST_TYPE::sub || type == VO::QuestMasterVO::QUEST_TYPE::raid)
            candidates.push_back(quest);
    }
    // Emptied first, so a repeated Initialize does not append to the earlier result.
    _subQuest.clear();
    auto masters = VO::MasterVO::Instance();
    if (masters && masters->QuestGroupMasterVOs)
        for (const auto& group : *masters->QuestGroupMasterVOs) {
            if (!group || group->field_object_code != _fieldObjectCode) continue;
            for (const auto& quest : candidates)
                if (auto m = quest->master(); m && m->quest_group_code == group->code) _subQuest.push_back(quest);
        }
    // Quests of groups 20, 10, 10 end up as 10, 10, 20, and the stable sort keeps the two of group
    // 10 in their list order. The master() pointers can be dereferenced because a quest without a
    // master was not added above.
    std::stable_sort(_subQuest.begin(), _subQuest.end(), [](const auto& a, const auto& b) {
        return a->master()->quest_group_code < b->master()->quest_group_code;
    });
    if (_subQuest.empty()) {
        // The caller's callback goes to the window, and the scroll content is not initialized in
        // this case.
        if (auto window = Shared::Window::ConfirmWindow::Build(kNoQuestTitle, kNoQuestText, _callback))
            Shared::Window::WindowManager::OpenWithModal(window, true);
        return;
    }
    _mainQuest = NextMainQuest();
    // One more than the sub-quests, because index 0 is the main quest's entry: 3 sub-quests give a
    // count of 4, with indices 1 to 3 for them.
    _questTotalCount = static_cast<int>(_subQuest.size()) + 1;
    if (Platform::IsAlive(_scrollContent))
        _scrollContent->Initialize(std::make_shared<Core::WeakScrollContentDataProvider<QuestListController>>(
                                       std::static_pointer_cast<QuestListController>(shared_from_this())),
                                   _questTotalCount);
}

// The scroll direction is horizontal, so the size that counts is the width of the row template. It
// is the same for every index, including 0; without a template it is 0.
float QuestListController::GetItemScale(int) {
    auto rect = Platform::IsAlive(_subquestListIcon) ? _subquestListIcon->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta.x : 0.0f;
}

void QuestListController::LoadMainQuestIcon(const std::string& iconName, bool completed) {
    auto base = SceneObjectExtensions::FindDeep(_mainquestListIcon, "StoryListButtonBase", true);
    auto image = base ? base->GetComponent<Platform::RawImage>() : nullptr;
    if (image) {
        // Hidden until LoadInto's callback shows it again, so the previous state's picture is not
        // seen next to the new texts.
        image->object()->SetActive(false);
        LoadInto(image, Core::AssetAddressPaths::GetQuestIconAssetAddress(iconName), true);
    }
    // The two sections exclude each other: `completed` false shows "Section", true shows
    // "SectionWaiting".
    SetActive(SceneObjectExtensions::FindDeep(_mainquestListIcon, "Section", true), !completed);
    SetActive(SceneObjectExtensions::FindDeep(_mainquestListIcon, "SectionWaiting", true), completed);
}

// Supplies the view for one index. Index 0 updates the fixed main quest entry and returns null,
// since that entry is not a recycled row; index n from 1 on shows _subQuest[n - 1] in `row`, or in
// a new copy of the template when no row is passed.
std::shared_ptr<Platform::RectTransform> QuestListController::GetItem(int index, std::shared_ptr<Platform::RectTransform> row) {
    std::weak_ptr<QuestListController> weak = std::static_pointer_cast<QuestListController>(shared_from_this());
    if (index == 0) {
        if (!Platform::IsAlive(_mainquestListIcon)) return nullptr;
        if (_mainQuest) {
            LoadMainQuestIcon("story_list_btn", false);
            if (auto base = SceneObjectExtensions::FindDeep(_mainquestListIcon, "StoryListButtonBase", true))
                if (auto button = base->GetComponent<Platform::Button>()) {
                    // GetItem can run again for this same button; without the removal one tap
                    // would open the menu once for each earlier run.
                    button->onClick.RemoveAllListeners();
                    button->onClick.AddListener([weak] {
                        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickListBoxItem(0);
                    });
                }
            if (auto text = SceneObjectExtensions::FindDeep(_mainquestListIcon, "SectionText", true))
                if (auto label = text->GetComponent<Platform::Text>()) label->text = TitleLines(*_mainQuest);
        } else {
            LoadMainQuestIcon("story_list_waiting_btn", true);
        }
        return nullptr;
    }
    // With 3 sub-quests, index 3 gives 2 and passes, while index 4 gives 3 and returns null.
    if (index - 1 >= static_cast<int>(_subQuest.size())) return nullptr;
    std::shared_ptr<Platform::SceneObject> view = row ? row->object() : nullptr;
    if (!view && Platform::IsAlive(_subquestListIcon)) {
        auto parent = Platform::IsAlive(_scrollContent) ? _scrollContent->object() : object();
        view = Platform::Instantiate(_subquestListIcon, parent, false);
    }
    if (!view) return nullptr;
    // BuildTemplate leaves the template inactive, so a fresh copy has to be switched on.
    view->SetActive(true);
    if (auto button = view->GetComponent<Platform::Button>()) {
        // A recycled row still carries the listener of its former index. Moved from index 2 to 5,
        // it would otherwise open both quests.
        button->onClick.RemoveAllListeners();
        // Captures the index, not the quest, so the tap looks the quest up in _subQuest as it
        // stands at that moment.
        button->onClick.AddListener([weak, index] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickListBoxItem(index);
        });
    }
    const auto& quest = _subQuest[static_cast<size_t>(index - 1)];
    auto masters = VO::MasterVO::Instance();
    if (masters && masters->QuestGroupMasterVOs)
        for (const auto& group : *masters->QuestGroupMasterVOs)
            if (group && quest->master() && group->code == quest->master()->quest_group_code) {
                // The picture comes from the quest's group, so rows of the same group look alike.
                LoadInto(view->GetComponent<Platform::RawImage>(),
                         Core::AssetAddressPaths::GetQuestIconAssetAddress(group->asset_name), false);
                break;
            }
    return view->GetComponent<Platform::RectTransform>();
}

// `slot` is the index GetItem was called with. In sub-quest mode slot 0 does nothing; otherwise it
// opens the main quest menu, and neither entry reacts while the area map is showing.
void QuestListController::OnClickListBoxItem(int slot) {
    if (_isSubquestList) {
        // Slot 0 is the main quest's entry; there is no sub-quest behind it here.
        if (slot >= 1 && slot - 1 < static_cast<int>(_subQuest.size()))
            GameEnvironment::Home().OpenSubQuestMenu(_subQuest[static_cast<size_t>(slot - 1)]->quest_code);
        return;
    }
    if (IsActive(_areaMap)) return;
    if (slot == 0)
        GameEnvironment::Home().OpenMainQuestMenu();
    else if (slot - 1 < static_cast<int>(_subQuest.size()))
        GameEnvironment::Home().OpenSubQuestMenu(_subQuest[static_cast<size_t>(slot - 1)]->quest_code);
}

// ---- SubquestListController ---------------------------------------------------------------

SubquestListController::SubquestListController(const SubquestListController& other)
    : Platform::Cloneable<SubquestListController>(other),
      questListController(other.questListController),
      _backGround(other._backGround) {}

// The close action is not copied by the constructor, so a clone has nothing to run on closing
// until initilize is called on it.
void SubquestListController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(questListController);
    map.Remap(_backGround);
}

// Can be called again after a close: it takes the new action and clears _closed, without which
// Close would return at once.
void SubquestListController::initilize(int fieldObjectCode, std::function<void()> action) {
    _action = std::move(action);
    _closed = false;
    std::weak_ptr<SubquestListController> weak = std::static_pointer_cast<SubquestListController>(shared_from_this());
    // Weak because the list stores this function while this controller owns the list; a strong
    // capture would form a cycle that keeps both alive.
    auto close = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Close();
    };
    if (Platform::IsAlive(questListController)) {
        // The close function is handed over before Initialize, which passes it to the confirmation
        // window if there are no quests.
        questListController->SetUpSubquestList(fieldObjectCode, true, close);
        questListController->Initialize();
    }
    _catching = true;
    CatchTaps(_backGround, [weak] {
        auto self = weak.lock();
        // The flag lets a single background tap through for each initilize; it is read at tap time
        // because the catcher itself stays on the background.
        if (!self || self->destroyed() || !self->_catching) return;
        self->_catching = false;
        self->Close();
    });
}

void SubquestListController::Close() {
    // One way out, whether by the background or by the empty list's confirmation.
    if (_closed) return;
    _closed = true;
    _catching = false;
    // Moved out before the call, so an action that leads back here finds nothing left to run. The
    // explicit null is needed since a moved-from std::function has an unspecified state.
    auto action = std::move(_action);
    _action = nullptr;
    if (action) action();
}

// Builds the window as an inactive template and wires the references that OnCloned later remaps.
// initilize does not activate the root, so whoever shows a copy must do so.
std::shared_ptr<SubquestListController> SubquestListController::BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    auto root = Element("SubquestList", parent, {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto background = Background("SubquestBackground", root);
    // Above the middle of the screen, so that a tap on the middle lands on the background.
    auto listObject = Element("QuestList", root, {0.0f, 180.0f}, {1000.0f, 300.0f});
    auto list = listObject->AddComponent<QuestListController>();
    // The rows scroll sideways under the list's rectangle; the content grows from its left
    // edge, where the rows are placed from.
    listObject->AddComponent<Platform::ScrollRect>()->vertical = false;
    auto content = Element("QuestListContent", listObject, {0.0f, 0.0f}, {1000.0f, 300.0f});
    auto contentRect = content->GetComponent<Platform::RectTransform>();
    contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0.0f, 0.5f};
    auto scroll = content->AddComponent<Core::RecycleItemScrollBar>();
    scroll->direction = Core::RecycleItemScrollBar::Direction::Horizontal;
    scroll->spacing = 10;
    list->_scrollContent = scroll;
    auto main = Element("MainQuestListIcon", listObject, {-400.0f, 0.0f}, {180.0f, 240.0f});
    // The names of this button base and of the sections below are looked up by LoadMainQuestIcon
    // and GetItem, so a rename must be made in both places.
    auto base = Element("StoryListButtonBase", main, {0.0f, 0.0f}, {180.0f, 240.0f});
    base->AddComponent<Platform::RawImage>();
    base->AddComponent<Platform::Button>();
    auto section = Element("Section", main, {0.0f, -80.0f}, {180.0f, 60.0f});
    Label("SectionText", section, {0.0f, 0.0f});
    // Starts hidden as the counterpart of "Section"; LoadMainQuestIcon sets both on the first
    // request for index 0.
    Element("SectionWaiting", main, {0.0f, -80.0f}, {180.0f, 60.0f})->SetActive(false);
    list->_mainquestListIcon = main;
    auto icon = Element("SubquestListIcon", listObject, {0.0f, 0.0f}, {180.0f, 240.0f});
    auto iconRect = icon->GetComponent<Platform::RectTransform>();
    // Anchored and pivoted at the left edge like the content, so that copies are positioned from
    // the same origin.
    iconRect->anchorMin = iconRect->anchorMax = iconRect->pivot = {0.0f, 0.5f};
    icon->AddComponent<Platform::RawImage>();
    icon->AddComponent<Platform::Button>();
    // Serves purely as the source for Instantiate and for the width in GetItemScale; its inactive
    // state keeps it from showing as an extra row.
    icon->SetActive(false);
    list->_subquestListIcon = icon;
    auto controller = root->AddComponent<SubquestListController>();
    controller->questListController = list;
    controller->_backGround = background;
    root->SetActive(false);
    return controller;
}

// ---- MainQuestIconController --------------------------------------------------------------

MainQuestIconController::MainQuestIconController(const MainQuestIconController& other)
    : Platform::Cloneable<MainQuestIconController>(other),
      _btnObj(other._btnObj),
      _sectionWait(other._sectionWait),
      _sectionText(other._sectionText),
      _waitImage(other._waitImage),
      _questImage(other._questImage),
      _mainQuestIconImage(other._mainQuestIconImage) {}

// The two textures are left out on purpose of the remapping: they are shared assets, not objects
// of the cloned tree.
void MainQuestIconController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_btnObj);
    map.Remap(_sectionWait);
    map.Remap(_sectionText);
    map.Remap(_mainQuestIconImage);
}

// Redraws the entry from the current quest list and can be called any number of times, as each
// call sets both sides of the waiting or quest state.
void MainQuestIconController::SetIcon() {
    auto quest = NextMainQuest();
    _waiting = !quest;
    if (Platform::IsAlive(_mainQuestIconImage)) _mainQuestIconImage->texture = quest ? _questImage : _waitImage;
    // Removed in both cases: in the waiting state the button then does nothing, and otherwise
    // repeated calls leave exactly one listener.
    if (Platform::IsAlive(_btnObj)) _btnObj->onClick.RemoveAllListeners();
    if (quest) {
        if (Platform::IsAlive(_btnObj)) {
            std::weak_ptr<MainQuestIconController> weak =
                std::static_pointer_cast<MainQuestIconController>(shared_from_this());
            _btnObj->onClick.AddListener([weak] {
                if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickIcon();
            });
        }
        SetActive(_sectionWait, false);
        if (Platform::IsAlive(_sectionText)) {
            _sectionText->object()->SetActive(true);
            _sectionText->text = TitleLines(*quest);
        }
    } else {
        SetActive(_sectionWait, true);
        if (Platform::IsAlive(_sectionText)) _sectionText->object()->SetActive(false);
    }
}

void MainQuestIconController::OnClickIcon() {
    GameEnvironment::Home().OpenMainQuestMenu();
    Decide();
}

// ---- QuestListMainController --------------------------------------------------------------

QuestListMainController::QuestListMainController(const QuestListMainController& other)
    : Platform::Cloneable<QuestListMainController>(other),
      _backGround(other._backGround),
      _mainQbj(other._mainQbj),
      _mainBtn(other._mainBtn),
      _goTownObj(other._goTownObj),
      _goTownBtn(other._goTownBtn),
      _freeQobj(other._freeQobj),
      _freeBtm(other._freeBtm) {}

// The callback and the button subscriptions are not copied by the constructor; a clone subscribes
// in its own Start and gets its callback from initilize.
void QuestListMainController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_backGround);
    map.Remap(_mainQbj);
    map.Remap(_mainBtn);
    map.Remap(_goTownObj);
    map.Remap(_goTownBtn);
    map.Remap(_freeQobj);
    map.Remap(_freeBtm);
}

void QuestListMainController::Start() {
    std::weak_ptr<QuestListMainController> weak = std::static_pointer_cast<QuestListMainController>(shared_from_this());
    // Installed once, with _catching checked at each tap, so it does not matter whether initilize
    // runs before or after Start.
    CatchTaps(_backGround, [weak] {
        if (auto self = weak.lock(); self && !self->destroyed() && self->_catching) self->EventClick();
    });
    // These two handlers capture nothing, since they go through static entry points and do not
    // touch the menu.
    if (Platform::IsAlive(_goTownBtn))
        _goTownClick = _goTownBtn->onClick.Subscribe([] {
            FieldSceneController::OpenConfirmGoTownField(nullptr);
            Decide();
        });
    if (Platform::IsAlive(_freeBtm))
        _freeClick = _freeBtm->onClick.Subscribe([] {
            GameEnvironment::Home().OpenMoveWorld();
            Decide();
        });
}

// Needed each time the menu is opened: EventClick switches the catching off, and this switches it
// on again and redraws the entries.
void QuestListMainController::initilize(std::function<void()> callback) {
    _callback = std::move(callback);
    _catching = true;
    SetIcons();
}

void QuestListMainController::SetIcons() {
    SetActive(_freeQobj, true);
    auto field = FieldAlias::currentFieldVO();
    // Hidden in a town. With no current field the condition counts as "not a town" and the entry
    // is shown.
    SetActive(_goTownObj, !(field && field->IsTown()));
    SetActive(_mainQbj, true);
    if (Platform::IsAlive(_mainQbj))
        if (auto icon = _mainQbj->GetComponent<MainQuestIconController>()) icon->SetIcon();
    // Comes last because it overrides what was switched on above: during the tutorial just the
    // main quest entry remains.
    if (GameEnvironment::Root().TutorialVO().is_tutorial()) {
        SetActive(_goTownObj, false);
        SetActive(_freeQobj, false);
    }
}

void QuestListMainController::EventClick() {
    // Cleared before the callback runs, so a second tap on the background is ignored until the
    // next initilize.
    _catching = false;
    // Runs a copy, so the function stays alive even if the call replaces _callback.
    auto callback = _callback;
    if (callback) callback();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// Unlike BuildTemplate this returns a menu whose root stays active, but its background ignores
// taps until initilize is called.
std::shared_ptr<QuestListMainController> QuestListMainController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    // The right half of the screen between the header and the menu's buttons.
    auto root = Element("QuestListMain", parent, {340.0f, 60.0f}, {580.0f, 280.0f});
    auto menu = root->AddComponent<QuestListMainController>();
    menu->_backGround = Element("QuestListBackground", root, {0.0f, 0.0f}, {580.0f, 280.0f});
    menu->_backGround->AddComponent<Platform::RawImage>();
    menu->_mainQbj = Element("MainQuestEntry", root, {-185.0f, 0.0f}, {160.0f, 200.0f});
    // Placed on the entry object itself, together with its image and button, because SetIcons
    // looks for the controller with GetComponent on _mainQbj.
    auto icon = menu->_mainQbj->AddComponent<MainQuestIconController>();
    icon->_mainQuestIconImage = menu->_mainQbj->AddComponent<Platform::RawImage>();
    icon->_btnObj = menu->_mainQbj->AddComponent<Platform::Button>();
    menu->_mainBtn = icon->_btnObj;
    icon->_sectionWait = Element("SectionWait", menu->_mainQbj, {0.0f, -70.0f}, {150.0f, 50.0f});
    icon->_sectionText = Label("MainQuestTitle", menu->_mainQbj, {0.0f, -80.0f});
    icon->_questImage = std::make_shared<Platform::Texture>();
    icon->_waitImage = std::make_shared<Platform::Texture>();
    menu->_freeBtm = MakeButton("FreeQuestButton", root, {0.0f, 0.0f}, {160.0f, 200.0f}, "フリークエスト");
    menu->_freeQobj = menu->_freeBtm->object();
    menu->_goTownBtn = MakeButton("GoTownButton", root, {185.0f, 0.0f}, {160.0f, 200.0f}, "街へ戻る");
    menu->_goTownObj = menu->_goTownBtn->object();
    return menu;
}

// ---- MainStoryObjectContoller -------------------------------------------------------------

MainStoryObjectContoller::MainStoryObjectContoller(const MainStoryObjectContoller& other)
    : Platform::Cloneable<MainStoryObjectContoller>(other),
      _clearDisp(other._clearDisp),
      _defaultDisp(other._defaultDisp),
      _nextDisp(other._nextDisp),
      _reward(other._reward),
      _rewardIcon(other._rewardIcon),
      _modelLoader(other._modelLoader),
      _rewardDetailWindow(other._rewardDetailWindow) {}

// All seven references the constructor copies are remapped; the quest code and the click handles
// are not copied, so a clone needs its own Initilze.
void MainStoryObjectContoller::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_clearDisp);
    map.Remap(_defaultDisp);
    map.Remap(_nextDisp);
    map.Remap(_reward);
    map.Remap(_rewardIcon);
    map.Remap(_modelLoader);
    map.Remap(_rewardDetailWindow);
}

// Chooses one of three displays and hides the other two. CLEAR shows no reward, CURRENT shows the
// reward and can be tapped, NOTCLEAR shows the reward without a tap action of its own.
void MainStoryObjectContoller::Initilze(QuestState state, const std::shared_ptr<VO::QuestMasterVO>& master, int questCode) {
    _questCode = questCode;
    switch (state) {
        case QuestState::CLEAR:
            SetActive(_clearDisp, true);
            SetActive(_defaultDisp, false);
            SetActive(_nextDisp, false);
            SetActive(_reward, false);
            break;
        case QuestState::CURRENT: {
            SetActive(_clearDisp, false);
            SetActive(_defaultDisp, false);
            SetActive(_nextDisp, true);
            SetReward(master);
            auto button = Platform::IsAlive(_nextDisp) ? _nextDisp->GetComponent<Platform::Button>() : nullptr;
            if (button) {
                std::weak_ptr<MainStoryObjectContoller> weak =
                    std::static_pointer_cast<MainStoryObjectContoller>(shared_from_this());
                // Assigning the handle replaces the earlier subscription, so repeated calls do not
                // open the party screen twice for one tap.
                _nextClick = button->onClick.Subscribe([weak] {
                    if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickObject();
                });
            }
            // The marker's model (the favourite unit) is the world map's; shown with the marker.
            SetActive(_modelLoader, true);
            break;
        }
        case QuestState::NOTCLEAR:
            SetActive(_clearDisp, false);
            SetActive(_defaultDisp, true);
            SetActive(_nextDisp, false);
            SetReward(master);
            break;
    }
}

// Starts from everything hidden, so each early return below leaves no reward on screen. The reward
// appears once its icon has loaded.
void MainStoryObjectContoller::SetReward(const std::shared_ptr<VO::QuestMasterVO>& master) {
    if (Platform::IsAlive(_rewardIcon)) _rewardIcon->object()->SetActive(false);
    SetActive(_reward, false);
    // An item code of 0 means the quest has no reward.
    if (!master || master->reward_item_code == 0) return;
    auto item = VO::MasterVO::GetItemMasterVO(master->reward_item_code);
    if (!item) return;
    Platform::Ref<MainStoryObjectContoller> ref(std::static_pointer_cast<MainStoryObjectContoller>(shared_from_this()));
    if (auto* loader = FieldAlias::assetLoader())
        loader->LoadAsset<Platform::TextureAsset>(item->IconAssetAddress(), [ref](std::shared_ptr<Platform::TextureAsset> texture) {
            auto self = ref.get();
            // A failed load leaves the reward hidden, since the holder is switched on further down
            // in this callback.
            if (!self || !texture) return;
            if (Platform::IsAlive(self->_rewardIcon)) {
                self->_rewardIcon->texture = Platform::TextureAsset::Of(texture);
                self->_rewardIcon->object()->SetActive(true);
            }
            SetActive(self->_reward, true);
        });
    auto holder = Platform::IsAlive(_reward) ? _reward->FindChild("IconReward") : nullptr;
    auto button = holder ? holder->GetComponent<Platform::Button>() : nullptr;
    if (!button) return;
    // The handler shares ownership of the item, so the detail window gets the same reward whose
    // icon was requested.
    _rewardClick = button->onClick.Subscribe([ref, item] {
        auto self = ref.get();
        if (!self || !Platform::IsAlive(self->_rewardDetailWindow)) return;
        self->_rewardDetailWindow->InitializeItem(item, nullptr);
        if (auto o = self->_rewardDetailWindow->object()) o->SetActive(true);
    });
}

void MainStoryObjectContoller::SetModelActive(bool active) { SetActive(_modelLoader, active); }

// True as soon as the model holder has a child, whether or not the holder is active.
bool MainStoryObjectContoller::isQuestModel() const {
    return Platform::IsAlive(_modelLoader) && !_modelLoader->children().empty();
}

void MainStoryObjectContoller::OnClickObject() {
    Decide();
    Platform::Ref<MainStoryObjectContoller> ref(std::static_pointer_cast<MainStoryObjectContoller>(shared_from_this()));
    // Copied out so that the party screen can open for the right quest even if this marker is
    // destroyed before the callback runs.
    const int questCode = _questCode;
    // The party screen is opened from this callback and not directly, so nothing opens unless the
    // check calls it.
    VO::CurrentPlayerMissionVO::NotifyOfResetIfNeeded(
        [ref, questCode] {
            GameEnvironment::Home().OpenPartyOrganize(questCode);
            // The model is hidden after the screen has been requested, and only if the marker
            // still exists.
            if (auto self = ref.get()) SetActive(self->_modelLoader, false);
        },
        nullptr);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
