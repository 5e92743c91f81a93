#pragma once

namespace Voranth2App {

class Trace;

// The unit menu's status page while it shows: the selected unit's totals and resistances,
// and after a level up, an enhancement or a grade up each changed value before and after.
void WatchUnitStatus(Trace& t);

}  // namespace Voranth2App
