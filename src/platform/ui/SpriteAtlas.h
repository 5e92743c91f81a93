#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/Image.h"

namespace Platform {

// Sprites packed together, by name.
class SpriteAtlas {
public:
    void Add(const std::string& name, std::shared_ptr<const Sprite> sprite) { _sprites[name] = std::move(sprite); }
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<const Sprite> GetSprite(const std::string& name) const {
        auto it = _sprites.find(name);
        return it == _sprites.end() ? nullptr : it->second;
    }

private:
    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;
};

}  // namespace Platform
