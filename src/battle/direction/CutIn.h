#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Animator;
class RawImage;
struct Texture;
}  // namespace Platform

namespace Quillmere::Voranth2::Scenes::Battle::Units {

// The character picture over the screen when a limit break starts: hidden until the unit's
// upper-body picture has arrived, then shown, its animation played from the start.
class CutIn : public Platform::Cloneable<CutIn> {
public:
    Platform::Ref<Platform::RawImage> charaImage;
    Platform::Ref<Platform::RawImage> charaAddImage;
    Platform::Ref<Platform::Animator> animator;

    // Hides the object and loads the picture of `asset_name` (the "default" picture when it
    // has none of its own).
    void Initialize(const std::string& asset_name);
    // The picture has arrived and shows.
    bool IsReady() const;
    // Its animation has not reached its end yet.
    bool IsPlaying() const;
    bool IsStopped() const { return !IsPlaying(); }
    // The address asked for and the picture shown (empty until it arrived).
    std::string address;
    std::string shownTexture() const;

protected:
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void OnTexture(const std::shared_ptr<const Platform::Texture>& texture);
    int _load = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
