#include <cstdio>
#include <string>

#include "platform/loop/Loop.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/app/Startup.h"

// The executable grows with the application shell; for now it starts up and runs a few
// frames.
int main(int argc, char** argv) {
    // Before anything reads a saved record: a store that cannot be used is met here.
    Platform::KeyValueStore::Open();
    Quillmere::Voranth2::Startup::Start();
    // A missing upward interface would turn a failure window into a silently dropped call.
    if (auto missing = Quillmere::Voranth2::Startup::MissingServices(); !missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "voranth2: start-up incomplete, missing: %s\n", names.c_str());
        return 1;
    }
    int frames = 0;
    Platform::Loop::Instance().RunRealtime([&] { return ++frames <= 3; });
    std::printf("voranth2: %d frames\n", frames - 1);
    return 0;
}
