#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {
class SortMainController;
}

namespace Quillmere::Voranth2::Scenes::Party {

class ClickPartyFrameController;
class PartyModelLoader;
class UnitInfomationController;

// The party editor: the player's three parties as twelve slots (0-3 the main party, 4-7 and
// 8-11 the sub parties; positions front, middle, middle, back), a model and an overlay per
// filled slot, the selected slot and the placement rules. Edits go to a working copy; the
// saved copy changes only when the formation screen commits a decision.
class PartyInfomationController : public Platform::Component {
public:
    using UnitPtr = std::shared_ptr<VO::UnitVO>;
    using Slots = std::vector<UnitPtr>;
    enum class POS_SIDE : int32_t { FRONT = 0, MIDDLE = 1, BACK = 2 };
    static constexpr int PARTY_MAX = 12;
    static constexpr int PARTY_SET_MAX = 3;
    static constexpr int PARTY_LIMIT = 4;
    // Before the first selection.
    static constexpr int kNoSelection = 99;
    static int PartyMaxNum() { return PARTY_MAX; }

    // Each holds the four model holders ("FrontModel" ... "BackModel") and the four circles
    // "SelectionCircle<position>White".
    std::shared_ptr<Platform::SceneObject> _party1Objects, _party2Objects, _party3Objects;
    std::shared_ptr<UnitInfomationController> _unitInfomationController;
    std::shared_ptr<UnitMenu::SortMainController> _sortMainController;
    std::shared_ptr<ClickPartyFrameController> _ClickPartyFrameController;
    // The loader of the slot addressed last.
    std::shared_ptr<PartyModelLoader> targetModelForm;

    // A copy of the working slots as the unit icons read them while the screen is open.
    static Slots& IconTempPTList();
    // The slot of `unit` in that copy; -1 when it is in none.
    static int SlotOf(const VO::UnitVO& unit);
    static void ResetStatics() { IconTempPTList().clear(); }

    // Party number 1-3 and position 1-4 of a slot index.
    static std::pair<int, int> calcPartyNumber(int index);
    static int SlotIndex(int party, int position) { return (party - 1) * PARTY_LIMIT + position - 1; }

    // Reads the saved main parties into both copies, shows them and selects slot 0.
    void Initilize(std::function<void()> callback);
    void OnClickSelectFrame(int index);
    // Places `unit` into the selected slot when it suits the slot's side.
    void SetUnit(const UnitPtr& unit);
    void ClearUnit();
    void clearPartyUnit();

    bool isPartyChanged() const;
    bool isMainPartyEmpty() const;
    // Some filled slot holds the unit code of a unit that possesses another.
    bool hasPossessionUnitInParty() const;

    void PartyListUpdate();
    // The saved slots become `decided` (the formation that was sent).
    void PartyListUpdate(const Slots& decided) { _PartyLists = decided; _loaded = true; }
    // The working slots back to the saved ones, overlays only.
    void UpDateInfomation();
    // The working slots back to the saved ones, models reloaded.
    void ReloadbeforePartyList();
    void ChangeCostLevelDisplay();
    void MakeAutoPartyProccess(const Slots& slots);

    const Slots& PartyLists() const { return _PartyLists; }
    const Slots& TempPTLists() const { return tempPTLists; }
    POS_SIDE posSide() const { return _posSide; }
    int selectedIndex() const { return party_index_num; }

    void GetTargetModel(int party, int position);
    void UnitInfomationEnable(int party, int position, const UnitPtr& unit);
    void UnitInfomationDisable(int party, int position);
    void UnitInfomationFrameEnable(int party, int position);
    void UnitInfomationFrameDisable(int party, int position);

private:
    std::shared_ptr<Platform::SceneObject> PartyObject(int party) const;
    // The loader of a slot (also addressed as the target); null when the holder is missing.
    std::shared_ptr<PartyModelLoader> LoaderAt(int index);
    void RemoveModel(int index);
    // The model with the slot's tap action.
    void LoadSelectable(int index, const UnitPtr& unit);
    void ShowOverlay(int index, const UnitPtr& unit);
    void HideOverlay(int index);
    void Highlight(int index, bool on);
    void Circle(int index, bool on);
    void RefreshIconList() { IconTempPTList() = tempPTLists; }
    bool Suits(const VO::UnitVO& unit) const;
    void checkEqualUnit(const UnitPtr& unit, const std::function<void()>& then);
    void swapUnit(const UnitPtr& unit, const std::function<void()>& then);
    static Slots Empty() { return Slots(PARTY_MAX); }

    Slots _PartyLists;
    Slots tempPTLists = Empty();
    int party_index_num = kNoSelection;
    POS_SIDE _posSide = POS_SIDE::FRONT;
    std::function<void()> _callback;
    bool _loaded = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Party
