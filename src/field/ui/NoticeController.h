#pragma once

#include <memory>

#include "field/ui/TextMarqueeBase.h"
#include "model/master/TutorialMasterVO.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The goal band: the current quest's clear condition with its goal counter, or the tutorial
// step; a tap walks the own avatar to the quest's goals.
class NoticeController : public TextMarqueeBase {
public:
    std::shared_ptr<Platform::Text> _clearText;
    std::shared_ptr<Platform::Text> _goalNum;
    std::shared_ptr<Platform::SceneObject> _accomplishingEffect;
    std::shared_ptr<Platform::SceneObject> _executionEffect;
    bool goalsFlag = false;

    // Goals reached as last shown, and the quest's goals.
    static int& goalNum();
    static int& totalGoalNum();
    static void ResetStatics();

    void SetUp();
    void SetUpTutorial(const std::shared_ptr<VO::TutorialMasterVO>& row);
    void setScrollFlg() override;
    void OnClickButton() override;

protected:
    void Update() override;

private:
    void ShowCounter();
    void Shown(const std::shared_ptr<Platform::SceneObject>& o, bool shown);
};

}  // namespace Quillmere::Voranth2::Scenes::Field
