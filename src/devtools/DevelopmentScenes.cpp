/*
 * Gathers the registrations of the separate development tools into one call. Each tool registers
 * its own scenes through a static method or a free function, and Register does no more than run
 * them one after another.
 */
#include "devtools/DevelopmentScenes.h"

#include "devtools/DebugLoginScreen.h"
#include "devtools/BattleTest.h"
#include "devtools/DebugMenu.h"
#include "devtools/ModelChecker.h"
#include "devtools/ScreensRecoder.h"
#include "devtools/SmallTestComponents.h"
#include "devtools/SoundChecker.h"
#include "devtools/TestComponents.h"
#include "devtools/TestScenes.h"

namespace Quillmere::Voranth2::Development {

void DevelopmentScenes::Register() {
    DebugLogin::RegisterScene();
    DebugMenu::RegisterScene();
    SoundChecker::RegisterScene();
    ModelChecker::RegisterScene();
    BattleTest::RegisterScene();
    RegisterRecorderScene();
    RegisterTestComponentScenes();
    RegisterSmallTestComponentScenes();
    RegisterTestScenes();
}

}  // namespace Quillmere::Voranth2::Development
