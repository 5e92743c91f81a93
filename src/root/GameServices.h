#pragma once

namespace Quillmere::Voranth2 {

// Fills every slot of the game's hub with the screens' and the root's own implementations.
// The start-up runs it; it holds no state, so running it again changes nothing.
void InstallGameServices();

}  // namespace Quillmere::Voranth2
