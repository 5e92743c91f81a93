/*
 * Drives one text panel through a spoken line. Speak clears the panel, shows it, sets the
 * speaker's name, awaits the typed text and then turns on the next mark; Finish completes the line
 * early. Widgets are checked before use, so a panel without some of them still works.
 */
#include "story/SerifPanel.h"

#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2 {

namespace {
void Shown(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}
void Shown(const std::shared_ptr<Platform::Text>& t, bool shown) {
    if (Platform::IsAlive(t)) t->object()->SetActive(shown);
}
}  // namespace

// The strings are taken by value because the coroutine can outlive the caller's arguments. Without
// a text player the next mark appears at once.
Platform::Routine SerifPanel::Speak(std::string name, PositionKind position_kind, std::string serif) {
    Clear();
    Show();
    SetSpeakerName(name, position_kind);
    if (Platform::IsAlive(_textPlayer)) co_await _textPlayer->Play(std::move(serif), nullptr);
    SetNextButtonActive(true);
}

void SerifPanel::Clear() {
    ResetSpeakerName();
    if (Platform::IsAlive(_textPlayer)) _textPlayer->Clear();
    SetNextButtonActive(false);
}

void SerifPanel::Finish() {
    if (Platform::IsAlive(_textPlayer)) _textPlayer->Finish();
    // Turned on here as well, so the mark does not depend on Speak resuming.
    SetNextButtonActive(true);
}

void SerifPanel::Show() { Shown(object(), true); }
void SerifPanel::Hide() { Shown(object(), false); }

void SerifPanel::SetSpeakerName(const std::string& speakerName, PositionKind position_kind) {
    // Both name widgets are required, even though only one of them will be shown.
    if (speakerName.empty() || !Platform::IsAlive(_leftSpeakerName) || !Platform::IsAlive(_rightSpeakerName)) {
        ResetSpeakerName();
        return;
    }
    // Any kind other than Right puts the name on the left.
    const bool right = position_kind == PositionKind::Right;
    (right ? _rightSpeakerName : _leftSpeakerName)->text = speakerName;
    Shown(_rightSpeakerRoot, right);
    Shown(_rightSpeakerName, right);
    Shown(_leftSpeakerRoot, !right);
    Shown(_leftSpeakerName, !right);
}

void SerifPanel::ResetSpeakerName() {
    for (const auto& name : {_leftSpeakerName, _rightSpeakerName}) {
        if (!Platform::IsAlive(name)) continue;
        name->text.clear();
        Shown(name, false);
    }
}

void SerifPanel::SetNextButtonActive(bool active) { Shown(_nextButton, active); }

void SerifPanel::Dispose() {
    ResetSpeakerName();
    SetNextButtonActive(false);
    Hide();
}

}  // namespace Quillmere::Voranth2
