// The field HUD's default layout, built in code for the field scene.
#include "field/FieldUIManager.h"

#include "field/ui/ChannelListWindow.h"
#include "field/ui/DailyMissionListController.h"
#include "field/ui/FieldChatBalloon.h"
#include "field/ui/FieldIconUnitController.h"
#include "field/ui/FieldHudWindows.h"
#include "field/ui/HudLayout.h"
#include "field/ui/ImportantNoticeController.h"
#include "field/ui/MissionWindowManager.h"
#include "field/ui/NoticeController.h"
#include "field/ui/PartyUnitListController.h"
#include "field/ui/QuestListController.h"
#include "field/ui/RaidRecruitWindow.h"
#include "field/ui/ShopController.h"
#include "field/ui/WhistleController.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/CanvasLayers.h"
#include "windows/icons/StampIcon.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
using Obj = std::shared_ptr<Platform::SceneObject>;

// A one-line band that takes taps over its whole width; its text is the content of a
// sideways scroll view and as wide as the text, so a long one scrolls through the window.
std::shared_ptr<Platform::Text> MarqueeBand(TextMarqueeBase& band, const Obj& root, const std::string& textName,
                                            glm::vec2 viewAt, glm::vec2 viewSize) {
    // Image and button sit on the band's root, so a tap anywhere on the band counts. The text
    // further down refuses raycasts for the same reason: it would otherwise catch the taps meant
    // for the button.
    root->AddComponent<Platform::Image>();
    band._button = root->AddComponent<Platform::Button>();
    auto view = HudLayout::Element("Scroll", root, viewAt, viewSize);
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->vertical = false;
    auto content = Platform::SceneObject::Create(textName, view);
    auto rect = content->AddComponent<Platform::RectTransform>();
    // Anchors and pivot share the middle of the left edge. The text therefore starts at the view's
    // left side and grows to the right as it gets longer; with a centred pivot a long text would
    // spill out on both sides.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.5f};
    rect->sizeDelta = viewSize;
    // The fitter leaves the height alone, so it stays at that of viewSize, 40 for the goal band.
    content->AddComponent<Platform::ContentSizeFitter>()->verticalFit = Platform::ContentSizeFitter::FitMode::Unconstrained;
    auto text = content->AddComponent<Platform::Text>();
    text->raycastTarget = false;
    scroll->content = rect;
    // The band keeps button and scroll view itself, while the text is returned, because each
    // caller stores it in a field of its own.
    band._scroll = scroll;
    return text;
}

// The goal band (its clear condition, goal counter, the effect of a goal reached and the
// one shown while the avatar walks to the goals) and the field-notification band.
void BuildNoticeBands(FieldUIManager& hud, const Obj& root) {
    using namespace HudLayout;
    auto notice = Element("FieldNotice", root, {0.0f, 300.0f}, {600.0f, 50.0f});
    auto goals = notice->AddComponent<NoticeController>();
    // The view takes 440 of the band's 600 and is moved 60 to the left, which leaves the right end
    // free for the goal counter at x 240.
    goals->_clearText = MarqueeBand(*goals, notice, "ClearText", {-60.0f, 0.0f}, {440.0f, 40.0f});
    goals->_goalNum = Label("GoalNum", notice, {240.0f, 0.0f});
    auto reached = Element("AccomplishingEffect", notice, {0.0f, 0.0f}, {600.0f, 50.0f});
    auto effectStates = std::make_shared<Platform::AnimatorController>();
    // The idle state gives the animator something to rest in while no goal has been reached.
    effectStates->AddState("Base", "AccomplishingIdle", 1.0f, true);
    effectStates->AddState("Base", "AccomplishingEffect", 1.0f);
    reached->AddComponent<Platform::Animator>()->setController(effectStates);
    goals->_accomplishingEffect = reached;
    goals->_executionEffect = Element("ExecutionEffect", notice, {-280.0f, 0.0f}, {40.0f, 40.0f});
    goals->_executionEffect->AddComponent<Platform::RawImage>()->raycastTarget = false;
    // This effect has its own switch, so showing the band does not show it too.
    goals->_executionEffect->SetActive(false);
    // The goal band starts hidden; the notification band below is left active.
    notice->SetActive(false);
    hud.fieldNoticeObject = notice;

    auto important = Element("ImportantNotice", root, {0.0f, 250.0f}, {600.0f, 40.0f});
    auto notifications = important->AddComponent<ImportantNoticeController>();
    notifications->_content = MarqueeBand(*notifications, important, "Content", {0.0f, 0.0f}, {580.0f, 36.0f});
    hud.importantNoticeObject = important;
}

// The party panel: three rows of four unit icons, slid in and out by its animator, and the
// fold button beside them (outside the rows, so it stays reachable when folded).
void BuildPartyPanel(FieldUIManager& hud, const Obj& root) {
    using namespace HudLayout;
    auto panelObject = Element("FieldPartyInfo", root, {330.0f, -250.0f}, {240.0f, 200.0f});
    // The rows get an object of their own below the panel. Hiding them leaves the panel and its
    // animator active; were the panel itself switched off, its animator could not play the slide
    // that brings the rows back.
    auto rows = Element("PartyRows", panelObject, {0.0f, 0.0f}, {240.0f, 200.0f});
    auto panel = panelObject->AddComponent<PartyUnitListController>();
    // The table points at the three row fields so that the loop can fill them by index. It must
    // have at least PARTY_NUM entries: raising that constant without adding a field here would
    // write past the end.
    std::shared_ptr<Platform::SceneObject>* parties[] = {&panel->Party1, &panel->Party2, &panel->Party3};
    for (int r = 0; r < PartyUnitListController::PARTY_NUM; ++r) {
        // The rows stand at y 64, 0 and -64. At a height of 60 that leaves 4 between them.
        auto party = Element("Party" + std::to_string(r + 1), rows, {0.0f, 64.0f - 64.0f * static_cast<float>(r)},
                             {240.0f, 60.0f});
        for (int k = 0; k < PartyUnitListController::PARTY_LIMIT; ++k) {
            // The icons stand at x -84, -28, 28 and 84, centred in the row; 52 wide and 56 apart,
            // they also leave a gap of 4. The spacing is worked out for four, so a larger
            // PARTY_LIMIT would run off the row's right end.
            auto icon = Element("FieldIconUnit" + std::to_string(k + 1), party,
                                {-84.0f + 56.0f * static_cast<float>(k), 0.0f}, {52.0f, 60.0f});
            icon->AddComponent<Platform::Image>();  // takes the press
            icon->AddComponent<Platform::EventTrigger>();
            // The pictures and gauges of an icon refuse raycasts, so a press on them reaches the
            // icon's own image and its event trigger.
            for (const char* name : {"PositionCircle", "IconChara"})
                Element(name, icon, {0.0f, 6.0f}, {48.0f, 48.0f})->AddComponent<Platform::RawImage>()->raycastTarget = false;
            // HP lies at -22 and MP at -28, both 4 high, with 2 between them. Each root holds a
            // child of the same size named "Gauge", so the bar can change while its root keeps its
            // place.
            for (auto [name, y] : {std::pair{"HpGaugeRoot", -22.0f}, std::pair{"MpGaugeRoot", -28.0f}})
                Element("Gauge", Element(name, icon, {0.0f, y}, {48.0f, 4.0f}), {0.0f, 0.0f}, {48.0f, 4.0f})
                    ->AddComponent<Platform::Image>()
                    ->raycastTarget = false;
            icon->AddComponent<FieldIconUnitController>();
            // Every slot starts hidden, so a party of fewer than four leaves no empty icons
            // behind.
            icon->SetActive(false);
        }
        *parties[r] = party;
    }
    // Folded, the rows are out of reach; they come back as the panel slides in.
    auto states = std::make_shared<Platform::AnimatorController>();
    states->AddState("Base", "FieldUnitIdle", 1.0f, true);
    // The time is a share of the state's length: 0 is its start, 1 its end.
    auto event = [](float at, const char* name) {
        Platform::AnimationEventSpec e;
        e.normalizedTime = at;
        e.functionName = name;
        return e;
    };
    // The rows are switched on at the very start of the slide in and off at the very end of the
    // slide out, so they can be seen throughout both movements. Hiding them at 0 would make them
    // vanish before the panel has moved.
    states->AddState("Base", "FieldUnitIn", 0.25f).events.push_back(event(0.0f, "ShowRows"));
    states->AddState("Base", "FieldUnitOut", 0.25f).events.push_back(event(1.0f, "HideRows"));
    auto animator = panelObject->AddComponent<Platform::Animator>();
    animator->setController(states);
    // The animator's listener holds the rows weakly, so it does not keep them alive after the HUD
    // is gone.
    std::weak_ptr<Platform::SceneObject> weakRows = rows;
    animator->onEvent.AddListener([weakRows](const Platform::AnimationEvent& e) {
        // Any event other than "ShowRows" hides the rows. Whoever adds another event to these
        // states has to tell it apart here first.
        if (auto shown = weakRows.lock(); shown && !shown->destroyed()) shown->SetActive(e.functionName == "ShowRows");
    });
    hud.FieldPartyInfo = panel;
    hud.partyButton = MakeButton("FieldPartyButton", root, {330.0f, -125.0f}, {120.0f, 40.0f}, "パーティ");
}
}  // namespace

// Builds the whole HUD below `parent` and stores each part in the manager's fields along the way.
// The templates' parent has to come before the templates, and the manager before the helpers that
// fill it.
std::shared_ptr<FieldUIManager> FieldUIManager::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    auto root = Platform::SceneObject::Create("FieldUIManager", parent);
    // Its own canvas, so that its buttons take taps wherever the HUD is; drawn by its own UI
    // camera, through which the name plates and chat balloons stand over their avatars.
    CanvasLayers::RenderWithUICamera(root->AddComponent<Platform::Canvas>());
    // The positions below are laid out about the centre of this 1280 by 720 area, so x runs from
    // -640 to 640. The whistle button at 560, 100 wide, ends at 610, just inside the right edge.
    root->AddComponent<Platform::RectTransform>()->sizeDelta = {1280.0f, 720.0f};
    auto hud = root->AddComponent<FieldUIManager>();

    // Templates: inactive, copied on use.
    auto templates = Platform::SceneObject::Create("Templates", root);
    // For the balloon and the NPC plate below, only this parent is switched off; they keep their
    // own switch on, so a copy placed under an active parent needs no extra step to show.
    templates->SetActive(false);

    // Both layers have the same place and size, so a position worked out for an avatar means the
    // same point in either.
    hud->playerInfoLayer = Element("PlayerInfoLayer", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    hud->chatBalloonLayer = Element("ChatBalloonLayer", root, {0.0f, 0.0f}, {1280.0f, 720.0f});

    auto balloon = Element("FieldChatBalloon", templates, {0.0f, 0.0f}, {260.0f, 80.0f});
    balloon->AddComponent<Platform::CanvasGroup>();
    auto balloonC = balloon->AddComponent<FieldChatBalloon>();
    // The balloon's parts stand over the sender's head, its tail at the top point.
    auto balloonTop = Element("Top", balloon, {0.0f, 0.0f}, {260.0f, 80.0f});
    balloonC->topElement = balloonTop;
    // Raised by 40, half its height of 80, the frame rests with its lower edge on the point of
    // Top.
    balloonC->_frame = Element("Frame", balloonTop, {0.0f, 40.0f}, {260.0f, 80.0f})->AddComponent<Platform::Image>();
    balloonC->_frame->raycastTarget = false;
    // Both frames are 260 by 80, so a balloon can change from one to the other without moving its
    // text or stamp.
    balloonC->_myFrame = std::make_shared<Platform::Sprite>(Platform::Sprite{"chat_balloon_mine", 260.0f, 80.0f});
    balloonC->_otherFrame = std::make_shared<Platform::Sprite>(Platform::Sprite{"chat_balloon_other", 260.0f, 80.0f});
    balloonC->_text = Label("Text", balloonTop, {0.0f, 40.0f});
    // The stamp is centred on the same point as the text, so the two would overlap if both were
    // shown.
    auto stamp = Element("Stamp", balloonTop, {0.0f, 40.0f}, {80.0f, 80.0f});
    stamp->AddComponent<Platform::RawImage>()->raycastTarget = false;
    balloonC->_stampIcon = stamp->AddComponent<Shared::StampIcon>();
    hud->chatBalloonTemplate = balloonC;

    auto npc = Element("NpcInfo", templates, {0.0f, 0.0f}, {200.0f, 40.0f});
    // The name over the NPC's head, its balloon above the name.
    auto npcTop = Element("Top", npc, {0.0f, 0.0f}, {200.0f, 40.0f});
    auto npcName = Element("NameRoot", npcTop, {0.0f, 0.0f}, {200.0f, 40.0f});
    Label("Name", npcName, {0.0f, 0.0f});
    // At y 50 with a height of 60 the balloon begins at 20, exactly where the name plate of height
    // 40 ends.
    auto npcBalloon = Element("Balloon", npcTop, {0.0f, 50.0f}, {260.0f, 60.0f});
    auto balloonController = std::make_shared<Platform::AnimatorController>();
    balloonController->AddState("Base", "npc_content_idle", 1.0f, true);
    // The state names come from NpcInfo's own constants, so renaming one there keeps this
    // controller in step.
    balloonController->AddState("Base", NpcInfo::BalloonIn, 0.25f);
    balloonController->AddState("Base", NpcInfo::BalloonOut, 0.25f);
    auto npcC = npc->AddComponent<NpcInfo>();
    npcC->topElement = npcTop;
    npcC->nameRoot = npcName;
    npcC->message = Label("Message", npcBalloon, {0.0f, 0.0f});
    auto npcAnimator = npc->AddComponent<Platform::Animator>();
    npcAnimator->setController(balloonController);
    npcC->animator = npcAnimator;
    hud->npcInfoTemplate = npc;

    BuildNoticeBands(*hud, root);

    auto channel = MakeButton("ChannelButton", root, {-560.0f, 310.0f}, {140.0f, 40.0f});
    // The button is made without a caption; this label carries its text under a name of its own.
    Label("ChannelText", channel->object(), {0.0f, 0.0f});
    hud->channelButton = channel->object();
    hud->channelListWindowTemplate = ChannelListWindow::BuildTemplate(templates);

    auto whistle = MakeButton("WhistleButton", root, {560.0f, -120.0f}, {100.0f, 80.0f});
    auto whistleC = whistle->object()->AddComponent<WhistleController>();
    // Both pictures fill the button at the same spot, so the state is changed by switching one on
    // and the other off.
    whistleC->_on = Element("WhistleOn", whistle->object(), {0.0f, 0.0f}, {100.0f, 80.0f});
    whistleC->_off = Element("WhistleOff", whistle->object(), {0.0f, 0.0f}, {100.0f, 80.0f});
    hud->whistleButtonObject = whistle->object();
    hud->battleSkipButtonObject = MakeButton("BattleSkipButton", root, {560.0f, -220.0f}, {100.0f, 80.0f}, "スキップ")->object();
    hud->RaidRecruitButton = MakeButton("RaidRecruitButton", root, {560.0f, -20.0f}, {100.0f, 80.0f}, "募集")->object();
    hud->RaidRecruitWindowTemplate = RaidRecruitWindow::BuildTemplate(templates);
    auto info = WindowRoot("RaidRecruitInfo", root, {240.0f, 90.0f});
    // WindowRoot is given only a name, a parent and a size, so the position is set afterwards.
    info->GetComponent<Platform::RectTransform>()->anchoredPosition = {520.0f, 80.0f};
    // The namespace is spelled out because the manager has a member named RaidRecruitInfo, which
    // would hide the type of that name inside this function.
    auto infoC = info->AddComponent<Field::RaidRecruitInfo>();
    infoC->currentPlayerNum = Label("CurrentPlayerNum", info, {-60.0f, 20.0f});
    infoC->recruitingPlayerNum = Label("RecruitingPlayerNum", info, {60.0f, 20.0f});
    infoC->remainingTimeText = Label("RemainingTime", info, {0.0f, -20.0f});
    info->SetActive(false);
    hud->RaidRecruitInfo = infoC;
    hud->skillInfoObject = Element("SkillInfo", root, {0.0f, -300.0f}, {400.0f, 60.0f});

    hud->_chaiseCancelButton = MakeButton("ChaseCancelButton", root, {0.0f, 200.0f}, {200.0f, 50.0f}, "追跡解除");
    // Hidden at first: the button has a use only during a chase.
    hud->_chaiseCancelButton->object()->SetActive(false);
    auto toggleObject = Element("CameraToggle", root, {560.0f, 200.0f}, {80.0f, 60.0f});
    // The image gives the toggle an area that takes taps.
    toggleObject->AddComponent<Platform::Image>();
    hud->cameraToggle = toggleObject->AddComponent<Platform::Toggle>();
    hud->cameraToggle->setIsOn(false);
    auto position = MakeButton("NowPositionInfo", root, {-200.0f, 320.0f}, {300.0f, 40.0f});
    hud->NowPositionInfo = position->object();
    hud->NowPositionInfoText = Label("NowPositionText", position->object(), {0.0f, 0.0f});

    // These templates are built as components, but the manager keeps their scene objects, hence
    // the object() at the end of each call.
    hud->MissionWindowTemplate = Mission::MissionWindowManager::BuildTemplate(templates)->object();

    hud->SubquestListTemplate = SubquestListController::BuildTemplate(templates)->object();
    hud->ShopControllerTemplate = ShopController::BuildTemplate(templates)->object();

    BuildPartyPanel(*hud, root);
    // Nothing is stored in the manager here: the mission list is reachable only through the tree
    // below root.
    DailyMissionListController::Build(root);
    return hud;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
