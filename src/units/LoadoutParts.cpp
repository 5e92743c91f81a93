/*
 * Builds and fills the objects that the unit menu's loadout pages share. StatRows is the common
 * table: StatRowsUnder creates rows under its names, and FillPickerRows later finds them by the
 * same names and writes a piece's totals into them through SignedStat and TenthsText. The larger
 * builders are put together from Box, which gives an object its rectangle, and from Label, Picture
 * and TapArea on top of it. Objects are found by name, so a name in a builder and in its look-up
 * have to change together.
 */
#include "units/LoadoutParts.h"

#include <cstdlib>
#include <exception>

#include "platform/log/Log.h"

#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu::Loadout {

// Built on the first call and then shared. The order is the top-to-bottom order of the rows in
// StatRowsUnder. The strings are object names and stat keys used for look-ups, so their spelling
// has to stay as it is.
const std::vector<StatRow>& StatRows() {
    static const std::vector<StatRow> rows = {
        {"SelectingStatusHP", "SingleUpdownHP", "hp", false},
        {"SelectingStatusMP", "SingleUpdownMP", "mp", false},
        {"SelectingStatusPhysicalOffense", "SingleUpdownPhysicalOffense", "p_offense", false},
        {"SelectingStatusMagicalOffense", "SingleUpdownMagicalOffense", "m_offense", false},
        {"SelectingStatusPhysicalDefense", "SingleUpdownPhysicalDeffense", "p_defense", false},
        {"SelectingStatusMagicalDefense", "SingleUpdownMagicalDeffense", "m_defense", false},
        {"SelectingStatusMind", "SingleUpdownMind", "mind", false},
        {"SelectingStatusAgility", "SingleUpdownAgility", "agility", false},
        {"SelectingStatusDoubleRatio", "SingleUpdownDoubleRatio", "double_ratio", true},
        {"SelectingStatusCriticalRatio", "SingleUpdownCriticalRatio", "critical_ratio", true},
        {"SelectingStatusCounterRatio", "SingleUpdownCounterRatio", "counter_ratio", true},
    };
    return rows;
}

// Drops the sign, which SignedStat writes itself. The tenth appears only when it is not zero: 125
// gives 12 and a remainder of 5, so "12.5", while 120 gives "12".
std::string TenthsText(int tenths) {
    // Widened before the absolute value is taken, because the lowest int has no positive
    // counterpart in int.
    const long long m = std::llabs(static_cast<long long>(tenths));
    std::string text = std::to_string(m / 10);
    if (m % 10 != 0) text += "." + std::to_string(m % 10);
    return text;
}

// Meant for values other than 0, which FillPickerRow filters out before it calls. -15 becomes
// "-1.5%" as a ratio and "-15" as a plain stat.
std::string SignedStat(int value, bool ratio) {
    const std::string sign = value > 0 ? "+" : "-";
    if (ratio) return sign + TenthsText(value) + "%";
    return sign + std::to_string(std::llabs(static_cast<long long>(value)));
}

// A name() that throws costs the caller its text but not the whole page.
std::string NameOf(const VO::EquipmentVO& piece) {
    try {
        return piece.name();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[UnitMenu] a piece without its name: ") + e.what());
        return {};
    }
}

void FillPickerRow(const ObjectPtr& row, int value, bool ratio) {
    if (!row) return;
    if (value == 0) {
        row->SetActive(false);
        return;
    }
    // Switched on again here because an earlier piece with 0 in this stat may have hidden the row.
    // The mark and "Num" are optional; a row without them is still shown.
    row->SetActive(true);
    if (auto mark = row->GetComponent<Platform::Graphic>()) mark->color = value > 0 ? kGainMark : kLossMark;
    if (auto num = FindPart<Platform::Text>(row, "Num")) num->text = SignedStat(value, ratio);
}

// Rows with a total of 0 are visited too, so no value of the piece shown before stays behind. A
// row not found under `root` is passed over by the null check in FillPickerRow.
void FillPickerRows(const ObjectPtr& root, const VO::EquipmentVO& piece) {
    for (const auto& r : StatRows()) FillPickerRow(Find(root, r.pickerRow), piece.getTotalStatus(r.key), r.ratio);
}

// The button and the label are checked separately, so either may be null or destroyed. When
// `label` is the button's own "Name1", as ExecuteButton hands it out, it simply gets the same
// colour twice.
void SetExecuteLook(const std::shared_ptr<Platform::Button>& button, const std::shared_ptr<Platform::Text>& label,
                    bool enabled) {
    const Platform::Color colour = enabled ? kWhite : kGreyLabel;
    if (Platform::IsAlive(button)) {
        button->interactable = enabled;
        Show(Find(button->object(), "Shine"), enabled);
        for (const char* name : {"Name1", "Name2"})
            if (auto text = FindPart<Platform::Text>(button->object(), name)) text->color = colour;
    }
    if (Platform::IsAlive(label)) label->color = colour;
}

void AskReequip(std::function<void()> yes) {
    using Shared::Window::YesNoWindow;
    // If no window comes back from Build, nothing is opened.
    if (auto window = YesNoWindow::Build("確認", "他のルミヴェインが装備していますが\n付け替えてよろしいですか？",
                                         std::move(yes), nullptr, "はい", "いいえ", true, false))
        Shared::Window::WindowManager::OpenWithModal(window, true);
}

void Show(const ObjectPtr& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}

ObjectPtr Find(const ObjectPtr& root, const std::string& name) { return SceneObjectExtensions::FindDeep(root, name, true); }

void DestroyClones(const ObjectPtr& content) {
    if (!Platform::IsAlive(content)) return;
    // A copy of the child list, because destroying a child changes the parent's own list during
    // the walk.
    auto children = content->children();
    for (const auto& child : children)
        if (child && child->name().find("Clone") != std::string::npos) Platform::DestroyImmediate(child);
}

// `parent` may be null; the object is then created without one.
ObjectPtr Box(const std::string& name, const ObjectPtr& parent, glm::vec2 at, glm::vec2 size) {
    auto o = parent ? Platform::SceneObject::Create(name, parent) : Platform::SceneObject::Create(name);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const ObjectPtr& parent, glm::vec2 at, glm::vec2 size) {
    auto text = Box(name, parent, at, size)->AddComponent<Platform::Text>();
    // A caption does not take touches itself, so a tap on it reaches the button it lies on.
    text->raycastTarget = false;
    return text;
}

std::shared_ptr<Platform::RawImage> Picture(const std::string& name, const ObjectPtr& parent, glm::vec2 at,
                                            glm::vec2 size) {
    auto image = Box(name, parent, at, size)->AddComponent<Platform::RawImage>();
    image->raycastTarget = false;
    return image;
}

std::shared_ptr<Platform::Button> TapArea(const std::string& name, const ObjectPtr& parent, glm::vec2 at,
                                          glm::vec2 size) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::RawImage>();  // what a tap lands on
    return o->AddComponent<Platform::Button>();
}

// "Shine", "Name1" and "Name2" are the names SetExecuteLook searches for. "Name2" starts without a
// text, and `label` may be null when the caller has no use for the caption.
std::shared_ptr<Platform::Button> ExecuteButton(const std::string& name, const ObjectPtr& parent, glm::vec2 at,
                                                const std::string& caption, std::shared_ptr<Platform::Text>* label) {
    auto button = TapArea(name, parent, at, {200, 60});
    Box("Shine", button->object(), {}, {200, 60});
    auto first = Label("Name1", button->object(), {}, {200, 30});
    first->text = caption;
    Label("Name2", button->object(), {0, -20}, {200, 20});
    if (label) *label = first;
    return button;
}

// Rows are 24 high and step down by 26, so the first lies at y 0, the second at -26 and the
// eleventh at -260. Panel rows get a separate "StatusUpDown" picture; picker rows show gain or
// loss by the colour of the row's own image, which FillPickerRow sets.
void StatRowsUnder(const ObjectPtr& parent, bool picker) {
    float y = 0;
    for (const auto& r : StatRows()) {
        auto row = Box(picker ? r.pickerRow : r.panelRow, parent, {0, y}, {200, 24});
        row->AddComponent<Platform::Image>()->raycastTarget = false;
        if (!picker) Picture("StatusUpDown", row, {-80, 0}, {20, 20});
        Label("Num", row, {40, 0}, {100, 24});
        y -= 26;
    }
}

std::shared_ptr<Core::RecycleItemScrollBar> ScrollList(const std::string& name, const ObjectPtr& parent, glm::vec2 at,
                                                       glm::vec2 size) {
    auto view = Box(name, parent, at, size);
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    auto viewport = Box("Viewport", view, {}, size);
    auto content = Box("Content", viewport, {}, {size.x, 0});
    if (auto rect = content->GetComponent<Platform::RectTransform>()) {
        // Anchors and pivot sit at the top centre, so content that grows from its starting height
        // of 0 extends downwards and its top edge stays in place.
        rect->anchorMin = {0.5f, 1.0f};
        rect->anchorMax = {0.5f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
        rect->anchoredPosition = {0, size.y / 2};
    }
    scroll->viewport = viewport->GetComponent<Platform::RectTransform>();
    return content->AddComponent<Core::RecycleItemScrollBar>();
}

// The texture carries nothing but its name; no picture is loaded here.
std::shared_ptr<Platform::Texture> NamedTexture(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

std::shared_ptr<Shared::SkillIconController> SkillIcon(const std::string& name, const ObjectPtr& parent, glm::vec2 at,
                                                       std::shared_ptr<const Platform::Texture> empty) {
    auto o = Box(name, parent, at, {80, 80});
    o->SetActive(false);  // its parts are set before it wakes
    auto normal = Box("Normal", o, {}, {80, 80});
    auto limit = Box("Limit", o, {}, {80, 80});
    auto icon = o->AddComponent<Shared::SkillIconController>();
    icon->_nomalAbilityRoot = normal;
    icon->_limitAbilityRoot = limit;
    icon->_normalAbilityImage = Picture("NormalPicture", normal, {}, {80, 80});
    icon->_limitAbilityImage = Picture("LimitPicture", limit, {}, {80, 80});
    icon->_normalAbilityButton = TapArea("NormalButton", normal, {}, {80, 80});
    icon->_limitAbilityButton = TapArea("LimitButton", limit, {}, {80, 80});
    icon->_starRoot = Box("Stars", o, {0, -30}, {80, 16});
    // Four stars, 20 apart and centred on the root: x is -30, -10, 10 and 30.
    for (int i = 0; i < 4; ++i) Picture("Star", icon->_starRoot, {-30.0f + 20.0f * static_cast<float>(i), 0}, {16, 16});
    icon->_star5Root = Box("Star5", o, {0, -30}, {80, 16});
    icon->_n_star = NamedTexture("star_normal");
    icon->_l_star = NamedTexture("star_limit");
    icon->_emptyImage = std::move(empty);
    Label("Name", o, {0, -50}, {160, 24});
    o->SetActive(true);
    return icon;
}

// Left inactive, so that the template itself does not show. "IconChara" lies inside
// "IconCharaCircle", so hiding the circle hides the holder's portrait with it.
ObjectPtr PickerIconTemplate(const std::string& name, const ObjectPtr& parent) {
    auto o = Box(name, parent, {}, {400, 90});
    o->SetActive(false);
    TapArea("SelectingBase", o, {}, {400, 90});
    Picture("Icon", o, {-150, 0}, {80, 80});
    Label("Name", o, {40, 0}, {240, 30});
    Box("SelectingFrame", o, {}, {400, 90});
    auto circle = Box("IconCharaCircle", o, {170, 0}, {50, 50});
    Picture("IconChara", circle, {}, {50, 50});
    return o;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu::Loadout
