/*
 * Checks the shared holder of the unit shadow template: how it is made on demand, replaced and
 * made available again. Instance() hands out the current holder, whose inactive ShadowTemplate is
 * copied under an avatar. A copy must own its projector, since size and visibility are set through
 * it.
 */
#include "field/ui/ResidentTemplates.h"

#include <gtest/gtest.h>

#include "actors/UnitInfo.h"
#include "platform/loop/Loop.h"
#include "platform/render/Projector.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEnvironment.h"

namespace {

using Quillmere::Voranth2::Common::UnitShadow;
using Quillmere::Voranth2::Scenes::Field::ResidentTemplates;
using Platform::SceneObject;

using ResidentTemplatesTest = VoranthTest::LoopTest;

TEST_F(ResidentTemplatesTest, EachCopyOfTheShadowDrivesItsOwnProjector) {
    auto templates = ResidentTemplates::Instance();
    ASSERT_TRUE(templates && templates->ShadowTemplate);
    EXPECT_EQ(ResidentTemplates::Instance(), templates) << "made once";
    EXPECT_FALSE(templates->ShadowTemplate->activeSelf());

    auto avatarA = SceneObject::Create("A");
    auto avatarB = SceneObject::Create("B");
    auto a = Platform::Instantiate(templates->ShadowTemplate, avatarA);
    auto b = Platform::Instantiate(templates->ShadowTemplate, avatarB);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->activeSelf()) << "a copy starts hidden";
    auto shadowA = a->GetComponent<UnitShadow>();
    auto shadowB = b->GetComponent<UnitShadow>();
    ASSERT_TRUE(shadowA && shadowB);
    shadowA->SetSize(1.5f);
    shadowB->SetSize(0.8f);
    auto original = templates->ShadowTemplate->GetComponent<UnitShadow>();
    ASSERT_TRUE(shadowA->projector && shadowB->projector);
    // If copies shared a projector, the later SetSize(0.8f) would overwrite the 1.5 of the first
    // and also alter the template.
    EXPECT_NE(shadowA->projector.get(), original->projector.get());
    EXPECT_NE(shadowA->projector.get(), shadowB->projector.get());
    EXPECT_EQ(shadowA->projector->object()->parent(), a);
    EXPECT_EQ(shadowA->projector->orthographicSize, 1.5f);
    EXPECT_EQ(shadowB->projector->orthographicSize, 0.8f);
    EXPECT_EQ(original->projector->orthographicSize, 0.5f) << "the template keeps its size";

    shadowA->SetVisible(false);
    EXPECT_FALSE(shadowA->projector->object()->activeSelf());
    // activeSelf reads the object's own flag, so the result does not depend on whether the copy
    // above it is active.
    EXPECT_TRUE(shadowB->projector->object()->activeSelf());
}

TEST_F(ResidentTemplatesTest, TheTemplatesOutliveSceneLoadsAndComeBackWhenDestroyed) {
    auto templates = ResidentTemplates::Instance();
    auto& scenes = Platform::SceneManager::Instance();
    EXPECT_EQ(templates->object()->scene(), scenes.persistentScene());
    Platform::DestroyImmediate(templates->object());
    auto again = ResidentTemplates::Instance();
    ASSERT_TRUE(again && again->ShadowTemplate);
    // The old pointer is still held, so its address cannot be reused and the inequality proves a
    // new holder.
    EXPECT_NE(again, templates);
}

}  // namespace

namespace {

TEST_F(ResidentTemplatesTest, AHolderMadeByASceneRegistersItselfWithItsOwnShadowAndClearsWhenDestroyed) {
    // An instance exists beforehand, so the scene's holder has to take over from it.
    auto made = ResidentTemplates::Instance();
    auto given = SceneObject::Create("SceneShadow");
    auto holderObject = SceneObject::Create("SceneTemplates");
    // Kept inactive until ShadowTemplate is set, so the holder already has its shadow when
    // activation registers it.
    holderObject->SetActive(false);
    auto holder = holderObject->AddComponent<ResidentTemplates>();
    holder->ShadowTemplate = given;
    holderObject->SetActive(true);
    EXPECT_EQ(ResidentTemplates::Instance(), holder) << "the latest holder is the instance";
    EXPECT_EQ(holder->ShadowTemplate, given) << "a shadow given with the scene stays";
    Platform::DestroyImmediate(holderObject);
    // After its destruction the holder must no longer be handed out, and the one returned instead
    // must have a usable shadow.
    auto after = ResidentTemplates::Instance();
    ASSERT_TRUE(after);
    EXPECT_NE(after, holder);
    EXPECT_TRUE(after->ShadowTemplate);
    (void)made;
}

}  // namespace
