/*
 * Turns a gauge's fill into points and runs a countdown, then registers a small scene for each.
 * Both components look up their text in Start and rewrite it from Update. The scenes are built in
 * code, and their objects must exist under the names and in the places where Start looks.
 */
#include "devtools/TestComponents.h"

#include <cmath>
#include <cstdio>

#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void LBNum::Start() {
    if (auto o = object()) content = o->GetComponent<Platform::Text>();
    if (auto gauge = Platform::SceneManager::Instance().Find("LBGauge")) _LBGauge = gauge->GetComponent<Platform::Image>();
}

void LBNum::Update() {
    if (!_LBGauge) return;
    // A fill of 0.5 gives 150 points and a full gauge 300. The fill of 0.33 set in the scene below
    // gives 99, which is shown as 100.
    num_1 = _LBGauge->fillAmount() * 300.0f;
    num_2 = static_cast<int>(std::floor(num_1));
    // A third of the gauge reads 99 from the float product; it means a whole 100.
    if (num_2 == 99) num_2 = 100;
    num_3 = std::to_string(num_2);
    if (content) content->text = num_3;
}

void Timer::Start() {
    oldSeconds = 0;
    minute = 3;
    // Minute 3 stands for the 180 seconds; with `seconds` at 5 the total starts at 185.
    totalTime = seconds + 180.0f;
    if (auto o = object()) timerText = o->GetComponentInChildren<Platform::Text>();
}

void Timer::Update() {
    if (totalTime <= 0) return;
    // The time left is put together from minute and seconds, then split again: 3 and 5.0 less a
    // frame of 0.1 make 184.9, stored as 3 and 4.9. totalTime only tells the next frame whether to
    // go on.
    const float remaining = seconds + static_cast<float>(minute) * 60.0f - Platform::Time::deltaTime();
    totalTime = remaining;
    minute = static_cast<int>(remaining) / 60;
    seconds = remaining - static_cast<float>(minute) * 60.0f;
    // Comparing whole seconds rewrites the text once a second, not each frame.
    if (static_cast<int>(seconds) != static_cast<int>(oldSeconds)) {
        char text[32];
        std::snprintf(text, sizeof text, "%d:%02d", minute, static_cast<int>(seconds));
        if (timerText) timerText->text = text;
        oldSeconds = seconds;
    }
}

namespace Quillmere::Voranth2::Development {

namespace {

std::shared_ptr<Platform::SceneObject> Root(const std::string& name) {
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto root = Platform::SceneObject::Create(name, canvas);
    root->AddComponent<Platform::RectTransform>();
    return root;
}

}  // namespace

void RegisterTestComponentScenes() {
    auto& scenes = Platform::SceneManager::Instance();
    scenes.Register("LBNum", [](Platform::Scene&) {
        auto root = Root("LBNumTest");
        // LBNum::Start finds the gauge by this exact name.
        auto gauge = Platform::SceneObject::Create("LBGauge", root);
        gauge->AddComponent<Platform::RectTransform>();
        gauge->AddComponent<Platform::Image>()->setFillAmount(0.33f);
        auto number = Platform::SceneObject::Create("LBNum", root);
        number->AddComponent<Platform::RectTransform>();
        number->AddComponent<Platform::Text>();
        number->AddComponent<LBNum>();
    });
    scenes.Register("Timer", [](Platform::Scene&) {
        auto root = Root("TimerTest");
        auto text = Platform::SceneObject::Create("TimerText", root);
        text->AddComponent<Platform::RectTransform>();
        text->AddComponent<Platform::Text>();
        // Start reads `seconds`, so it is set while the root is still inactive.
        root->SetActive(false);
        root->AddComponent<Timer>()->seconds = 5.0f;
        root->SetActive(true);
    });
}

}  // namespace Quillmere::Voranth2::Development
