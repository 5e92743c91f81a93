#include "devtools/DevelopmentScenes.h"

#include "devtools/DebugLoginScreen.h"
#include "devtools/DebugMenu.h"

namespace Quillmere::Voranth2::Development {

void DevelopmentScenes::Register() {
    DebugLogin::RegisterScene();
    DebugMenu::RegisterScene();
}

}  // namespace Quillmere::Voranth2::Development
