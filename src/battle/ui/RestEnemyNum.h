/*
 * Keeps the enemy count and its label in step: Setup sets the starting count and DecrimentEnemyNum
 * takes one off, both rewriting the text through Refresh.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The count of enemies left; never below 0.
class RestEnemyNum : public Platform::Component {
public:
    std::shared_ptr<Platform::Text> restEnemyText;
    int restEnemyNum = 0;

    void Setup(int totalEnemyNum) {
        restEnemyNum = totalEnemyNum < 0 ? 0 : totalEnemyNum;
        Refresh();
    }
    void DecrimentEnemyNum() {
        // At 0 a surplus call changes neither the count nor the label.
        if (restEnemyNum <= 0) return;
        --restEnemyNum;
        Refresh();
    }

private:
    void Refresh() {
        if (restEnemyText) restEnemyText->text = std::to_string(restEnemyNum);
    }
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
