#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "model/master/GachaMasterRows.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// What every part of the summoning screens shares: how pictures arrive, how a prize is
// told apart, the system sounds and the small builders of the layout.
namespace Quillmere::Voranth2::Scenes::Gacha {

using TexturePtr = std::shared_ptr<const Platform::Texture>;
using TextureDone = std::function<void(TexturePtr)>;

// A prize is a unit (its item is a soul), equipment, or a plain item.
enum class PrizeKind { Unit, Equipment, Item };
PrizeKind KindOf(const VO::GachaItemMasterVO& prize);

struct GachaImages {
    using Loader = std::function<void(const std::string& address, TextureDone done)>;
    // Tests put their own delivery here; empty: the scene loader's loader.
    static Loader& Override();
    // Through the scene loader's loader (released with the scene); `done` gets null when
    // the picture cannot be loaded.
    static void Load(const std::string& address, TextureDone done);
    // Straight from the asset system (ticket icons, skill icons).
    static void Direct(const std::string& address, TextureDone done);
    // The asset name a texture carries: the last part of the address it came from.
    static std::string AssetNameOf(const TexturePtr& texture);
    // The first of `list` whose asset name is `asset`; null when none.
    static TexturePtr Find(const std::vector<TexturePtr>& list, const std::string& asset);
};

// The system sounds of the summon.
struct GachaSound {
    static void Decide();
    static void Cancel();
    static void Tap();
    static void Summon01();
    static void Summon02();
    static void Result();
    static void StopSE();
    static void StopVoice();
    // The music's factor for a draw (1 / divisor) and back (1).
    static void MusicFactor(float factor);
};

// Layout builders.
namespace Layout {
std::shared_ptr<Platform::SceneObject> Box(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                           glm::vec2 at = {0, 0}, glm::vec2 size = {0, 0});
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                             glm::vec2 at, glm::vec2 size, const std::string& caption = {});
std::shared_ptr<Platform::Text> MakeText(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                         glm::vec2 at = {0, 0}, glm::vec2 size = {200, 40});
std::shared_ptr<Platform::RawImage> MakeRaw(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                            glm::vec2 at = {0, 0}, glm::vec2 size = {100, 100});
std::shared_ptr<Platform::Image> MakeImage(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                           glm::vec2 at = {0, 0}, glm::vec2 size = {100, 100});
// Gives the image its texture's size.
void NativeSize(const std::shared_ptr<Platform::RawImage>& image);
}  // namespace Layout

// Red and blue of parameter values, both at alpha 0.6.
inline const Platform::Color kRed{162.0f / 255.0f, 46.0f / 255.0f, 46.0f / 255.0f, 0.6f};
inline const Platform::Color kBlue{47.0f / 255.0f, 92.0f / 255.0f, 147.0f / 255.0f, 0.6f};

// A float in its shortest decimal form ("2.5", "3", "0.125").
std::string Shortest(float value);

}  // namespace Quillmere::Voranth2::Scenes::Gacha
