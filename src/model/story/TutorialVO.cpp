/*
 * Turns the saved step code into answers about tutorial progress and moves that code forward.
 * Queries read the code afresh from the Tutorial singleton, so separate TutorialVO objects agree
 * with each other. The canIncrement tests only answer; Increment does not call them and advances
 * whatever kind the current step is.
 */
#include "model/story/TutorialVO.h"

#include "core/analytics/AttributionManager.h"
#include "model/master/MasterVO.h"
#include "model/story/Tutorial.h"

namespace Quillmere::Voranth2::VO {

namespace {
using KIND = TutorialMasterVO::KIND;

// The current step's row when the tutorial runs and the row exists.
std::shared_ptr<TutorialMasterVO> CurrentStep(const TutorialVO& vo) {
    // Testing is_tutorial first keeps the finished code -1 from being looked up as a step.
    return vo.is_tutorial() ? vo.master() : nullptr;
}
}  // namespace

int TutorialVO::current_tutorial_code() const { return Tutorial::Instance().current_tutorial_code; }

std::shared_ptr<TutorialMasterVO> TutorialVO::master() const {
    return MasterVO::GetTutorialMasterVO(current_tutorial_code());
}

std::shared_ptr<TutorialMasterVO> TutorialVO::next_master() const {
    return MasterVO::GetTutorialMasterVO(current_tutorial_code() + 1);
}

bool TutorialVO::finish_tutorial_field() const {
    const int code = current_tutorial_code();
    // Finish needs its own test because -1 is not above 7. Code 7 still belongs to the field part;
    // 8 does not.
    return code == TutorialCode::Finish || code > 7;
}

bool TutorialVO::hasStory() const {
    auto row = master();
    return row && row->hasStory();
}

void TutorialVO::UpdateTutorial(int tutorial_code) {
    auto& record = Tutorial::Instance();
    record.current_tutorial_code = tutorial_code;
    record.Save();
}

void TutorialVO::Increment() {
    // Without this return a finished tutorial would look up code -1 + 1 = 0 and could start again
    // or report completion twice.
    if (!is_tutorial()) return;
    auto next = next_master();
    const int code = next ? next->code : TutorialCode::Finish;
    // The new code is saved before completion is reported, so the tracker runs with the record
    // already at -1.
    UpdateTutorial(code);
    if (code == TutorialCode::Finish) Core::AttributionManager::Instance().trackTutorialCompletion();
}

bool TutorialVO::canIncrementByGameStart() const {
    auto row = CurrentStep(*this);
    return row && row->kind == KIND::GameStart;
}

bool TutorialVO::canIncrementByPrologue() const {
    auto row = CurrentStep(*this);
    return row && row->kind == KIND::Prologue;
}

bool TutorialVO::canIncrementByBattle(int enemy_group_code) const {
    auto row = CurrentStep(*this);
    // The kind alone is not enough: a battle against another enemy group leaves this false.
    return row && row->kind == KIND::Battle && row->enemy_group_code == enemy_group_code;
}

bool TutorialVO::canIncrementByField(int field_object_code) const {
    auto row = CurrentStep(*this);
    return row && row->kind == KIND::Field && row->field_object_code == field_object_code;
}

bool TutorialVO::canIncrementByStory() const {
    auto row = CurrentStep(*this);
    return row && row->kind == KIND::Story;
}

bool TutorialVO::canIncrementByGacha(int gacha_code) const {
    auto row = CurrentStep(*this);
    return row && row->kind == KIND::Gacha && row->gacha_code == gacha_code;
}

bool TutorialVO::canIncrementByHome() const {
    auto row = CurrentStep(*this);
    return row && row->kind == KIND::Home;
}

}  // namespace Quillmere::Voranth2::VO
