/*
 * Keeps the player panel in step with the current player and opens the own profile. SetStatus
 * writes the whole panel at start; after that Update rewrites rank and experience only when they
 * differ from the values it last showed. Name and face are not polled: they change through
 * UpdatePlayerInfo, which is handed to the profile as its callback.
 */
#include "field/ui/PlayerInfoController.h"

#include <string>

#include "core/sound/SESoundAssets.h"
#include "field/ui/MyProfileController.h"
#include "model/master/PlayerRankMasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "windows/icons/IconLoaders.h"

namespace Quillmere::Voranth2::Scenes::Field {

// 50 of 200 gives 0.25, and 250 of 200 gives 1.25, as nothing is clamped here. The early return
// also covers the 0 that NextExp gives without a player or rank row, which would otherwise be a
// division by zero.
float PlayerInfoController::ExpFraction(int exp, int next) {
    if (next <= 0) return 1.0f;
    return static_cast<float>(exp) / static_cast<float>(next);
}

int PlayerInfoController::NextExp() {
    auto player = VO::PlayerState::MyPlayer();
    auto rank = player ? player->rank_master() : nullptr;
    return rank ? rank->next_exp : 0;
}

void PlayerInfoController::Awake() {
    if (!MyProfileButton) return;
    std::weak_ptr<PlayerInfoController> weak = std::static_pointer_cast<PlayerInfoController>(shared_from_this());
    _click = MyProfileButton->onClick.Subscribe([weak] {
        if (auto panel = weak.lock()) panel->OnClickPlayerProfileButton();
    });
}

void PlayerInfoController::ShowExp(int exp, int next) {
    if (PlayerExpText) PlayerExpText->text = std::to_string(exp) + "/" + std::to_string(next);
    if (PlayerExpBar) PlayerExpBar->setFillAmount(ExpFraction(exp, next));
}

void PlayerInfoController::SetStatus() {
    auto player = VO::PlayerState::MyPlayer();
    if (!player) return;
    if (PlayerRank) PlayerRank->text = std::to_string(player->rank);
    if (PlayerName) PlayerName->text = player->name;
    if (auto favourite = player->favoriteUnitMasterVO(); favourite && PlayerIcon) {
        // Held weakly, so a face that finishes loading after the panel's image is gone is ignored.
        std::weak_ptr<Platform::RawImage> image = PlayerIcon;
        Shared::IconLoaders::Direct(favourite->FaceIconAssetAddress(),
                                    [image](std::shared_ptr<Platform::TextureAsset> texture) {
                                        auto target = image.lock();
                                        if (target && texture) target->texture = Platform::TextureAsset::Of(texture);
                                    });
    }
    ShowExp(player->rank_exp, NextExp());
}

void PlayerInfoController::UpdatePlayerInfo() {
    SetStatus();
    // The profile shows the same favourite, so its face is refreshed together with this panel's.
    if (Platform::IsAlive(_MyProfileController)) _MyProfileController->SetIcon();
}

void PlayerInfoController::OnClickPlayerProfileButton() {
    if (MyProfileTop) MyProfileTop->SetActive(true);
    if (Platform::IsAlive(_MyProfileController)) {
        // The profile stores this callback, and this panel owns the profile through a shared
        // pointer; a strong capture would make the two keep each other alive.
        std::weak_ptr<PlayerInfoController> weak = std::static_pointer_cast<PlayerInfoController>(shared_from_this());
        _MyProfileController->SetStatus([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->UpdatePlayerInfo();
        });
    }
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

bool PlayerInfoController::can_rankup_flg() const {
    auto player = VO::PlayerState::MyPlayer();
    // Without a rank row NextExp is 0, so any experience from 0 up passes.
    return player && player->rank_exp >= NextExp();
}

int PlayerInfoController::after_rank_exp() const {
    auto player = VO::PlayerState::MyPlayer();
    // With 200 needed, 250 experience leaves 50, while 150 gives -50; the result is a real
    // remainder only when can_rankup_flg holds.
    return player ? player->rank_exp - NextExp() : 0;
}

void PlayerInfoController::Update() {
    auto player = VO::PlayerState::MyPlayer();
    if (!player) return;
    if (player->rank != _before_rank) {
        _before_rank = player->rank;
        if (PlayerRank) PlayerRank->text = std::to_string(player->rank);
    }
    if (player->rank_exp != _before_exp) {
        _before_exp = player->rank_exp;
        _before_next_exp = NextExp();
        ShowExp(_before_exp, _before_next_exp);
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Field
