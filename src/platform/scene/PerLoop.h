#pragma once

#include <cstdint>
#include <memory>

#include "platform/loop/Loop.h"

namespace Platform {

// Process-wide state that belongs to one frame loop: a reset loop gets a fresh T on next use.
template <class T>
class PerLoop {
public:
    static T& Get() {
        auto& h = Slot();
        const uint64_t generation = Loop::generation();
        if (!h.value || h.generation != generation) {
            auto old = std::move(h.value);
            h.generation = generation;
            h.value = std::make_unique<T>();
        }
        return *h.value;
    }
    static void Reset() {
        auto old = std::move(Slot().value);
    }

private:
    struct Holder {
        std::unique_ptr<T> value;
        uint64_t generation = 0;
    };
    static Holder& Slot() {
        static Holder holder;
        return holder;
    }
};

}  // namespace Platform
