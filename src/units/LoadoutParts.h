#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/ui/RecycleItemScrollBar.h"
#include "model/player/EquipmentVO.h"
#include "model/player/RuneVO.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "windows/icons/SkillIconController.h"

// What the unit menu's skill, equipment, accessory and rune pages share: their stat rows,
// execute-button looks, the re-equip question and the small builders of their objects.
namespace Quillmere::Voranth2::Scenes::UnitMenu::Loadout {

using ObjectPtr = std::shared_ptr<Platform::SceneObject>;

inline const Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const Platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline const Platform::Color kGreyLabel{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
// The pickers' marks: a gain red, a loss blue, both at 0.6.
inline const Platform::Color kGainMark{162.0f / 255.0f, 46.0f / 255.0f, 46.0f / 255.0f, 0.6f};
inline const Platform::Color kLossMark{47.0f / 255.0f, 92.0f / 255.0f, 147.0f / 255.0f, 0.6f};

// The eleven stats of a piece, HP to counter ratio; the last three are tenths of a percent.
struct StatRow {
    const char* pickerRow;  // "SelectingStatusHP"
    const char* panelRow;   // "SingleUpdownHP"
    const char* key;        // "hp"
    bool ratio;
};
const std::vector<StatRow>& StatRows();

// A value in tenths of a percent as the pickers write it: 15 "1.5", 20 "2", −5 "0.5".
std::string TenthsText(int tenths);
// "+3", "-3", "+1.5%": the sign, then the magnitude, a ratio in percent.
std::string SignedStat(int value, bool ratio);

// The name of a piece as its item row gives it; empty (and logged) without that row.
std::string NameOf(const VO::EquipmentVO& piece);

// One picker stat row: hidden at 0, else shown with its mark and "Num".
void FillPickerRow(const ObjectPtr& row, int value, bool ratio);
// The eleven picker rows under `root` from a piece's or a rune's totals.
void FillPickerRows(const ObjectPtr& root, const VO::EquipmentVO& piece);

// An execute button's three looks: interactable, "Shine" shown, labels white; or not,
// "Shine" hidden, labels grey.
void SetExecuteLook(const std::shared_ptr<Platform::Button>& button, const std::shared_ptr<Platform::Text>& label,
                    bool enabled);

// The question before re-seating a piece that some unit wears; "はい" runs `yes`.
void AskReequip(std::function<void()> yes);

void Show(const ObjectPtr& o, bool shown);
ObjectPtr Find(const ObjectPtr& root, const std::string& name);
template <class T>
std::shared_ptr<T> FindPart(const ObjectPtr& root, const std::string& name);
// Destroys the children of `content` whose names hold "Clone", now.
void DestroyClones(const ObjectPtr& content);

// --- builders of the pages' objects ---------------------------------------------------
ObjectPtr Box(const std::string& name, const ObjectPtr& parent, glm::vec2 at = {}, glm::vec2 size = {0, 0});
std::shared_ptr<Platform::Text> Label(const std::string& name, const ObjectPtr& parent, glm::vec2 at = {},
                                      glm::vec2 size = {120, 30});
std::shared_ptr<Platform::RawImage> Picture(const std::string& name, const ObjectPtr& parent, glm::vec2 at = {},
                                            glm::vec2 size = {80, 80});
// A tappable image with its button.
std::shared_ptr<Platform::Button> TapArea(const std::string& name, const ObjectPtr& parent, glm::vec2 at,
                                          glm::vec2 size);
// An execute button with "Shine", "Name1" and "Name2"; `label` gets "Name1".
std::shared_ptr<Platform::Button> ExecuteButton(const std::string& name, const ObjectPtr& parent, glm::vec2 at,
                                                const std::string& caption, std::shared_ptr<Platform::Text>* label);
// Eleven rows, each an image named by `rowName` with a "Num" text, under `parent`.
void StatRowsUnder(const ObjectPtr& parent, bool picker);
// A scroll view with a recycling list on its content; returns the list.
std::shared_ptr<Core::RecycleItemScrollBar> ScrollList(const std::string& name, const ObjectPtr& parent, glm::vec2 at,
                                                       glm::vec2 size);
std::shared_ptr<Platform::Texture> NamedTexture(const std::string& name);
// A skill icon with its normal and limit-break faces, stars and a "Name" text.
std::shared_ptr<Shared::SkillIconController> SkillIcon(const std::string& name, const ObjectPtr& parent, glm::vec2 at,
                                                       std::shared_ptr<const Platform::Texture> empty);
// A template list icon as the pickers copy it: "SelectingBase" (its button), "Icon",
// "Name", "SelectingFrame" and the holder's "IconCharaCircle" with "IconChara".
ObjectPtr PickerIconTemplate(const std::string& name, const ObjectPtr& parent);

// The loadout panels' name for the recycling list's weak provider.
template <class Panel>
using WeakProvider = Core::WeakScrollContentDataProvider<Panel>;

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu::Loadout

#include "core/util/SceneObjectExtensions.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu::Loadout {
template <class T>
std::shared_ptr<T> FindPart(const ObjectPtr& root, const std::string& name) {
    return SceneObjectExtensions::FindDeep<T>(root, name, true);
}
}  // namespace Quillmere::Voranth2::Scenes::UnitMenu::Loadout
