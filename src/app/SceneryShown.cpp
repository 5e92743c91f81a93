/*
 * Reports the small scenery effects and the player's own shadow while a field scene is running.
 * Collect files each component it finds under its object's name, and WatchScenery turns the names
 * into one row of text each for the trace. Without a field both values are handed over unset.
 */
#include "SceneryShown.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Trace.h"
#include "actors/SceneEffects.h"
#include "core/util/SortingLayer.h"
#include "field/players/FieldPlayer.h"
#include "field/players/FieldPlayers.h"
#include "field/scene/FieldSceneController.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

namespace Voranth2App {

namespace {

using Rows = std::map<std::string, std::vector<std::string>>;

// Adds the type's label once for each component found. Rows go by name, so two objects called
// "tree" with a BillBoard each share the row "tree: BillBoard BillBoard".
template <class T>
void Collect(Rows& rows, const char* type) {
    for (const auto& c : Platform::SceneManager::Instance().FindObjectsOfType<T>(false))
        if (auto o = c->object()) rows[o->name()].push_back(type);
}

}  // namespace

void WatchScenery(Trace& t) {
    namespace C = Quillmere::Voranth2::Common;
    std::optional<std::vector<std::string>> scenery;
    std::optional<std::string> shadow;
    if (Quillmere::Voranth2::Scenes::Field::FieldSceneController::Instance()) {
        Rows rows;
        Collect<C::BillBoard>(rows, "BillBoard");
        Collect<C::FXRotation>(rows, "FXRotation");
        Collect<C::simbol_A_rotate>(rows, "simbol_A_rotate");
        Collect<C::simbol_B_rotate>(rows, "simbol_B_rotate");
        Collect<C::UVScroll>(rows, "UVScroll");
        // The layer its renderer ended on, once the component has started.
        for (const auto& s :
             Platform::SceneManager::Instance().FindObjectsOfType<Quillmere::Core::Util::SortingLayer>(false))
            if (auto o = s->object())
                if (auto r = o->GetComponent<Platform::Renderer>())
                    rows[o->name()].push_back("on " + r->sortingLayerName + " " + std::to_string(r->sortingOrder));
        // Nothing until the map has built.
        if (!rows.empty()) scenery.emplace();
        // The map is sorted by name, so the rows come in the same order whatever order the objects
        // were found in.
        for (const auto& [name, types] : rows) {
            std::string row = name + ":";
            for (const auto& type : types) row += " " + type;
            scenery->push_back(row);
        }
        // The shadow can be destroyed while the player still refers to it, so that is asked before
        // its name is read.
        if (auto me = Quillmere::Voranth2::FieldPlayers::GetMyFieldPlayer(); me && me->shadow && !me->shadow->destroyed())
            shadow = me->shadow->name();
    }
    t.ShowList("scenery", scenery);
    t.Show("field", "own shadow", shadow);
}

}  // namespace Voranth2App
