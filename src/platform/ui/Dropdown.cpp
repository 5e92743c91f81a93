/*
 * Keeps a list of options and a chosen index, and shows the chosen text in the caption. Each
 * change to the options refreshes the caption, and both public setters go through Set, which holds
 * _value inside the list, or at 0 when it is empty. Show and Hide create and destroy the open
 * list, and _list alone tells whether it is open.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace Platform {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Reset before the refresh, which uses _value as an index; listeners are not told.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback) {
    // With 3 options, 7 becomes 2 and -1 becomes 0. The empty case is split off because clamp
    // needs a low bound no greater than its high one.
    value = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (value == _value) return;
    _value = value;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    auto caption = captionText.get();
    if (!caption) return;
    caption->text = _options.empty() ? std::string() : _options[static_cast<size_t>(_value)].text;
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable()) return;
    auto self = object();
    auto tmpl = listTemplate.get();
    if (!self || !tmpl) return;
    auto copy = Instantiate(tmpl, self);
    if (!copy) return;
    copy->setName(kListName);
    copy->SetActive(true);
    _list = copy;
}

void Dropdown::Hide() {
    if (auto l = _list.get()) DestroyImmediate(l);
    _list = nullptr;
}

void Dropdown::Select(int index) {
    setValue(index);
    Hide();
}

}  // namespace Platform
