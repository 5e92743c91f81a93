/*
 * Plays the cover over a change of scene as routines that the caller awaits. Transition::Close
 * stores the mode and shows the matching cover, and Open later uses that mode to play the same
 * cover away. Open or Reset then returns the mode to None, so a Close should be paired with one of
 * them.
 */
#include "scenes/BattleStart.h"

#include "core/sound/SESoundAssets.h"
#include "platform/scene/CloneMap.h"

namespace Quillmere::Voranth2::Scenes {

void BattleStart::OnCloned(const Platform::CloneMap& map) { map.Remap(animator); }

Platform::Routine BattleStart::CloseField(float duration) {
    // Held for the whole routine, which its caller runs on another component.
    auto keep = shared_from_this();
    if (auto o = object()) o->SetActive(true);
    co_await Platform::WaitForSeconds(duration);
}

Platform::Routine BattleStart::OpenBattle(std::string motion, float duration) {
    auto keep = shared_from_this();
    if (animator) animator->Play(motion);
    co_await Platform::WaitForSeconds(duration);
    // The object is fetched and tested again here because it may have been destroyed during the
    // wait.
    if (auto o = object(); o && !o->destroyed()) o->SetActive(false);
}

void BattleStart::Reset() {
    if (auto o = object()) o->SetActive(false);
}

void Transition::OnCloned(const Platform::CloneMap& map) {
    map.Remap(battleStart);
    map.Remap(battleEnd);
}

Platform::Routine Transition::Close(Mode mode) {
    auto keep = shared_from_this();
    currentMode = mode;
    // Mode None matches neither branch, so the routine ends without a cover or a wait.
    if (mode == Mode::Battle) {
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEEncount();
        if (battleStart) co_await battleStart->CloseField(1.2f);
    } else if (mode == Mode::Field) {
        if (battleEnd) co_await battleEnd->CloseField(1.0f);
    }
}

Platform::Routine Transition::Open() {
    auto keep = shared_from_this();
    if (currentMode == Mode::Field) {
        if (battleEnd) co_await battleEnd->OpenBattle(BattleStart::kFieldState, 1.0f);
    } else if (currentMode == Mode::Battle) {
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEBattleIn();
        if (battleStart) co_await battleStart->OpenBattle(BattleStart::kBattleState, 3.0f);
    }
    // Cleared only after the cover has gone, so a Reset during the opening still knows which cover
    // to hide.
    currentMode = Mode::None;
}

void Transition::Reset() {
    // Both tests read the mode, so it must be cleared after them.
    if (currentMode == Mode::Field && battleEnd) battleEnd->Reset();
    if (currentMode == Mode::Battle && battleStart) battleStart->Reset();
    currentMode = Mode::None;
}

}  // namespace Quillmere::Voranth2::Scenes
