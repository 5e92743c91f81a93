#pragma once

namespace Voranth2App {

class Trace;

// Puts a factory in front of the platform's WebSocket factory so that every socket the
// client opens shows in the trace: its address when it connects, the type of each message
// sent and received, and the code it closes with. The sockets behave as before.
void TraceSockets(Trace& trace);

}  // namespace Voranth2App
