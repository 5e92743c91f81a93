/*
 * Builds the tutorial's field from master data and drives it through the field scene's states,
 * with objects, story and avatar chosen by the tutorial code. LoadScene leaves the built field in
 * CurrentData, where the later steps look it up. SetupUI_Enter picks one of two story states: code
 * 3 waits for its story before Ready, the other codes go on to Ready at once while theirs is
 * fetched. In Ready each update remakes the avatar when the favourite unit has changed. Story and
 * battle answers can arrive after the scene has gone, so their callbacks hold the controller
 * weakly and test destroyed() before using it.
 */
#include "field/TutorialFieldSceneController.h"

#include "field/FieldUIManager.h"
#include "field/players/FieldPlayer.h"
#include "model/field/FieldObjectVO.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "net/sockets/TutorialBattleProxy.h"
#include "net/sockets/TutorialBattleServer.h"
#include "story/StoryManager.h"
#include "model/field/FieldVO.h"
#include "model/master/MasterVO.h"
#include "model/master/TutorialMasterVO.h"
#include "platform/log/Log.h"
#include "game/GameEnvironment.h"
#include "net/proxies/CurrentData.h"
#include "scenes/CanvasLayers.h"
#include "scenes/SceneLoader.h"
#include "windows/core/WindowManager.h"
#include "net/proxies/StoryProxy.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// The tutorial field as the master data has it, every object shown; null without its row.
std::shared_ptr<VO::FieldVO> BuildTutorialField() {
    // The current step's field; the tutorial's own field when the step names none or an unknown one.
    auto step = GameEnvironment::Root().TutorialVO().master();
    std::shared_ptr<VO::FieldMasterVO> master;
    if (step && step->field_code > 0) master = VO::MasterVO::GetFieldMasterVO(step->field_code);
    if (!master) master = VO::MasterVO::GetFieldMasterVO(VO::TutorialMasterVO::TUTORIAL_FIELD_CODE);
    if (!master) {
        Platform::Log::Error("[TutorialField] no field row for the tutorial field");
        return nullptr;
    }
    // The field is put together anew on each call, but its objects point at the master rows
    // themselves. Only the id and the two flags belong to this field, so nothing may be written
    // through `master`.
    auto field = std::make_shared<VO::FieldVO>();
    field->masterVO = master;
    int id = 0;
    for (const auto& row : master->field_objects) {
        if (!row) continue;
        auto object = std::make_shared<VO::FieldObjectVO>();
        // Ids count from 1 over the rows that exist: three rows with a null second one give ids 1
        // and 2.
        object->id = ++id;
        object->active_flg = true;
        object->display_flg = true;
        object->master = row;
        field->field_objects.push_back(std::move(object));
    }
    return field;
}
}  // namespace

// Static, so it needs no controller: what the next scene has to know is handed over through the
// shared initial state, quest id and current field.
void TutorialFieldSceneController::LoadScene() {
    // Without its row there is nowhere to go: refused before anything changes.
    auto field = BuildTutorialField();
    if (!field) return;
    ShowLoadingScene();
    if (auto loader = SceneLoader::Instance()) loader->LoadSceneAsync("TutorialField", true);
    _initState() = State::TutorialFieldStart;
    _quest_id() = 0;
    if (auto layer = CanvasLayers::blackOutInLayer())
        layer->BlackIn([] {
            if (auto c = CanvasLayers::Instance()) c->EnterOverlay();
        });
    // The scene change runs over later frames and finds this field.
    Proxy::CurrentData::CurrentFieldVO() = field;
}

void TutorialFieldSceneController::Awake() {
    FieldSceneController::Awake();
    onBeforeEnter.Add([] {
        if (auto c = CanvasLayers::Instance()) c->EnterOverlay();
    });
}

// IsReload is only raised here, never cleared; at code 3 it keeps the value it had.
void TutorialFieldSceneController::TutorialFieldStart_Enter() {
    // The avatar plays its entrance only in the tutorial's first field step.
    if (GameEnvironment::Root().TutorialVO().current_tutorial_code() != kEnterStoryTutorialCode) IsReload = true;
    ChangeCurrentStateNextFrame(State::FieldInitialize);
}

// The code is read before either story state runs, because EnterTutorialStep may advance it. Code
// 3 leads to the state that waits for a story, code 5 for example to the one that does not.
void TutorialFieldSceneController::SetupUI_Enter() {
    if (CanvasLayers::Instance()) {
        GameEnvironment::Home().HideHeader();
        GameEnvironment::Home().HideMainMenu();
        GameEnvironment::Chat().HideChatButton();
    }
    if (GameEnvironment::Root().TutorialVO().current_tutorial_code() == kEnterStoryTutorialCode)
        ChangeState(State::BeforeEnterFieldStory);
    else
        ChangeState(State::BeforeReadyTutorialStory);
}


void TutorialFieldSceneController::CreateFieldObject_Enter() {
    // The flags are set before the objects exist, so each is born in its step's state.
    auto weak = std::weak_ptr<TutorialFieldSceneController>(
        std::static_pointer_cast<TutorialFieldSceneController>(shared_from_this()));
    // The base step hangs on Finally, so it also runs if the update fails. The call is qualified
    // because a plain one would come back to this override without end.
    UpdateTutorialFieldObjects().Finally([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->FieldSceneController::CreateFieldObject_Enter();
    });
}

// Takes the step's story, advances the tutorial and refreshes the objects, in that order: the
// story code has to be read before Increment(), and the objects have to see the code after it. The
// result tells the caller whether something later will move the state on.
bool TutorialFieldSceneController::EnterTutorialStep(bool atEntry) {
    if (auto hud = Field::FieldUIManager::Instance()) hud->SetTutorialFieldUI(false);
    auto& tutorial = GameEnvironment::Root().TutorialVO();
    bool fetching = false;
    if (tutorial.canIncrementByField(0)) {
        if (tutorial.hasStory()) {
            fetching = true;
            FetchStepStory(tutorial.master()->story_code, atEntry);
        }
        // Advanced before the story is seen: leaving during it does not repeat the step.
        tutorial.Increment();
    }
    UpdateTutorialFieldObjects();
    return fetching;
}

// The lock taken here is given back on each way out: failure, a destroyed controller, a missing
// story player and the story's end. The callbacks carry `locked` themselves, so it can be released
// when the controller no longer exists.
void TutorialFieldSceneController::FetchStepStory(int storyCode, bool atEntry, bool retried) {
    auto locked = LockInput();
    std::weak_ptr<TutorialFieldSceneController> weak =
        std::static_pointer_cast<TutorialFieldSceneController>(shared_from_this());
    // Only the failures the sender leaves to this screen come here; a lost connection has
    // gone to the title instead.
    auto failed = [weak, locked, storyCode, atEntry, retried](const std::string&) {
        Platform::Log::Warning("[TutorialField] story " + std::to_string(storyCode) + " could not be fetched");
        UnLockInput(locked);
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        // Stopping first leaves at most one routine waiting for the sender's window.
        self->_storyRetry.StopAll();
        self->_storyRetry.Start(self->AfterStoryFailed(storyCode, atEntry, retried));
    };
    GameEnvironment::Root().StoryProxy().StoryScenes(storyCode, [weak, locked, atEntry](std::shared_ptr<VO::StoryVO> story) {
        auto self = weak.lock();
        if (!self || self->destroyed()) {
            UnLockInput(locked);
            return;
        }
        // At entry the loading screen is still up, and is taken away only once there is a story to
        // show in its place.
        if (atEntry)
            if (auto canvas = CanvasLayers::Instance()) canvas->HideLoadingScene(false);
        auto ended = [weak, locked, atEntry] {
            // Unlocking comes before the checks, so the input returns even when the scene was left
            // during the story. The state check below then keeps a late end from forcing Ready on
            // a scene that has moved on.
            UnLockInput(locked);
            auto self = weak.lock();
            if (!atEntry || !self || self->destroyed()) return;
            if (self->CurrentState() == State::BeforeEnterFieldStory) self->ChangeState(State::Ready);
        };
        auto manager = StoryManager::Instance();
        if (!manager) {
            Platform::Log::Warning("[TutorialField] no story player; story skipped");
            // Called by hand, since no story will end: without it the input would stay locked and
            // the entry would never reach Ready.
            ended();
            return;
        }
        manager->storyPlay(std::move(story), ended);
    }, failed);
}

// Waits at least one frame before looking, so a window opened together with the failure is
// noticed. With `retried` false the story is fetched again with it true; if that fails too, the
// next run of this routine skips the fetch and, at entry, goes to Ready.
Platform::Routine TutorialFieldSceneController::AfterStoryFailed(int storyCode, bool atEntry, bool retried) {
    // The sender's window is the question: its answer (however it came) asks once more; a
    // second refusal goes on without the story, as the field does with an unseen one.
    do co_await Platform::NextFrame();
    while (Shared::Window::WindowManager::IsOpenAnyWindow());
    // The wait can last as long as the player leaves a window open, so another controller may be
    // the current one by now.
    if (destroyed() || Instance().get() != this) co_return;
    if (atEntry && CurrentState() != State::BeforeEnterFieldStory) co_return;
    if (!retried) {
        FetchStepStory(storyCode, atEntry, true);
        co_return;
    }
    // Outside the entry the scene is already in Ready and the input was given back, so there is
    // nothing left to do.
    if (!atEntry) co_return;
    if (auto canvas = CanvasLayers::Instance()) canvas->HideLoadingScene(false);
    ChangeState(State::Ready);
}

void TutorialFieldSceneController::BeforeEnterFieldStory_Enter() {
    // Without a story to wait for there is nothing to stay here for.
    if (!EnterTutorialStep(true)) ChangeState(State::Ready);
}

// The result is not needed: a story that was started plays over Ready, with the input lock holding
// the player still.
void TutorialFieldSceneController::BeforeReadyTutorialStory_Enter() {
    EnterTutorialStep(false);
    ChangeState(State::Ready);
}

void TutorialFieldSceneController::Ready_Update() {
    const auto& me = VO::PlayerState::MyPlayer();
    const int code = me ? me->favorite_unit_code : 0;
    if (code == favorite_unit_code) return;
    // Stored before the avatar is made, so a favourite without an owned unit is tried and warned
    // about once, not at every update. A change to 0 removes the avatar and makes no new one.
    favorite_unit_code = code;
    RemoveAvatar();
    CreateAvatar();
}

void TutorialFieldSceneController::CreateAvatar() {
    const auto& me = VO::PlayerState::MyPlayer();
    auto unit = me ? VO::UnitVOs::FindByUnitCode(me->favorite_unit_code) : nullptr;
    if (!unit) {
        // No unit to walk with: no avatar, as for no favourite at all.
        if (me && me->favorite_unit_code != 0)
            Platform::Log::Warning("[TutorialField] no owned unit of the favourite code " +
                                   std::to_string(me->favorite_unit_code) + ": no avatar");
        return;
    }
    vo->id = me->id;
    vo->name = me->name;
    vo->rank = me->rank;
    vo->asset_name = unit->asset_name();
    vo->weapon_asset_name = unit->weapon_asset_name();
    vo->role = unit->role();
    vo->unit_hair_color_code = unit->unit_hair_color_code;
    // Without a start object `vo` keeps its last position, as it is reused from one avatar to the
    // next.
    if (auto start = FindStartPosition(); start && start->master) {
        vo->pos_x = start->master->pos_x;
        vo->pos_y = start->master->pos_y;
        vo->pos_z = start->master->pos_z;
        vo->pos = {static_cast<float>(vo->pos_x), static_cast<float>(vo->pos_y), static_cast<float>(vo->pos_z)};
    }
    if (auto field = Proxy::CurrentData::CurrentFieldVO()) field->field_player = vo;
    fieldPlayer = FieldPlayer::Create(vo);
}

// Leave() is called only on an avatar that still stands; the reference is dropped either way, so a
// second call does nothing.
void TutorialFieldSceneController::RemoveAvatar() {
    if (!fieldPlayer) return;
    if (!fieldPlayer->destroyed()) fieldPlayer->Leave();
    fieldPlayer = nullptr;
}

std::shared_ptr<FieldPlayer> TutorialFieldSceneController::MyFieldPlayer() {
    return fieldPlayer && !fieldPlayer->destroyed() ? fieldPlayer : nullptr;
}

// One pass keeps the first match of each candidate, and the code then picks among them. The result
// can be null, which the caller has to check.
std::shared_ptr<VO::FieldObjectVO> TutorialFieldSceneController::FindStartPosition() {
    using Code = VO::TutorialFieldObjectCode;
    std::shared_ptr<VO::FieldObjectVO> start, mirrask, npc;
    if (auto field = Proxy::CurrentData::CurrentFieldVO())
        for (const auto& o : field->field_objects) {
            if (!o || !o->master) continue;
            if (!start && o->master->kind == VO::FieldObjectKind::start) start = o;
            if (!mirrask && o->master->code == Code::mirrask) mirrask = o;
            if (!npc && o->master->code == Code::npc) npc = o;
        }
    switch (GameEnvironment::Root().TutorialVO().current_tutorial_code()) {
        case 5:
        case 6:
            return mirrask;
        case 7:
            return npc;
        default:
            return start;
    }
}

// Writes the step's visibility into the objects' flags, then has the gimmicks follow them. All of
// it happens before the return, so the promise is already resolved.
Platform::Promise<void> TutorialFieldSceneController::UpdateTutorialFieldObjects() {
    using Code = VO::TutorialFieldObjectCode;
    auto field = Proxy::CurrentData::CurrentFieldVO();
    std::vector<std::shared_ptr<VO::FieldObjectVO>> objects;
    if (field)
        for (const auto& o : field->field_objects)
            if (o && o->master) objects.push_back(o);
    auto first = [&](int code) -> std::shared_ptr<VO::FieldObjectVO> {
        for (const auto& o : objects)
            if (o->master->code == code) return o;
        return nullptr;
    };
    auto all = [&](int code) {
        std::vector<std::shared_ptr<VO::FieldObjectVO>> found;
        for (const auto& o : objects)
            if (o->master->code == code) found.push_back(o);
        return found;
    };
    auto show = [](const std::shared_ptr<VO::FieldObjectVO>& o, bool shown) {
        if (!o) return;
        o->active_flg = shown;
        o->display_flg = shown;
    };
    auto mirrask = all(Code::mirrask);
    auto npc = first(Code::npc);
    auto dokuro = all(Code::gasha_dokuro);
    std::vector<std::shared_ptr<VO::FieldObjectVO>> group;
    for (int code : {Code::enemy1, Code::enemy2, Code::enemy3})
        for (const auto& o : all(code)) group.push_back(o);
    auto setAll = [&](const std::vector<std::shared_ptr<VO::FieldObjectVO>>& list, bool shown) {
        for (const auto& o : list) show(o, shown);
    };
    const int code = GameEnvironment::Root().TutorialVO().current_tutorial_code();
    // Codes not listed leave the flags alone. At 5, a field just built still shows everything,
    // while one coming from 4 still shows only what 4 showed.
    switch (code) {
        case 3:
        case 4:
            setAll(mirrask, true);
            show(npc, false);
            setAll(dokuro, false);
            setAll(group, false);
            break;
        case 6:
            setAll(mirrask, false);
            show(npc, true);
            setAll(dokuro, false);
            setAll(group, false);
            break;
        case 7:
            setAll(mirrask, false);
            show(npc, false);
            setAll(dokuro, true);
            setAll(group, true);
            break;
        default:
            break;
    }
    if (code == 7 && npc) {
        // The NPC's own action ends by showing its vanish; here it only takes its data.
        std::vector<std::shared_ptr<VO::FieldObjectVO>> others;
        for (const auto& o : objects)
            if (o != npc) others.push_back(o);
        UpdateGimmicks(others, true);
        UpdateGimmicks({npc}, false);
    } else {
        UpdateGimmicks(objects, true);
    }
    if (auto hud = Field::FieldUIManager::Instance()) hud->UpdateTutorialNotice(GameEnvironment::Root().TutorialVO().master());
    return Platform::Promise<void>::Resolved();
}

// The mode is set before the encounter is asked for, since the request depends on it. The answer
// starts the battle only if the scene is still in Ready, so a late one cannot interrupt another
// state.
Platform::Promise<void> TutorialFieldSceneController::TutorialBoss(int enemy_group_code) {
    // The battle is replayed from its recording: no battle request reaches the server.
    Proxy::TutorialBattleServer::SetMode(Proxy::TutorialBattleServer::Mode::Load);
    std::weak_ptr<TutorialFieldSceneController> weak =
        std::static_pointer_cast<TutorialFieldSceneController>(shared_from_this());
    return Proxy::TutorialBattleProxy::Instance().TutorialEncount(enemy_group_code).Then([weak] {
        if (auto self = weak.lock(); self && !self->destroyed() && self->CurrentState() == State::Ready)
            self->ChangeState(State::Encount);
    });
}

}  // namespace Quillmere::Voranth2::Scenes
