#pragma once

#include <memory>
#include <string>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class RawImage;
class Text;
struct Texture;
}  // namespace Platform

namespace Quillmere::Voranth2 {

// The card that introduces a character: its upper-body picture twice (once as the
// shadow), the picture of its name at that picture's own size, and the line's text, brought
// in by the card's entrance animation.
class CharacterIntroduce : public Platform::Component {
public:
    static constexpr const char* kEntranceState = "CharacterIntroduceIn";
    static constexpr float kEntranceSeconds = 0.5f;

    std::shared_ptr<Platform::RawImage> _characterImage;
    std::shared_ptr<Platform::RawImage> _characterShadowImage;
    std::shared_ptr<Platform::RawImage> _nameImage;
    std::shared_ptr<Platform::Text> _mainText;

    // The card, hidden, with its pictures, text and entrance under `parent`.
    static std::shared_ptr<CharacterIntroduce> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void Initialize(std::shared_ptr<const Platform::Texture> characterTexture,
                    std::shared_ptr<const Platform::Texture> nameTexture, const std::string& main);
    void Show();
    void Hide();
    // Ends when the entrance animation has played.
    Platform::Routine Wait();
    void Dispose();

    bool shown() const;
};

}  // namespace Quillmere::Voranth2
