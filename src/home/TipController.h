/*
 * Declares a component whose running state is a list of shared tip records, a page number and a
 * drag distance. That state is private, and outside code reads it through const accessors.
 */
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::VO {
struct TipsMasterVO;
}

namespace Quillmere::Voranth2::Scenes {

// The paged viewer of the tip pictures: buttons and horizontal swipes turn the pages, and
// both ends wrap.
class TipController : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> tipImage;
    std::shared_ptr<Platform::Button> closeButton, leftButton, rightButton;
    std::shared_ptr<Platform::Text> currentTipNumText, totalTipNumText;

    static std::shared_ptr<TipController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void Initialize();
    void onClickLeftButton();
    void onClickRightButton();
    void onClickCloseButton();

    int currentTipNum() const { return currentTipNum_; }
    float dragDistance() const { return dragDistance_; }
    // Returns a reference to the member itself, so a caller must not keep it beyond the life of
    // this controller.
    const std::vector<std::shared_ptr<VO::TipsMasterVO>>& validTipList() const { return validTipList_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTip();

    std::vector<std::shared_ptr<VO::TipsMasterVO>> validTipList_;
    // Starts at 1 while the list starts empty, so the number alone does not prove that there is a
    // tip to show.
    int currentTipNum_ = 1;
    glm::vec2 fp{0.0f}, lp{0.0f};
    float dragDistance_ = 0.0f;
    bool _measured = false;
};

}  // namespace Quillmere::Voranth2::Scenes
