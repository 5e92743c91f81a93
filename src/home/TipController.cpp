/*
 * Shows the master list's tips one picture at a time, turned by buttons or by a swipe. Initialize
 * filters the rows, goes back to the first tip and activates the window once its picture has
 * loaded. The left and right handlers move currentTipNum_ and let ShowTip refresh the number and
 * the picture, and Update turns a sideways swipe into the same two handlers. They share
 * validTipList_ and currentTipNum_, which counts from 1.
 */
#include "home/TipController.h"

#include <cmath>

#include "core/sound/SESoundAssets.h"
#include "model/master/TipsMasterVO.h"
#include "platform/assets/Asset.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "game/GameEnvironment.h"
#include "scenes/Tips.h"
#include "home/MenuLayout.h"
#include "home/CanvasManager.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes {

std::shared_ptr<TipController> TipController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    namespace L = Menu::Layout;
    auto root = L::WindowRoot("Tips", parent, {1280.0f, 720.0f});
    root->SetActive(false);
    auto tips = root->AddComponent<TipController>();
    tips->tipImage = L::Element("TipImage", root, {0.0f, 40.0f}, {900.0f, 500.0f})->AddComponent<Platform::RawImage>();
    tips->tipImage->raycastTarget = false;
    tips->leftButton = L::MakeButton("LeftButton", root, {-560.0f, 40.0f});
    tips->rightButton = L::MakeButton("RightButton", root, {560.0f, 40.0f});
    tips->closeButton = L::MakeButton("CloseButton", root, {560.0f, 300.0f});
    tips->currentTipNumText = L::Label("CurrentTipNum", root, {-40.0f, -280.0f});
    tips->totalTipNumText = L::Label("TotalTipNum", root, {40.0f, -280.0f});
    return tips;
}

void TipController::Awake() {
    std::weak_ptr<TipController> weak = std::static_pointer_cast<TipController>(shared_from_this());
    auto bind = [weak](const std::shared_ptr<Platform::Button>& button, void (TipController::*f)()) {
        if (!button) return;
        button->onClick.AddListener([weak, f] {
            if (auto s = weak.lock(); s && !s->destroyed()) ((*s).*f)();
        });
    };
    bind(leftButton, &TipController::onClickLeftButton);
    bind(rightButton, &TipController::onClickRightButton);
    bind(closeButton, &TipController::onClickCloseButton);
}

void TipController::Initialize() {
    // Hidden until the filter has found something to show, so no picture from an earlier opening
    // stands over an empty list.
    if (tipImage) tipImage->object()->SetActive(false);
    validTipList_.clear();
    // Rows without an image name have no picture to load, so they are left out of the total as
    // well.
    for (const auto& row : GameEnvironment::Root().Tips().tipsVOList())
        if (row && !row->image_name.empty()) validTipList_.push_back(row);
    if (validTipList_.empty()) return;
    currentTipNum_ = 1;
    if (currentTipNumText) currentTipNumText->text = std::to_string(currentTipNum_);
    if (totalTipNumText) totalTipNumText->text = std::to_string(validTipList_.size());
    if (tipImage) tipImage->object()->SetActive(true);
    auto loader = SceneLoader::Instance();
    if (!loader) return;
    std::weak_ptr<TipController> weak = std::static_pointer_cast<TipController>(shared_from_this());
    const std::string address = validTipList_.front()->ImageAssetAddress();
    // The reply may come after the window is gone, so the callback holds it weakly and carries its
    // own copy of the address.
    loader->AssetLoader().LoadAsset<Platform::TextAsset>(address, [weak, address](std::shared_ptr<Platform::TextAsset> a) {
        auto self = weak.lock();
        if (!self || self->destroyed() || !a) return;  // a picture that does not load shows nothing
        if (self->tipImage) {
            auto texture = std::make_shared<Platform::Texture>();
            texture->name = address;
            self->tipImage->texture = texture;
        }
        if (!self->_measured) {
            // A tenth of the screen height in whole pixels: 1080 gives 108, and 725 gives 72.
            // Measured once, at the first successful load, and then kept.
            self->dragDistance_ = static_cast<float>((Platform::Device::Facts().screenHeight * 10) / 100);
            self->_measured = true;
        }
        // The window is activated only here, after the first picture has arrived.
        if (auto o = self->object()) o->SetActive(true);
    });
}

void TipController::ShowTip() {
    if (validTipList_.empty()) return;
    if (currentTipNumText) currentTipNumText->text = std::to_string(currentTipNum_);
    auto loader = SceneLoader::Instance();
    if (loader) {
        std::weak_ptr<TipController> weak = std::static_pointer_cast<TipController>(shared_from_this());
        // The displayed number starts at 1 and the list index at 0; the callers keep the number
        // between 1 and the list size.
        const std::string address = validTipList_[currentTipNum_ - 1]->ImageAssetAddress();
        loader->AssetLoader().LoadAsset<Platform::TextAsset>(
            address, [weak, address](std::shared_ptr<Platform::TextAsset> a) {
                auto self = weak.lock();
                if (!self || self->destroyed() || !a || !self->tipImage) return;
                auto texture = std::make_shared<Platform::Texture>();
                texture->name = address;
                self->tipImage->texture = texture;
            });
    }
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

void TipController::onClickLeftButton() {
    if (validTipList_.empty()) return;
    // Wraps around: with 5 tips, left from 1 goes to 5. A single tip stays on 1 and is loaded
    // again.
    currentTipNum_ = currentTipNum_ == 1 ? static_cast<int>(validTipList_.size()) : currentTipNum_ - 1;
    ShowTip();
}

void TipController::onClickRightButton() {
    if (validTipList_.empty()) return;
    currentTipNum_ = currentTipNum_ == static_cast<int>(validTipList_.size()) ? 1 : currentTipNum_ + 1;
    ShowTip();
}

void TipController::onClickCloseButton() {
    if (auto o = object()) o->SetActive(false);
    // Counterpart of the QuitOverlay call the settings screen makes before opening the tips.
    if (auto canvas = CanvasManager::Instance()) canvas->EnterOverlay();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// Reads the first touch only. Began stores the start, Moved and Ended store the latest point, and
// the decision falls at Ended.
void TipController::Update() {
    if (Platform::Input::touchCount() <= 0) return;
    const auto touch = Platform::Input::GetTouch(0);
    switch (touch.phase) {
        case Platform::TouchPhase::Began: fp = touch.position; break;
        case Platform::TouchPhase::Moved: lp = touch.position; break;
        case Platform::TouchPhase::Ended: {
            lp = touch.position;
            const float dx = std::fabs(lp.x - fp.x), dy = std::fabs(lp.y - fp.y);
            // A swipe must be longer than the threshold and more sideways than upright; a tie does
            // not count. With a threshold of 108, going from x 300 to 450 with 40 of vertical
            // drift turns to the previous tip, as a finger moving right pulls in the left
            // neighbour.
            if (dx > dragDistance_ && dx > dy) lp.x > fp.x ? onClickLeftButton() : onClickRightButton();
            break;
        }
        default: break;
    }
}

}  // namespace Quillmere::Voranth2::Scenes
