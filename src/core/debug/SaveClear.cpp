#include "core/debug/SaveClear.h"

#include "core/CoreEnvironment.h"
#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace Quillmere::Core::LocalDebug {

void SaveClear::ClearSave() { Platform::KeyValueStore::Current().Delete(kSoloSaveKey); }

void SaveClear::ClearAllSaveData() {
    auto windows = CoreEnvironment::Instance().windows;
    if (!windows) {
        Platform::Log::Warning("no window system to confirm clearing the saved data");
        return;
    }
    auto window = windows->BuildYesNoWindow(
        "！！！　注意　！！！",
        "ローカルに保存してあるAsset以外の全てのデータを削除します。\n・各種音量設定\n・遠征途中のセーブデータ\n・スキルのセット場所\n\n\n本当によろしいですか？",
        [] { Platform::KeyValueStore::Current().DeleteAll(); }, [] {}, "はい", "いいえ", true, false);
    if (window) windows->OpenWithModal(window, true);
}

}  // namespace Quillmere::Core::LocalDebug
