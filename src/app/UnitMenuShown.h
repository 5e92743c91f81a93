#pragma once

namespace Voranth2App {

class Trace;

// The unit menu's status page while it shows: the selected unit's totals and resistances,
// and after a level up, an enhancement or a grade up each changed value before and after.
void WatchUnitStatus(Trace& t);
// The unit menu's strip while it shows: each visible cell's information line and pictures.
void WatchUnitCells(Trace& t);

}  // namespace Voranth2App
