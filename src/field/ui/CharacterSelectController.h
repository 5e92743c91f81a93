#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/units/UnitVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The sortable unit list of the unit screens as the favourite choice uses it, with the
// unit header beside it; the header bar installs the unit screens' own.
class UnitChoiceList {
public:
    using UnitList = std::vector<std::shared_ptr<VO::UnitVO>>;
    virtual ~UnitChoiceList() = default;
    // Fills the list; a tap on an icon calls `action` with its index in `SortUnitList`.
    virtual void Initialize(std::function<void(int)> action) = 0;
    virtual const UnitList& SortUnitList() const = 0;
    virtual void ChangeCenter(int index) = 0;
    // The unit header shows `unit`.
    virtual void ShowUnitInfo(const std::shared_ptr<VO::UnitVO>& unit) = 0;
};

// The favourite-unit choice: the sorted unit list, the selected unit's portrait and a
// decide button that sends the new favourite to the server.
class CharacterSelectController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _backGround;
    std::shared_ptr<Platform::RawImage> _BackGroundCharactor;
    std::shared_ptr<Platform::Button> UnitDecidedButton;
    std::shared_ptr<UnitChoiceList> _SortMainController;

    // Opens on the current favourite; `callback` runs once the server took a new one.
    void Initilize(std::function<void()> callback);
    void SelectUnit(int index);
    void OnClickDecided();
    void Close();

    const std::shared_ptr<VO::UnitVO>& selectedUnit() const { return _unitVO; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<VO::UnitVO> _unitVO;
    std::function<void()> _callback;
    Platform::HookHandle _backClick;
    Platform::HookHandle _decideClick;
    // The portrait asked for last; an older one arriving later is dropped.
    int _portraitRequest = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
