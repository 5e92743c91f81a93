// A saved record's stored text as the device gives it back: any bytes, or a record JSON
// text enciphered the way the client stores it. What is read must save and read back equal.
#include <string>

#include "core/save/BattleConfig.h"
#include "core/save/DebugStatus.h"
#include "core/save/LoginID.h"
#include "core/save/SaveCipher.h"
#include "core/save/SavedRecords.h"
#include "core/save/Settings.h"
#include "core/save/SortInfo.h"
#include "core/save/SortStatus.h"
#include "core/save/TemporaryLoginKey.h"
#include "fuzz/FuzzTarget.h"
#include "home/DownloadFiles.h"
#include "model/story/Tutorial.h"
#include "net/proxies/PlayerID.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/MemoryStore.h"
#include "platform/codec/CodecError.h"

using namespace Quillmere::Core::LocalSaveData;

namespace {

template <class T>
void ReadSaveReadBack(const std::string& stored) {
    auto store = std::make_shared<Platform::MemoryStore>();
    Platform::KeyValueStore::SetCurrent(store);
    SavedRecords::ForgetAllCached();
    store->Set(T::GetSaveKey(), stored);
    const T first = T::Instance();
    first.Save();
    SavedRecords::ForgetAllCached();
    const T second = T::Instance();
    VoranthFuzz::Check(first == second, "a record read from the store did not survive a save and a read");
    SavedRecords::ForgetAllCached();
}

using Reader = void (*)(const std::string&);
const Reader kReaders[] = {
    &ReadSaveReadBack<Settings>,          &ReadSaveReadBack<LoginID>,
    &ReadSaveReadBack<TemporaryLoginKey>, &ReadSaveReadBack<BattleConfig>,
    &ReadSaveReadBack<SortStatus>,        &ReadSaveReadBack<DebugStatus>,
    &ReadSaveReadBack<Quillmere::Voranth2::Scenes::Shared::PlayerID>,
    &ReadSaveReadBack<Quillmere::Voranth2::VO::Tutorial>,
    &ReadSaveReadBack<Quillmere::Voranth2::Scenes::FirstDownload::DownloadFiles::DownloadInfo>,
    &ReadSaveReadBack<Quillmere::Voranth2::Scenes::UnitMenu::SortInfo>,
};

}  // namespace

VORANTH2_FUZZ_TARGET(saved_records) {
    VoranthFuzz::Input in(data);
    const auto mode = in.Byte();
    std::string text = in.Rest();
    if (mode & 0x80) {
        // Only text the client could have written gets enciphered.
        try {
            text = SaveCipher::Encrypt(text);
        } catch (const Platform::CodecError&) {
            return;
        }
    }
    kReaders[mode % std::size(kReaders)](text);
}
