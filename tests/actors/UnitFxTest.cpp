/*
 * Runs the one-shot and looping unit effects through creation by name, creation from a loaded
 * template, placement, sound, attachment to a unit and their end. The fixture puts up a scene
 * loader, a sound manager and one unit. A test then asks for an effect, steps frames until the
 * callback hands it over, and steps once more where it checks what the effect's first frame does.
 * Ends that depend on time are checked by advancing the loop in seconds. Sounds are noted while
 * frames pass through the fixture's own Step, so a sound check needs such a frame before it.
 */
#include "actors/UnitFx.h"

#include <gtest/gtest.h>

#include <set>

#include "ActorFixture.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "scenes/SceneLoader.h"

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Common;
using Platform::SceneObject;

namespace {

class UnitFxTest : public ActorTest::ActorFixture {
protected:
    // The loader and the sound objects stand before the unit is awaited. The effects under test
    // are made later by the tests themselves, so they find both in place.
    void SetUp() override {
        ActorFixture::SetUp();
        auto app = SceneObject::Create("App");
        SceneObject::Create("SceneLoader", app)->AddComponent<Scenes::SceneLoader>();
        soundObject = SceneObject::Create("SoundManager");
        sound = soundObject->AddComponent<Quillmere::Core::Sound::SoundManager>();
        sound->audioMixer = Platform::AudioMixer::CreateDefault();
        SceneObject::Create("SE", soundObject)->AddComponent<Quillmere::Core::Sound::SEPlayer>();
        unit = Await(UnitActor::Create("pc_1010", "", VO::Role::sword, 0));
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, so the
        // bodies may use `unit` without a check of their own.
        ASSERT_TRUE(unit);
    }
    void TearDown() override {
        if (soundObject) Platform::DestroyImmediate(soundObject);
        // The manager is reached through a static instance, which is cleared apart from its scene
        // object so that the next test's set-up starts without this one.
        Quillmere::Core::Sound::SoundManager::ResetInstance();
        ActorFixture::TearDown();
    }
    // Whether the effect's sound was asked for: its load is under way right after the
    // effect's first frame (no sound fixture loads, so it never plays).
    bool SoundAsked(const std::string& name) const { return asked.count(name) > 0; }
    // Hides the base fixture's Step to look at the sound player after each single frame. Loading
    // is a passing state, so running several frames before looking could miss it. Time advanced
    // directly on the loop records nothing.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ActorFixture::Step();
            // A sound is named "se_" plus the effect's name. SoundAsked can report just the names
            // in this list; a test about another effect has to add its sound here.
            for (const char* name : {"se_e_test_single", "se_e_9999999"})
                if (sound && sound->sePlayer() && sound->sePlayer()->IsLoading(name)) asked.insert(name);
        }
    }
    // Names gather over the whole test and are not taken out, so a sound counts as asked for even
    // after its load has ended.
    std::set<std::string> asked;
    // Creation arrives after the load; the effect's first frame is the next one.
    template <class Fx>
    void AwaitCreated(const std::shared_ptr<Fx>& made) {
        // `made` refers to the caller's pointer, which the creation callback fills during a frame.
        // The limit of five frames lets a creation that does not arrive fail at the caller's
        // assertion instead of hanging.
        for (int i = 0; i < 5 && !made; ++i) Step();
    }

    std::shared_ptr<SceneObject> soundObject;
    std::shared_ptr<Quillmere::Core::Sound::SoundManager> sound;
    std::shared_ptr<UnitActor> unit;
};

TEST_F(UnitFxTest, AOneShotEffectEndsWithItsLongestSystemAndCallsBackOnce) {
    std::shared_ptr<SingleUnitFx> made;
    int finished = 0;
    SingleUnitFx::Create("e_test_single", unit->object(), "hit", [&](const std::shared_ptr<SingleUnitFx>& fx) { made = fx; },
                         [&] { ++finished; });
    for (int i = 0; i < 5 && !made; ++i) Step();
    ASSERT_TRUE(made);
    auto effect = made->object();
    EXPECT_EQ(effect->name(), "hit(e_test_single)");
    EXPECT_EQ(effect->parent(), unit->object());
    EXPECT_NEAR(SingleUnitFx::DestroyTime(*effect), 1.3f, 1e-6f);
    // The callback comes before the effect's first frame. Joining the unit and asking for the
    // sound happen in that frame, so the checks below would be too early without this step.
    Step();
    EXPECT_EQ(unit->attachedFx().size(), 1u);
    EXPECT_EQ(made->unitActor.get(), unit);
    EXPECT_TRUE(SoundAsked("se_e_test_single"));
    // Every renderer down the tree draws in "Transparent".
    for (const auto& r : effect->GetComponentsInChildren<Platform::Renderer>(true))
        EXPECT_EQ(r->sortingLayerName, "Transparent");
    // The two advances lie on either side of the 1.3 s life: after 1.2 s the effect still stands,
    // and after 1.35 s it has gone and reported its end.
    Platform::Loop::Instance().Advance(1.2f);
    EXPECT_FALSE(effect->destroyed());
    EXPECT_EQ(finished, 0);
    Platform::Loop::Instance().Advance(0.15f);
    EXPECT_TRUE(effect->destroyed());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(unit->attachedFx().empty());
    // Ten more frames give a second call of the finish callback the chance to show up in the
    // counter.
    Step(10);
    EXPECT_EQ(finished, 1);
}

// An unknown name still yields an effect. Its object name, its fxName and its sound all follow the
// name that was asked for, and the offset passed to this overload becomes the local position.
TEST_F(UnitFxTest, ANameWithoutAnAssetMakesTheEmptyEffectUnderTheRequestedName) {
    std::shared_ptr<LoopUnitFx> made;
    LoopUnitFx::Create("e_9999999", unit->object(), {0, 1, 0}, "aura", [&](const std::shared_ptr<LoopUnitFx>& fx) { made = fx; });
    for (int i = 0; i < 5 && !made; ++i) Step();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->object()->name(), "aura(e_9999999)");
    EXPECT_EQ(made->fxName, "e_9999999");
    EXPECT_EQ(made->object()->transform().localPosition(), glm::vec3(0, 1, 0));
    Step();
    EXPECT_TRUE(SoundAsked("se_e_9999999"));
    // Hiding a unit's effects reaches this one.
    unit->SetActiveFx(false);
    EXPECT_FALSE(made->object()->activeSelf());
}

// Both the parent and the finish callback may be null. The fixture's unit is looked at as well, to
// show that the effect did not attach itself to a unit that merely exists.
TEST_F(UnitFxTest, AnEffectWithoutAParentPlaysItsSoundButJoinsNoUnit) {
    std::shared_ptr<SingleUnitFx> made;
    SingleUnitFx::Create("e_test_single", nullptr, "free", [&](const std::shared_ptr<SingleUnitFx>& fx) { made = fx; }, nullptr);
    for (int i = 0; i < 5 && !made; ++i) Step();
    ASSERT_TRUE(made);
    Step();
    EXPECT_FALSE(made->unitActor);
    EXPECT_TRUE(unit->attachedFx().empty());
    EXPECT_TRUE(SoundAsked("se_e_test_single"));
}

TEST_F(UnitFxTest, StoppingALoopLetsItsParticlesRunOutBeforeItGoes) {
    std::shared_ptr<LoopUnitFx> made;
    LoopUnitFx::Create("e_test_loop", unit->object(), "stance", [&](const std::shared_ptr<LoopUnitFx>& fx) { made = fx; });
    for (int i = 0; i < 5 && !made; ++i) Step();
    ASSERT_TRUE(made);
    Step();
    auto effect = made->object();
    // Stop turns looping off at once but leaves the object for the given time: it still stands at
    // 1.4 s and is gone at 1.6 s, either side of the 1.5 s asked for.
    made->Stop(1.5f);
    for (const auto& p : effect->GetComponentsInChildren<Platform::ParticleSystem>(true)) EXPECT_FALSE(p->loop);
    Platform::Loop::Instance().Advance(1.4f);
    EXPECT_FALSE(effect->destroyed());
    Platform::Loop::Instance().Advance(0.2f);
    EXPECT_TRUE(effect->destroyed());
    EXPECT_TRUE(unit->attachedFx().empty());
}

// The effect is a child of the unit but placed by a third object. The target's (2, 0, 3) plus the
// template's own (0, 0.5, 0) gives (2, 0.5, 3), and the target's turn of 90 degrees is taken over.
TEST_F(UnitFxTest, AnEffectAtATargetAddsTheTargetsPlacementToTheTemplates) {
    auto target = SceneObject::Create("target");
    target->transform().setPosition({2, 0, 3});
    target->transform().setLocalEulerAngles({0, 90, 0});
    std::shared_ptr<SingleUnitFx> made;
    SingleUnitFx::Create("e_test_single", unit->object(), target, "impact",
                         [&](const std::shared_ptr<SingleUnitFx>& fx) { made = fx; }, nullptr);
    for (int i = 0; i < 5 && !made; ++i) Step();
    ASSERT_TRUE(made);
    // The template stands 0.5 up.
    const glm::vec3 p = made->object()->transform().localPosition();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    EXPECT_NEAR(made->object()->transform().localEulerAngles().y, 90.0f, 1e-3f);
    // Scaling the object is half of the work: the particle systems below it are also switched to
    // hierarchy scaling, so that they follow the object's scale.
    UnitFx::SetScale(made, 2.0f);
    EXPECT_EQ(made->object()->transform().localScale(), glm::vec3(2.0f));
    for (const auto& ps : made->GetComponentsInChildren<Platform::ParticleSystem>(true))
        EXPECT_EQ(ps->scalingMode, Platform::ParticleSystemScalingMode::Hierarchy);
}

TEST_F(UnitFxTest, ALoadedTemplateMakesItsEffectAtOnceNamedAfterIt) {
    std::shared_ptr<Platform::TemplateAsset> loaded;
    Scenes::SceneLoader::Instance()->AssetLoader().LoadAsset<Platform::TemplateAsset>(
        ActorTest::Address("fx", "e_test_loop"), [&](std::shared_ptr<Platform::TemplateAsset> t) { loaded = t; });
    for (int i = 0; i < 5 && !loaded; ++i) Step();
    ASSERT_TRUE(loaded);
    std::shared_ptr<LoopUnitFx> made;
    LoopUnitFx::Create(loaded, "e_test_loop", unit->object(), "stance", [&](const std::shared_ptr<LoopUnitFx>& fx) { made = fx; });
    // No frame passes between Create and this check: with the template already loaded, the
    // callback runs inside the call. Joining the unit still waits for the first frame, hence the
    // step further down.
    ASSERT_TRUE(made);
    EXPECT_EQ(made->object()->name(), "stance(e_test_loop)");
    Step();
    EXPECT_EQ(unit->attachedFx().size(), 1u);
    // The unit's effects go with it.
    Platform::DestroyImmediate(unit->object());
    EXPECT_TRUE(made->destroyed());
}

// The unit is destroyed before a single frame has run, while the request is still open. The five
// frames that follow are as many as the other tests allow for a creation, and the callback has to
// stay silent through them.
TEST_F(UnitFxTest, AnEffectWhoseUnitGoesWhileItLoadsIsNotMade) {
    bool called = false;
    SingleUnitFx::Create("e_test_single", unit->object(), "late", [&](const std::shared_ptr<SingleUnitFx>&) { called = true; },
                         nullptr);
    Platform::DestroyImmediate(unit->object());
    Step(5);
    EXPECT_FALSE(called);
}

}  // namespace

namespace {

// The battle's effects by the names the battle and the stand-in's masters give: each is its
// own packaged template, none the empty stand-in.
TEST_F(UnitFxTest, TheBattlesEffectsArePackagedUnderTheirOwnNames) {
    for (const char* name : {"fx_hit_101", "fx_hit_102", "fx_hit_201", "fx_hit_301", "fx_hit_blow", "fx_hit_fire",
                             "fx_heal_shot", "e_1010302", "e_1010106", "Eff_barrier_fire", "Eff_barrier_water",
                             "Eff_barrier_wind", "Eff_barrier_light", "Eff_barrier_dark", "Eff_barrierbreak", "e_3010001"}) {
        const std::string address = Quillmere::Core::AssetAddressPaths::GetFxModelAssetAddress(name);
        // Compares the part after the last slash. A name that resolved to some other template
        // would end differently here, before any effect is made.
        EXPECT_EQ(address.substr(address.rfind('/') + 1), name);
        std::shared_ptr<SingleUnitFx> made;
        SingleUnitFx::Create(name, unit->object(), name, [&](const std::shared_ptr<SingleUnitFx>& fx) { made = fx; }, nullptr);
        AwaitCreated(made);
        ASSERT_TRUE(made) << name;
        EXPECT_FALSE(made->GetComponentsInChildren<Platform::ParticleSystem>(true).empty()) << name << " shows something";
        // Removed at the end of each round, so that the unit does not gather the effects of the
        // earlier names.
        Platform::DestroyImmediate(made->object());
    }
}

}  // namespace
