#include "story/StoryManager.h"

#include "core/sound/SESoundAssets.h"
#include "model/story/StoryVO.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2 {

namespace {
std::weak_ptr<StoryManager>& Registered() {
    static std::weak_ptr<StoryManager> instance;
    return instance;
}

// Characters, not bytes, of UTF-8 text.
size_t Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

std::shared_ptr<StoryManager> StoryManager::Instance() {
    auto m = Registered().lock();
    return m && !m->destroyed() ? m : nullptr;
}

std::shared_ptr<StoryManager> StoryManager::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto object = Platform::SceneObject::Create("StoryManager", parent);
    object->SetActive(false);
    auto manager = object->AddComponent<StoryManager>();
    // Shown only while a story plays, so it never takes a tap otherwise.
    manager->storyCanvas = Platform::SceneObject::Create("StoryCanvas", object);
    manager->storyText = Platform::SceneObject::Create("StoryText", manager->storyCanvas)->AddComponent<Platform::Text>();
    manager->storyText->raycastTarget = false;
    manager->inputGroup = Platform::SceneObject::Create("NameInputGroup", manager->storyCanvas);
    auto place = [](const std::shared_ptr<Platform::SceneObject>& o, glm::vec2 at) {
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->anchoredPosition = at;
        rect->sizeDelta = {400.0f, 60.0f};
        o->AddComponent<Platform::Image>();
        return o;
    };
    manager->nameInput = place(Platform::SceneObject::Create("NameInputField", manager->inputGroup), {0.0f, 40.0f})
                             ->AddComponent<Platform::InputField>();
    manager->decideButton = place(Platform::SceneObject::Create("DecideButton", manager->inputGroup), {0.0f, -60.0f})
                                ->AddComponent<Platform::Button>();
    manager->inputGroup->SetActive(false);
    manager->storyCanvas->SetActive(false);
    object->SetActive(true);
    return manager;
}

void StoryManager::Awake() {
    Registered() = std::static_pointer_cast<StoryManager>(shared_from_this());
    std::weak_ptr<StoryManager> weak = Registered();
    if (nameInput)
        nameInput->onEndEdit.AddListener([weak](const std::string& text) {
            if (auto self = weak.lock()) self->_enteredName = text;
        });
    if (decideButton)
        decideButton->onClick.AddListener([weak] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
            const size_t n = Length(self->_enteredName);
            if (n < 2 || n > 8) {
                using namespace Scenes::Shared::Window;
                if (auto w = ConfirmWindow::Build("注意", "名前は２文字以上、８文字以内で入力してください。"))
                    WindowManager::OpenWithModal(w, true);
                return;
            }
            self->_nameDecided = true;
        });
}

void StoryManager::OnDestroy() {
    if (Registered().lock().get() == this) Registered().reset();
}

void StoryManager::storyPlay(std::shared_ptr<VO::StoryVO> storyVO, std::function<void()> callback,
                             InputCallback inputCallback) {
    if (!storyVO) {
        if (callback) callback();
        return;
    }
    if (_routine) StopCoroutine(_routine);
    played = true;
    if (storyCanvas) storyCanvas->SetActive(true);
    _routine = StartCoroutine(Play(std::move(storyVO), std::move(callback), std::move(inputCallback)));
}

Platform::Routine StoryManager::Play(std::shared_ptr<VO::StoryVO> story, std::function<void()> callback,
                                     InputCallback inputCallback) {
    Platform::Log::Info("[StoryManager] story " + std::to_string(story->code) + " " + story->title);
    const size_t rows = story->sceneVOs ? story->sceneVOs->size() : 0;
    for (size_t i = 0; i < rows; ++i) {
        auto row = (*story->sceneVOs)[i];
        if (!row) continue;
        if (row->command && *row->command == "input" && inputCallback) {
            _enteredName.clear();
            _nameDecided = _nameAccepted = false;
            if (nameInput) nameInput->SetTextWithoutNotify("");
            if (inputGroup) inputGroup->SetActive(true);
            while (!_nameAccepted) {
                auto decided = Platform::WaitUntil([this] { return _nameDecided; });
                co_await decided;
                _nameDecided = false;
                std::weak_ptr<StoryManager> weak = std::static_pointer_cast<StoryManager>(shared_from_this());
                const std::string name = _enteredName;
                inputCallback(name, [weak, story, name] {
                    auto self = weak.lock();
                    if (!self) return;
                    story->ReplaceWordAll("player", name);
                    self->_nameAccepted = true;
                });
                auto answered = Platform::WaitUntil([this] { return _nameAccepted || _nameDecided; });
                co_await answered;
            }
            if (inputGroup) inputGroup->SetActive(false);
        }
        if (storyText) storyText->text = row->content;
        co_await Platform::WaitForSecondsRealtime(kRowSeconds);
    }
    Dispose();
    if (callback) callback();
}

void StoryManager::Dispose() {
    played = false;
    if (storyCanvas) storyCanvas->SetActive(false);
    if (storyText) storyText->text.clear();
    if (inputGroup) inputGroup->SetActive(false);
}

void StoryManager::ForceStopStory() {
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    Dispose();
}

}  // namespace Quillmere::Voranth2
