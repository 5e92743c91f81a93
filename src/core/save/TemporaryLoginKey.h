/*
 * Keeps a single string as a saved record under its own key; a new record holds an empty uuid
 * until one is assigned.
 */
#pragma once

#include <string>

#include "core/save/SavableSingleton.h"

namespace Quillmere::Core::LocalSaveData {

struct TemporaryLoginKey : SavableSingleton<TemporaryLoginKey> {
    static constexpr const char* kSaveKey = "Quillmere.Core.LocalSaveData.TemporaryLoginKey";

    std::string uuid;

    bool operator==(const TemporaryLoginKey&) const = default;
};

// Reflection sees a member only if it is listed here.
BOOST_DESCRIBE_STRUCT(TemporaryLoginKey, (), (uuid))

}  // namespace Quillmere::Core::LocalSaveData
