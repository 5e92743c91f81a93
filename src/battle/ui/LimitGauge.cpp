/*
 * Polls the party's limit points once per frame and turns them into a bar, three digit pictures
 * and a sound when the value differs from the previous one. Initialize supplies the party; until
 * then, and after OnDestroy drops it, Update returns at once. shownNumber reads the result back
 * from the pictures themselves, not from limitPoint.
 */
#include "battle/ui/LimitGauge.h"

#include "battle/ui/HudLayout.h"
#include "core/sound/SESoundAssets.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<LimitGauge> LimitGauge::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Element("LimitGauge", parent, {0.0f, 0.0f}, {300.0f, 60.0f});
    auto gauge = root->AddComponent<LimitGauge>();
    gauge->gaugeImage = Hud::Fill("Gauge", root);
    for (size_t i = 0; i < gauge->gaugeNumImages.size(); ++i)
        gauge->gaugeNumImages[i] =
            Hud::Picture("Num" + std::to_string(i + 1), root, {-40.0f + 40.0f * static_cast<float>(i), 20.0f});
    return gauge;
}

void LimitGauge::Start() {
    // Just the thousands and hundreds pictures are hidden; the tens picture stays on, so that zero
    // points still read "0".
    for (size_t i = 0; i < 2; ++i)
        if (gaugeNumImages[i] && gaugeNumImages[i]->object()) gaugeNumImages[i]->object()->SetActive(false);
    beforePointNum = limitPoint = 0;
}

void LimitGauge::Update() {
    if (!battpePartyVO) return;
    beforePointNum = limitPoint;
    limitPoint = battpePartyVO->NowLimitPoint();
    if (beforePointNum != limitPoint)
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEOgipoint();
    if (gaugeImage) gaugeImage->setFillAmount(Hud::Ratio(static_cast<float>(limitPoint), Max));
    // Negative points read as none.
    const int points = limitPoint > 0 ? limitPoint : 0;
    // 1050 points give 1, 0 and 5, and the zero is shown because a thousands digit stands before
    // it: "105". 50 points hide the first two and read "5".
    const int d1 = (points / 1000) % 10, d2 = (points / 100) % 10, d3 = (points / 10) % 10;
    const int digits[3] = {d1, d2, d3};
    const bool shown[3] = {d1 > 0, d1 > 0 || d2 > 0, true};
    for (size_t i = 0; i < 3; ++i) {
        auto& image = gaugeNumImages[i];
        if (!image) continue;
        const auto& name = numTextures[static_cast<size_t>(digits[i])];
        if (!image->texture || image->texture->name != name) image->texture = Hud::TextureNamed(name);
        if (auto o = image->object(); o && o->activeSelf() != shown[i]) o->SetActive(shown[i]);
    }
}

std::string LimitGauge::shownNumber() const {
    std::string shown;
    for (const auto& image : gaugeNumImages) {
        if (!image || !image->object() || !image->object()->activeSelf() || !image->texture) continue;
        // The last character of the texture's name is taken as the digit ("num_7" gives 7), so the
        // entries of numTextures must end in their digit.
        const auto& name = image->texture->name;
        if (!name.empty()) shown += name.back();
    }
    return shown;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
