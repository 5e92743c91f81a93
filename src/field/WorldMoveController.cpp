/*
 * Runs the world move screen: a story page with a row of quest markers, a world map of areas, and
 * an area page with that area's free or challenge quests. Initilze chooses the page by MAP_TYPE
 * and fills it with copies of hidden templates, and `_questCode` carries the selected quest to
 * StartQuest. MapState tells the back button whether to return from an area to the world map (1)
 * or to close the screen (0). Filled lists are emptied by object name, where "Clone" marks what
 * may go. Build creates the whole tree in code, and several methods find its parts again by the
 * names given there.
 */
#include "field/WorldMoveController.h"

#include <algorithm>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetLoader.h"
#include "core/sound/SEContainer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundConstants.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/UtilsDelay.h"
#include "field/scene/FieldAlias.h"
#include "field/scene/FieldSceneController.h"
#include "field/ui/HudLayout.h"
#include "field/ui/MiniMap.h"
#include "field/ui/QuestInfomationController.h"
#include "field/ui/QuestListController.h"
#include "game/GameEnvironment.h"
#include "model/field/FieldVO.h"
#include "model/field/PlayerMissionVO.h"
#include "model/field/QuestVO.h"
#include "model/field/WorldMapVO.h"
#include "model/master/MasterVO.h"
#include "model/master/QuestMasterRows.h"
#include "model/master/WorldMapMasterRows.h"
#include "platform/assets/TextureAsset.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "windows/core/TutorialMask.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"
#include "windows/icons/QuestIconController.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {

using QUEST_TYPE = VO::QuestMasterVO::QUEST_TYPE;
using Shared::QuestIconController;

// Used both for the layout group's spacing and for the width sum in LayOutMarkers; the two must
// agree or the content would not fit its markers.
constexpr float kMarkerSpacing = 20.0f;
constexpr float kMarkerRowWidth = 1800.0f;

void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

void SetShown(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}
// Passes a component on to its object. For a SceneObject pointer the plain overload above is the
// better match, so this one does not call itself.
template <class C>
void SetShown(const std::shared_ptr<C>& c, bool shown) {
    if (Platform::IsAlive(c)) SetShown(c->object(), shown);
}

// The name is the only mark of a filled-in object. World map buttons are created by hand and get
// "(Clone)" in their name for this reason; one without it would survive the clearing.
bool IsClone(const std::shared_ptr<Platform::SceneObject>& o) {
    return o && o->name().find("Clone") != std::string::npos;
}

void DestroyClones(const std::shared_ptr<Platform::SceneObject>& parent) {
    if (!Platform::IsAlive(parent)) return;
    for (const auto& child : parent->children())
        if (IsClone(child) && !child->destroyed()) {
            // Gone from the lists at once; the object itself goes at the frame's end.
            child->SetActive(false);
            child->SetParent(nullptr, false);
            Platform::Destroy(child);
        }
}

std::vector<std::shared_ptr<Platform::SceneObject>> Clones(const std::shared_ptr<Platform::SceneObject>& parent) {
    std::vector<std::shared_ptr<Platform::SceneObject>> found;
    if (!Platform::IsAlive(parent)) return found;
    for (const auto& child : parent->children())
        if (IsClone(child) && !child->destroyed()) found.push_back(child);
    return found;
}

// A list that is not loaded reads as empty, so callers can loop without a check. The result is a
// copy of the pointers, not of the rows.
template <class T>
std::vector<std::shared_ptr<T>> Rows(const VO::MasterList<T>& list) {
    return list ? *list : std::vector<std::shared_ptr<T>>{};
}

std::vector<std::shared_ptr<VO::QuestMasterVO>> QuestMasters() {
    auto masters = VO::MasterVO::Instance();
    return masters ? Rows(masters->QuestMasterVOs) : std::vector<std::shared_ptr<VO::QuestMasterVO>>{};
}

std::vector<std::shared_ptr<VO::AreaMasterVO>> AreaMasters() {
    auto masters = VO::MasterVO::Instance();
    return masters ? Rows(masters->AreaMasterVOs) : std::vector<std::shared_ptr<VO::AreaMasterVO>>{};
}

std::shared_ptr<VO::FieldMasterVO> FieldMaster(int code) {
    auto masters = VO::MasterVO::Instance();
    if (!masters || !masters->FieldMasterVOs) return nullptr;
    for (const auto& row : *masters->FieldMasterVOs)
        if (row && row->code == code) return row;
    return nullptr;
}

// False for a null quest and for one without a master row. Code that has filtered by this may
// therefore use master() without checking again, as questButton and MakeAreaButton do.
bool OfType(const std::shared_ptr<VO::QuestVO>& quest, std::initializer_list<QUEST_TYPE> types) {
    if (!quest || !quest->master()) return false;
    return std::find(types.begin(), types.end(), quest->master()->quest_type) != types.end();
}

// The quest's description from its master row.
std::string Description(const VO::QuestVO& quest) { return quest.master() ? quest.master()->description : std::string(); }

// Loads a picture by address through the scene's loader; `onArrived` runs with it on the
// main thread while `owner` still stands.
template <class Owner, class F>
void LoadPicture(const std::shared_ptr<Owner>& owner, const std::string& address, F onArrived) {
    auto* loader = FieldAlias::assetLoader();
    // An empty address ends here without a warning, and `onArrived` never runs. Callers hide their
    // image beforehand, so it then stays hidden.
    if (!loader || address.empty()) return;
    Platform::Ref<Owner> ref(owner);
    // The owner is looked up again when the picture arrives, because the screen may have been
    // cleared or closed during the load.
    loader->LoadAsset<Platform::TextureAsset>(address, [ref, address, onArrived](std::shared_ptr<Platform::TextureAsset> texture) {
        auto target = ref.get();
        if (!target) return;
        if (!texture) {
            Platform::Log::Warning("[WorldMove] no picture at " + address);
            return;
        }
        onArrived(target, Platform::TextureAsset::Of(texture));
    });
}

// The picture's own size, when it has one.
void NativeSize(const std::shared_ptr<Platform::RawImage>& image) {
    // A texture without a size leaves the rectangle as laid out, rather than shrinking it to
    // nothing.
    if (!image || !image->texture || image->texture->width <= 0 || image->texture->height <= 0) return;
    if (auto rect = image->GetComponent<Platform::RectTransform>())
        rect->sizeDelta = {static_cast<float>(image->texture->width), static_cast<float>(image->texture->height)};
}

std::shared_ptr<Platform::RawImage> RawImageOf(const std::shared_ptr<Platform::SceneObject>& o) {
    return Platform::IsAlive(o) ? o->GetComponent<Platform::RawImage>() : nullptr;
}

}  // namespace

std::weak_ptr<WorldMoveController> WorldMoveController::Weak() {
    return std::static_pointer_cast<WorldMoveController>(shared_from_this());
}

// Ties each button to a member function through a weak reference. The handles stay in `_bindings`
// until OnDestroy, so hiding and showing the screen again does not bind twice.
void WorldMoveController::Start() {
    auto weak = Weak();
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, void (WorldMoveController::*handler)()) {
        if (!Platform::IsAlive(button)) return;
        _bindings.push_back(button->onClick.Subscribe([weak, handler] {
            if (auto self = weak.lock(); self && !self->destroyed()) (self.get()->*handler)();
        }));
    };
    bind(BackButton, &WorldMoveController::OnClickBackButton);
    bind(GoButton, &WorldMoveController::OnClickGoButton);
    bind(_returnToTown, &WorldMoveController::OnClickGoTownButton);
}

// questButton and MakeAreaButton only add to their rows, so the rows are emptied when the screen
// is hidden. Without this a second opening would put its markers after the old ones. The pending
// scroll is dropped too, since it belongs to the row being removed.
void WorldMoveController::OnDisable() {
    _scrollCall.Dispose();
    DestroyAreaButton();
    DestroyMainStoryButton();
}

void WorldMoveController::OnDestroy() {
    _scrollCall.Dispose();
    _bindings.clear();
    _toggleBindings.clear();
}

void WorldMoveController::SetTitle(const char* title) {
    if (Platform::IsAlive(TitleText)) TitleText->text = title;
}

// ---- opening --------------------------------------------------------------------------

void WorldMoveController::Initilze(MAP_TYPE type, int questCode) {
    // Each opening starts with the noon list, whichever was chosen last time. The flag is set
    // first because SetNoonNightToggles reads it.
    _noonNightFlag = NOON_OR_NIGHT::NOON;
    SetNoonNightToggles();
    _type = type;
    if (type == MAP_TYPE::MAIN_STORY || type == MAP_TYPE::SUB_QUEST) {
        MapState = 0;
        SetTitle(type == MAP_TYPE::MAIN_STORY ? MAIN_QUEST : SUB_QUEST);
        setBackground(AreaMap, "QuestAreaMap");
        SetShown(WorldMap, false);
        for (const auto& o : {AreaMap, QuestInfomation, MainProglessBar, LeftShadow, MainStorySummary}) SetShown(o, true);
        // The quest page and the area page share AreaMap, so the parts that belong to the area's
        // list have to be put away here.
        for (const auto& o : {NoonNightTogleObject, QuestAreaSelect}) SetShown(o, false);
        // On this page the story icon starts the quest, so the go button is shown only with the
        // world map.
        SetShown(GoButton, false);
        auto summary = SceneObjectExtensions::FindDeep(AreaSummary, "Text", true);
        auto summaryText = summary ? summary->GetComponent<Platform::Text>() : nullptr;
        if (type == MAP_TYPE::MAIN_STORY) {
            // With no main quest at all the summary is empty.
            std::string description;
            // The loop runs to the end of the list: with several main quests the summary shows the
            // last one's description.
            for (const auto& quest : VO::QuestVOs::List())
                if (OfType(quest, {QUEST_TYPE::main})) description = Description(*quest);
            if (summaryText) summaryText->text = description;
            questButton(MAP_TYPE::MAIN_STORY, 0);
        } else {
            for (const auto& quest : VO::QuestVOs::List())
                if (OfType(quest, {QUEST_TYPE::sub, QUEST_TYPE::raid}) && quest->quest_code == questCode) {
                    if (summaryText) summaryText->text = Description(*quest);
                    break;
                }
            questButton(MAP_TYPE::SUB_QUEST, questCode);
        }
    } else {
        SetTitle(WORLD_SELECT);
        setBackground(WorldMap, "WorldMap");
        for (const auto& o : {WorldMap, NoonNightTogleObject, LeftShadow}) SetShown(o, true);
        SetShown(GoButton, true);
        for (const auto& o : {AreaMap, MainProglessBar, MainStorySummary}) SetShown(o, false);
        MakeWorldButton();
    }
    // The way back to town is hidden only when the current field is known to be a town; with no
    // current field it is shown.
    auto field = FieldAlias::currentFieldVO();
    SetShown(_returnToTown, !(field && field->IsTown()));
}

// Fills the marker row with one marker for each master row of the current quest's group, then sets
// the scroll position, the story icon and the information panel. The master rows give the full
// group, while the player's own entries tell how far it has come.
void WorldMoveController::questButton(MAP_TYPE type, int questCode) {
    _type = type;
    if (auto mask = TutorialMask::Instance()) mask->Hide(0.3f);
    const bool main = type == MAP_TYPE::MAIN_STORY;
    std::vector<std::shared_ptr<VO::QuestMasterVO>> masters;
    for (const auto& row : QuestMasters()) {
        if (!row) continue;
        if (main ? row->quest_type == QUEST_TYPE::main
                 : (row->quest_type == QUEST_TYPE::sub || row->quest_type == QUEST_TYPE::raid))
            masters.push_back(row);
    }
    std::vector<std::shared_ptr<VO::QuestVO>> entries;
    for (const auto& quest : VO::QuestVOs::List())
        if (main ? OfType(quest, {QUEST_TYPE::main}) : OfType(quest, {QUEST_TYPE::sub, QUEST_TYPE::raid}))
            entries.push_back(quest);
    // A main story goes on from the first quest not yet completed; a sub or raid quest is the one
    // the caller asked for.
    std::shared_ptr<VO::QuestVO> current;
    for (const auto& quest : entries)
        if (main ? !quest->completed : quest->quest_code == questCode) {
            current = quest;
            break;
        }
    // With no match, such as a main story completed to the end, the row, `_questCode` and the
    // panel stay as they are.
    if (!current) return;
    const int group = current->master()->quest_group_code;
    _questCode = current->quest_code;
    int rows = 0, cleared = 0;
    bool currentGiven = false;
    for (const auto& row : masters) {
        if (row->quest_group_code != group) continue;
        ++rows;
        std::shared_ptr<Platform::SceneObject> copy;
        if (Platform::IsAlive(MainQuestObject)) copy = Platform::Instantiate(MainQuestObject, MainQuestObjectRoot, false);
        auto marker = copy ? copy->GetComponent<MainStoryObjectContoller>() : nullptr;
        std::shared_ptr<VO::QuestVO> entry;
        for (const auto& e : entries)
            if (e->quest_code == row->code) {
                entry = e;
                break;
            }
        // The first entry not completed becomes CURRENT, and later ones stay NOTCLEAR, like rows
        // the player has no entry for. With four rows, two of them completed and the other two
        // open, the states are CLEAR, CLEAR, CURRENT, NOTCLEAR.
        auto state = MainStoryObjectContoller::QuestState::NOTCLEAR;
        if (entry && entry->completed) {
            state = MainStoryObjectContoller::QuestState::CLEAR;
            ++cleared;
        } else if (entry && !currentGiven) {
            state = MainStoryObjectContoller::QuestState::CURRENT;
            currentGiven = true;
        }
        // Rows and cleared quests are counted above this line, so a missing marker does not shift
        // the scroll position.
        if (!marker) continue;
        marker->SetRewardDetailWindow(_rewardDetailWindow);
        marker->Initilze(state, row, _questCode);
        // The template is inactive, so each copy has to be switched on, here after its state and
        // reward window are set.
        copy->SetActive(true);
        // Only the current quest's marker loads a model; the others do without that load.
        if (state == MainStoryObjectContoller::QuestState::CURRENT)
            if (auto holder = SceneObjectExtensions::FindDeep(copy, "ModelLoader", true))
                if (auto model = holder->GetComponent<IWorldMapModelLoader>()) model->LoadModel();
    }
    LayOutMarkers();
    // The share of cleared quests serves as the scroll position: 2 of 4 gives 0.5, none gives 0
    // and a fully cleared group gives 1. The test for zero rows avoids a division by zero.
    _scrollpos = rows > 0 ? static_cast<float>(cleared) / static_cast<float>(rows) : 0.0f;
    // An earlier call may still be pending from a previous fill; dropping it leaves one scroll,
    // which comes 0.1 seconds after the row was laid out.
    _scrollCall.Dispose();
    auto weak = Weak();
    _scrollCall = Core::Util::Utils::DelayCall(0.1f, [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->DelayMethods();
    });
    if (Platform::IsAlive(MainStoryIcon)) {
        if (auto sub = SceneObjectExtensions::FindDeep(MainStoryIcon, "SubAreaText", true))
            if (auto text = sub->GetComponent<Platform::Text>()) text->text = current->title() + " " + current->sub_title();
        setPanelImage(MainStoryIcon, current->asset_name());
        // A tap on the story icon goes straight to StartQuest. The field handed back is ignored
        // there, because `_questCode` already names the quest.
        if (auto icon = MainStoryIcon->GetComponent<QuestIconController>())
            icon->Initilize(FieldMaster(current->field_code()), [weak](std::shared_ptr<VO::FieldMasterVO> vo) {
                if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickIcon(vo);
            });
    }
    if (Platform::IsAlive(_questProperty)) _questProperty->Initilize(current);
}

void WorldMoveController::LayOutMarkers() {
    if (!Platform::IsAlive(MainQuestObjectRoot)) return;
    auto content = MainQuestObjectRoot->GetComponent<Platform::RectTransform>();
    auto view = Platform::IsAlive(MainQuestScroll) ? MainQuestScroll->GetComponent<Platform::RectTransform>() : nullptr;
    if (!content) return;
    // Wide enough for the row, and never narrower than the layout's row, so that the cleared
    // markers scroll off to the left.
    float width = 0.0f;
    // Inactive children take no room, and the gap is added from the second marker on. Three
    // markers 200 wide need 200 + 20 + 200 + 20 + 200 = 640, so the content keeps its minimum of
    // 1800; ten need 2000 + 180 = 2180 and widen it.
    for (const auto& child : MainQuestObjectRoot->children())
        if (child && child->activeSelf())
            if (auto rect = child->GetComponent<Platform::RectTransform>())
                width += (width > 0.0f ? kMarkerSpacing : 0.0f) + rect->sizeDelta.x * child->transform().localScale().x;
    content->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal,
                                       std::max({width, kMarkerRowWidth, view ? view->sizeDelta.x : 0.0f}));
    // The markers are placed after the width is set, so that they are arranged in the content's
    // final size.
    if (auto row = MainQuestObjectRoot->GetComponent<Platform::HorizontalLayoutGroup>()) row->SetLayout();
}

// Applies the position stored by questButton; the scroll view is checked again because the call
// comes later.
void WorldMoveController::DelayMethods() {
    if (Platform::IsAlive(MainQuestScroll)) MainQuestScroll->setHorizontalNormalizedPosition(_scrollpos);
}

// ---- world map ------------------------------------------------------------------------

void WorldMoveController::MakeWorldButton() {
    auto parent = SceneObjectExtensions::FindDeep(WorldMap, "WorldMapButton", true);
    if (!parent) return;
    DestroyClones(parent);
    const auto& quests = VO::QuestVOs::List();
    for (const auto& area : AreaMasters()) {
        if (!area) continue;
        // Area 1 is offered whatever quests there are. Another area needs at least one main or sub
        // quest in it; free, challenge and raid quests alone do not open it.
        bool reachable = area->code == 1;
        for (const auto& quest : quests)
            if (!reachable && OfType(quest, {QUEST_TYPE::main, QUEST_TYPE::sub}) && quest->master()->area_code == area->code)
                reachable = true;
        if (!reachable) continue;
        const int code = area->code;
        // After the shift to the map's centre below, an area stored at (640, 360) sits at (0, 0)
        // and one at (740, 300) at (100, -60).
        const glm::vec2 at{static_cast<float>(area->pos_x), static_cast<float>(area->pos_y)};
        Platform::Ref<Platform::SceneObject> parentRef(parent);
        // The button is created only when its picture arrives. The buttons may therefore appear in
        // any order, and an area whose picture is missing gets none.
        LoadPicture(std::static_pointer_cast<WorldMoveController>(shared_from_this()),
                    Core::AssetAddressPaths::GetAreaButtonAssetAddress(area->asset_name),
                    [parentRef, code, at](const std::shared_ptr<WorldMoveController>& self,
                                          std::shared_ptr<const Platform::Texture> texture) {
                        auto holder = parentRef.get();
                        if (!holder) return;
                        // A button of this area from the same opening came first.
                        for (const auto& child : holder->children())
                            if (child && !child->destroyed() && child->name() == "AreaButton" + std::to_string(code) + "(Clone)")
                                return;
                        // The name does three jobs: the loop above finds a duplicate by it,
                        // DestroyClones recognises it, and worldButtons() reads the area code out
                        // of it.
                        auto o = Platform::SceneObject::Create("AreaButton" + std::to_string(code) + "(Clone)", holder);
                        auto rect = o->AddComponent<Platform::RectTransform>();
                        // The area's place is given in the 1280 x 720 reference screen from its
                        // lower left corner; the map is laid out from its centre.
                        rect->anchoredPosition = at - glm::vec2(640.0f, 360.0f);
                        // A fallback size, replaced by NativeSize below when the texture knows its
                        // own.
                        rect->sizeDelta = {120.0f, 80.0f};
                        auto image = o->AddComponent<Platform::RawImage>();
                        image->texture = std::move(texture);
                        NativeSize(image);
                        auto button = o->AddComponent<Platform::Button>();
                        std::weak_ptr<WorldMoveController> weak = self;
                        button->onClick.AddListener([weak, code] {
                            if (auto s = weak.lock(); s && !s->destroyed()) s->OnClickedWorldButton(code);
                        });
                        o->SetActive(true);
                    });
    }
}

void WorldMoveController::OnClickedWorldButton(int code) {
    MapState = 1;
    // Area 1 has no quest list here: choosing it asks whether to go to town. Any other area opens
    // its page with the list the noon and night switch stands on.
    if (code == 1) {
        auto weak = Weak();
        FieldSceneController::OpenConfirmGoTownField([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->DestroyAreaButton();
        });
    } else {
        MakeAreaButton(code, _noonNightFlag);
    }
    Decide();
}

// Switches from the world map to the area page and adds an icon for each quest of the area. It
// does not empty the list, so icons of an earlier call must be gone before: the switch and the
// back button both call DestroyAreaButton.
void WorldMoveController::MakeAreaButton(int code, NOON_OR_NIGHT NoonOrNight) {
    for (const auto& area : AreaMasters()) {
        if (!area || area->code != code) continue;
        if (Platform::IsAlive(AreaTitleImage)) {
            // Hidden until the new title arrives, so that the previous area's title does not stand
            // over this area's quests.
            AreaTitleImage->object()->SetActive(false);
            LoadPicture(AreaTitleImage, Core::AssetAddressPaths::GetAreaTitleAssetAddress(area->asset_name),
                        [](const std::shared_ptr<Platform::RawImage>& image, std::shared_ptr<const Platform::Texture> texture) {
                            image->texture = std::move(texture);
                            NativeSize(image);
                            image->object()->SetActive(true);
                        });
        }
        break;
    }
    SetShown(WorldMap, false);
    SetShown(AreaMap, true);
    SetTitle(FREE_QUEST);
    // Both lists take in quests of all areas; the loop further down keeps those of `code`.
    std::vector<std::shared_ptr<VO::QuestVO>> challenge, free;
    for (const auto& quest : VO::QuestVOs::List()) {
        if (OfType(quest, {QUEST_TYPE::challenge})) challenge.push_back(quest);
        if (OfType(quest, {QUEST_TYPE::free})) free.push_back(quest);
    }
    // The listeners carry the area code they were made with. The old ones have to go before new
    // ones are added, or the switch would also refill the list for an area opened earlier.
    _toggleBindings.clear();
    if (challenge.empty()) {
        SetShown(NoonNightTogleObject, false);
    } else {
        SetShown(NoonNightTogleObject, true);
        auto weak = Weak();
        auto listen = [&](const char* name, NOON_OR_NIGHT flag) {
            auto o = SceneObjectExtensions::FindDeep(NoonNightTogleObject, name, true);
            auto toggle = o ? o->GetComponent<Platform::Toggle>() : nullptr;
            if (!toggle) return;
            toggle->onValueChanged.RemoveAllListeners();
            _toggleBindings.push_back(toggle->onValueChanged.Subscribe([weak, code, flag](bool) {
                if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickNoonNightButton(code, flag);
            }));
        };
        listen("MapSelectButtonNoon", NOON_OR_NIGHT::NOON);
        listen("MapSelectButtonNight", NOON_OR_NIGHT::NIGHT);
    }
    // Night stands for the challenge quests and noon for the free ones.
    const auto& shown = NoonOrNight == NOON_OR_NIGHT::NIGHT ? challenge : free;
    if (shown.empty()) {
        SetShown(QuestInfomation, false);
        return;
    }
    SetShown(QuestInfomation, true);
    auto weak = Weak();
    bool first = true;
    for (const auto& quest : shown) {
        // master() needs no check here, since OfType let only quests with a master row into the
        // lists.
        if (quest->master()->area_code != code) continue;
        if (!Platform::IsAlive(AreaMapButton)) break;
        auto copy = Platform::Instantiate(AreaMapButton, QuestListRoot, false);
        copy->SetActive(true);
        setPanelImage(copy, quest->asset_name());
        auto icon = copy->GetComponent<QuestIconController>();
        // The icon stands for this quest: a free and a challenge quest may share a field.
        const int questCode = quest->quest_code;
        if (icon)
            icon->Initilize(FieldMaster(quest->field_code()), [weak, questCode](std::shared_ptr<VO::FieldMasterVO> vo) {
                auto self = weak.lock();
                if (!self || self->destroyed()) return;
                // Set before OnClickedAreaButton, which reads `_questCode` to tell which of the
                // quests on this field was tapped.
                self->_questCode = questCode;
                self->OnClickedAreaButton(vo);
            });
        // The first quest of the area is selected without a tap: the panel shows it, its frame is
        // lit and the go button has a quest to start.
        if (first) {
            first = false;
            if (Platform::IsAlive(_questProperty)) _questProperty->Initilize(quest);
            _questCode = quest->quest_code;
            if (icon) icon->EnableSelectFrame();
        }
    }
    if (Platform::IsAlive(QuestListRoot))
        if (auto row = QuestListRoot->GetComponent<Platform::HorizontalLayoutGroup>()) row->SetLayout();
    SetShown(QuestAreaSelect, true);
}

void WorldMoveController::SetNoonNightToggles() {
    // Quietly: the switch shows the list the flag names, and a tap on the other one changes it.
    if (!Platform::IsAlive(NoonNightTogleObject)) return;
    const char* on = _noonNightFlag == NOON_OR_NIGHT::NIGHT ? "MapSelectButtonNight" : "MapSelectButtonNoon";
    auto o = SceneObjectExtensions::FindDeep(NoonNightTogleObject, on, true);
    if (auto toggle = o ? o->GetComponent<Platform::Toggle>() : nullptr) toggle->SetIsOnWithoutNotify(true);
}

void WorldMoveController::OnClickNoonNightButton(int code, NOON_OR_NIGHT flag) {
    // A report for the side already shown changes nothing, so the icons and the player's selection
    // are kept.
    if (flag == _noonNightFlag) return;
    _noonNightFlag = flag;
    // The old icons go first, because MakeAreaButton adds to whatever the list holds.
    DestroyAreaButton();
    MakeAreaButton(code, flag);
}

void WorldMoveController::AllIconDisable() {
    for (const auto& child : Clones(QuestListRoot))
        if (auto icon = child->GetComponent<QuestIconController>()) icon->DisabeSelectFrame();
}

void WorldMoveController::OnClickedAreaButton(const std::shared_ptr<VO::FieldMasterVO>& vo) {
    AllIconDisable();
    // The icon's own quest is already in `_questCode`; without one (an icon made elsewhere)
    // the first quest of the field that is not a main quest.
    std::shared_ptr<VO::QuestVO> chosen = VO::QuestVOs::FindByQuestCode(_questCode);
    // The quest in `_questCode` is kept when it belongs to the tapped field. Say free quest 12 and
    // challenge quest 30 share a field: with 30 stored, 30 stays chosen, although a search by
    // field could have met 12 first.
    if (!chosen || !vo || chosen->field_code() != vo->code) {
        chosen = nullptr;
        for (const auto& quest : VO::QuestVOs::List())
            if (quest && quest->master() && quest->master()->quest_type != QUEST_TYPE::main && vo &&
                quest->master()->field_code == vo->code) {
                chosen = quest;
                break;
            }
    }
    // When no quest fits the field, the earlier selection and the panel stay as they were.
    if (chosen) {
        _questCode = chosen->quest_code;
        if (Platform::IsAlive(_questProperty)) _questProperty->Initilize(chosen);
    }
    Decide();
}

// ---- going ----------------------------------------------------------------------------

void WorldMoveController::StartQuest() {
    // The party screen opens only from the callback, after the player missions have been checked
    // for a reset. `_questCode` is read at that moment, so it is the selection of then that
    // counts, not the one at the tap.
    auto weak = Weak();
    VO::CurrentPlayerMissionVO::NotifyOfResetIfNeeded(
        [weak] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            GameEnvironment::Home().OpenPartyOrganize(self->_questCode);
        },
        nullptr);
}

void WorldMoveController::OnClickGoButton() {
    StartQuest();
    Decide();
}

void WorldMoveController::OnClickIcon(const std::shared_ptr<VO::FieldMasterVO>&) { StartQuest(); }

void WorldMoveController::OnClickGoTownButton() {
    FieldSceneController::OpenConfirmGoTownField(nullptr);
    Decide();
}

void WorldMoveController::OnClickBackButton() {
    // At 1 an area page is open: its icons are cleared and the world map returns. At 0 there is no
    // page to go back to, so the whole screen closes.
    if (MapState == 1) {
        SetTitle(WORLD_SELECT);
        SetShown(WorldMap, true);
        SetShown(AreaMap, false);
        MapState = 0;
        DestroyAreaButton();
    } else {
        if (_type == MAP_TYPE::MAIN_STORY || _type == MAP_TYPE::SUB_QUEST) {
            DestroyMainStoryButton();
            DestroyAreaButton();
        }
        GameEnvironment::Home().CloseMoveWorld();
        auto& tutorial = GameEnvironment::Root().TutorialVO();
        // During the tutorial the main menu is set up again for the current step's button once the
        // screen has closed.
        if (tutorial.is_tutorial())
            if (auto step = tutorial.master()) GameEnvironment::Home().SetMainMenuTutorial(step->menu_button);
    }
    Cancel();
}

// ---- pictures and clearing --------------------------------------------------------------

void WorldMoveController::setBackground(const std::shared_ptr<Platform::SceneObject>& page, const std::string& imageObjectName) {
    if (!Platform::IsAlive(page)) return;
    // Looks only for a child of the page by name, such as "QuestAreaMap", as Build names the
    // picture inside each page.
    auto image = RawImageOf(page->FindChild(imageObjectName));
    if (!image) return;
    // Hidden before the map is looked up, so with no current map or no picture the page has no
    // background rather than an old one.
    image->object()->SetActive(false);
    auto map = VO::WorldMapVOs::Current();
    auto master = map ? map->master() : nullptr;
    if (!master) {
        Platform::Log::Warning("[WorldMove] no current world map: no background");
        return;
    }
    LoadPicture(image, Core::AssetAddressPaths::GetWorldMapAssetAddress(master->asset_name),
                [](const std::shared_ptr<Platform::RawImage>& target, std::shared_ptr<const Platform::Texture> texture) {
                    target->texture = std::move(texture);
                    target->object()->SetActive(true);
                });
}

void WorldMoveController::setPanelImage(const std::shared_ptr<Platform::SceneObject>& go, const std::string& assetName) {
    // The area icons and the story icon both have a child of this name, which lets one method set
    // the picture of either.
    auto image = RawImageOf(SceneObjectExtensions::FindDeep(go, "QuestAreaButtonBase", true));
    if (!image) return;
    image->object()->SetActive(false);
    LoadPicture(image, Core::AssetAddressPaths::GetQuestPanelAssetAddress(assetName),
                [](const std::shared_ptr<Platform::RawImage>& target, std::shared_ptr<const Platform::Texture> texture) {
                    target->texture = std::move(texture);
                    target->object()->SetActive(true);
                });
}

// Touches only markers that report a quest model; the markers themselves stay shown, and other
// children of the row are passed over.
void WorldMoveController::tourouModelActive(bool flg) {
    if (!Platform::IsAlive(MainQuestObjectRoot)) return;
    for (const auto& child : MainQuestObjectRoot->children())
        if (auto marker = child ? child->GetComponent<MainStoryObjectContoller>() : nullptr)
            if (marker->isQuestModel()) marker->SetModelActive(flg);
}

void WorldMoveController::PlaySE(const std::string& name) {
    if (auto container = Core::Sound::SoundConstants::SystemSEContainer()) container->Play(name);
}

// Clears the quest icons of the area page. The area buttons on the world map hang under another
// parent and are cleared by MakeWorldButton.
void WorldMoveController::DestroyAreaButton() { DestroyClones(QuestListRoot); }
void WorldMoveController::DestroyMainStoryButton() { DestroyClones(MainQuestObjectRoot); }

std::vector<std::pair<int, std::shared_ptr<Platform::SceneObject>>> WorldMoveController::worldButtons() const {
    std::vector<std::pair<int, std::shared_ptr<Platform::SceneObject>>> found;
    auto parent = SceneObjectExtensions::FindDeep(WorldMap, "WorldMapButton", true);
    for (const auto& child : Clones(parent)) {
        const auto& name = child->name();
        try {
            // Reads the code back from the name: "AreaButton3(Clone)" without its first 10
            // characters is "3(Clone)", and stoi stops at the bracket with 3. A name that is too
            // short or has no number throws, and the button is listed under 0.
            found.emplace_back(std::stoi(name.substr(std::string("AreaButton").size())), child);
        } catch (const std::exception&) {
            found.emplace_back(0, child);
        }
    }
    return found;
}

std::vector<std::shared_ptr<Platform::SceneObject>> WorldMoveController::markers() const {
    return Clones(MainQuestObjectRoot);
}

std::vector<std::shared_ptr<Platform::SceneObject>> WorldMoveController::areaIcons() const { return Clones(QuestListRoot); }

// ---- layout -----------------------------------------------------------------------------

std::shared_ptr<WorldMoveController> WorldMoveController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    using Platform::SceneObject;
    auto root = Element("WorldMove", parent, {0.0f, 0.0f}, {1280.0f, 720.0f});
    // The screen is inactive while it is put together and is returned that way; the caller has to
    // show it.
    root->SetActive(false);
    root->AddComponent<Platform::Image>();  // takes the taps that miss the map's buttons

    auto world = Element("WorldMapPage", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    // The map picture takes no taps, so it cannot catch those meant for the area buttons.
    Element("WorldMap", world, {0.0f, 0.0f}, {1280.0f, 720.0f})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    // MakeWorldButton finds this holder by name. It is centred and as large as the reference
    // screen, which its shift by (640, 360) relies on.
    Element("WorldMapButton", world, {0.0f, 0.0f}, {1280.0f, 720.0f});

    auto area = Element("AreaMapPage", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    Element("QuestAreaMap", area, {0.0f, 0.0f}, {1280.0f, 720.0f})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    auto titleImage = Element("AreaTitleImage", area, {-400.0f, 250.0f}, {300.0f, 80.0f})->AddComponent<Platform::RawImage>();
    titleImage->raycastTarget = false;
    auto progress = Element("MainProglessBar", area, {0.0f, 200.0f}, {1000.0f, 20.0f});

    // The marker row: a horizontal scroll view whose content holds the markers.
    auto scrollObject = Element("MainQuestScroll", area, {0.0f, 40.0f}, {1100.0f, 260.0f});
    auto scroll = scrollObject->AddComponent<Platform::ScrollRect>();
    // With vertical scrolling off, the row moves only sideways, the direction DelayMethods sets.
    scroll->vertical = false;
    auto markerRoot = Element("MainQuestObjectRoot", scrollObject, {0.0f, 0.0f}, {kMarkerRowWidth, 260.0f});
    // The markers in a row from the content's left edge; the content grows to hold them.
    markerRoot->AddComponent<Platform::HorizontalLayoutGroup>()->spacing = kMarkerSpacing;
    scroll->content = markerRoot->GetComponent<Platform::RectTransform>();
    // The template hangs beside the row, not in it, so the layout leaves no gap for it and it is
    // not counted in the row's width.
    auto markerTemplate = Element("MainQuestObject", scrollObject, {0.0f, 0.0f}, {200.0f, 240.0f});
    markerTemplate->SetActive(false);
    auto marker = markerTemplate->AddComponent<MainStoryObjectContoller>();
    marker->_clearDisp = Element("ClearDisp", markerTemplate, {0.0f, 0.0f}, {200.0f, 240.0f});
    marker->_defaultDisp = Element("DefaultDisp", markerTemplate, {0.0f, 0.0f}, {200.0f, 240.0f});
    marker->_nextDisp = MakeButton("MainQuestNextButton", markerTemplate, {0.0f, 0.0f}, {200.0f, 240.0f})->object();
    marker->_reward = Element("Reward", markerTemplate, {60.0f, -90.0f}, {60.0f, 60.0f});
    auto rewardButton = MakeButton("IconReward", marker->_reward, {0.0f, 0.0f}, {60.0f, 60.0f});
    marker->_rewardIcon = Element("RewardIcon", rewardButton->object(), {0.0f, 0.0f}, {60.0f, 60.0f})
                              ->AddComponent<Platform::RawImage>();
    marker->_rewardIcon->raycastTarget = false;
    // questButton finds this object by its name to load the current quest's model, so the name
    // must stay the same in both places.
    marker->_modelLoader = Element("ModelLoader", markerTemplate, {0.0f, 60.0f}, {200.0f, 200.0f});
    // Each part starts hidden, so a copy shows none of them until its state has been set.
    for (const auto& o : {marker->_clearDisp, marker->_defaultDisp, marker->_nextDisp, marker->_reward, marker->_modelLoader})
        o->SetActive(false);

    auto select = Element("QuestAreaSelect", area, {0.0f, -40.0f}, {1100.0f, 200.0f});
    auto listRoot = Element("QuestListRoot", select, {0.0f, 0.0f}, {1100.0f, 200.0f});
    listRoot->AddComponent<Platform::HorizontalLayoutGroup>()->spacing = 20.0f;
    // The icon template is kept outside QuestListRoot, so emptying or laying out that list never
    // touches it.
    auto iconTemplate = MakeButton("QuestAreaButton", select, {0.0f, 0.0f}, {200.0f, 120.0f});
    iconTemplate->object()->SetActive(false);
    auto areaIcon = iconTemplate->object()->AddComponent<QuestIconController>();
    areaIcon->_button = iconTemplate;
    areaIcon->_title = Label("QuestAreaTitle", iconTemplate->object(), {0.0f, -70.0f});
    areaIcon->_selectFrame = Element("SelectFrame", iconTemplate->object(), {0.0f, 0.0f}, {210.0f, 130.0f});
    areaIcon->_selectFrame->SetActive(false);
    // setPanelImage puts the quest's picture here. It takes no taps, so they reach the button it
    // lies on.
    Element("QuestAreaButtonBase", iconTemplate->object(), {0.0f, 0.0f}, {200.0f, 120.0f})
        ->AddComponent<Platform::RawImage>()
        ->raycastTarget = false;

    // The quest information panel: the quest field's minimap on one page, what its gathering
    // points give on the other.
    auto info = Element("QuestInfomation", root, {380.0f, -190.0f}, {480.0f, 300.0f});
    info->SetActive(false);
    auto panel = info->AddComponent<QuestInfomationController>();
    panel->_areaText = Label("QuestInfoTitle", info, {0.0f, 125.0f});
    panel->_mapBtn = MakeButton("QuestInfoMapButton", info, {-120.0f, 85.0f}, {100.0f, 40.0f}, "地図");
    panel->_miningBtn = MakeButton("QuestInfoItemButton", info, {120.0f, 85.0f}, {100.0f, 40.0f}, "採取");
    panel->_mapProperty = Element("QuestInfoMapPage", info, {0.0f, -40.0f}, {460.0f, 200.0f});
    panel->miniMap = MiniMap::Build(panel->_mapProperty);
    if (auto small = panel->miniMap->mapRoot.get()) small->anchoredPosition = {130.0f, 0.0f};
    panel->miniMap->Show();
    panel->_miningListProperty = Element("QuestInfoItemPage", info, {0.0f, -40.0f}, {460.0f, 200.0f});
    // The panel opens on the map page; this second page stays hidden until it is asked for.
    panel->_miningListProperty->SetActive(false);
    // A tap on an icon opens the item's popup.
    auto itemIcon = Shared::ItemIconManager::Build("QuestInfoItemIcon", info, {0.0f, 0.0f});
    itemIcon->object()->AddComponent<Platform::Image>();
    itemIcon->object()->AddComponent<Platform::Button>();
    // Only a template for the gathering icons, so it stays hidden itself.
    itemIcon->object()->SetActive(false);
    panel->_itemIcon = itemIcon->object();
    // The four rows are centred at 70, 22, -26 and -74. Each is 44 high with a gap of 4, so
    // together they reach from 92 down to -96 and fit the page, which is 200 high. The tuples hold
    // pointers to the panel's fields, so the loop fills them directly.
    float y = 70.0f;
    for (auto [row, nothing, name] :
         {std::tuple{&panel->_miningRoot, &panel->_miningNothingText, "Mining"},
          std::tuple{&panel->_harvestgRoot, &panel->_harvestNothingText, "Harvest"},
          std::tuple{&panel->_fellingRoot, &panel->_fellingNothingText, "Felling"},
          std::tuple{&panel->_fishingRoot, &panel->_fishingNothingText, "Fishing"}}) {
        // The icons' parent holds nothing else: each set-up empties it.
        auto line = Element(std::string(name) + "Row", panel->_miningListProperty, {0.0f, y}, {440.0f, 44.0f});
        *row = Element(std::string(name) + "Icons", line, {0.0f, 0.0f}, {440.0f, 44.0f});
        (*row)->AddComponent<Platform::HorizontalLayoutGroup>()->spacing = 4.0f;
        *nothing = Label(std::string(name) + "Nothing", line, {0.0f, 0.0f}, "なし")->object();
        (*nothing)->SetActive(false);
        y -= 48.0f;
    }

    auto toggles = Element("NoonNightTogleObject", root, {-450.0f, -300.0f}, {300.0f, 60.0f});
    auto group = toggles->AddComponent<Platform::ToggleGroup>();
    // Noon starts switched on, matching the flag Initilze sets. Both names are looked up again in
    // SetNoonNightToggles and MakeAreaButton.
    for (auto [name, x, on] : {std::tuple{"MapSelectButtonNoon", -70.0f, true}, std::tuple{"MapSelectButtonNight", 70.0f, false}}) {
        auto o = Element(name, toggles, {x, 0.0f}, {130.0f, 60.0f});
        o->AddComponent<Platform::Image>();
        auto toggle = o->AddComponent<Platform::Toggle>();
        // Set without a notice and before the toggle joins its group, so building the switch
        // triggers no list change.
        toggle->SetIsOnWithoutNotify(on);
        toggle->setGroup(group);
    }

    auto title = Label("TitleText", root, {-500.0f, 320.0f});
    // Low enough that the story's icon stays clear of the marker row and its rewards above.
    auto summary = Element("MainStorySummary", root, {-300.0f, -260.0f}, {560.0f, 160.0f});
    auto summaryBox = Element("AreaSummary", summary, {0.0f, 0.0f}, {560.0f, 160.0f});
    // Initilze writes the quest's description here, finding the label by the name "Text" below
    // AreaSummary.
    Label("Text", summaryBox, {0.0f, 0.0f});
    auto storyIconButton = MakeButton("MainStoryIcon", summary, {0.0f, 100.0f}, {240.0f, 120.0f});
    auto storyIcon = storyIconButton->object()->AddComponent<QuestIconController>();
    storyIcon->_button = storyIconButton;
    // questButton finds this label by name and writes the current quest's title and subtitle into
    // it.
    Label("SubAreaText", storyIconButton->object(), {0.0f, -70.0f});
    Element("QuestAreaButtonBase", storyIconButton->object(), {0.0f, 0.0f}, {240.0f, 120.0f})
        ->AddComponent<Platform::RawImage>()
        ->raycastTarget = false;
    auto shadow = Element("LeftShadow", root, {-560.0f, 0.0f}, {160.0f, 720.0f});

    auto back = MakeButton("WorldMoveBackButton", root, {-580.0f, 320.0f}, {100.0f, 60.0f}, "戻る");
    auto go = MakeButton("WorldMoveGoButton", root, {520.0f, -300.0f}, {200.0f, 80.0f}, "出発");
    auto town = MakeButton("ReturnToTownButton", root, {520.0f, 300.0f}, {200.0f, 60.0f}, "街へ戻る");

    // The item popup of the markers' rewards and of the quest information's icons, over all.
    auto detail = Production::ProductionItemDetail::Build(root, "WorldMoveItemDetail");
    // The panel and the markers share this one popup; the markers receive it through
    // `_rewardDetailWindow`, which questButton hands to each copy.
    panel->_itemDetailWindow = detail;

    // The controller is added when the tree is complete, and its fields are filled by hand below.
    // The methods skip most parts that are not set, so a forgotten assignment shows up as
    // something missing on the screen, not as an error.
    auto map = root->AddComponent<WorldMoveController>();
    map->WorldMap = world;
    map->AreaMap = area;
    map->AreaMapButton = iconTemplate->object();
    map->QuestAreaSelect = select;
    map->AreaTitleImage = titleImage;
    map->MainProglessBar = progress;
    map->MainQuestObject = markerTemplate;
    map->MainQuestObjectRoot = markerRoot;
    map->MainQuestScroll = scroll;
    map->BackButton = back;
    map->GoButton = go;
    map->QuestInfomation = info;
    map->_questProperty = panel;
    map->NoonNightTogleObject = toggles;
    map->TitleText = title;
    map->MainStorySummary = summary;
    map->AreaSummary = summaryBox;
    map->MainStoryIcon = storyIconButton->object();
    map->LeftShadow = shadow;
    map->QuestListRoot = listRoot;
    map->_returnToTown = town;
    map->_rewardDetailWindow = detail;
    return map;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
