#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "BuildSettings.h"
#include "core/save/BattleConfig.h"
#include "core/save/DebugStatus.h"
#include "core/save/LoginID.h"
#include "core/save/RecordJson.h"
#include "core/save/SavableSingleton.h"
#include "core/save/Settings.h"
#include "core/save/SortInfo.h"
#include "core/save/SortStatus.h"
#include "core/save/TemporaryLoginKey.h"
#include "platform/codec/Base64.h"
#include "platform/storage/UserDataFolder.h"
#include "core/save/SavedRecordFixture.h"
#include "support/RunCommand.h"

namespace {

using namespace Quillmere::Core::LocalSaveData;
using namespace std::chrono;
using VoranthTest::RunCommand;
using VoranthTest::ToHex;

const std::string kFreshSettingsJson =
    R"({"volumes":{"bgm":0.699999988079071,"voice":0.699999988079071,"se":0.699999988079071,)"
    R"("isMuteBGM":false,"isMuteVoice":false,"isMuteSE":false},"chatSetting":false,"joinBattleSetting":0})";

std::string OpensslCipherArgs() {
    return "-aes-128-cbc -K " + ToHex(BuildSettings::kSaveAesKey) + " -iv " + ToHex(BuildSettings::kSaveAesIv);
}

// The stored text deciphered by independent tools: Base64, AES and UTF-16LE.
std::string DecipherWithTools(const std::string& stored) {
    auto result = RunCommand("openssl base64 -d -A | openssl enc -d " + OpensslCipherArgs() +
                                 " | iconv -f UTF-16LE -t UTF-8",
                             stored);
    EXPECT_EQ(result.exitCode, 0);
    return result.output;
}

// Enciphers raw bytes (no text conversion).
std::string EncipherBytesWithTools(const std::string& bytes) {
    auto result = RunCommand("openssl enc -e " + OpensslCipherArgs() + " | openssl base64 -A", bytes);
    EXPECT_EQ(result.exitCode, 0);
    return result.output;
}

std::string EncipherWithTools(const std::string& json) {
    auto result = RunCommand("iconv -f UTF-8 -t UTF-16LE | openssl enc -e " + OpensslCipherArgs() + " | openssl base64 -A",
                             json);
    EXPECT_EQ(result.exitCode, 0);
    return result.output;
}

// A record type shaped like the nested records of later screens.
struct DownloadFilesForTest {
    struct DownloadInfo : SavableSingleton<DownloadInfo> {
        static constexpr const char* kSaveKey = "Quillmere.Test.DownloadFiles+DownloadInfo";
        std::vector<std::string> files;
        int64_t totalBytes = 0;
        double progress = 0.0;
        bool operator==(const DownloadInfo&) const = default;
    };
};
BOOST_DESCRIBE_STRUCT(DownloadFilesForTest::DownloadInfo, (), (files, totalBytes, progress))

using SavedRecordsTest = VoranthTest::SavedRecordTest;

TEST_F(SavedRecordsTest, FreshSettingsSaveTheDocumentedTextReadableByOpenssl) {
    auto& settings = Settings::Instance();
    EXPECT_EQ(settings.volumes, Settings::Volumes{});
    EXPECT_FLOAT_EQ(settings.volumes.bgm, 0.7f);
    settings.Save();
    ASSERT_EQ(memory->saveCount(), 1);
    const std::string stored = memory->saved().at("Quillmere.Core.LocalSaveData.Settings");
    EXPECT_EQ(DecipherWithTools(stored), kFreshSettingsJson);
    // The same bytes the tools produce for that text, and read back by them both ways.
    EXPECT_EQ(stored, EncipherWithTools(kFreshSettingsJson));
    EXPECT_EQ(Settings::Decrypt(stored), kFreshSettingsJson);
}

TEST_F(SavedRecordsTest, AnEntryWrittenByTheToolsIsRead) {
    memory->Set(BattleConfig::GetSaveKey(),
                EncipherWithTools(R"({"IsFast":true,"Operation":2,"CameraPosition":0.25,"IsLogOpen":true})"));
    memory->Save();
    auto& config = BattleConfig::Instance();
    EXPECT_TRUE(config.IsFast);
    EXPECT_EQ(config.Operation, 2);
    EXPECT_FLOAT_EQ(config.CameraPosition, 0.25f);
    EXPECT_TRUE(config.IsLogOpen);
}

template <class T, class Mutate>
void ExpectRoundTrip(VoranthTest::SavedRecordTest& test, Mutate mutate, void (VoranthTest::SavedRecordTest::*restart)()) {
    T record{};
    mutate(record);
    ASSERT_FALSE(record == T{}) << T::kSaveKey << ": the case must change something";
    record.Save();
    (test.*restart)();
    EXPECT_TRUE(T::Instance() == record) << T::kSaveKey;
}

class RoundTrip : public VoranthTest::SavedRecordTest {
public:
    void DoRestart() { Restart(); }
};

TEST_F(RoundTrip, EveryRecordReadsBackEqualInANewRun) {
    UseSqlite();
    auto restart = static_cast<void (VoranthTest::SavedRecordTest::*)()>(&RoundTrip::DoRestart);
    ExpectRoundTrip<Settings>(*this, [](Settings& s) {
        s.volumes = {0.1f, 0.333333f, 1.0f, true, false, true};
        s.chatSetting = true;
        s.joinBattleSetting = 2;
    }, restart);
    ExpectRoundTrip<LoginID>(*this, [](LoginID& l) {
        l.uuid = "0f6b1a0e-uuid-\xE3\x81\x82";
        l.last_seen_information_at = local_days{2026y / 12 / 24} + 23h + 59min + 58s;
        l.portal_token = "";
        l.line_token = "line \"quoted\" \\ token";
    }, restart);
    ExpectRoundTrip<TemporaryLoginKey>(*this, [](TemporaryLoginKey& t) { t.uuid = "temp"; }, restart);
    ExpectRoundTrip<BattleConfig>(*this, [](BattleConfig& b) {
        b.IsFast = true;
        b.Operation = -3;
        b.CameraPosition = 0.987654f;
        b.IsLogOpen = true;
    }, restart);
    ExpectRoundTrip<SortStatus>(*this, [](SortStatus& s) {
        s.unit_sort_type = 4;
        s.keyRing_sort_is_ascending = true;
        s.revive_unit_sort_type = 7;
    }, restart);
    ExpectRoundTrip<Quillmere::Voranth2::Scenes::UnitMenu::SortInfo>(*this, [](auto& s) {
        s.is_default_sort = false;
        s.is_filter_party = false;
        s.current_sort = 17;
    }, restart);
    ExpectRoundTrip<DebugStatus>(*this, [](DebugStatus& d) {
        d.DebugMenuEnable = true;
        d.SkipTutorialInEditor = true;
        d.AccessPoint = 3;
    }, restart);
    ExpectRoundTrip<DownloadFilesForTest::DownloadInfo>(*this, [](DownloadFilesForTest::DownloadInfo& d) {
        d.files = {"a.bundle", "b.bundle"};
        d.totalBytes = 5'000'000'000;
        d.progress = 0.125;
    }, restart);
}

TEST_F(SavedRecordsTest, EachTypeHasItsOwnEntryUnderItsFullName) {
    Settings::Instance().Save();
    BattleConfig::Instance().Save();
    DownloadFilesForTest::DownloadInfo::Instance().Save();
    std::vector<std::string> keys;
    for (const auto& [key, value] : memory->saved()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Quillmere.Core.LocalSaveData.BattleConfig",
                                              "Quillmere.Core.LocalSaveData.Settings",
                                              "Quillmere.Test.DownloadFiles+DownloadInfo"}));
    const std::pair<std::string, std::string> names[] = {
        {Settings::GetSaveKey(), "Quillmere.Core.LocalSaveData.Settings"},
        {LoginID::GetSaveKey(), "Quillmere.Core.LocalSaveData.LoginID"},
        {TemporaryLoginKey::GetSaveKey(), "Quillmere.Core.LocalSaveData.TemporaryLoginKey"},
        {BattleConfig::GetSaveKey(), "Quillmere.Core.LocalSaveData.BattleConfig"},
        {SortStatus::GetSaveKey(), "Quillmere.Core.LocalSaveData.SortStatus"},
        {DebugStatus::GetSaveKey(), "Quillmere.Core.LocalSaveData.DebugStatus"},
        {Quillmere::Voranth2::Scenes::UnitMenu::SortInfo::GetSaveKey(), "Quillmere.Voranth2.Scenes.UnitMenu.SortInfo"},
    };
    for (const auto& [actual, expected] : names) EXPECT_EQ(actual, expected);
}

TEST_F(SavedRecordsTest, DefaultsOfTheCoreRecords) {
    const auto& sort = SortStatus::Instance();
    EXPECT_EQ(sort.keyRing_sort_type, 1);
    EXPECT_EQ(sort.unit_sort_type, 0);
    EXPECT_EQ(sort.revive_unit_sort_type, 0);
    EXPECT_FALSE(sort.unit_sort_is_ascending || sort.keyRing_sort_is_ascending || sort.revive_unit_sort_is_ascending);
    EXPECT_FLOAT_EQ(BattleConfig::Instance().CameraPosition, 0.53f);
    using Quillmere::Voranth2::Scenes::UnitMenu::SortInfo;
    SortInfo::Instance().Save();
    EXPECT_EQ(SortInfo::Decrypt(memory->saved().at(SortInfo::GetSaveKey())),
              R"({"is_default_sort":true,"is_bookmark_sort":true,"is_filter_party":true,"current_sort":0})");
    EXPECT_EQ(TemporaryLoginKey::Instance().uuid, "");
    const auto& login = LoginID::Instance();
    EXPECT_FALSE(login.uuid || login.portal_token || login.twitter_token || login.line_token);
    EXPECT_EQ(RecordJson::DateTimeText(login.last_seen_information_at), "01/01/0001 00:00:00");
    LoginID::Instance().Save();
    EXPECT_EQ(LoginID::Decrypt(memory->saved().at(LoginID::GetSaveKey())),
              R"({"uuid":null,"last_seen_information_at":"01/01/0001 00:00:00","portal_token":null,)"
              R"("twitter_token":null,"line_token":null})");
}

TEST_F(SavedRecordsTest, OlderAndNewerEntriesMapByName) {
    // An older build lacked members, a newer one has more; members come in any order.
    memory->Set(Settings::GetSaveKey(),
                Settings::Encrypt(R"({"joinBattleSetting":1,"future":{"x":[1,2]},"volumes":{"se":0.25,"isMuteSE":true}})"));
    auto& settings = Settings::Instance();
    EXPECT_EQ(settings.joinBattleSetting, 1);
    EXPECT_FALSE(settings.chatSetting);
    EXPECT_FLOAT_EQ(settings.volumes.se, 0.25f);
    EXPECT_TRUE(settings.volumes.isMuteSE);
    EXPECT_FLOAT_EQ(settings.volumes.bgm, 0.7f);
    EXPECT_FLOAT_EQ(settings.volumes.voice, 0.7f);
}

TEST_F(SavedRecordsTest, UnreadableEntriesGiveDefaultsWithOneLogLineAndStayUntilSaved) {
    const std::string secret = "do-not-log-this-uuid";
    struct Case {
        const char* name;
        std::string stored;
    };
    const Case cases[] = {
        {"not Base64", "%%% not base64 %%%"},
        {"not whole blocks", Platform::Base64::Encode(std::string(20, 'x'))},
        {"bad padding", Platform::Base64::Encode(std::string(32, 'x'))},
        {"odd UTF-16", EncipherBytesWithTools("{\"")},
        {"lone surrogate", EncipherBytesWithTools(std::string("\x00\xD8", 2))},
        {"not JSON", LoginID::Encrypt("{\"uuid\":\"" + secret + "\"")},
        {"not an object", LoginID::Encrypt("[\"" + secret + "\"]")},
        {"wrong kind", LoginID::Encrypt("{\"uuid\":\"" + secret + "\",\"portal_token\":5}")},
        {"bad date", LoginID::Encrypt("{\"uuid\":\"" + secret + "\",\"last_seen_information_at\":\"13/45/2020 00:00:00\"}")},
    };
    for (const auto& c : cases) {
        SavedRecords::ForgetAllCached();
        logLines.clear();
        memory->Set(LoginID::GetSaveKey(), c.stored);
        memory->Save();
        const LoginID* loaded = nullptr;
        EXPECT_NO_THROW(loaded = &LoginID::Instance()) << c.name;
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(*loaded == LoginID{}) << c.name;
        auto lines = Logged();
        EXPECT_EQ(lines.size(), 1u) << c.name;
        for (const auto& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << c.name << ": " << line;
        EXPECT_EQ(memory->saved().at(LoginID::GetSaveKey()), c.stored) << c.name;
    }
    LoginID::Instance().Save();
    EXPECT_EQ(LoginID::Decrypt(memory->saved().at(LoginID::GetSaveKey())).find("\"uuid\":null"), 1u);
}

TEST_F(SavedRecordsTest, ANumberBeyondTheFloatRangeIsUnreadable) {
    for (const char* number : {"1e300", "-3.5e38", "1e39", "1e400", "-1e400"}) {
        SavedRecords::ForgetAllCached();
        logLines.clear();
        memory->Set(BattleConfig::GetSaveKey(),
                    BattleConfig::Encrypt(std::string(R"({"IsFast":true,"CameraPosition":)") + number + "}"));
        EXPECT_TRUE(BattleConfig::Instance() == BattleConfig{}) << number;
        EXPECT_EQ(Logged().size(), 1u) << number;
    }
}

TEST_F(SavedRecordsTest, ResetForgetsTheRecordBeforeTheStoreIsFlushed) {
    auto& config = BattleConfig::Instance();
    config.IsFast = true;
    config.Save();
    const int saves = memory->saveCount();
    BattleConfig::Instance().Reset();
    EXPECT_EQ(memory->saveCount(), saves) << "Reset does not flush";
    EXPECT_TRUE(memory->saved().count(BattleConfig::GetSaveKey())) << "still on disk until the next flush";
    EXPECT_FALSE(BattleConfig::Instance().IsFast);
}

TEST_F(SavedRecordsTest, SavingAnotherObjectLeavesTheCacheAlone) {
    auto& cached = SortStatus::Instance();
    SortStatus other;
    other.unit_sort_type = 9;
    other.Save();
    EXPECT_EQ(&SortStatus::Instance(), &cached);
    EXPECT_EQ(SortStatus::Instance().unit_sort_type, 0);
    SavedRecords::ForgetAllCached();
    EXPECT_EQ(SortStatus::Instance().unit_sort_type, 9);
}

TEST_F(SavedRecordsTest, AReferenceTakenBeforeResetStaysUsableAndOutOfTheCache) {
    auto& settings = Settings::Instance();
    settings.Reset();
    settings.chatSetting = true;
    settings.Save();
    auto& fresh = Settings::Instance();
    EXPECT_NE(&fresh, &settings) << "the reset record is not cached again";
    EXPECT_TRUE(fresh.chatSetting) << "its save reached the store";
    settings.joinBattleSetting = 2;
    EXPECT_EQ(fresh.joinBattleSetting, 0);
}

TEST_F(SavedRecordsTest, WithAStoreThatCannotBeOpenedRecordsReadAsDefaultsAndSavesStayInMemory) {
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    const auto file = data / Platform::KeyValueStore::kDefaultFileName;
    const std::string garbage(4096, '\x5a');
    std::ofstream(file, std::ios::binary) << garbage;
    Platform::UserDataFolder::SetPath(data);
    EXPECT_FALSE(Platform::KeyValueStore::Open());
    EXPECT_TRUE(Settings::Instance() == Settings{});
    EXPECT_TRUE(LoginID::Instance() == LoginID{});
    Settings::Instance().chatSetting = true;
    EXPECT_NO_THROW(Settings::Instance().Save());
    SavedRecords::ForgetAllCached();
    EXPECT_TRUE(Settings::Instance().chatSetting) << "the run goes on with what it saved";
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    Platform::UserDataFolder::Reset();
}

TEST_F(SavedRecordsTest, ClearingTheStoreKeepsCachedRecordsAndTheirNextSave) {
    auto& settings = Settings::Instance();
    settings.chatSetting = true;
    settings.Save();
    Platform::KeyValueStore::Current().DeleteAll();
    Platform::KeyValueStore::Current().Save();
    EXPECT_TRUE(memory->saved().empty());
    EXPECT_TRUE(Settings::Instance().chatSetting);
    Settings::Instance().Save();
    SavedRecords::ForgetAllCached();
    EXPECT_TRUE(Settings::Instance().chatSetting);
}

TEST_F(SavedRecordsTest, VolumesCopiesAndText) {
    auto& settings = Settings::Instance();
    auto copy = settings.CopyVolumes();
    settings.volumes.bgm = 0.2f;
    EXPECT_FLOAT_EQ(copy.bgm, 0.7f) << "a copy is independent";
    EXPECT_FLOAT_EQ(settings.CopyBGMVolumes(), 0.2f);
    settings.volumes = copy;
    EXPECT_FLOAT_EQ(Settings::Instance().volumes.bgm, 0.7f);
    EXPECT_EQ(memory->saveCount(), 0) << "replacing the volumes saves nothing";
    settings.volumes.isMuteVoice = true;
    EXPECT_EQ(settings.volumes.ToString(),
              "Volumes bgm: 0.7, voice: 0.7, se: 0.7, isMuteBGM: False, isMuteVoice: True, isMuteSE: False");
}

TEST(RecordJsonText, NumbersAndDatesUseTheStoredForms) {
    const std::pair<double, const char*> numbers[] = {
        {static_cast<double>(0.7f), "0.699999988079071"},
        {1.0, "1.0"},
        {static_cast<double>(0.53f), "0.529999971389771"},
        {-2.5, "-2.5"},
        {0.0, "0.0"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345.0"},
        {1.5e-5, "1.5E-05"},
        {0.0001, "0.0001"},
        {static_cast<double>(3.4e38f), "3.39999995214436E+38"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& [value, text] : numbers) EXPECT_EQ(RecordJson::FloatText(value), text);

    EXPECT_EQ(RecordJson::DateTimeText(local_days{2026y / 3 / 7} + 9h + 5min + 1s), "03/07/2026 09:05:01");
    EXPECT_EQ(RecordJson::ParseDateTime("12/31/9999 23:59:59"), local_days{9999y / 12 / 31} + 23h + 59min + 59s);
    for (const char* bad : {"", "2026-03-07 09:05:01", "02/30/2026 00:00:00", "03/07/2026 24:00:00", "3/7/2026 09:05:01",
                            "03/07/2026 09:05:01 PM", "03/07/0000 00:00:00"})
        EXPECT_THROW(RecordJson::ParseDateTime(bad), RecordJsonError) << bad;
}

}  // namespace
