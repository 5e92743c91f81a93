// What working a field object does: the kind's story, requests and windows.
#include <stdexcept>

#include "field/FieldUIManager.h"
#include "field/players/FieldPlayer.h"
#include "field/scene/FieldSceneController.h"
#include "field/scene/Gimmick.h"
#include "game/GameEnvironment.h"
#include "game/GameRoot.h"
#include "model/field/MissionVO.h"
#include "model/master/ItemMasterVO.h"
#include "model/player/ItemResourceVO.h"
#include "model/player/MarketListVOs.h"
#include "model/player/ShopVO.h"
#include "model/story/TutorialVO.h"
#include "net/http/AppLoader.h"
#include "net/proxies/FieldActionProxy.h"
#include "net/proxies/MarketProxy.h"
#include "net/proxies/ShopProxy.h"
#include "net/proxies/StoryProxy.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "scenes/CanvasLayers.h"
#include "story/StoryManager.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/GetItemDialogs.h"
#include "windows/dialogs/SmallDialogs.h"

namespace Quillmere::Voranth2::Scenes::Field {

using Kind = VO::FieldObjectKind;
namespace Window = Shared::Window;

namespace {

// Carries no detail of the failure. It exists so that a story promise can be rejected, and the
// handlers here look at the fact of rejection and not at the message.
struct ActionFailed : std::runtime_error {
    ActionFailed() : std::runtime_error("the field object's request failed") {}
};

// Sends a request with every way it can end without its reply reported to `failed`: the
// sender's own windows (and a return to the title) are the player's answer.
template <class Send>
auto Watched(Send send, const std::function<void()>& failed) {
    // The watch must be in place before send() runs, so that a failure raised while the request
    // goes out is already seen. A failure may reach `failed` both through the watch and through
    // Catch, so the callback has to tolerate being called twice. Finisher's callback does, because
    // it just sets a flag.
    auto watch = AppLoader::Instance().WatchFailures(failed);
    auto promise = send();
    promise.Catch([failed](std::exception_ptr) { failed(); });
    return promise;
}

// The windows opened under the window layer since `before` was taken.
std::vector<std::weak_ptr<Platform::SceneObject>> Opened(const std::vector<std::shared_ptr<Platform::SceneObject>>& before) {
    // Weak pointers, so that waiting for a window to close does not itself keep the window alive.
    // The result is empty when there is no window manager or layer.
    std::vector<std::weak_ptr<Platform::SceneObject>> opened;
    auto manager = Window::WindowManager::instance();
    auto layer = manager ? manager->object() : nullptr;
    if (!layer) return opened;
    for (const auto& child : layer->children())
        if (std::find(before.begin(), before.end(), child) == before.end()) opened.push_back(child);
    return opened;
}

// The snapshot holds strong pointers. A window in it cannot be freed before Opened compares, so
// its address cannot be reused by a new window and mistaken for the old one.
std::vector<std::shared_ptr<Platform::SceneObject>> WindowsNow() {
    auto manager = Window::WindowManager::instance();
    auto layer = manager ? manager->object() : nullptr;
    return layer ? layer->children() : std::vector<std::shared_ptr<Platform::SceneObject>>{};
}

// A window counts as closed when it is freed, destroyed or merely inactive in the hierarchy. One
// that is hidden rather than destroyed therefore also ends the wait, and an empty list gives
// false.
bool AnyShown(const std::vector<std::weak_ptr<Platform::SceneObject>>& objects) {
    for (const auto& weak : objects)
        if (auto o = weak.lock(); o && !o->destroyed() && o->activeInHierarchy()) return true;
    return false;
}

// Resolves `done` once every one of `objects` is closed or gone.
Platform::Routine WaitClosed(std::vector<std::weak_ptr<Platform::SceneObject>> objects, Platform::Promise<void> done) {
    while (AnyShown(objects)) co_await Platform::NextFrame();
    // The test comes before the first NextFrame, so windows that are already closed resolve the
    // promise without losing a frame. Both parameters are taken by value because the coroutine
    // outlives the call that started it.
    done.Resolve();
}

}  // namespace

// Builds the callback that ends the current action, bound to the action number at this moment. If
// action 4's reply arrives after action 5 has begun, 4 != 5 and the late reply leaves isDone
// alone. Calling it again within the same action changes nothing, and the weak pointer lets the
// object be destroyed meanwhile.
std::function<void()> Gimmick::Finisher() {
    std::weak_ptr<Gimmick> weak = Weak();
    const uint64_t action = _action;
    return [weak, action] {
        if (auto self = weak.lock(); self && !self->destroyed() && self->_action == action) self->isDone = true;
    };
}

// Runs one action as a step of the tap sequence: StartAction launches the work and this routine
// polls isDone each frame. A path in StartAction that never calls its `done` would leave the
// sequence waiting here for as long as the object lives.
Platform::Routine Gimmick::GimmickApi() {
    // Another player's avatar only shows the motion on this client.
    if (!IsMine(Target()) || !fieldObjectVO) co_return;
    // Cleared before StartAction, since several kinds finish synchronously and would otherwise
    // have their result overwritten.
    isDone = false;
    // The number has to rise before StartAction, because Finisher captures it there. Raising it
    // also cuts off callbacks still pending from an earlier action.
    ++_action;
    StartAction();
    while (!isDone) co_await Platform::NextFrame();
}

// Picks the work by the row's kind. Each branch must hand `done` on or call it, including when a
// window cannot be built, a controller is absent or a request fails. The callbacks capture values
// and weak pointers, as they run long after this method has returned.
void Gimmick::StartAction() {
    auto vo = fieldObjectVO;
    const int code = vo->field_object_code;
    auto done = Finisher();
    std::weak_ptr<Gimmick> weak = Weak();
    // The story, then `then`, each failure ending the stages.
    auto storyThen = [weak, vo, done](std::function<void()> then) {
        // With the object gone there is no flag left to set, so the stages simply stop without
        // calling `done`.
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->showStoryScene(vo, false)
            .Then([then] { then(); })
            .Catch([done](std::exception_ptr) { done(); });
    };
    auto field = FieldSceneController::Instance();
    auto hud = FieldUIManager::Instance();
    switch (vo->kind()) {
        case Kind::goal: {
            // The last stage of the goal, run after the story. It looks the controller up again
            // instead of capturing it, because the field may have been left while a window or the
            // story was open.
            auto goal = [code, done] {
                auto field = FieldSceneController::Instance();
                if (!field) return done();
                Watched([&] { return field->SendGoalApi(code); }, done).Then([done] { done(); });
            };
            // The three ways in are tried in order: an item cost asks with the cost stated,
            // otherwise an enemy group asks yes or no, otherwise the story starts at once. A goal
            // with both an item cost and an enemy group shows just the item window.
            const auto& m = *vo->master;
            if (m.require_enemy_pop_item_code >= 1) {
                auto item = m.require_enemy_pop_item();
                // With an item named X and a count of 3 the text reads "Xを3個使ってバトルを開始します。". A
                // missing item row falls back to the general word "アイテム".
                const std::string text = (item ? item->name : std::string("アイテム")) + "を" +
                                         std::to_string(m.require_enemy_pop_item_num) + "個使ってバトルを開始します。";
                auto window = Window::ConfirmWindow::Build("確認", text, [storyThen, goal] { storyThen(goal); });
                if (!window) return done();
                Window::WindowManager::OpenWithModal(window, true);
            } else if (m.enemy_group_code >= 1) {
                // Answering no ends the action through `done`, while yes goes on to the story and
                // then the goal request.
                auto window = Window::YesNoWindow::Build(
                    "確認", "バトルを開始しますか？", [storyThen, goal] { storyThen(goal); }, [done] { done(); }, "はい",
                    "いいえ", true, false);
                // No window means no button that could ever end the action, so it ends here.
                if (!window) return done();
                Window::WindowManager::OpenWithModal(window, true);
            } else {
                storyThen(goal);
            }
            return;
        }
        case Kind::treasure_box:
        case Kind::mining:
        case Kind::harvesting:
        case Kind::felling:
        case Kind::fishing: {
            // These kinds share one flow: story, request, then the windows with what was gained.
            // They differ just in the request, so the kind is copied into the callback and chosen
            // there.
            const Kind k = vo->kind();
            storyThen([weak, k, code, done] {
                // All branches must return the same promise type, since the lambda's return type
                // is deduced. The default stands for fishing, the one kind of this case group not
                // named above it.
                auto send = [k, code] {
                    Proxy::FieldActionProxy proxy;
                    switch (k) {
                        case Kind::treasure_box: return proxy.TreasureBox(code);
                        case Kind::mining: return proxy.Mining(code);
                        case Kind::harvesting: return proxy.Harvesting(code);
                        case Kind::felling: return proxy.Felling(code);
                        default: return proxy.Fishing(code);
                    }
                };
                Watched(send, done).Then([weak, done](const std::shared_ptr<VO::ItemResourceVO>& got) {
                    auto self = weak.lock();
                    if (!self || self->destroyed()) return;
                    // The action lasts until the result windows are closed, not just until the
                    // reply arrives. A rejection here ends it as well.
                    self->ShowApiResult(got).Then([done] { done(); }).Catch([done](std::exception_ptr) { done(); });
                });
            });
            return;
        }
        case Kind::bazaar:
            // No story is played for this kind; the lists are refreshed first and the window is
            // built from the reply.
            Watched([] { return Proxy::MarketProxy().UpdateMarketLists(1); }, done).Then([weak, done] {
                auto self = weak.lock();
                if (!self || self->destroyed()) return done();
                const auto& lists = VO::MarketListVOs::List();
                // An empty list leaves `first` null, the text on its fallback and listID at 0.
                // That 0 is never sent, because the window's callback returns when `first` is
                // null.
                std::shared_ptr<VO::MarketListVO> first = lists.empty() ? nullptr : lists.front();
                auto item = first ? first->itemMaster() : nullptr;
                const std::string text = item ? item->name : std::string("some item");
                const int listID = first ? first->id : 0;
                auto window = Window::ConfirmWindow::Build("バザー売却する", text, [weak, first, listID] {
                    // Nothing to buy from without a list.
                    if (!first) return;
                    if (auto self = weak.lock(); self && !self->destroyed()) self->MarketSequence(listID);
                });
                if (window) Window::WindowManager::OpenWithModal(window, true);
                // Ends the action as soon as the window is up, so the purchase runs independently
                // of the tap sequence.
                done();
            });
            return;
        case Kind::shop:
            // The action covers the loading of the shop, not the visit: `done` follows right after
            // the window is opened, and also when no HUD exists to open it.
            Watched([code] { return Proxy::ShopProxy().LoadShop(code); }, done)
                .Then([done](const std::shared_ptr<VO::ShopVO>& shop) {
                    if (auto hud = FieldUIManager::Instance()) hud->OpenShopWindow(shop);
                    done();
                });
            return;
        case Kind::production_pot:
            // Without the hub in this HUD there is nothing to wait for.
            if (!hud || !hud->ProductionControllerTemplate) return done();
            // Here `done` is handed over, so the action lasts until the HUD calls it.
            hud->OpenProductionWindow(done);
            return;
        case Kind::mission:
            Watched([code] { return Proxy::FieldActionProxy().LoadMission(code); }, done)
                .Then([done](const std::shared_ptr<VO::MissionVO>& mission) {
                    if (auto hud = FieldUIManager::Instance()) hud->OpenMissionWindow(mission);
                    done();
                });
            return;
        case Kind::quest_group:
            // A false result means `done` must be called here, as it also must without a HUD.
            // Otherwise ending the action is left to the callback passed in.
            if (!hud || !hud->OpenSubquestList(code, done)) done();
            return;
        case Kind::ornament:
            // An ornament that is not a gimmick ends at once, without even its story.
            if (!vo->is_gimmick()) return done();
            storyThen([code, done] {
                // The reply lists the field objects the request affected, and these go to the
                // controller before the action ends, so the field is updated by the time the tap
                // sequence continues.
                Watched([code] { return Proxy::FieldActionProxy().Gimmick(code); }, done)
                    .Then([done](const Proxy::FieldActionProxy::FieldObjects& targets) {
                        if (auto field = FieldSceneController::Instance()) field->UpdateGimmicks(targets, true);
                        done();
                    });
            });
            return;
        case Kind::enemy_symbol:
            storyThen([code, done] {
                auto field = FieldSceneController::Instance();
                if (!field) return done();
                // Capturing by reference is sound because Watched calls the lambda before it
                // returns, while `field` is still in scope.
                Watched([&] { return field->EnemySymbol(code); }, done).Then([done] { done(); });
            });
            return;
        case Kind::enemy_pop: {
            // The first callback starts the story and then the battle request, the second ends the
            // action when the challenge is declined.
            auto window = Window::ChallengeShrineWindow::Build(
                *vo,
                [storyThen, code, done] {
                    storyThen([code, done] {
                        auto field = FieldSceneController::Instance();
                        if (!field) return done();
                        Watched([&] { return field->EnemyPop(code); }, done).Then([done] { done(); });
                    });
                },
                [done] { done(); }, true, false);
            if (!window) return done();
            Window::WindowManager::OpenWithModal(window, true);
            return;
        }
        case Kind::tutorial_boss: {
            // The request takes the enemy group's code and not the object's own code as the other
            // battle kinds do.
            const int group = vo->enemy_group_code();
            storyThen([group, done] {
                auto field = FieldSceneController::Instance();
                if (!field) return done();
                Watched([&] { return field->TutorialBoss(group); }, done).Then([done] { done(); });
            });
            return;
        }
        case Kind::tutorial_npc: {
            // The tutorial compares against vo->code(), which is a different value from the
            // field_object_code used for requests.
            const int masterCode = vo->code();
            storyThen([masterCode, done] {
                auto& tutorial = GameEnvironment::Root().TutorialVO();
                // The step advances before the refresh is requested, so the refresh sees the new
                // step. Talking again when no step is due skips the increment but still refreshes.
                if (tutorial.canIncrementByField(masterCode)) tutorial.Increment();
                auto field = FieldSceneController::Instance();
                if (!field) return done();
                Watched([&] { return field->UpdateTutorialFieldObjects(); }, done).Then([done] { done(); });
            });
            return;
        }
        default:
            (void)field;
            // Kinds without an action end at once; otherwise GimmickApi would wait on them without
            // end.
            done();
            return;
    }
}

// Resolves when the story has finished, or at once when the row has none. It rejects when the
// story cannot be fetched, which makes storyThen end the action and skip the stage after it. The
// second argument is not used.
Platform::Promise<void> Gimmick::showStoryScene(const std::shared_ptr<VO::FieldObjectVO>& vo, bool) {
    if (!vo || vo->story_code() <= 0) return Platform::Promise<void>::Resolved();
    // Copies of the promise share one outcome, so the callbacks below settle the very promise
    // returned to the caller.
    Platform::Promise<void> played;
    const int code = vo->story_code();
    auto failed = [played, code] {
        Platform::Log::Warning("[Gimmick] story " + std::to_string(code) + " could not be fetched");
        played.Reject(std::make_exception_ptr(ActionFailed()));
    };
    auto watch = AppLoader::Instance().WatchFailures(failed);
    GameEnvironment::Root().StoryProxy().StoryScenes(code, [played](std::shared_ptr<VO::StoryVO> story) {
        // The loading scene goes away before playback, and also when there is no player, so it
        // cannot stay over the field.
        if (auto canvas = CanvasLayers::Instance()) canvas->HideLoadingScene(false);
        auto manager = StoryManager::Instance();
        if (!manager) {
            Platform::Log::Warning("[Gimmick] no story player; story skipped");
            // Resolved rather than rejected: a missing player skips the story but still lets the
            // request behind it run.
            played.Resolve();
            return;
        }
        manager->storyPlay(std::move(story), [played] { played.Resolve(); });
    });
    return played;
}

// Shows what was gained and returns a promise that resolves when the windows opened for it are
// closed. It finds those windows by comparing the layer before and after, so it needs no handle
// from the dialog code.
Platform::Promise<void> Gimmick::ShowApiResult(const std::shared_ptr<VO::ItemResourceVO>& vo) {
    Platform::Promise<void> closed;
    // Must be taken before anything is opened, or the new windows would count as old and the wait
    // would end immediately.
    const auto before = WindowsNow();
    // Exactly one result gets the short annotation: an item named Herb with a count of 3 gives
    // "Herbx3". A null reply, no results or several results go to the item dialogs.
    if (vo && vo->results.size() == 1) {
        std::string text;
        for (const auto& result : vo->results)
            if (result) text += (result->master ? result->master->name : std::string()) + "x" + std::to_string(result->num);
        auto window = Window::AnnotationBase::Build(text);
        if (window) Window::WindowManager::OpenWithAnimation(window, Window::AnnotationBase::ANIM_STATE);
    } else {
        Window::GetItemDialogManager::Open(vo);
    }
    auto opened = Opened(before);
    // With nothing opened there is nothing to wait for. The wait runs as a coroutine of this
    // component, so when the component is not active the promise is resolved here instead of
    // hanging on a routine that would not run.
    if (opened.empty() || !isActiveAndEnabled()) {
        closed.Resolve();
        return closed;
    }
    (void)StartCoroutine(WaitClosed(std::move(opened), closed));
    return closed;
}

// Runs from the window's button, after the bazaar action has already ended. A failed load is
// therefore dropped and has no effect on the tap sequence.
void Gimmick::MarketSequence(int listID) {
    // Loads the list's items; what to buy is the player's choice, which no window offers yet.
    Proxy::MarketProxy().LoadMarketItems(listID).Forget([](std::exception_ptr) {});
}

}  // namespace Quillmere::Voranth2::Scenes::Field
