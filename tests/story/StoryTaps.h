#pragma once

#include "core/ui/ShadingButton.h"
#include "platform/loop/Loop.h"
#include "platform/ui/EventSystem.h"
#include "story/StoryManager.h"
#include "story/StoryPlayer.h"

namespace StoryTest {

// A player who taps through every story line as soon as it waits for a tap, and takes the
// first of the choices offered, for tests of the screens that play stories.
[[nodiscard]] inline Platform::HookHandle TapThroughStories() {
    return Platform::Loop::Instance().AddHook(Platform::Phase::LateUpdate, [] {
        auto manager = Quillmere::Voranth2::StoryManager::Instance();
        if (!manager || !manager->played || !manager->storyPlayer) return;
        auto player = manager->storyPlayer;
        if (player->CurrentState() != Quillmere::Voranth2::StoryPlayer::State::WaitInput) return;
        // Offered choices: the first.
        if (player->_buttonGroup && player->_buttonGroup->activeSelf()) {
            for (const auto& b : player->choiceButtons)
                if (b->object()->activeSelf() && b->interactable) {
                    Platform::Tap(b->object());
                    break;
                }
            return;
        }
        Platform::Tap(player->object());
    });
}

}  // namespace StoryTest
