// The field HUD's default layout, built in code for the field scene.
#include "field/FieldUIManager.h"

#include "field/ui/ChannelListWindow.h"
#include "field/ui/DailyMissionListController.h"
#include "field/ui/FieldChatBalloon.h"
#include "field/ui/FieldHudWindows.h"
#include "field/ui/HudLayout.h"
#include "field/ui/ImportantNoticeController.h"
#include "field/ui/MissionWindowManager.h"
#include "field/ui/NoticeController.h"
#include "field/ui/QuestListController.h"
#include "field/ui/RaidRecruitWindow.h"
#include "field/ui/ShopController.h"
#include "field/ui/WhistleController.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "scenes/CanvasLayers.h"
#include "windows/icons/StampIcon.h"

namespace Quillmere::Voranth2::Scenes::Field {

std::shared_ptr<FieldUIManager> FieldUIManager::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    auto root = Platform::SceneObject::Create("FieldUIManager", parent);
    // Its own canvas, so that its buttons take taps wherever the HUD is; drawn by its own UI
    // camera, through which the name plates and chat balloons stand over their avatars.
    CanvasLayers::RenderWithUICamera(root->AddComponent<Platform::Canvas>());
    root->AddComponent<Platform::RectTransform>()->sizeDelta = {1280.0f, 720.0f};
    auto hud = root->AddComponent<FieldUIManager>();

    // Templates: inactive, copied on use.
    auto templates = Platform::SceneObject::Create("Templates", root);
    templates->SetActive(false);

    hud->playerInfoLayer = Element("PlayerInfoLayer", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    hud->chatBalloonLayer = Element("ChatBalloonLayer", root, {0.0f, 0.0f}, {1280.0f, 720.0f});

    auto balloon = Element("FieldChatBalloon", templates, {0.0f, 0.0f}, {260.0f, 80.0f});
    balloon->AddComponent<Platform::CanvasGroup>();
    auto balloonC = balloon->AddComponent<FieldChatBalloon>();
    balloonC->_frame = Element("Frame", balloon, {0.0f, 0.0f}, {260.0f, 80.0f})->AddComponent<Platform::Image>();
    balloonC->_frame->raycastTarget = false;
    balloonC->_myFrame = std::make_shared<Platform::Sprite>(Platform::Sprite{"chat_balloon_mine", 260.0f, 80.0f});
    balloonC->_otherFrame = std::make_shared<Platform::Sprite>(Platform::Sprite{"chat_balloon_other", 260.0f, 80.0f});
    balloonC->_text = Label("Text", balloon, {0.0f, 0.0f});
    auto stamp = Element("Stamp", balloon, {0.0f, 0.0f}, {80.0f, 80.0f});
    stamp->AddComponent<Platform::RawImage>()->raycastTarget = false;
    balloonC->_stampIcon = stamp->AddComponent<Shared::StampIcon>();
    hud->chatBalloonTemplate = balloonC;

    auto npc = Element("NpcInfo", templates, {0.0f, 0.0f}, {200.0f, 40.0f});
    auto npcName = Element("NameRoot", npc, {0.0f, 0.0f}, {200.0f, 40.0f});
    Label("Name", npcName, {0.0f, 0.0f});
    auto npcBalloon = Element("Balloon", npc, {0.0f, 50.0f}, {260.0f, 60.0f});
    auto balloonController = std::make_shared<Platform::AnimatorController>();
    balloonController->AddState("Base", "npc_content_idle", 1.0f, true);
    balloonController->AddState("Base", NpcInfo::BalloonIn, 0.25f);
    balloonController->AddState("Base", NpcInfo::BalloonOut, 0.25f);
    auto npcC = npc->AddComponent<NpcInfo>();
    npcC->nameRoot = npcName;
    npcC->message = Label("Message", npcBalloon, {0.0f, 0.0f});
    auto npcAnimator = npc->AddComponent<Platform::Animator>();
    npcAnimator->setController(balloonController);
    npcC->animator = npcAnimator;
    hud->npcInfoTemplate = npc;

    auto notice = Element("FieldNotice", root, {0.0f, 300.0f}, {600.0f, 50.0f});
    auto noticeC = notice->AddComponent<NoticeController>();
    noticeC->_clearText = Label("ClearText", notice, {-60.0f, 0.0f});
    noticeC->_goalNum = Label("GoalNum", notice, {240.0f, 0.0f});
    notice->SetActive(false);
    hud->fieldNoticeObject = notice;
    auto important = Element("ImportantNotice", root, {0.0f, 250.0f}, {600.0f, 40.0f});
    important->AddComponent<ImportantNoticeController>()->_content = Label("Content", important, {0.0f, 0.0f});
    hud->importantNoticeObject = important;

    auto channel = MakeButton("ChannelButton", root, {-560.0f, 310.0f}, {140.0f, 40.0f});
    Label("ChannelText", channel->object(), {0.0f, 0.0f});
    hud->channelButton = channel->object();
    hud->channelListWindowTemplate = ChannelListWindow::BuildTemplate(templates);

    auto whistle = MakeButton("WhistleButton", root, {560.0f, -120.0f}, {100.0f, 80.0f});
    auto whistleC = whistle->object()->AddComponent<WhistleController>();
    whistleC->_on = Element("WhistleOn", whistle->object(), {0.0f, 0.0f}, {100.0f, 80.0f});
    whistleC->_off = Element("WhistleOff", whistle->object(), {0.0f, 0.0f}, {100.0f, 80.0f});
    hud->whistleButtonObject = whistle->object();
    hud->battleSkipButtonObject = MakeButton("BattleSkipButton", root, {560.0f, -220.0f}, {100.0f, 80.0f}, "スキップ")->object();
    hud->RaidRecruitButton = MakeButton("RaidRecruitButton", root, {560.0f, -20.0f}, {100.0f, 80.0f}, "募集")->object();
    hud->RaidRecruitWindowTemplate = RaidRecruitWindow::BuildTemplate(templates);
    auto info = WindowRoot("RaidRecruitInfo", root, {240.0f, 90.0f});
    info->GetComponent<Platform::RectTransform>()->anchoredPosition = {520.0f, 80.0f};
    auto infoC = info->AddComponent<Field::RaidRecruitInfo>();
    infoC->currentPlayerNum = Label("CurrentPlayerNum", info, {-60.0f, 20.0f});
    infoC->recruitingPlayerNum = Label("RecruitingPlayerNum", info, {60.0f, 20.0f});
    infoC->remainingTimeText = Label("RemainingTime", info, {0.0f, -20.0f});
    info->SetActive(false);
    hud->RaidRecruitInfo = infoC;
    hud->skillInfoObject = Element("SkillInfo", root, {0.0f, -300.0f}, {400.0f, 60.0f});

    hud->_chaiseCancelButton = MakeButton("ChaseCancelButton", root, {0.0f, 200.0f}, {200.0f, 50.0f}, "追跡解除");
    hud->_chaiseCancelButton->object()->SetActive(false);
    auto toggleObject = Element("CameraToggle", root, {560.0f, 200.0f}, {80.0f, 60.0f});
    toggleObject->AddComponent<Platform::Image>();
    hud->cameraToggle = toggleObject->AddComponent<Platform::Toggle>();
    hud->cameraToggle->setIsOn(false);
    auto position = MakeButton("NowPositionInfo", root, {-200.0f, 320.0f}, {300.0f, 40.0f});
    hud->NowPositionInfo = position->object();
    hud->NowPositionInfoText = Label("NowPositionText", position->object(), {0.0f, 0.0f});

    hud->MissionWindowTemplate = Mission::MissionWindowManager::BuildTemplate(templates)->object();

    hud->SubquestListTemplate = SubquestListController::BuildTemplate(templates)->object();
    hud->ShopControllerTemplate = ShopController::BuildTemplate(templates)->object();

    DailyMissionListController::Build(root);
    return hud;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
