#pragma once

namespace Quillmere::Voranth2::Development {

// A development scene started without a sign-in reads the asset catalogue (profile
// "default") itself, as the start-up would; an asset system already read stays as it is.
void EnsureAssetSystem();

}  // namespace Quillmere::Voranth2::Development
