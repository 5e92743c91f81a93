/*
 * Keeps the one environment through which the model reaches the layers above, creating it on first
 * use. The two queries read the installed battle server mode and supply an answer when there is
 * none.
 */
#include "model/ModelEnvironment.h"

namespace Quillmere::Voranth2 {

namespace {
std::unique_ptr<ModelEnvironment>& Holder() {
    static std::unique_ptr<ModelEnvironment> environment;
    return environment;
}
}  // namespace

ModelEnvironment& ModelEnvironment::Instance() {
    auto& e = Holder();
    if (!e) e = std::make_unique<ModelEnvironment>();
    return *e;
}

// References obtained from Instance() dangle after this; the next call makes an empty environment.
void ModelEnvironment::Reset() { Holder().reset(); }

bool ModelEnvironment::TutorialBattleServerIsOff() {
    const auto& mode = Instance().tutorialBattleServer;
    return !mode || mode->IsOff();
}

bool ModelEnvironment::TutorialBattleServerIsLoad() {
    const auto& mode = Instance().tutorialBattleServer;
    return mode && mode->IsLoad();
}

}  // namespace Quillmere::Voranth2
