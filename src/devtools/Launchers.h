#pragma once

// Components a developer puts on a development scene to jump into one part of the game with
// the signed-in player; each calls the entry point the product's menus use.
#include <memory>
#include <string>
#include <vector>

#include "model/field/QuestVO.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

namespace Quillmere::Voranth2::Development {
// The whole text as a 32-bit decimal integer, or nothing.
std::optional<int> ParseDecimal(const std::string& text);
}  // namespace Quillmere::Voranth2::Development

// A battle against an enemy group, with the recorded-battle mode of the dropdown
// (off, replay, record).
class GoBattle : public Platform::Component {
public:
    std::shared_ptr<Platform::InputField> inputField;
    std::shared_ptr<Platform::Dropdown> dropDown;
    std::shared_ptr<Platform::Button> button;

    void OnValueChanged(int index);
    void OnClick();

protected:
    void Start() override;
};

// A raid field by quest id.
class GoRaid : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _button;
    std::shared_ptr<Platform::InputField> _inputField;

    void OnClick();

protected:
    void Start() override;
};

// A story by code, played through the story player.
class GoStory : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _button;
    std::shared_ptr<Platform::InputField> _inputField;

    void OnClick();

protected:
    void Start() override;
};

class GoTownButton : public Platform::Component {
public:
    void OnClick();
};

// Every unfinished quest of the player; choosing one plays its unseen opening story first.
class DropDownQuest : public Platform::Component {
public:
    std::shared_ptr<Platform::Dropdown> dropdown;
    std::vector<std::string> _list;
    std::vector<int> _questCodes;

    void onValueChanged();
    void startQuestCallback(const std::shared_ptr<Quillmere::Voranth2::VO::QuestVO>& quest);
    // The label of a quest: title, sub-title, "(id:", id, " code:", code, ")".
    static std::string Label(const Quillmere::Voranth2::VO::QuestVO& quest);

protected:
    void Awake() override;
    void Start() override;
};

// Shows or hides its targets together.
class DebugMode : public Platform::Component {
public:
    std::vector<std::shared_ptr<Platform::SceneObject>> targets;
    bool mode = false;

    void OnClick();
    void UpdateMode();

protected:
    void Start() override;
};
