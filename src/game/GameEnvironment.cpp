/*
 * Keeps the single set of game interfaces through which screens reach each other. The accessors
 * share one lookup that throws on an empty slot, while Missing reports the gaps without throwing.
 */
#include "game/GameEnvironment.h"

#include <stdexcept>

namespace Quillmere::Voranth2 {

namespace {

GameEnvironment& Slot() {
    // Built on the first call, so it does not depend on the initialisation order of other statics.
    static GameEnvironment environment;
    return environment;
}

template <class T>
T& Installed(const std::shared_ptr<T>& slot, const char* name) {
    if (!slot) throw std::logic_error(std::string("no game ") + name + " installed");
    return *slot;
}

}  // namespace

GameEnvironment& GameEnvironment::Instance() { return Slot(); }

// Drops this set's ownership of every interface. A reference obtained earlier from an accessor
// dangles if nothing else owns the object.
void GameEnvironment::Reset() { Slot() = GameEnvironment{}; }

std::vector<std::string> GameEnvironment::Missing() const {
    std::vector<std::string> missing;
    if (!root) missing.push_back("game root");
    if (!windows) missing.push_back("game windows");
    if (!battle) missing.push_back("game battle");
    if (!field) missing.push_back("game field");
    if (!chat) missing.push_back("game chat");
    if (!home) missing.push_back("game home");
    return missing;
}

GameRoot& GameEnvironment::Root() { return Installed(Slot().root, "root"); }
GameWindows& GameEnvironment::Windows() { return Installed(Slot().windows, "windows"); }
GameBattle& GameEnvironment::Battle() { return Installed(Slot().battle, "battle"); }
GameField& GameEnvironment::Field() { return Installed(Slot().field, "field"); }
GameChat& GameEnvironment::Chat() { return Installed(Slot().chat, "chat"); }
GameHome& GameEnvironment::Home() { return Installed(Slot().home, "home"); }

}  // namespace Quillmere::Voranth2
