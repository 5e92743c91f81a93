#pragma once

namespace Voranth2App {

class Trace;

// The field HUD's panels: the party panel (folded or shown, and each shown icon's unit with
// its gauges), the goal band (its text, counter and whether the walk to the goals shows)
// and the board mission's reward overlay with its receive button.
void WatchFieldPanels(Trace& t);

}  // namespace Voranth2App
