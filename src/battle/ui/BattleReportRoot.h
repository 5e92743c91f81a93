#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "battle/ui/BattleReportUnitIcon.h"
#include "model/battle/BattleResultVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "windows/core/ButtonMaskModal.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle report of the result screens: every unit of the three parties with what it
// took, dealt and healed, as totals or as averages per action. A tap on its mask closes it.
class BattleReportRoot : public Platform::Component {
public:
    static constexpr size_t RowSlots = 4;
    using Row = std::vector<std::shared_ptr<ReportUnitListItemVO>>;

    std::array<std::shared_ptr<BattleReportUnitIcon>, RowSlots> mainUnitIcons, sub1UnitIcons, sub2UnitIcons;
    // The click mask over the screen around the window; a tap on it closes the report.
    std::shared_ptr<Common::WindowModal> windowModal;
    std::shared_ptr<Platform::Button> totalButton, averageButton;

    static std::shared_ptr<BattleReportRoot> Build(const std::shared_ptr<Platform::SceneObject>& parent);
    void Initialize(const std::shared_ptr<VO::BattleAchievementVO>& achievement);
    // One list per party position 0 to 2; none for a position without a party.
    static std::array<std::optional<Row>, 3> BuildReportUnitListItemLists(const std::shared_ptr<VO::BattleAchievementVO>& achievement);
    static std::shared_ptr<ReportUnitListItemVO> BuildReportUnitListItemVO(
        const std::shared_ptr<VO::BattleAchievementVO>& achievement, const std::shared_ptr<VO::PlayerBattleUnitVO>& unit);
    static void InitializePartyUnits(const std::optional<Row>& list,
                                     const std::array<std::shared_ptr<BattleReportUnitIcon>, RowSlots>& icons);
    void ShowTotal();
    void ShowAverage();
    void OnClickModal();

private:
    std::vector<Platform::HookHandle> _clicks;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
