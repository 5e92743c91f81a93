#pragma once

#include <memory>

namespace Quillmere::Voranth2::VO {

struct TutorialMasterVO;

// Step codes that the screens test.
struct TutorialCode {
    static constexpr int FirstFieldIn = 3, FirstBattle = 5, SecondBattle = 8, Summon = 9, Finish = -1;
};

// Codes of the tutorial field's objects.
struct TutorialFieldObjectCode {
    static constexpr int mirrask = 100002, npc = 100003, gasha_dokuro = 100004, enemy1 = 100011, enemy2 = 100012,
                         enemy3 = 100013;
};

// The tutorial progress as every screen reads it: the saved Tutorial record and the step
// rows of the master data. It keeps nothing of its own; every change is saved at once.
class TutorialVO {
public:
    int current_tutorial_code() const;
    bool is_tutorial() const { return current_tutorial_code() != TutorialCode::Finish; }
    // The row of the current step, and of the step after it; null when none.
    std::shared_ptr<TutorialMasterVO> master() const;
    std::shared_ptr<TutorialMasterVO> next_master() const;
    // The tutorial field part is over from code 8 on.
    bool finish_tutorial_field() const;
    bool hasStory() const;

    void SetInit() { UpdateTutorial(1); }
    void UpdateTutorial(int tutorial_code);
    // To the next step's code, or -1 when there is none; reaching -1 reports the
    // tutorial's completion. A finished tutorial stays as it is and reports nothing again.
    void Increment();

    // Each false once the tutorial is over, and while the current code names no row.
    bool canIncrementByGameStart() const;
    bool canIncrementByPrologue() const;
    bool canIncrementByBattle(int enemy_group_code) const;
    bool canIncrementByField(int field_object_code) const;
    bool canIncrementByStory() const;
    bool canIncrementByGacha(int gacha_code) const;
    bool canIncrementByHome() const;
};

}  // namespace Quillmere::Voranth2::VO
