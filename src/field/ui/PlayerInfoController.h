#pragma once

#include <memory>

#include "field/ui/MyProfileController.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The player panel of the header bar: the favourite unit's face, rank, name and the rank
// experience as "current/next" with its bar, following the player every frame.
class PlayerInfoController : public Platform::Cloneable<PlayerInfoController> {
public:
    PlayerInfoController() = default;
    PlayerInfoController(const PlayerInfoController& o)
        : Platform::Cloneable<PlayerInfoController>(o),
          PlayerIcon(o.PlayerIcon),
          PlayerRank(o.PlayerRank),
          PlayerName(o.PlayerName),
          PlayerExpText(o.PlayerExpText),
          PlayerExpBar(o.PlayerExpBar),
          MyProfileButton(o.MyProfileButton),
          MyProfileTop(o.MyProfileTop),
          _MyProfileController(o._MyProfileController) {}

    std::shared_ptr<Platform::RawImage> PlayerIcon;
    std::shared_ptr<Platform::Text> PlayerRank;
    std::shared_ptr<Platform::Text> PlayerName;
    std::shared_ptr<Platform::Text> PlayerExpText;
    std::shared_ptr<Platform::Image> PlayerExpBar;
    std::shared_ptr<Platform::Button> MyProfileButton;
    // The own profile's root.
    std::shared_ptr<Platform::SceneObject> MyProfileTop;
    std::shared_ptr<MyProfileController> _MyProfileController;

    void SetStatus();
    void UpdatePlayerInfo();
    void OnClickPlayerProfileButton();
    // The rank experience reaches the next rank's.
    bool can_rankup_flg() const;
    int after_rank_exp() const;

    // The bar's fill for `exp` of `next`: full when no more is needed.
    static float ExpFraction(int exp, int next);

protected:
    void Awake() override;
    void Start() override { SetStatus(); }
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(PlayerIcon);
        map.Remap(PlayerRank);
        map.Remap(PlayerName);
        map.Remap(PlayerExpText);
        map.Remap(PlayerExpBar);
        map.Remap(MyProfileButton);
        map.Remap(MyProfileTop);
        map.Remap(_MyProfileController);
    }

private:
    static int NextExp();
    void ShowExp(int exp, int next);

    Platform::HookHandle _click;
    int _before_rank = 0;
    int _before_exp = 0;
    int _before_next_exp = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
