#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleUnit.h"
#include "core/util/DeferredCallHandle.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace Platform {
class TemplateAsset;
}

namespace Quillmere::Voranth2::Scenes::Battle {

// One boss's introduction: the images that spell its name, an overlay for each, its logo.
// Images are named by their texture names.
class BossIntroductionAssets : public Platform::Component {
public:
    std::vector<std::string> textures;
    std::vector<std::string> addTextures;
    std::string logoTexture;
    int TextureNum() const { return static_cast<int>(textures.size()); }

    // Makes the component readable from templates (type "BossIntroductionAssets").
    static void Register();
};

// A name panel of a fixed number of image slots.
class BossNameText {
public:
    explicit BossNameText(int slots = 0) : rawImage(slots), addImage(slots) {}
    std::vector<std::string> rawImage;
    std::vector<std::string> addImage;
    bool shown = false;
    int ImageNum() const { return static_cast<int>(rawImage.size()); }
    // Fills the slots the asset has images for, then shows the panel.
    void Initialize(const BossIntroductionAssets& assets);
};

// The boss's entrance: its name and logo for a while, then the server is told to go on.
class BossIntroduction : public Platform::Component {
public:
    enum class State { Init = 0, ZoomIn = 1, Finish = 2 };
    static constexpr float DirectionTime = 4.5f;

    // Panels for names of 2, 3, 4, 5 and 6 images.
    std::array<BossNameText, 5> bossNameTexts{BossNameText(2), BossNameText(3), BossNameText(4), BossNameText(5),
                                              BossNameText(6)};
    bool rootShown = false;
    std::string logoRawImage;
    State state = State::Finish;
    bool IsFinished() const { return state == State::Finish; }

    // Ends when the introduction has finished.
    Platform::Routine StartDirectionRoutine(std::shared_ptr<BattleUnit> boss);
    void StartDirection(const std::shared_ptr<BattleUnit>& boss);
    // Shows what the asset holds, or finishes at once without it (null or no record).
    void OnAssetLoaded(const std::shared_ptr<Platform::TemplateAsset>& asset);
    // Hides the overlay and lets the server go on.
    void Finish();

    void OnDestroy() override;

private:
    void Show(const BossIntroductionAssets& assets);
    Core::Util::DeferredCallHandle _finishCall;
    // Tells a load that ends after a newer start (or after the end) that it is late.
    std::shared_ptr<int> _generation = std::make_shared<int>(0);
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
