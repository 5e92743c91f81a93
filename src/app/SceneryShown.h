#pragma once

namespace Voranth2App {

class Trace;

// The running field's scenery that content brings with its map: the objects carrying its
// small effects (billboards, rotations, texture scrolls, sorting layers), and the shadow
// that the own avatar copied from the field's shadow template.
void WatchScenery(Trace& t);

}  // namespace Voranth2App
