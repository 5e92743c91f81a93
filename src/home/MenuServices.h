#pragma once

#include <functional>
#include <memory>

namespace Quillmere::Voranth2::Menu {

// The raid recruitments the header and the raid list ask the server for. Installed by the
// application root once the matching proxy is there; tests install a scripted one.
class RaidMatching {
public:
    virtual ~RaidMatching() = default;
    // Reloads the open recruitments and their grouped list; `callback` only on success.
    virtual void Load(std::function<void()> callback) = 0;
    // Joins a raid of the quest; `callback` gets the reply's quest id.
    virtual void Entry(int recruitType, int questCode, std::function<void(int quest_id)> callback) = 0;
};

// What these screens ask of the field screens.
class FieldNavigation {
public:
    virtual ~FieldNavigation() = default;
    virtual void GoRaidQuestField(int questId) = 0;
    // The "return to town" question; no callback.
    virtual void OpenConfirmGoTownField() = 0;
    // The field's input controller, when one exists: false when there is none.
    virtual bool LockInput() = 0;
    virtual bool UnLockInput() = 0;
};

// The home banners' fetch; `callback` only on success, after the list has been replaced.
class HomeBannerSource {
public:
    virtual ~HomeBannerSource() = default;
    virtual void LoadHomeBanners(std::function<void()> callback) = 0;
};

// Where the menu screens find the services of their neighbours; every one may be missing
// in tests, and a missing one makes its button do nothing.
struct MenuServices {
    std::shared_ptr<RaidMatching> raidMatching;
    std::shared_ptr<FieldNavigation> field;
    std::shared_ptr<HomeBannerSource> homeBanners;
    // The settings' bulk-download check (the question with its nothing-to-download window).
    std::function<void()> downloadCheck;
    // Plays a story again by its code: the story's scenes from the server, then the player.
    std::function<void(int code)> playStory;

    static MenuServices& Instance() {
        static MenuServices services;
        return services;
    }
    static void Reset() { Instance() = MenuServices{}; }
};

}  // namespace Quillmere::Voranth2::Menu
