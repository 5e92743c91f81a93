#pragma once

#include <string>
#include <vector>

namespace Quillmere::Voranth2 {

// What the executable runs before its first frame: the root object with its persistent
// children, and every upward interface of the lower libraries installed.
struct Startup {
    static void Start();
    // Once the packaged asset folder is set (AppMain::assetSystemSettings), before the boot
    // scene: the sounds the screens hold themselves are read from it, so the title and its
    // windows make their sounds before the sign-in reads the catalogue.
    static void ReadPackagedSounds();
    // The upward interfaces still missing; empty when the start-up is complete.
    static std::vector<std::string> MissingServices();
};

}  // namespace Quillmere::Voranth2
