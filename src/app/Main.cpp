#include <cstdio>

#include "platform/loop/Loop.h"
#include "platform/storage/KeyValueStore.h"

// The executable grows with the application shell; until then it runs an empty frame loop.
int main(int argc, char** argv) {
    // Before anything reads a saved record: a store that cannot be used is met here.
    Platform::KeyValueStore::Open();
    int frames = 0;
    Platform::Loop::Instance().RunRealtime([&] { return ++frames <= 3; });
    std::printf("voranth2: %d frames\n", frames - 1);
    return 0;
}
