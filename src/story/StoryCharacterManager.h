#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace Quillmere::Voranth2 {

namespace VO {
struct SceneVO;
struct StoryVO;
}  // namespace VO

// The story's speaker models. For now it makes none: the lists are ready at once and the
// speakers of a line are only remembered.
class StoryCharacterManager : public Platform::Component {
public:
    void CreateCharacterLists(const std::shared_ptr<VO::StoryVO>& story);
    bool isDone() const { return _isDone; }
    void SetCurrentCharacter(const std::shared_ptr<VO::SceneVO>& line) { _currentLine = line; }
    void ClearEmotions() {}
    // Forgets the left and right speakers.
    void ClearSpeakers() { _currentLine.reset(); }
    void Dispose();

private:
    bool _isDone = false;
    std::shared_ptr<VO::SceneVO> _currentLine;
};

}  // namespace Quillmere::Voranth2
