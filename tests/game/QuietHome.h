#pragma once

#include "game/GameHome.h"

namespace VoranthTest {

// The home as a test of a lower screen needs it: every call does nothing, so a test
// overrides only the calls it looks at.
struct QuietHome : Quillmere::Voranth2::GameHome {
    void LoadHome(bool) override {}
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetMainMenuButtonShown(bool) override {}
    void CloseMainMenu() override {}
    void CloseMainMenuWithNaviKo() override {}
    void CloseMoveWorld() override {}
    void CloseUnitMenu() override {}
    void OpenUnitMenuAtField(const std::shared_ptr<Quillmere::Voranth2::VO::UnitVO>&) override {}
    void ClosePartyOrganize(int) override {}
    void RootSetActive(bool, bool) override {}
    void SetMainMenuTutorial(Quillmere::Voranth2::VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON) override {}
    void HideHeader() override {}
    void SetHeader() override {}
};

}  // namespace VoranthTest
