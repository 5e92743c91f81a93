/*
 * Lays out a stamp card as a grid of cloned day cells. SetUp clears the old card before it builds
 * the new one, since a new cell may register itself as today's and a later reset would wipe that.
 * Taps on a cell's detail button come back here and go on to the login bonus screen.
 */
#include "rewards/loginbonus/LoginBonusRewardListManager.h"

#include "platform/ui/RectTransform.h"
#include "rewards/loginbonus/LoginBonusRewardCell.h"
#include "rewards/loginbonus/LoginBonusSceneController.h"

namespace Quillmere::Voranth2::Scenes::Rewards {

namespace {
// The card's grid: four days a row.
constexpr int kColumns = 4;
constexpr glm::vec2 kCellStep{170.0f, -190.0f};
}  // namespace

LoginBonusRewardListManager::LoginBonusRewardListManager(const LoginBonusRewardListManager& o)
    : Cloneable(o), itemTemplate(o.itemTemplate), lastDayTemplate(o.lastDayTemplate) {}

void LoginBonusRewardListManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(itemTemplate);
    map.Remap(lastDayTemplate);
}

void LoginBonusRewardListManager::SetUp(const std::vector<std::shared_ptr<VO::LoginBonusRewardMasterVO>>& vos,
                                        const std::shared_ptr<VO::LoginBonusResultVO>& resultVO) {
    ResetCells();
    CreateCells(vos, resultVO);
}

void LoginBonusRewardListManager::ResetCells() {
    for (const auto& cell : _cells)
        if (cell && cell->object()) Platform::Destroy(cell->object());
    _cells.clear();
    // Destruction waits for the frame's end; the old card's day is no longer today's.
    LoginBonusRewardCell::ResetInstance();
}

void LoginBonusRewardListManager::CreateCells(const std::vector<std::shared_ptr<VO::LoginBonusRewardMasterVO>>& vos,
                                              const std::shared_ptr<VO::LoginBonusResultVO>& resultVO) {
    auto parent = object();
    if (!parent) return;
    // The number of entries stands in for the last day's number, so the cells rely on days that
    // run from 1 without gaps.
    const int lastDay = static_cast<int>(vos.size());
    std::weak_ptr<LoginBonusRewardListManager> weak = std::static_pointer_cast<LoginBonusRewardListManager>(shared_from_this());
    for (size_t i = 0; i < vos.size(); ++i) {
        const auto& templ = i + 1 == vos.size() ? lastDayTemplate : itemTemplate;
        if (!templ || !vos[i]) continue;
        auto made = Platform::Instantiate(templ, parent, false);
        auto cell = made ? made->GetComponent<LoginBonusRewardCell>() : nullptr;
        if (!cell) continue;
        if (auto rect = made->GetComponent<Platform::RectTransform>()) {
            // Index 6 gives column 6 % 4 = 2 and row 6 / 4 = 1, so the cell sits at (340, -190). A
            // skipped day leaves its place empty, since the place comes from i and not from the
            // size of _cells.
            const int at = static_cast<int>(i);
            rect->anchoredPosition = {kCellStep.x * static_cast<float>(at % kColumns), kCellStep.y * static_cast<float>(at / kColumns)};
        }
        made->SetActive(true);
        // The list owns the cell and the cell keeps this handler, so a strong pointer here would
        // form a cycle.
        cell->Initialize(vos[i], resultVO, lastDay, [weak](LoginBonusRewardCell& c, std::function<void()> callback) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickDetailButton(c, std::move(callback));
        });
        _cells.push_back(cell);
    }
}

void LoginBonusRewardListManager::OnClickDetailButton(LoginBonusRewardCell& cell, std::function<void()> callback) {
    if (auto screen = LoginBonusSceneController::Instance()) screen->OnClickDetail(cell.itemIconManager, std::move(callback));
}

}  // namespace Quillmere::Voranth2::Scenes::Rewards
