#pragma once

#include <memory>

namespace Quillmere::Voranth2 {

class StoryManager;

// The story's 3D side: its speakers' models made as unit actors, and the story camera
// that shows them, with the sepia and noise image effects the story switches.
struct StoryStage {
    static void Install(const std::shared_ptr<StoryManager>& manager);
};

}  // namespace Quillmere::Voranth2
