/*
 * Adds up the missing bytes of the bulk download with one asynchronous size query per address,
 * then asks the player whether to fetch them. Open fills a shared Run and starts the queries; the
 * last one to complete calls Answered, which chooses between the question, a notice and a silent
 * finish. The player's decision is saved in DownloadInfo.
 */
#include "home/DownloadConfirmationWindow.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetSystem.h"
#include "home/MainMenuScreenController.h"
#include "home/DownloadFiles.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Scenes::FirstDownload {

using Shared::Window::ConfirmWindow;
using Shared::Window::WindowManager;
using Shared::Window::YesNoWindow;

namespace {
// Each Open makes its own Run, shared by the completions of its queries, so it outlives Open and
// two calls do not mix their totals.
struct Run {
    bool showNoDownloadWindow = false;
    std::function<void()> callback;
    int64_t downloadSize = 0;
    size_t index = 0;
    size_t total = 0;
    std::vector<std::string> remainingDownloadFiles;
};

void CloseDownloadScene() {
    if (auto menu = MainMenuScreenController::Instance()) menu->CloseDownloadScene();
}

void Answered(const std::shared_ptr<Run>& run) {
    auto& info = DownloadFiles::DownloadInfo::Instance();
    if (run->downloadSize != 0) {
        // Saved before the question appears: something is missing, so an earlier finished mark no
        // longer holds, even if the player never answers.
        info.finished_download = false;
        info.Save();
        // The buttons are pressed after this function has returned, so the lambdas hold their own
        // copies of the callback and the file list.
        auto callback = run->callback;
        auto files = run->remainingDownloadFiles;
        auto window = YesNoWindow::Build(
            "確認", DownloadConfirmationWindow::QuestionText(run->downloadSize),
            [callback, files] {
                auto& record = DownloadFiles::DownloadInfo::Instance();
                record.made_decision = true;
                record.chose_download = true;
                record.Save();
                if (auto menu = MainMenuScreenController::Instance())
                    menu->OpenDownloadScene(files, [callback] {
                        CloseDownloadScene();
                        if (callback) callback();
                    });
            },
            [callback] {
                auto& record = DownloadFiles::DownloadInfo::Instance();
                record.made_decision = true;
                record.chose_download = false;
                record.Save();
                CloseDownloadScene();
                if (callback) callback();
            },
            "はい", "いいえ", true, true);
        if (window) WindowManager::OpenWithModal(window, true);
        return;
    }
    if (run->showNoDownloadWindow) {
        // The callback is handed to the notice here, while the silent path below runs it at once.
        if (auto window = ConfirmWindow::Build("確認", "追加ダウンロードファイルはありません", run->callback))
            WindowManager::OpenWithModal(window, true);
        return;
    }
    CloseDownloadScene();
    if (run->callback) run->callback();
}
}  // namespace

std::string DownloadConfirmationWindow::QuestionText(int64_t bytes) {
    // The bracket opened here is closed by SizeText: 1.5 x 2^30 bytes give "(約1.5GB)".
    return "一括ダウンロードしますか？\n(約" + DownloadFiles::SizeText(bytes) + "\n※Wi-Fi環境でのダウンロードをお勧めします";
}

void DownloadConfirmationWindow::Open(bool showNoDownloadWindow, std::function<void()> callback) {
    DownloadFiles::LoadRequiredDownloadFiles();
    auto run = std::make_shared<Run>();
    run->showNoDownloadWindow = showNoDownloadWindow;
    run->callback = std::move(callback);
    const auto& files = DownloadFiles::GetDownloadFiles();
    // Set before the first query starts, because each completion compares index with it.
    run->total = files.size();
    // With no address there is no completion to call Answered, so it is called here with a total
    // of 0.
    if (files.empty()) {
        Answered(run);
        return;
    }
    auto& assets = Platform::AssetSystem::Instance();
    for (const auto& address : files) {
        auto op = assets.GetDownloadSizeAsync({address});
        op.OnCompleted([run, address](const Platform::AsyncOperation<int64_t>& done) {
            if (done.Status() == Platform::AsyncOperationStatus::Succeeded && done.Result() > 0) {
                run->downloadSize += done.Result();
                run->remainingDownloadFiles.push_back(address);
            }
            // Failed queries count too, or the last step would never come. With three files giving
            // 0, a failure and 500 bytes, index reaches 3, the total is 500 and one address
            // remains to be fetched.
            if (++run->index < run->total) return;
            Answered(run);
        });
    }
}

}  // namespace Quillmere::Voranth2::Scenes::FirstDownload
