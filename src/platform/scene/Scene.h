#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class SceneObject;
class SceneManager;

// One loaded scene: its name and its top-level objects in order.
class Scene {
    struct Key {};

public:
    Scene(Key, std::string name, int handle) : _name(std::move(name)), _handle(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    // Distinguishes two loads of the same scene.
    int handle() const { return _handle; }
    bool isLoaded() const { return _loaded; }
    // A copy, so callers may destroy objects while walking it.
    std::vector<std::shared_ptr<SceneObject>> rootObjects() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class SceneManager;
    friend class SceneObject;

    std::string _name;
    int _handle;
    bool _loaded = false;  // false while its builder runs and after it is unloaded
    std::vector<std::shared_ptr<SceneObject>> _roots;
};

}  // namespace Platform
