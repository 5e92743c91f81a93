#pragma once

namespace Quillmere::Core::LocalSaveData {

// Every record type that has cached an instance, so tests can start clean.
class SavedRecords {
public:
    // Forgets every cached record; the store is not touched.
    static void ForgetAllCached();
    static void Track(void (*forget)());
};

}  // namespace Quillmere::Core::LocalSaveData
