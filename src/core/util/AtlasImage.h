#pragma once

#include <memory>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/SpriteAtlas.h"

namespace Quillmere::Core {

// An image that takes its sprite by name from a sprite atlas.
class AtlasImage : public Platform::Cloneable<AtlasImage, Platform::Image> {
public:
    std::shared_ptr<const Platform::SpriteAtlas> atlas() const { return m_Atlas; }
    // Changes the atlas only; the sprite follows at the next name or enabling.
    void atlas(std::shared_ptr<const Platform::SpriteAtlas> value) { m_Atlas = std::move(value); }
    const std::string& spriteName() const { return m_SpriteName; }
    void spriteName(const std::string& value) {
        m_SpriteName = value;
        TakeSprite();
    }

protected:
    void OnEnable() override {
        Platform::Image::OnEnable();
        TakeSprite();
    }

private:
    void TakeSprite() {
        if (m_Atlas) sprite = m_Atlas->GetSprite(m_SpriteName);
    }

    std::shared_ptr<const Platform::SpriteAtlas> m_Atlas;
    std::string m_SpriteName;
};

}  // namespace Quillmere::Core
