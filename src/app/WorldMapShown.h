#pragma once

namespace Voranth2App {

class Trace;

// The main menu's map while it is open: its title, the world buttons, the markers, the area
// view's icons with the selected one, the day or night list and the quest chosen to go.
void WatchWorldMap(Trace& t);
// The tutorial field while it runs: the tutorial step, where the own avatar stands, and
// whether the header and the main menu show.
void WatchTutorialField(Trace& t);

}  // namespace Voranth2App
