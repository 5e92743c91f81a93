#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "platform/assets/Asset.h"

namespace Platform {

class AssetSystem;
class SceneObject;

// Content as a file: an object tree ("name", "tag", "layer", "active", "position",
// "rotation" in degrees, "scale", "components" with a "type" each, "children"), or a
// scene ({"scene": name, "objects": [trees]}). Loaded by address through the asset system
// once its importer is registered.
class TemplateAsset : public Asset {
public:
    // Throws TemplateError for a file that is not such a template, or that names an
    // unknown component type.
    static std::shared_ptr<TemplateAsset> Parse(const std::string& text);

    bool isScene() const { return !_sceneName.empty(); }
    const std::string& sceneName() const { return _sceneName; }
    // The trees: one for an object template, the scene's top-level objects for a scene.
    size_t treeCount() const { return _trees.size(); }

    // Builds a copy of the (first) tree under `parent`, at its local placement, or at the
    // top level of the scene being built or the active one. All or nothing: on a field
    // that does not read, whatever was built is destroyed and the TemplateError passes on.
    std::shared_ptr<SceneObject> Instantiate(const std::shared_ptr<SceneObject>& parent = nullptr) const;
    // Registers the scene with the scene manager under its name, built from the trees.
    void RegisterScene() const;

    // Lets `assets` load templates (TemplateAsset) by address.
    static void RegisterImporter(AssetSystem& assets);

private:
    std::shared_ptr<SceneObject> Build(const boost::json::object& tree, const std::shared_ptr<SceneObject>& parent) const;

    std::string _sceneName;
    std::vector<boost::json::object> _trees;
};

}  // namespace Platform
