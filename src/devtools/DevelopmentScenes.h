#pragma once

namespace Quillmere::Voranth2::Development {

// Registers the development scenes with the scene manager; only the development
// executable and the tests call it.
struct DevelopmentScenes {
    static void Register();
};

}  // namespace Quillmere::Voranth2::Development
