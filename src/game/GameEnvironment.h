#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/GameBattle.h"
#include "game/GameChat.h"
#include "game/GameField.h"
#include "game/GameHome.h"
#include "game/GameRoot.h"
#include "game/GameWindows.h"

namespace Quillmere::Voranth2 {

// Every call of one game screen on another, or on the root, goes through one of these.
// The start-up installs them all and checks that none is missing; the accessors throw
// std::logic_error naming a slot that is still empty.
struct GameEnvironment {
    std::shared_ptr<GameRoot> root;
    std::shared_ptr<GameWindows> windows;
    std::shared_ptr<GameBattle> battle;
    std::shared_ptr<GameField> field;
    std::shared_ptr<GameChat> chat;
    std::shared_ptr<GameHome> home;

    // The names of the empty slots; empty when every one is installed.
    std::vector<std::string> Missing() const;

    static GameEnvironment& Instance();
    static void Reset();

    static GameRoot& Root();
    static GameWindows& Windows();
    static GameBattle& Battle();
    static GameField& Field();
    static GameChat& Chat();
    static GameHome& Home();
};

}  // namespace Quillmere::Voranth2
