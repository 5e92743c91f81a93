/*
 * Fills an NPC's plate and plays its balloon. The steps get their parts through FindParts, so a
 * plate works whether its references came with the template or are found by name, and a part that
 * is absent is skipped. Initialize hides the name root of a nameless NPC, and SetBaloonText shows
 * it again.
 */
#include "field/ui/FieldHudWindows.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes::Field {

void NpcInfo::OnCloned(const Platform::CloneMap& map) {
    Common::UnitInfo::OnCloned(map);
    map.Remap(nameRoot);
    map.Remap(message);
    map.Remap(animator);
}

void NpcInfo::FindParts() {
    auto o = object();
    if (!o) return;
    if (!nameRoot) {
        auto root = o->FindChild("NameRoot");
        nameRoot = root ? root : o->FindChild("Name");
    }
    if (!message)
        if (auto m = o->FindChild("Message")) message = m->GetComponent<Platform::Text>();
    if (!animator) animator = o->GetComponent<Platform::Animator>();
}

void NpcInfo::Initialize(const Common::IUnitInfo& npc, const std::shared_ptr<Platform::Camera>& camera) {
    UnitInfo::Initialize(npc, camera);
    FindParts();
    auto root = nameRoot.get();
    if (!root) return;
    const std::string text = npc.GetName();
    // FindParts may have fallen back to the "Name" child itself; the label then sits on the root
    // and not below it.
    auto name = root->name() == "Name" ? root : root->FindChild("Name");
    if (auto label = name ? name->GetComponent<Platform::Text>() : nullptr) label->text = text;
    if (text.empty()) root->SetActive(false);
}

void NpcInfo::SetBaloonText(const std::string& text) {
    FindParts();
    if (auto m = message.get()) m->text = text;
    if (auto root = nameRoot.get()) root->SetActive(true);
}

void NpcInfo::OpenBaloon() {
    FindParts();
    if (auto a = animator.get()) a->Play(BalloonIn);
}

void NpcInfo::CloseBaloon() {
    FindParts();
    if (auto a = animator.get()) a->Play(BalloonOut);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
