/*
 * Finds one slot overlay below a party root by name and writes a unit's cost, level, experience
 * and name into it. SetTargetObject picks the overlay and CurrentUnitVO the unit; the setters read
 * both, so those two calls have to come first. Changing the target or the unit redraws nothing by
 * itself.
 */
#include "units/UnitInfomationController.h"

#include <exception>
#include <string>

#include "model/master/UnitMasterRows.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Party {

namespace {
// Depth-first search that never tests the root's own name and returns the first match, checking a
// child before going below it. An empty name matches nothing, which is how an unknown position
// ends up with no target.
std::shared_ptr<Platform::SceneObject> FindBelow(const std::shared_ptr<Platform::SceneObject>& root,
                                                 const std::string& name) {
    if (!root || name.empty()) return nullptr;
    for (const auto& child : root->children()) {
        if (child->name() == name) return child;
        if (auto found = FindBelow(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

const char* UnitInfomationController::OverlayName(int position) {
    switch (position) {
        case 1: return "Front";
        case 2: return "Middle1";
        case 3: return "Middle2";
        case 4: return "Back";
        default: return "";
    }
}

// An unknown party, such as 4, returns early and leaves the earlier target in place, while an
// unknown position, such as 5, yields an empty name and clears the target.
void UnitInfomationController::SetTargetObject(int party, int position) {
    std::shared_ptr<Platform::SceneObject> root;
    switch (party) {
        case 1: root = _Party1; break;
        case 2: root = _Party2; break;
        case 3: root = _Party3; break;
        default: return;
    }
    TargetInfomationObject = FindBelow(root, OverlayName(position));
}

void UnitInfomationController::Show(const char* path, bool on) {
    if (!Platform::IsAlive(TargetInfomationObject)) return;
    if (auto o = TargetInfomationObject->FindChild(path)) o->SetActive(on);
}

void UnitInfomationController::EnableInfomation() {
    if (Platform::IsAlive(TargetInfomationObject)) TargetInfomationObject->SetActive(true);
}
void UnitInfomationController::DisableInfomation() {
    if (Platform::IsAlive(TargetInfomationObject)) TargetInfomationObject->SetActive(false);
}
void UnitInfomationController::EnableSelectFrame() { Show("SelectingFrame", true); }
void UnitInfomationController::DisableSelectFrame() { Show("SelectingFrame", false); }
void UnitInfomationController::EnableCost() { Show("CostRoot", true); }
void UnitInfomationController::DisableCost() { Show("CostRoot", false); }
void UnitInfomationController::EnableLevel() { Show("LevelRoot", true); }
void UnitInfomationController::DisableLevel() { Show("LevelRoot", false); }

// The flag is stored even without a target and is not applied again when the target changes, so it
// tells the last request, not what a newly chosen overlay shows.
void UnitInfomationController::CostFlag(bool flag) {
    _costFlag = flag;
    if (flag) {
        DisableLevel();
        EnableCost();
    } else {
        DisableCost();
        EnableLevel();
    }
}

void UnitInfomationController::SetCost() {
    if (!Platform::IsAlive(TargetInfomationObject) || !_currentUnitVO) return;
    auto num = TargetInfomationObject->FindChild("CostRoot/Num");
    auto text = num ? num->GetComponent<Platform::Text>() : nullptr;
    if (!text) return;
    auto master = _currentUnitVO->unit_master();
    // A unit without a master row blanks the number, so that the cost of an earlier unit does not
    // stay on the overlay.
    text->text = master ? std::to_string(master->cost) : std::string();
}

void UnitInfomationController::SetLevel() {
    if (!Platform::IsAlive(TargetInfomationObject) || !_currentUnitVO) return;
    if (auto num = TargetInfomationObject->FindChild("LevelRoot/Num"))
        if (auto text = num->GetComponent<Platform::Text>()) text->text = std::to_string(_currentUnitVO->level);
    if (auto gauge = TargetInfomationObject->FindChild("LevelRoot/Gauge"))
        if (auto image = gauge->GetComponent<Platform::Image>()) {
            // Both values are cast to float because integer division would give 0 for partial
            // progress: 30 of 120 fills 0.25.
            const int next = _currentUnitVO->next_exp();
            // A level with nothing left to earn (the last one) shows a full gauge.
            image->setFillAmount(next == 0 ? 1.0f
                                           : static_cast<float>(_currentUnitVO->exp) / static_cast<float>(next));
        }
}

void UnitInfomationController::SetName() {
    if (!Platform::IsAlive(TargetInfomationObject) || !_currentUnitVO) return;
    auto o = TargetInfomationObject->FindChild("Name");
    auto text = o ? o->GetComponent<Platform::Text>() : nullptr;
    if (!text) return;
    // Reading the name may throw; catching it here lets the caller go on and blanks a name left
    // from an earlier unit.
    try {
        text->text = _currentUnitVO->name();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[UnitInfomationController] unit without its row: ") + e.what());
        text->text.clear();
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Party
