/*
 * Builds a character card out of scene objects, fills it with pictures and text, and lets a
 * coroutine wait for its entrance. Build leaves the card inactive, Initialize puts in the content,
 * Show activates the object, and Wait then suspends its caller until the entrance on the card's
 * animator is over. Dispose empties and hides the card but keeps its objects, so it can be filled
 * and shown again.
 */
#include "story/CharacterIntroduce.h"

#include "core/util/WaitForAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Texture.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2 {

std::shared_ptr<CharacterIntroduce> CharacterIntroduce::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto object = Platform::SceneObject::Create("CharacterIntroduce", parent);
    object->AddComponent<Platform::RectTransform>()->sizeDelta = {1280.0f, 720.0f};
    auto picture = [&](const char* name, glm::vec2 at, glm::vec2 size) {
        auto o = Platform::SceneObject::Create(name, object);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        auto image = o->AddComponent<Platform::RawImage>();
        image->raycastTarget = false;
        return image;
    };
    auto card = object->AddComponent<CharacterIntroduce>();
    // The same size as the character picture and offset from it by (20, -10). The half-transparent
    // black tint turns the shared texture into a shadow.
    card->_characterShadowImage = picture("CharacterShadowImage", {-180.0f, -10.0f}, {560.0f, 700.0f});
    card->_characterShadowImage->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.5f);
    card->_characterImage = picture("CharacterImage", {-200.0f, 0.0f}, {560.0f, 700.0f});
    card->_nameImage = picture("NameImage", {300.0f, 120.0f}, {400.0f, 100.0f});
    auto text = Platform::SceneObject::Create("MainText", object);
    text->AddComponent<Platform::RectTransform>()->anchoredPosition = {300.0f, -80.0f};
    card->_mainText = text->AddComponent<Platform::Text>();
    card->_mainText->raycastTarget = false;
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->name = "CharacterIntroduce";
    controller->AddState("Base", kEntranceState, kEntranceSeconds);
    object->AddComponent<Platform::Animator>()->setController(controller);
    object->SetActive(false);
    return card;
}

// Each part is checked on its own, so a card that lacks one widget still gets the rest.
void CharacterIntroduce::Initialize(std::shared_ptr<const Platform::Texture> characterTexture,
                                    std::shared_ptr<const Platform::Texture> nameTexture, const std::string& main) {
    for (const auto& image : {_characterImage, _characterShadowImage})
        if (Platform::IsAlive(image)) image->texture = characterTexture;
    if (Platform::IsAlive(_nameImage)) {
        _nameImage->texture = nameTexture;
        // The rect takes the texture's own size: a 320 by 80 texture replaces the 400 by 100 set
        // in Build. With a null texture the rect keeps the size it had.
        if (nameTexture)
            if (auto rect = _nameImage->GetComponent<Platform::RectTransform>())
                rect->sizeDelta = {static_cast<float>(nameTexture->width), static_cast<float>(nameTexture->height)};
    }
    if (Platform::IsAlive(_mainText)) _mainText->text = main;
}

void CharacterIntroduce::Show() {
    if (auto o = object()) o->SetActive(true);
}

void CharacterIntroduce::Hide() {
    if (auto o = object()) o->SetActive(false);
}

bool CharacterIntroduce::shown() const {
    auto o = object();
    return o && o->activeSelf();
}

Platform::Routine CharacterIntroduce::Wait() {
    // The wait below is built only after one frame has passed, from the animator as it stands then
    // and not as it stood when Wait was called.
    co_await Platform::NextFrame();
    WaitForAnimation entrance(GetComponent<Platform::Animator>(), 0);
    co_await entrance;
}

void CharacterIntroduce::Dispose() {
    if (Platform::IsAlive(_nameImage)) _nameImage->texture.reset();
    if (Platform::IsAlive(_mainText)) _mainText->text.clear();
    Hide();
}

}  // namespace Quillmere::Voranth2
