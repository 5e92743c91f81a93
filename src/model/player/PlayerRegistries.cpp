/*
 * Keeps one process-wide list of clear functions and runs them in the order they were enlisted.
 */
#include "model/player/PlayerRegistries.h"

#include <vector>

namespace Quillmere::Voranth2::VO {

namespace {
// Made on first use, so a registry enlisting during static initialisation still finds a
// constructed list.
std::vector<void (*)()>& Clearers() {
    static std::vector<void (*)()> clearers;
    return clearers;
}
}  // namespace

void PlayerRegistries::Enlist(void (*clear)()) { Clearers().push_back(clear); }

void PlayerRegistries::ClearAll() {
    for (auto clear : Clearers()) clear();
}

}  // namespace Quillmere::Voranth2::VO
