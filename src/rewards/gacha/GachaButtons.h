/*
 * Declares the tappable parts of the gacha screen: a list entry bound to a GachaMasterVO, a draw
 * button bound to a GachaButtonMasterVO, and a component that holds several draw buttons. Entries
 * and draw buttons are made by a static Build under a parent object, and receive their row and a
 * click callback through Initialize. The callback takes a shared pointer to the same row type, so
 * a handler can tell which gacha or button was tapped without looking at the widgets.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/master/GachaMasterRows.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rewards/gacha/GachaCommon.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

// One entry of the gacha list: title, time left, the player's amount of its currency.
class GachaInfoButton : public Platform::Component {
public:
    using Click = std::function<void(std::shared_ptr<VO::GachaMasterVO>)>;

    std::shared_ptr<Platform::Text> gachaTitle;
    std::shared_ptr<Platform::RawImage> hasGachaIcon;
    std::shared_ptr<Platform::Text> hasGachaPoint;
    std::shared_ptr<Platform::SceneObject> remainTimeRoot;
    std::shared_ptr<Platform::Toggle> toggle;
    std::shared_ptr<VO::GachaMasterVO> _vo;

    void Initialize(std::shared_ptr<VO::GachaMasterVO> vo, Click click);
    void SetRemainTime();
    void SetGachaPoint();

    static std::shared_ptr<GachaInfoButton> Build(const std::shared_ptr<Platform::SceneObject>& parent, int index);

private:
    // Lifetime token: a weak_ptr to it expires with this component, as long as nothing else keeps
    // a strong copy.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// One draw-button slot of the shown top.
class GachaButton : public Platform::Component {
public:
    using Click = std::function<void(std::shared_ptr<VO::GachaButtonMasterVO>)>;

    std::shared_ptr<Platform::Button> button;
    std::shared_ptr<Platform::Text> count;
    std::shared_ptr<Platform::Text> cost;
    std::shared_ptr<Platform::RawImage> icon;
    std::shared_ptr<Platform::SceneObject> maxCountRoot;
    std::shared_ptr<VO::GachaButtonMasterVO> vo;
    TexturePtr _iconTexture;

    void Initialize(std::shared_ptr<VO::GachaButtonMasterVO> master, TexturePtr iconTexture, Click click);
    void SetCost();
    void SetMaxCount(int currentCount);
    // hasPoint is an int and activate a bool; C++ converts between them silently, so swapped
    // arguments would still compile.
    void UpdateButton(int currentCount, int hasPoint, bool activate);
    void SetButtonInteractable(int hasPoint, bool activate);
    void Reset();
    // The player holds the button's ticket.
    bool HasTicket() const;

    static std::shared_ptr<GachaButton> Build(const std::shared_ptr<Platform::SceneObject>& parent, const std::string& name,
                                              glm::vec2 at);

private:
    // Same role as the token in GachaInfoButton: hand out weak copies only.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The fixed draw-button slots of a top.
class GachaButtonList : public Platform::Component {
public:
    std::vector<std::shared_ptr<GachaButton>> buttons;

    void Initialize(const std::vector<std::shared_ptr<VO::GachaButtonMasterVO>>& masters, TexturePtr iconTexture,
                    GachaButton::Click click);
    void SetButtonsInteractable(const VO::GachaMasterVO& gacha);
    // What the player holds against a button of that gacha.
    static int HeldAmount(const VO::GachaMasterVO& gacha, const VO::GachaButtonMasterVO& button);
};

}  // namespace Quillmere::Voranth2::Scenes::Gacha
