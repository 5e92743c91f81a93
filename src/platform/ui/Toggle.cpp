/*
 * Keeps the toggles of a group exclusive. State changes go through Toggle::Set, which stores the
 * state, has the group turn the others off and then raises the toggle's own event. Toggle and
 * group each hold a reference to the other, so joining and leaving go through setGroup to keep the
 * two sides in step.
 */
#include "platform/ui/Toggle.h"

namespace Platform {

std::vector<std::shared_ptr<Toggle>> ToggleGroup::toggles() const {
    std::vector<std::shared_ptr<Toggle>> all;
    // Skips toggles that are gone or now belong elsewhere. The result is a separate list, so
    // listeners may join or leave while a caller walks it.
    for (const auto& t : _toggles)
        if (auto p = t.get(); p && p->group().get() == this) all.push_back(p);
    return all;
}

std::vector<std::shared_ptr<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<std::shared_ptr<Toggle>> on;
    for (const auto& t : toggles())
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    // Set would otherwise refuse to turn off the last toggle that is on.
    allowSwitchOff = true;
    for (const auto& t : toggles()) t->Set(false, sendCallback);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(const std::shared_ptr<Toggle>& toggle) {
    Unregister(toggle.get());
    _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(const Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) {
        auto p = t.get();
        return !p || p.get() == toggle;
    });
}

void ToggleGroup::NotifyToggleOn(const Toggle& on, bool sendCallback) {
    for (const auto& t : toggles())
        if (t.get() != &on && t->isOn()) t->Set(false, sendCallback);
}

void Toggle::setGroup(const std::shared_ptr<ToggleGroup>& group) {
    if (auto old = _group.get()) old->Unregister(this);
    _group = group;
    if (!group) return;
    group->Register(std::static_pointer_cast<Toggle>(shared_from_this()));
    if (_isOn) group->NotifyToggleOn(*this, true);
}

void Toggle::Set(bool on, bool sendCallback) {
    if (on == _isOn) return;
    auto group = _group.get();
    // The last toggle on in a group that allows none off stays on.
    if (!on && group && !group->allowSwitchOff && group->ActiveToggles().size() <= 1) return;
    // Stored before the group is told: with A on and B turning on, ActiveToggles then counts two,
    // so A is not held as the last one.
    _isOn = on;
    if (on && group) group->NotifyToggleOn(*this, sendCallback);
    if (sendCallback) onValueChanged.Invoke(_isOn);
}

void Toggle::OnCloned(const CloneMap& map) {
    auto group = _group.get();
    map.Remap(group);
    // The copied reference alone does not list the clone in a group; setGroup registers it.
    _group = nullptr;
    if (group) setGroup(group);
}

void Toggle::OnDestroy() {
    if (auto group = _group.get()) group->Unregister(this);
}

}  // namespace Platform
