/*
 * Loads and unloads scenes through builders registered by name, and checks what becomes of their
 * objects. A builder runs at load time, and its objects wake only after it has returned. Recorded
 * callbacks show the order of teardown and wake-up, and persistent objects live in a scene of
 * their own that loading does not replace. Looking objects up by name, tag or type is checked
 * against active, hidden and persistent objects.
 */
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/loop/Loop.h"

using namespace Platform;
using SceneTest::Log;

namespace {
// Looks for a sibling made after it while the scene was built.
class FindsSibling : public Component {
public:
    // Holds what the search found at wake-up; it would stay null if Awake ran while the builder
    // was still busy.
    std::shared_ptr<SceneObject> seen;

protected:
    void Awake() override { seen = SceneManager::Instance().Find("LaterSibling"); }
};
}  // namespace

class SceneManagerTest : public SceneTest::SceneFixture {
protected:
    // A scene with one recorded top-level object named after it.
    void RegisterRecorded(const std::string& name) {
        // The builder is stored and runs later, so it takes the name by value. It also uses the
        // fixture, which must still exist at load time.
        scenes().Register(name, [this, name](Scene&) { Record(SceneObject::Create(name + "Root"), name); });
    }
};

TEST_F(SceneManagerTest, SingleLoadReplacesEveryLoadedSceneButNotPersistentObjects) {
    RegisterRecorded("Title");
    RegisterRecorded("Home");
    RegisterRecorded("Map");
    auto app = SceneObject::Create("App");
    Record(app, "App");
    // The object starts in the active scene and is moved out of it here, before any load could
    // remove it.
    scenes().DontDestroyOnLoad(app);

    auto title = scenes().LoadScene("Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(scenes().activeSceneName(), "Title");
    // An additive load adds a scene without making it the active one. The count of 2 below leaves
    // out the persistent scene.
    scenes().LoadScene("Map", LoadSceneMode::Additive);
    EXPECT_EQ(scenes().activeSceneName(), "Title");
    EXPECT_EQ(scenes().loadedScenes().size(), 2u);
    // Empties the log, so the next comparison covers the Home load alone.
    Take();

    scenes().LoadScene("Home");
    // The old scenes are taken down completely, in load order, before anything in the new one
    // wakes.
    EXPECT_EQ(Take(), (Log{"Title.OnDisable", "Title.OnDestroy", "Map.OnDisable", "Map.OnDestroy", "Home.Awake",
                           "Home.OnEnable"}));
    EXPECT_EQ(scenes().activeSceneName(), "Home");
    // The handle still works after the unload and reports that the scene is gone.
    EXPECT_FALSE(title->isLoaded());
    EXPECT_EQ(scenes().FindTopLevel("TitleRoot"), nullptr);
    EXPECT_EQ(scenes().FindTopLevel("App"), app);
    EXPECT_TRUE(app->activeInHierarchy());
    EXPECT_EQ(app->scene(), scenes().persistentScene());
    // New objects go to the active scene.
    EXPECT_EQ(SceneObject::Create("x")->scene(), scenes().activeScene());
}

TEST_F(SceneManagerTest, PersistenceAppliesToTheWholeTopLevelObject) {
    RegisterRecorded("Home");
    auto app = SceneObject::Create("App");
    auto loader = SceneObject::Create("SceneLoader", app);
    // Asked for on a child, but the parent must survive as well, with the link between them
    // intact.
    scenes().DontDestroyOnLoad(loader);
    scenes().LoadScene("Home");
    EXPECT_TRUE(IsAlive(app));
    EXPECT_EQ(loader->parent(), app);
}

TEST_F(SceneManagerTest, BuilderObjectsWakeOnlyOnceTheWholeSceneExists) {
    std::shared_ptr<FindsSibling> finder;
    scenes().Register("Battle", [&](Scene& scene) {
        EXPECT_EQ(scene.name(), "Battle");
        // The component is added before its sibling exists, so a wake-up at this point would find
        // nothing.
        finder = SceneObject::Create("First")->AddComponent<FindsSibling>();
        SceneObject::Create("LaterSibling");
    });
    auto scene = scenes().LoadScene("Battle");
    ASSERT_TRUE(finder);
    // Find returns active objects only, so a match also shows that the sibling was already active
    // when First woke.
    EXPECT_EQ(finder->seen, scenes().FindTopLevel("LaterSibling"));
    EXPECT_EQ(scene->rootCount(), 2);
}

TEST_F(SceneManagerTest, UnknownScenesAndFailingBuildersChangeNothing) {
    RegisterRecorded("Home");
    scenes().LoadScene("Home");
    EXPECT_EQ(scenes().LoadScene("Nowhere"), nullptr);
    // An unknown name gives no operation at all, rather than one that fails later.
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(scenes().activeSceneName(), "Home");

    // Fails after creating an object, so there is something half built to clean up.
    scenes().Register("Broken", [](Scene&) {
        SceneObject::Create("Half");
        throw std::runtime_error("broken");
    });
    // The exception reaches the caller, and the checks below show that the partial scene and its
    // object were dropped.
    EXPECT_THROW(scenes().LoadScene("Broken", LoadSceneMode::Additive), std::runtime_error);
    EXPECT_EQ(scenes().activeSceneName(), "Home");
    EXPECT_EQ(scenes().loadedScenes().size(), 1u);
    EXPECT_EQ(scenes().FindTopLevel("Half"), nullptr);
    // The next object still lands in a live scene.
    EXPECT_TRUE(SceneObject::Create("after")->activeInHierarchy());
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnTheNextFrame) {
    RegisterRecorded("Home");
    auto op = scenes().LoadSceneAsync("Home");
    ASSERT_TRUE(op);
    std::string completedWith;
    // Registered before the load is done, so it must wait for the frame that completes it.
    op->OnCompleted([&](const std::shared_ptr<Scene>& s) { completedWith = s->name(); });
    EXPECT_FALSE(op->isDone());
    // Nothing is built at the time of the request; the single step below does the whole load.
    EXPECT_EQ(scenes().FindTopLevel("HomeRoot"), nullptr);
    Loop::Instance().Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completedWith, "Home");
    EXPECT_EQ(op->scene(), scenes().activeScene());
    int late = 0;
    // A callback added after completion runs at once, inside this call, with no further frame
    // needed.
    op->OnCompleted([&](const std::shared_ptr<Scene>&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(SceneManagerTest, UnloadingAdditiveScenesKeepsTheRest) {
    RegisterRecorded("Field");
    RegisterRecorded("Map");
    scenes().LoadScene("Field");
    auto map = scenes().LoadScene("Map", LoadSceneMode::Additive);
    Take();
    // The persistent scene cannot be unloaded, even while other scenes are loaded.
    EXPECT_FALSE(scenes().UnloadScene(scenes().persistentScene()));
    EXPECT_TRUE(scenes().UnloadScene("Map"));
    EXPECT_EQ(Take(), (Log{"Map.OnDisable", "Map.OnDestroy"}));
    EXPECT_FALSE(map->isLoaded());
    // Unloading through a handle whose scene is already gone is refused and returns false.
    EXPECT_FALSE(scenes().UnloadScene(map));
    // The last loaded scene stays.
    EXPECT_FALSE(scenes().UnloadScene("Field"));
    EXPECT_EQ(scenes().activeSceneName(), "Field");
    EXPECT_TRUE(scenes().FindTopLevel("FieldRoot"));
}

TEST_F(SceneManagerTest, FindLooksAtActiveObjectsAndTopLevelAtAll) {
    auto a = SceneObject::Create("Enemy");
    a->setTag("Enemy");
    auto hidden = SceneObject::Create("Hidden");
    hidden->setTag("Enemy");
    hidden->SetActive(false);
    // Shares its name and tag with its parent, so the searches below must pick the parent first.
    auto child = SceneObject::Create("Enemy", a);
    child->setTag("Enemy");
    auto persistent = SceneObject::Create("Kept");
    persistent->setTag("Enemy");
    scenes().DontDestroyOnLoad(persistent);

    // Both objects named Enemy are active; the parent comes before its child in the walk.
    EXPECT_EQ(scenes().Find("Enemy"), a);
    EXPECT_EQ(scenes().Find("Hidden"), nullptr);
    // The top-level search ignores the active state and covers the persistent scene too.
    EXPECT_EQ(scenes().FindTopLevel("Hidden"), hidden);
    EXPECT_EQ(scenes().FindTopLevel("Kept"), persistent);
    EXPECT_EQ(scenes().FindWithTag("Enemy"), a);
    // The active scene comes first, with a parent before its child, then the persistent objects.
    // The hidden one is left out despite its tag.
    EXPECT_EQ(scenes().FindObjectsWithTag("Enemy"), (std::vector<std::shared_ptr<SceneObject>>{a, child, persistent}));
    EXPECT_EQ(scenes().FindWithTag("Untagged"), nullptr);
    // Sits on an inactive object, so the search by type finds it only when asked to include those.
    auto marker = hidden->AddComponent<SceneTest::Recorder>();
    EXPECT_EQ(scenes().FindObjectOfType<SceneTest::Recorder>(), nullptr);
    EXPECT_EQ(scenes().FindObjectOfType<SceneTest::Recorder>(true), marker);
}
