#include <cstdio>

#include "platform/loop/Loop.h"

// The executable grows with the application shell; until then it runs an empty frame loop.
int main(int argc, char** argv) {
    int frames = 0;
    Platform::Loop::Instance().RunRealtime([&] { return ++frames <= 3; });
    std::printf("voranth2: %d frames\n", frames - 1);
    return 0;
}
