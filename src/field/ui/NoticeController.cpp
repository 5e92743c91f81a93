/*
 * Shows the current quest's clear condition or a tutorial step, with a goal counter for quests of
 * two or more goals. SetUp and SetUpTutorial fill the band and set goalsFlag, which decides
 * whether Update watches the quest's goal count. When that count changes, Update rewrites the
 * counter and replays the effect and sound. The counts last shown are function statics, so they
 * are shared by all instances until ResetStatics.
 */
#include "field/ui/NoticeController.h"

#include <string>

#include "core/sound/SESoundAssets.h"
#include "field/InputController.h"
#include "model/field/QuestVO.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
std::shared_ptr<VO::QuestVO> CurrentQuest() {
    auto player = VO::PlayerState::MyPlayer();
    // Quest codes of 0 or below count as no quest, so callers get null without a lookup.
    if (!player || player->current_quest_code <= 0) return nullptr;
    return VO::QuestVOs::FindByQuestCode(player->current_quest_code);
}
}  // namespace

int& NoticeController::goalNum() {
    static int value = 0;
    return value;
}

int& NoticeController::totalGoalNum() {
    static int value = 0;
    return value;
}

void NoticeController::ResetStatics() {
    goalNum() = 0;
    totalGoalNum() = 0;
}

void NoticeController::Shown(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}

void NoticeController::ShowCounter() {
    if (_goalNum) _goalNum->text = std::to_string(goalNum()) + "/" + std::to_string(totalGoalNum());
}

void NoticeController::SetUp() {
    auto quest = CurrentQuest();
    if (_clearText) _clearText->text = quest ? quest->clear_condition_text() : std::string();
    if (quest && quest->total_goal_num() >= 2) {
        // Taking over the current count here keeps the first Update from celebrating goals that
        // were already reached. With 1 of 3 goals done the counter starts at "1/3".
        goalNum() = quest->goal_num;
        totalGoalNum() = quest->total_goal_num();
        ShowCounter();
        if (_goalNum) Shown(_goalNum->object(), true);
        goalsFlag = true;
    } else {
        if (_goalNum) Shown(_goalNum->object(), false);
        goalsFlag = false;
    }
    setScrollFlg();
    Shown(_executionEffect, false);
    Shown(_accomplishingEffect, true);
}

void NoticeController::SetUpTutorial(const std::shared_ptr<VO::TutorialMasterVO>& row) {
    if (_goalNum) Shown(_goalNum->object(), false);
    goalsFlag = false;
    if (_clearText) _clearText->text = row ? row->description : std::string();
    setScrollFlg();
    Shown(_executionEffect, false);
    Shown(_accomplishingEffect, true);
}

void NoticeController::setScrollFlg() { _scrollFlag = _clearText && TooLong(_clearText->text); }

void NoticeController::Update() {
    MarqueeStep();
    if (destroyed()) return;
    // The test is for a difference, not for growth, so a count that falls also replays the effect
    // and sound.
    if (goalsFlag)
        if (auto quest = CurrentQuest(); quest && quest->goal_num != goalNum()) {
            goalNum() = quest->goal_num;
            ShowCounter();
            if (Platform::IsAlive(_accomplishingEffect))
                if (auto animator = _accomplishingEffect->GetComponent<Platform::Animator>())
                    animator->Play("AccomplishingEffect", -1, 0.0f);
            if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEReward();
        }
    auto input = InputController::Instance();
    if (!input || !input->IsFollowingQuest || input->IsDrag()) Shown(_executionEffect, false);
}

void NoticeController::OnClickButton() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
    // Update hides this effect again on its next run unless the input is by then following the
    // quest without a drag.
    Shown(_executionEffect, true);
    if (auto input = InputController::Instance()) input->SetDestinationToGoals();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
