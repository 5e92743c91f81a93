#pragma once

#include <memory>
#include <string>

#include "platform/rx/CompositeDisposable.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Platform {
class Animator;
}

namespace Quillmere::Voranth2::VO {
struct MyPlayerVO;
}

namespace Quillmere::Voranth2::Menu {

class RaidListWindow;

// Adds one AP at the server's recovery rhythm between server updates.
class StaminaUpdater : public Platform::Component {
public:
    void UpdatePlayerInfo();

protected:
    // The first start only: the schedule is set once and never re-aligned.
    void Start() override;

private:
    Platform::CompositeDisposable _timer;
};

// The bar over the home, menu and field screens: AP, money, power, the raid icon and the
// go-town icon. It follows the player's state by itself, once per frame.
class HeaderManager : public Platform::Component {
public:
    enum class RaidIconAnimType { IconRaidNone = 0, IconRaidAll = 1, IconRaidGuild = 2, IconRaidBoth = 3 };
    static const char* AnimStateName(RaidIconAnimType type);

    // Set in the layout.
    std::shared_ptr<Platform::SceneObject> staminaUpdater;
    std::shared_ptr<Platform::SceneObject> playerInfo;
    std::shared_ptr<Platform::SceneObject> staminaRootObject;
    std::shared_ptr<Platform::Text> apText;
    std::shared_ptr<Platform::Button> apButton;
    std::shared_ptr<Platform::Text> moneyText;
    std::shared_ptr<Platform::Text> powerText;
    std::shared_ptr<Platform::SceneObject> raidIcon;
    std::shared_ptr<RaidListWindow> raidListWindowTemplate;
    std::shared_ptr<Platform::SceneObject> GoTownIcon;
    std::shared_ptr<Platform::SceneObject> ApRecoveryWindow;

    // The header of the live root canvas: the one component of this type there; null when
    // none.
    static std::shared_ptr<HeaderManager> Instance();
    // A header with every part above under `parent` (inactive until SetHeader).
    static std::shared_ptr<HeaderManager> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    const std::shared_ptr<VO::MyPlayerVO>& myPlayerVO() const;
    RaidIconAnimType raidIconAnimType() const { return _raidIconAnimType; }

    void SetHeader();
    void ShowHeader();
    void HideHeader();
    // Asks the player info panel to refresh itself.
    void UpdatePlayerHeader();
    void ShowPlayerInfo();
    void HidePlayerInfo();
    void ShowMyProfile();
    void ShowStaminaRootObject();
    void HideStaminaRootObject();
    void ShowGoTownIcon();
    void HideGoTownIcon();
    void UpDateAPtext();
    void PlayRaidIconAnim();
    void OnClickApButtonCallback();
    void OnClickRaidButtonCallback();
    void OnClickGoTownButton();

    // "{0:#,0}": thousands separated by commas.
    static std::string Thousands(long long value);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Button> _raidIconButton;
    std::shared_ptr<Platform::Animator> _raidIconAnim;
    RaidIconAnimType _raidIconAnimType = RaidIconAnimType::IconRaidNone;
    std::shared_ptr<Platform::Button> _GoTownIconButton;
    Platform::CompositeDisposable _watchers;
};

}  // namespace Quillmere::Voranth2::Menu
