/*
 * Shows battle messages as text lines in a scrolling panel, with optional toggle, size and close
 * buttons. Build makes the objects and binds the taps; each AddLog clones the inactive template
 * into the content and scrolls to the end on the next frame. The first Reset, from Start or
 * AddLog, removes the placeholder lines. The open state is loaded from and saved to the battle
 * config only by way of the toggle button.
 */
#include "battle/ui/BattleLog.h"

#include "battle/flow/BattleAlias.h"
#include "battle/ui/HudLayout.h"
#include "platform/loop/Routine.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
Platform::Routine ScrollToBottom(std::weak_ptr<Platform::ScrollRect> scroll) {
    co_await Platform::NextFrame();
    // The panel may have gone during the wait, so the scroll view is held weakly and checked again
    // here.
    if (auto s = scroll.lock(); s && !s->destroyed()) s->setVerticalNormalizedPosition(0.0f);
}
}  // namespace

std::shared_ptr<BattleLog> BattleLog::Build(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                            bool withToggle, bool withSize, bool withClose, int placeholders) {
    auto root = Hud::Element(name, parent, {0.0f, 0.0f}, {400.0f, 200.0f});
    auto log = root->AddComponent<BattleLog>();
    auto view = Hud::Element("Scroll", root, {0.0f, 0.0f}, {380.0f, 180.0f});
    log->content = Hud::Element("Content", view, {0.0f, 0.0f}, {380.0f, 180.0f});
    log->scrollRect = view->AddComponent<Platform::ScrollRect>();
    log->scrollRect->content = log->content->GetComponent<Platform::RectTransform>();
    log->scrollRect->viewport = view->GetComponent<Platform::RectTransform>();
    // The line template sits outside the content, inactive.
    auto line = Hud::Label("LogLine", root);
    line->object()->SetActive(false);
    log->textTemplate = line->object();
    // These count as ordinary content until Reset destroys them, so lines() returns their "-"
    // texts too.
    for (int i = 0; i < placeholders; ++i) {
        auto sample = Platform::Instantiate(log->textTemplate, log->content);
        if (auto t = sample->GetComponent<Platform::Text>()) t->text = "-";
        sample->SetActive(true);
    }
    if (withToggle) log->button = Hud::MakeButton("LogButton", root, {-170.0f, 110.0f}, {60.0f, 40.0f});
    if (withSize) log->sizeButton = Hud::MakeButton("LogSizeButton", root, {170.0f, 110.0f}, {60.0f, 40.0f});
    if (withClose) log->closeButton = Hud::MakeButton("LogCloseButton", root, {170.0f, 110.0f}, {60.0f, 40.0f});
    // Has to follow the creation of the buttons, since Bind passes over those that are null.
    log->Bind();
    return log;
}

void BattleLog::Start() {
    if (button) {
        // Only a panel with a toggle takes up the saved state; the others keep IsLogOpen false.
        IsLogOpen = BattleAlias::battleConfig().IsLogOpen;
        PlayAnimation();
    }
    Reset();
}

void BattleLog::Bind() {
    // Dropping the old handles first means a second Bind replaces them instead of piling up.
    _clicks.clear();
    Platform::Ref<BattleLog> self = std::static_pointer_cast<BattleLog>(shared_from_this());
    if (button)
        _clicks.push_back(button->onClick.Subscribe([self] {
            if (auto log = self.get()) log->OnClickLogButton();
        }));
    if (sizeButton)
        _clicks.push_back(sizeButton->onClick.Subscribe([self] {
            auto log = self.get();
            if (!log) return;
            // May hide this panel: a copy, not the member.
            auto callback = log->onSizeButton;
            if (callback) callback();
        }));
    if (closeButton)
        _clicks.push_back(closeButton->onClick.Subscribe([self] {
            if (auto log = self.get()) log->OnClickCloseButton();
        }));
}

void BattleLog::Reset() {
    // Clears once per panel. When AddLog runs before Start, the later Reset from Start would
    // otherwise wipe out the real lines already added.
    if (reseted) return;
    reseted = true;
    if (content)
        for (const auto& child : content->children()) Platform::DestroyImmediate(child);
}

void BattleLog::AddLog(const std::string& line) {
    Reset();
    if (!content || !textTemplate) return;
    auto entry = Platform::Instantiate(textTemplate, content);
    if (!entry) return;
    if (auto t = entry->GetComponent<Platform::Text>()) t->text = line;
    // The clone is inactive like its template, so it has to be switched on, and lines() would skip
    // it otherwise.
    entry->SetActive(true);
    ScrollNextFrame();
}

void BattleLog::ScrollNextFrame() {
    // An inactive panel starts no coroutine; lines added while it is hidden are scrolled to when
    // SetVisible shows it.
    if (scrollRect && object() && object()->activeInHierarchy()) StartCoroutine(ScrollToBottom(scrollRect));
}

void BattleLog::ResetScrollPosition() {
    if (scrollRect) scrollRect->setVerticalNormalizedPosition(0.0f);
}

void BattleLog::PlayAnimation() { animation = IsLogOpen ? OpenAnimation : CloseAnimation; }

void BattleLog::OnClickLogButton() {
    IsLogOpen = !IsLogOpen;
    // Saved on every toggle, so a panel started later opens in the same state.
    auto& config = BattleAlias::battleConfig();
    config.IsLogOpen = IsLogOpen;
    config.Save();
    PlayAnimation();
    IsLogOpen ? Hud::Decide() : Hud::Cancel();
}

void BattleLog::OnClickCloseButton() {
    if (auto o = object()) o->SetActive(false);
    Hud::Cancel();
}

void BattleLog::SetVisible(bool visible) {
    if (auto o = object()) o->SetActive(visible);
    // Must come after SetActive, because ScrollNextFrame does nothing while the panel is inactive.
    if (visible) ScrollNextFrame();
}

std::vector<std::string> BattleLog::lines() const {
    std::vector<std::string> shown;
    if (!content) return shown;
    for (const auto& child : content->children()) {
        // Iterates the content alone, so the template, which sits under the root, is not listed.
        if (!child->activeSelf() || child->destroyed()) continue;
        if (auto t = child->GetComponent<Platform::Text>()) shown.push_back(t->text);
    }
    return shown;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
