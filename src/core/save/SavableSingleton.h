#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/RecordJson.h"
#include "core/save/SaveCipher.h"
#include "core/save/SavedRecords.h"
#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace Quillmere::Core::LocalSaveData {

// One process-wide instance per record type, loaded from the key-value store on first
// use and written only by Save. A record derives from the base on itself, names its
// storage key and describes its stored members in stored order:
//
//   struct BattleConfig : SavableSingleton<BattleConfig> {
//       static constexpr const char* kSaveKey = "Quillmere.Core.LocalSaveData.BattleConfig";
//       bool IsFast = false;
//       bool operator==(const BattleConfig&) const = default;
//   };
//   BOOST_DESCRIBE_STRUCT(BattleConfig, (), (IsFast))
//
// The key is the type's full name ("+" before a nested type's name) and must never change:
// it is how the next build finds the entry.
template <class T>
class SavableSingleton {
public:
    // A reference stays valid for the rest of the process, also after Reset: the forgotten
    // record lives on outside the cache, and saving it still writes the entry.
    static T& Instance() {
        auto& cached = Cached();
        if (!cached) {
            cached = std::make_shared<T>(Load());
            SavedRecords::Track(&ForgetCached);
        }
        return *cached;
    }

    // Writes this object (cached or not) under the key of T and flushes the store.
    void Save() const {
        auto& store = Platform::KeyValueStore::Current();
        store.Set(GetSaveKey(), Encrypt(RecordJson::Write(static_cast<const T&>(*this))));
        store.Save();
    }

    // Deletes the entry (not flushed) and forgets the cached record, which may be this one.
    void Reset() {
        Platform::KeyValueStore::Current().Delete(GetSaveKey());
        auto& cached = Cached();
        if (cached) Retired().push_back(std::move(cached));
        cached.reset();
    }

    static std::string GetSaveKey() { return T::kSaveKey; }
    static std::string Encrypt(const std::string& text) { return SaveCipher::Encrypt(text); }
    static std::string Decrypt(const std::string& text) { return SaveCipher::Decrypt(text); }

    // Forgets the cached record without touching the store (a fresh start for tests; no
    // reference to the record may be held across it).
    static void ForgetCached() { Cached().reset(); }

    bool operator==(const SavableSingleton&) const = default;

private:
    static std::shared_ptr<T>& Cached() {
        static std::shared_ptr<T> instance;
        return instance;
    }
    // Records that left the cache; callers may still hold references to them.
    static std::vector<std::shared_ptr<T>>& Retired() {
        static std::vector<std::shared_ptr<T>> records;
        return records;
    }

    // Anything unreadable gives the defaults; the entry stays until the next Save.
    static T Load() {
        const std::string key = GetSaveKey();
        std::string stored = Platform::KeyValueStore::Current().GetString(key);
        if (stored.empty()) return T{};
        std::string json;
        try {
            json = Decrypt(stored);
        } catch (const std::exception& e) {
            Platform::Log::Warning("saved record " + key + " cannot be deciphered (" + e.what() + "); using defaults");
            return T{};
        }
        if (json.empty()) return T{};
        try {
            T record{};
            RecordJson::Read(json, record);
            return record;
        } catch (const std::exception& e) {
            Platform::Log::Warning("saved record " + key + " does not fit the record (" + e.what() + "); using defaults");
            return T{};
        }
    }
};

}  // namespace Quillmere::Core::LocalSaveData
