/*
 * Offers a row of emote buttons and reports the one chosen. Build creates the objects but connects
 * nothing; SetWindow must follow, as it stores the callback, binds the clicks and shows as many
 * buttons as the favourite unit's grade allows. A click hides the window and passes the button's
 * index, counted from 0, to the callback.
 */
#include "field/ui/FieldEmotionWindow.h"

#include <string>

#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
// Gives 0 without a player or when the favourite is not among the units, and then every button
// stays hidden.
int FavouriteGrade() {
    const auto& me = VO::PlayerState::MyPlayer();
    if (!me) return 0;
    for (const auto& unit : VO::UnitVOs::List())
        if (unit && unit->unit_code == me->favorite_unit_code) return unit->grade;
    return 0;
}
}  // namespace

std::shared_ptr<FieldEmotionWindow> FieldEmotionWindow::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto window = Platform::SceneObject::Create("EmotionWindow", parent);
    window->AddComponent<Platform::RectTransform>()->sizeDelta = {EmoteCount * 60.0f, 60.0f};
    std::vector<std::shared_ptr<Platform::Button>> buttons;
    for (int i = 0; i < EmoteCount; ++i) {
        auto o = Platform::SceneObject::Create("Emote" + std::to_string(i + 1), window);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->sizeDelta = {50.0f, 50.0f};
        // Centres the row on the window: with six buttons the first sits at -2.5 * 60 = -150 and
        // the last at 150.
        rect->anchoredPosition = {(i - (EmoteCount - 1) / 2.0f) * 60.0f, 0.0f};
        o->AddComponent<Platform::Image>();
        buttons.push_back(o->AddComponent<Platform::Button>());
    }
    auto component = window->AddComponent<FieldEmotionWindow>();
    component->_emoteButtons = std::move(buttons);
    return component;
}

void FieldEmotionWindow::Bind() {
    // Earlier subscriptions are dropped first, so that calling SetWindow again does not make one
    // click count twice.
    _clicks.clear();
    Platform::Ref<FieldEmotionWindow> self = std::static_pointer_cast<FieldEmotionWindow>(shared_from_this());
    for (size_t i = 0; i < _emoteButtons.size(); ++i) {
        // Skipped without shifting the rest: the index is still the button's place in the list.
        if (!_emoteButtons[i]) continue;
        const int index = static_cast<int>(i);
        _clicks.push_back(_emoteButtons[i]->onClick.Subscribe([self, index] {
            if (auto window = self.get()) window->OnClickButton(index);
        }));
    }
}

void FieldEmotionWindow::SetWindow(std::function<void(int)> callback) {
    _callback = std::move(callback);
    Bind();
    // Grade 1 shows the first emote only; grade 6 or more shows all six.
    const int grade = FavouriteGrade();
    // Button i needs grade i + 1, so grade 3 shows indices 0 to 2.
    for (size_t i = 0; i < _emoteButtons.size(); ++i)
        if (auto& b = _emoteButtons[i]; b && b->object()) b->object()->SetActive(grade >= static_cast<int>(i) + 1);
}

void FieldEmotionWindow::OnClickButton(int index) {
    HideWindw();
    // Copied first: the choice usually destroys this window.
    auto callback = _callback;
    // Must stay last, since no member may be touched once the callback has run.
    if (callback) callback(index);
}

void FieldEmotionWindow::ViewWindw() {
    if (auto o = object()) o->SetActive(true);
}

void FieldEmotionWindow::HideWindw() {
    if (auto o = object()) o->SetActive(false);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
