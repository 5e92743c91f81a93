#pragma once

#include <array>
#include <memory>
#include <string>

#include "battle/ui/ResultLoseRoot.h"
#include "battle/ui/ResultUnitIcon.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The win screen: the three parties' units with their experience counting up, the items
// gained (grouped by item and summed) and the battle's duration.
class ResultWinRoot : public ResultRootBase {
public:
    static constexpr size_t RowSlots = 4;
    using Icons = std::array<std::shared_ptr<ResultUnitIcon>, RowSlots>;

    Icons mainUnitIcons, sub1UnitIcons, sub2UnitIcons;
    std::shared_ptr<Platform::SceneObject> resultItemContent;
    bool isUpdateExpGauge = false;

    static std::shared_ptr<ResultWinRoot> Build(const std::shared_ptr<Platform::SceneObject>& parent);
    void Initialize(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> callback);
    void InitializePartyUnits(int party_index, const Icons& icons);
    void UpdatePartyUnits(const Icons& icons);
    // The item icons shown: code and summed amount, in order of first appearance.
    std::vector<std::pair<int, int>> shownItems() const;

protected:
    bool AutoAdvances() const override;
    void Update() override;

private:
    bool _startExp = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
