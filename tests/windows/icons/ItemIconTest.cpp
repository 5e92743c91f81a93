/*
 * Drives the icon components of the windows against sample master data and a small asset catalog.
 * The fixture builds an icon tree by hand and wires its fields; a test then binds an item, a piece
 * of equipment or a stamp, checks what must hold at once, and pumps the loop until the picture
 * arrives. Pictures are told apart by texture name, which for a loaded one is its asset address.
 * Master data, the asset system and the application root are shared by the whole process, so a
 * test that rebuilds one of them has to reset it first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetTestCatalog.h"
#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "model/player/EquipmentVO.h"
#include "platform/assets/AssetSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "root/AppMain.h"
#include "support/PumpUntil.h"
#include "windows/icons/EquipmentIcons.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/StampIcon.h"

using namespace Quillmere::Voranth2;
namespace Core = Quillmere::Core;
using namespace Quillmere::Voranth2::Scenes::Shared;
using Platform::SceneObject;

namespace {

// A texture with nothing but a name is enough here, because the checks compare names and not
// pixels.
std::shared_ptr<Platform::Texture> Picture(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

// Holds one fully wired item icon under a canvas. Tests that need another kind of icon hang it
// under the same root, so it goes away with the tree.
class ItemIconTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // The reset comes before the build so that the sample rows do not mix with rows of an
        // earlier test.
        VO::MasterVO::ResetInstance();
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        // Addresses come from the same helpers the icons use, so the catalog follows when an
        // address format changes. A picture that a test waits for has to be listed here, or the
        // wait runs out.
        catalog = std::make_unique<VoranthTest::AssetTestCatalog>(std::vector<std::string>{
            Core::AssetAddressPaths::GetItemIconAssetAddress("icon_item_10001"),
            Core::AssetAddressPaths::GetEnemyIconAssetAddress("icon_item_50001"),
            Core::AssetAddressPaths::GetEquipmentArmorIconAssetAddress("it_ar_0100"),
            Core::AssetAddressPaths::GetEquipmentAccessoryIconAssetAddress("it_ac_0000"),
            Core::AssetAddressPaths::GetEquipmentWeaponIconAssetAddress("it_wp_0010"),
            StampAddress(),
        });
        auto canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        root = Part("ItemIcon", canvas);
        textures = root->AddComponent<ItemIconTextureAssets>();
        textures->frameTexture = Picture("frame");
        // The bases are ordered by rarity starting at 1: rarity 1 takes the first entry and rarity
        // 3 the last.
        textures->roundBaseTextures = {Picture("base1"), Picture("base2"), Picture("base3")};
        icon = root->AddComponent<ItemIconManager>();
        icon->baseImage = Part("Base", root)->AddComponent<Platform::RawImage>();
        auto frame = Part("Frame", root);
        icon->frameImage = frame->AddComponent<Platform::RawImage>();
        // The button shares the frame's object, so a tap sent to the frame image's object reaches
        // it.
        frameButton = frame->AddComponent<Platform::Button>();
        icon->iconImage = Part("Icon", root)->AddComponent<Platform::RawImage>();
        icon->itemName = Part("Name", root)->AddComponent<Platform::Text>();
        icon->itemNum = Part("Num", root)->AddComponent<Platform::Text>();
        icon->selectFrame = Part("Select", root);
        icon->selectFrame->SetActive(false);
        icon->popupNameBase = Part("Balloon", root);
        icon->popupItemName = Part("BalloonName", icon->popupNameBase)->AddComponent<Platform::Text>();
        // Only the frame takes taps, as in the layout.
        for (auto g : {icon->baseImage, icon->iconImage}) g->raycastTarget = false;
        for (auto t : {icon->itemName, icon->itemNum, icon->popupItemName}) t->raycastTarget = false;
        icon->popupNameBase->SetActive(false);
    }
    void TearDown() override {
        // The root and icon handles are let go before the catalog and the shared instances behind
        // them are reset. The base class goes last here because it went first in SetUp.
        root.reset();
        icon.reset();
        catalog.reset();
        AppMain::ResetStatics();
        VO::MasterVO::ResetInstance();
        LoopTest::TearDown();
    }
    // Makes a child with a rectangle of its own, so no part of the icon is left without a size.
    static std::shared_ptr<SceneObject> Part(const std::string& name, const std::shared_ptr<SceneObject>& parent) {
        auto o = SceneObject::Create(name, parent);
        o->AddComponent<Platform::RectTransform>()->sizeDelta = {100.0f, 100.0f};
        return o;
    }
    // Asks a throwaway stamp for its address, so the catalog entry and the stamp test derive it
    // from the same name in the same way.
    static std::string StampAddress() {
        VO::StampMasterVO stamp;
        stamp.name = "stamp_001";
        return stamp.AssetAddress();
    }
    // Hands out the row held by the master data, not a copy. A test that wants to change a row has
    // to copy it first, as CountAndRarityBase does.
    static std::shared_ptr<VO::ItemMasterVO> Item(int code) { return VO::MasterVO::GetItemMasterVO(code); }
    // Both halves are needed: Initialize switches the picture's object off until its load is done,
    // and the texture shows that something really came.
    bool PictureShown() const { return icon->iconImage->object()->activeSelf() && icon->iconImage->texture; }

    std::unique_ptr<VoranthTest::AssetTestCatalog> catalog;
    std::shared_ptr<SceneObject> root;
    std::shared_ptr<ItemIconTextureAssets> textures;
    std::shared_ptr<ItemIconManager> icon;
    std::shared_ptr<Platform::Button> frameButton;
};

// Seven characters stay whole, while eight become the first seven and an ellipsis. The length is
// counted in characters, not bytes: the seven kanji of the first case take 21 bytes in UTF-8 and
// are still not cut.
TEST_F(ItemIconTest, NamesAreCutAtEightCharacters) {
    struct Case {
        std::string name, shown;
    } cases[] = {
        {"一二三四五六七", "一二三四五六七"},
        {"一二三四五六七八", "一二三四五六七…"},
        {"abcdefgh", "abcdefg…"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemIconManager::CutName(c.name), c.shown) << c.name;
}

// The cases share one icon, so the last one also proves that a count shown earlier is cleared and
// hidden again: after "×12", a count of 0 must leave an empty, inactive text. A count of 1 shows
// no number either.
TEST_F(ItemIconTest, CountAndRarityBase) {
    struct Case {
        int count;
        int rarity;
        std::string numText;
        bool numShown;
        std::string base;
    } cases[] = {
        {1, 0, "", false, "base1"}, {2, 1, "×2", true, "base1"}, {12, 3, "×12", true, "base3"},
        // A rarity beyond the pictures takes the last one.
        {0, 9, "", false, "base3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The row is copied because its rarity is changed below; writing to the shared row would
        // alter the master data for the cases that follow.
        auto master = std::make_shared<VO::ItemMasterVO>(*Item(10001));
        master->rarity = static_cast<VO::ItemMasterVO::ITEM_RARITY>(c.rarity);
        icon->Initialize(master, c.count, nullptr, 0);
        EXPECT_EQ(icon->itemNum->text, c.numText);
        EXPECT_EQ(icon->itemNum->object()->activeSelf(), c.numShown);
        EXPECT_EQ(icon->baseImage->texture->name, c.base);
        EXPECT_EQ(icon->frameImage->texture->name, "frame");
        EXPECT_EQ(icon->itemName->text, "団子");
    }
}

// The kind of item decides which address helper applies. For the equipment item 20001 the picture
// name it_wp_0010 comes from the master data and cannot be derived from the item code.
TEST_F(ItemIconTest, ThePictureFollowsTheItemKindAndShowsWhenItArrives) {
    struct Case {
        int code;
        std::string address;
    } cases[] = {
        {10001, Core::AssetAddressPaths::GetItemIconAssetAddress("icon_item_10001")},
        {50001, Core::AssetAddressPaths::GetEnemyIconAssetAddress("icon_item_50001")},
        {20001, Core::AssetAddressPaths::GetEquipmentWeaponIconAssetAddress("it_wp_0010")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ItemIconManager::IconAddress(*Item(c.code)), c.address);
        // The texture of the previous case is cleared, otherwise PictureShown could be satisfied
        // by the old picture.
        icon->iconImage->texture.reset();
        icon->Initialize(Item(c.code), 1, nullptr, 0);
        // Checked before the loop runs, so the hiding must happen inside Initialize itself. From
        // the second case on, the object was active just before the call.
        EXPECT_FALSE(icon->iconImage->object()->activeSelf());
        ASSERT_TRUE(VoranthTest::PumpUntil([&] { return PictureShown(); }));
        EXPECT_EQ(icon->iconImage->texture->name, c.address);
    }
}

// A recycled icon rebound from a picture still loading to one already loaded keeps the
// picture of its last binding: the earlier picture, arriving later, is dropped.
TEST_F(ItemIconTest, AnIconReboundBeforeItsPictureArrivesKeepsThePictureOfItsLastBinding) {
    const std::string sword = Core::AssetAddressPaths::GetEquipmentWeaponIconAssetAddress("it_wp_0010");
    auto name = [](const std::shared_ptr<Platform::RawImage>& image) {
        return image && image->texture ? image->texture->name : std::string("(none)");
    };

    auto built = ItemIconManager::Build("BuiltIcon", root, {0, 0});
    built->Initialize(Item(20001), 1, nullptr, 0);  // the sword
    // The sword has to be loaded before the rebinding starts; only then can the third binding be
    // served at once and overtake the armour.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return built->iconImage->texture != nullptr; }));
    built->Initialize(Item(20002), 1, nullptr, 0);  // the armour, still loading
    built->Initialize(Item(20001), 1, nullptr, 0);  // the sword again, already loaded: shown at once
    // There is no event to wait for, since success means that nothing changes. The fixed time
    // gives the armour's picture the chance to arrive and be dropped.
    VoranthTest::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(name(built->iconImage), sword);
    EXPECT_TRUE(built->iconImage->object()->activeSelf());

    // The same three bindings are repeated on the weapon icon, which is bound through a different
    // component and needs the same protection against a late picture.
    auto o = Part("WeaponIcon", root);
    auto weapon = o->AddComponent<WeaponIconController>();
    // Despite its name, this field receives the picture of the equipment. The name text is left
    // unset, so Initilize has to work without one.
    weapon->_chara_icon = Part("Icon", o)->AddComponent<Platform::RawImage>();
    VO::EquipmentVO blade, accessory;
    blade.equipment_code = 5001;
    accessory.equipment_code = 5003;
    weapon->Initilize(blade, nullptr, 0);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return weapon->_chara_icon->texture != nullptr; }));
    weapon->Initilize(accessory, nullptr, 1);  // still loading
    weapon->Initilize(blade, nullptr, 0);
    VoranthTest::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(name(weapon->_chara_icon), sword);
}

// The callback gets the index given to Initialize, 4, and not the count, 3. Disabling the icon
// drops the callback for good: switching the root off and on again does not bring it back, so the
// second tap adds nothing to the list.
TEST_F(ItemIconTest, ATapOnTheFrameCallsBackWithTheIndexUntilTheIconIsDisabled) {
    std::vector<int> taps;
    icon->Initialize(Item(10001), 3, [&](int i) { taps.push_back(i); }, 4);
    Platform::Tap(icon->frameImage->object());
    EXPECT_EQ(taps, (std::vector<int>{4}));
    EXPECT_TRUE(icon->selectFrame->activeSelf());
    root->SetActive(false);
    root->SetActive(true);
    Platform::Tap(icon->frameImage->object());
    EXPECT_EQ(taps, (std::vector<int>{4}));
}

// Shrinking the root shrinks its children too, so the texts get the inverse scale: at 0.5 they are
// set to 2, and 0.5 × 2 leaves them at 1 on screen. The balloon is only partly compensated: 0.5 ×
// 1.25 gives 0.625.
TEST_F(ItemIconTest, SizeKeepsTheTextsOnScreenSize) {
    icon->SetIconSize(0.5f);
    EXPECT_EQ(root->transform().localScale(), glm::vec3(0.5f, 0.5f, 1.0f));
    EXPECT_EQ(icon->itemName->transform().localScale(), glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(icon->itemNum->transform().localScale(), glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(icon->popupNameBase->transform().localScale(), glm::vec3(1.25f, 1.25f, 1.0f));
    icon->itemName->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    icon->SetIconSize(1.0f);
    EXPECT_EQ(root->transform().localScale(), glm::vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(icon->itemName->transform().localScale(), glm::vec3(1.0f, 1.0f, 1.0f));
}

// The calls run one after another on a single box, so each expected state is also reached from the
// one before it, and a flag left over from an earlier call would show.
TEST_F(ItemIconTest, TreasureBoxStates) {
    auto box = Part("Box", root)->AddComponent<TreasureBoxController>();
    box->IconTreasureLight = Part("Light", root);
    box->IconTreasure = Part("Closed", root);
    auto closed = box->IconTreasure->AddComponent<Platform::RawImage>();
    box->IconTreasureEmpty = Part("Empty", root);
    auto empty = box->IconTreasureEmpty->AddComponent<Platform::RawImage>();
    // The order is light, closed box, empty box. The light is switched through its object, the two
    // boxes through their image components, so the box objects themselves stay active.
    auto state = [&] {
        return std::tuple{box->IconTreasureLight->activeSelf(), closed->enabled(), empty->enabled()};
    };
    box->Initialize();
    EXPECT_EQ(state(), std::tuple(true, true, false));
    box->SetIcon(true);
    EXPECT_EQ(state(), std::tuple(false, true, false));
    box->SetIcon(false);
    EXPECT_EQ(state(), std::tuple(false, false, true));
    box->SetIconAllReceiveBox(true);
    EXPECT_EQ(state(), std::tuple(true, false, true));
    box->InitializeAllReceiveBox();
    EXPECT_EQ(state(), std::tuple(true, true, true));
}

// Instance gives null while no such component exists, so callers have to allow for that.
TEST_F(ItemIconTest, MaterialsAreFoundUnderTheApplicationRootEvenWhenInactive) {
    EXPECT_EQ(Materials::Instance(), nullptr);
    auto app = AppMain::Instance();
    auto holder = SceneObject::Create("Materials", app->object());
    auto materials = holder->AddComponent<Materials>();
    holder->SetActive(false);
    // The reset follows the deactivation, so the next Instance call has to find the component
    // while its object is already inactive.
    Materials::ResetInstance();
    EXPECT_EQ(Materials::Instance(), materials);
    // Leaves no instance behind that would still refer to this test's object.
    Materials::ResetInstance();
}

// The name turns red when the piece cannot be equipped, either because the flag is false or
// because the role does not match. The picture is greyed for a wrong role only. With Role::all
// neither applies, even when the flag is false.
TEST_F(ItemIconTest, EquipmentPickerColoursByRoleAndFlag) {
    auto o = Part("EquipIcon", root);
    auto name = Part("Name", o)->AddComponent<Platform::Text>();
    auto picture = Part("Icon", o)->AddComponent<Platform::RawImage>();
    auto select = Part("SelectingFrame", o);
    auto circle = Part("IconCharaCircle", o);
    Part("IconChara", circle)->AddComponent<Platform::RawImage>();
    // Added after its parts exist: the test assigns none of its fields, so the controller has to
    // find them in the tree. The local name hides the fixture's item icon.
    auto icon = o->AddComponent<EquipIconController>();
    VO::EquipmentVO sword;
    sword.equipment_code = 5001;  // made for role 1 (sword)
    const glm::vec4 white{1, 1, 1, 1}, red{1, 0, 0, 1};
    // The grey is about 0.502 and applies to alpha as well, so the picture also turns half
    // transparent.
    const float g = 128.0f / 255.0f;
    struct Case {
        VO::Role role;
        bool equip;
        glm::vec4 nameColour, pictureColour;
    } cases[] = {
        {VO::Role::all, false, white, white},
        {VO::Role::sword, false, red, white},
        {VO::Role::sword, true, white, white},
        {VO::Role::bow, true, red, {g, g, g, g}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        // Each case starts from an untinted picture, so a white result is not owed to the order of
        // the cases.
        picture->color = white;
        icon->Initilize(sword, c.role, c.equip);
        EXPECT_EQ(name->color, c.nameColour);
        EXPECT_EQ(picture->color, c.pictureColour);
        EXPECT_EQ(name->text, "銅の刀");
        // Binding leaves the selection frame hidden; it shows only after EnableSelectFrame below.
        EXPECT_FALSE(select->activeSelf());
        EXPECT_FALSE(circle->activeSelf());  // nobody holds it
    }
    icon->EnableSelectFrame();
    EXPECT_TRUE(select->activeSelf());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return picture->texture != nullptr; }));
    EXPECT_EQ(picture->texture->name, Core::AssetAddressPaths::GetEquipmentWeaponIconAssetAddress("it_wp_0010"));
}

// An icon bound to a piece whose picture must be downloaded first and then, before it has
// come, to a piece whose picture is packaged keeps the second picture when the first lands.
TEST_F(ItemIconTest, AnEquipmentPickerKeepsItsLastPictureWhenAnEarlierDownloadLandsLate) {
    namespace fs = std::filesystem;
    VoranthTest::TempDir dir;
    const std::string sword = Core::AssetAddressPaths::GetEquipmentWeaponIconAssetAddress("it_wp_0010");
    const std::string armour = Core::AssetAddressPaths::GetEquipmentArmorIconAssetAddress("it_ar_0100");
    auto write = [](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    // The length must agree with the size of 64 that the catalog declares for the sword.
    const std::string swordBytes(64, 's');
    write(dir.path() / "remote/sword.txt", swordBytes);
    write(dir.path() / "assets/armour.txt", "armour");
    // Only the sword is marked remote. Its base URL must match the one given to the fetcher below,
    // which serves such requests from the remote folder.
    write(dir.path() / "settings/default/catalog.json",
          R"({"remote_url": "http://127.0.0.1:1/remote", "assets": [{"address": ")" + sword +
              R"(", "file": "sword.txt", "remote": true, "size": 64}, {"address": ")" + armour +
              R"(", "file": "armour.txt"}]})");
    Platform::AssetSystemSettings settings;
    settings.settingsRoot = dir.path() / "settings";
    settings.assetRoot = dir.path() / "assets";
    settings.cacheFolder = dir.path() / "cache";
    // A few bytes a frame: the download takes many frames, the packaged file one.
    auto fetcher = std::make_shared<Platform::LocalFileFetcher>("http://127.0.0.1:1/remote", dir.path() / "remote", 2);
    // At 2 bytes a frame the sword's 64 bytes take about 32 frames, so the two steps after the
    // first binding leave the download far from done.
    settings.fetcher = fetcher;
    // The shared asset system is reset so that Initialize starts from this test's folders and
    // fetcher.
    Platform::AssetSystem::Reset();
    std::string error;
    ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(settings, &error)) << error;

    auto o = Part("EquipIcon", root);
    Part("Name", o)->AddComponent<Platform::Text>();
    auto picture = Part("Icon", o)->AddComponent<Platform::RawImage>();
    Part("SelectingFrame", o);
    auto icon = o->AddComponent<EquipIconController>();
    VO::EquipmentVO first, second;
    first.equipment_code = 5001;   // the sword, remote
    second.equipment_code = 5002;  // the armour, packaged
    // Guards the setup: if the sample data gave this piece another picture, the test would no
    // longer compare a remote picture with a packaged one.
    ASSERT_EQ(VO::MasterVO::GetEquipmentMasterVO(5002)->EquipmentIconAssetAddress(), armour);
    icon->Initilize(first, VO::Role::all, true);
    Platform::Loop::Instance().Step(2);
    icon->Initilize(second, VO::Role::all, true);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return picture->texture != nullptr; }));
    EXPECT_EQ(picture->texture->name, armour);
    // The cached file is the sign that the sword has landed. The extra steps afterwards let a late
    // callback run before the picture is checked again.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return fs::exists(dir.path() / "cache/sword.txt"); }));
    Platform::Loop::Instance().Step(5);
    // One fetch means that the sword really was downloaded and that the armour did not go through
    // the fetcher.
    EXPECT_EQ(fetcher->fetchCount(), 1) << "the sword's picture was downloaded";
    EXPECT_EQ(picture->texture->name, armour) << "the late download lands nowhere";
}

// A piece the server names whose item row the master data lacks: a blank name and its type's
// default picture, in both equipment icons, and no throw out of the list that builds them.
TEST_F(ItemIconTest, EquipmentWithoutItsItemRowShowsABlankNameAndTheDefaultPicture) {
    auto masters = VoranthTest::SampleMasters();
    for (const auto& row : masters["equipment_masters"].as_array())
        if (row.as_object().at("code").to_number<int>() == 5001) {
            // The row is copied before the array grows, and the loop ends right after the push:
            // growing the array can invalidate both the iterators and the row reference.
            auto orphan = row.as_object();
            orphan["code"] = 5999;
            masters["equipment_masters"].as_array().push_back(orphan);
            break;
        }
    // SetUp has already built the plain sample data, so it is dropped and built again with the
    // extra row.
    VO::MasterVO::ResetInstance();
    VO::MasterVO::Instance()->BuildMasters(masters);
    // The equipment row itself must be found; only the item row behind it is absent.
    ASSERT_NE(VO::MasterVO::GetEquipmentMasterVO(5999), nullptr);
    VO::EquipmentVO orphan;
    orphan.equipment_code = 5999;
    const std::string fallback = Core::AssetAddressPaths::GetEquipmentWeaponIconAssetAddress("");

    auto o = Part("EquipIcon", root);
    auto name = Part("Name", o)->AddComponent<Platform::Text>();
    auto picture = Part("Icon", o)->AddComponent<Platform::RawImage>();
    Part("SelectingFrame", o);
    auto picker = o->AddComponent<EquipIconController>();
    // An old text is planted so that an empty one afterwards proves that Initilize cleared it, as
    // happens when a recycled icon is bound again.
    name->text = "earlier";
    ASSERT_NO_THROW(picker->Initilize(orphan, VO::Role::all, true));
    EXPECT_EQ(name->text, "");

    auto w = Part("WeaponIcon", root);
    auto weapon = w->AddComponent<WeaponIconController>();
    weapon->_name = Part("Name", w)->AddComponent<Platform::Text>();
    weapon->_chara_icon = Part("Picture", w)->AddComponent<Platform::RawImage>();
    weapon->_name->text = "earlier";
    ASSERT_NO_THROW(weapon->Initilize(orphan, nullptr, 0));
    EXPECT_EQ(weapon->_name->text, "");

    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return picture->texture && weapon->_chara_icon->texture; }));
    EXPECT_EQ(picture->texture->name, fallback);
    EXPECT_EQ(weapon->_chara_icon->texture->name, fallback);
}

// A stamp hides its picture by disabling the image component, not the object. The setter starts
// the load, and the image is enabled once the texture is there.
TEST_F(ItemIconTest, AStampShowsWhenItsPictureArrivesAndTapsEmitIt) {
    auto o = Part("Stamp", root);
    auto image = o->AddComponent<Platform::RawImage>();
    o->AddComponent<Platform::Button>();
    auto icon = o->AddComponent<StampIcon>();
    std::vector<std::shared_ptr<VO::StampMasterVO>> tapped;
    // The subscription is kept in a local so that it lasts until the taps at the end of the test.
    auto watch = icon->onClick().Subscribe([&](const auto& s) { tapped.push_back(s); });
    auto stamp = std::make_shared<VO::StampMasterVO>();
    stamp->name = "stamp_001";
    icon->stampMasterVO(stamp);
    EXPECT_FALSE(image->enabled());
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return image->enabled() && image->texture; }));
    EXPECT_EQ(image->texture->name, StampAddress());
    // The same stamp again loads nothing; a null one shows nothing new.
    image->texture.reset();
    // With the texture cleared by hand, a repeated load would be seen as a texture coming back.
    // Null must neither throw nor disable the image.
    icon->stampMasterVO(stamp);
    icon->stampMasterVO(nullptr);
    VoranthTest::PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(image->texture, nullptr);
    EXPECT_TRUE(image->enabled());
    // The stamp is bound again after the null, so that the tap has one to emit. The emitted
    // pointer must be the very object that was bound.
    icon->stampMasterVO(stamp);
    Platform::Tap(o);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], stamp);
}

}  // namespace
