/*
 * Provides scene tests with a component whose lifecycle callbacks append to a log, and a fixture
 * that creates the log, passes it to every component it adds and drains it between steps. Since
 * the log is held by shared pointer, entries from several components land in one list in the order
 * the calls happened.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace SceneTest {

using Log = std::vector<std::string>;

// Writes every lifecycle call into a shared log as "<label>.<call>".
class Recorder : public Platform::Cloneable<Recorder> {
public:
    Recorder() = default;
    Recorder(std::shared_ptr<Log> log, std::string label) : log(std::move(log)), label(std::move(label)) {}

    std::shared_ptr<Log> log;
    std::string label;

protected:
    // A default-constructed recorder holds no log, so its callbacks do nothing rather than
    // dereference null.
    void Write(const std::string& call) const {
        if (log) log->push_back(label + "." + call);
    }
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
};

class SceneFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        log = std::make_shared<Log>();
        // One fixed step per frame keeps the call order easy to read.
        Platform::Loop::Instance().setFrameSeconds(0.02);
        Platform::Loop::Instance().setFixedDeltaTime(0.02f);
    }
    Platform::SceneManager& scenes() { return Platform::SceneManager::Instance(); }
    std::shared_ptr<Recorder> Record(const std::shared_ptr<Platform::SceneObject>& o, const std::string& label) {
        return o->AddComponent<Recorder>(log, label);
    }
    // Copies the entries out and then empties the same vector in place, so recorders keep their
    // pointer and the next call returns only later entries.
    Log Take() {
        Log taken = *log;
        log->clear();
        return taken;
    }

    std::shared_ptr<Log> log;
};

}  // namespace SceneTest
