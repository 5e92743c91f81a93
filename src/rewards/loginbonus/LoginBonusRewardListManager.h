/*
 * Declares the list that turns a card's reward rows into day cells; SetUp can be called again for
 * each new card and replaces the cells made before.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/LoginBonusMasterRows.h"
#include "model/player/LoginBonusResultVOs.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Rewards {

class LoginBonusRewardCell;

// The days of one stamp card, made from the ordinary and the last day's templates.
class LoginBonusRewardListManager : public Platform::Cloneable<LoginBonusRewardListManager> {
public:
    std::shared_ptr<Platform::SceneObject> itemTemplate;
    std::shared_ptr<Platform::SceneObject> lastDayTemplate;

    LoginBonusRewardListManager() = default;
    // Leaves _cells empty, so a clone does not destroy the cells of the list it was copied from.
    LoginBonusRewardListManager(const LoginBonusRewardListManager& o);

    void SetUp(const std::vector<std::shared_ptr<VO::LoginBonusRewardMasterVO>>& vos,
               const std::shared_ptr<VO::LoginBonusResultVO>& resultVO);
    void ResetCells();
    void CreateCells(const std::vector<std::shared_ptr<VO::LoginBonusRewardMasterVO>>& vos,
                     const std::shared_ptr<VO::LoginBonusResultVO>& resultVO);
    void OnClickDetailButton(LoginBonusRewardCell& cell, std::function<void()> callback);

    const std::vector<std::shared_ptr<LoginBonusRewardCell>>& cells() const { return _cells; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // Days without a row or a template are skipped, so an index here need not match the day.
    std::vector<std::shared_ptr<LoginBonusRewardCell>> _cells;
};

}  // namespace Quillmere::Voranth2::Scenes::Rewards
