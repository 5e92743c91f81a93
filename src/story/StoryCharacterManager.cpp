#include "story/StoryCharacterManager.h"

#include "model/story/SceneVO.h"
#include "model/story/StoryVO.h"

namespace Quillmere::Voranth2 {

void StoryCharacterManager::CreateCharacterLists(const std::shared_ptr<VO::StoryVO>&) { _isDone = true; }

void StoryCharacterManager::Dispose() {
    _currentLine.reset();
    _isDone = false;
}

}  // namespace Quillmere::Voranth2
