#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// A choice among options. A click opens the option list: a copy of `listTemplate` under
// the drop-down, named "Dropdown List".
class Dropdown : public Cloneable<Dropdown, Selectable>, public PointerClickHandler {
public:
    static constexpr const char* kListName = "Dropdown List";

    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    UiEvent<int> onValueChanged;
    Ref<Text> captionText;
    Ref<SceneObject> listTemplate;

    const std::vector<OptionData>& options() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return _value; }
    // Clamped to the options; raises onValueChanged on a change and shows the option.
    void setValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    bool isExpanded() const { return static_cast<bool>(_list); }
    std::shared_ptr<SceneObject> list() const { return _list.get(); }
    void Show();
    void Hide();
    // Picks an option from the open list, as a tap on it does, and closes the list.
    void Select(int index);

    void OnPointerClick(PointerEventData& event) override {
        if (IsInteractable()) Show();
    }

protected:
    void OnCloned(const CloneMap& map) override {
        map.Remap(captionText);
        map.Remap(listTemplate);
        _list = nullptr;
    }

private:
    void Set(int value, bool sendCallback);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<SceneObject> _list;
};

}  // namespace Platform
