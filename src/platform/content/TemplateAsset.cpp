/*
 * Turns template text into object trees and builds live scene objects from them. Parse hands out
 * an asset only after Check has walked its trees, so the building steps can take names, lists and
 * component types as given. Build then works in passes: the whole object tree first, next the
 * components, last the steps that readers put off through the context. A component can therefore
 * refer to an object that stands later in the tree. The root stays inactive until the passes are
 * done.
 */
#include "platform/content/TemplateAsset.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/assets/AssetSystem.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateJson.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

using namespace TemplateJson;

namespace {

// Checks the shape of a tree before anything is built from it.
void Check(const boost::json::object& tree, int depth) {
    if (depth > 64) throw TemplateError("a template nests too deeply");
    std::string name;
    // Read leaves the text empty when the key is absent, so a missing name and an empty one both
    // end at the test below. Placement, tag and layer are not looked at here; a wrong value there
    // surfaces in Build.
    Read(tree, "name", name);
    if (name.empty()) throw TemplateError("an object of the template has no name");
    if (const auto* components = Array(tree, "components"))
        for (const auto& c : *components) {
            const auto& co = AsObject(c, "a component of \"" + name + "\"");
            std::string type;
            Read(co, "type", type);
            if (!ComponentReaders::Knows(type)) throw TemplateError("\"" + name + "\" has a component of no known type \"" + type + "\"");
        }
    if (const auto* children = Array(tree, "children"))
        for (const auto& c : *children) Check(AsObject(c, "a child of \"" + name + "\""), depth + 1);
}

// Applies the placement fields to an object that already exists, then creates its children and
// recurses. The root's own name and "active" are handled by Build. Relies on Check having proved
// that each child is an object.
void MakeObjects(const boost::json::object& tree, const std::shared_ptr<SceneObject>& object) {
    // Tag and layer start from the object's current values, so an absent key keeps what creation
    // gave it.
    std::string tag = object->tag();
    int layer = object->layer();
    glm::vec3 position(0.0f), rotation(0.0f), scale(1.0f);
    Read(tree, "tag", tag);
    Read(tree, "layer", layer);
    Read(tree, "position", position);
    Read(tree, "rotation", rotation);
    Read(tree, "scale", scale);
    if (layer < 0 || layer > 31) throw TemplateError("\"" + object->name() + "\" is on no layer 0 to 31");
    object->setTag(tag);
    object->setLayer(layer);
    object->transform().setLocalPosition(position);
    object->transform().setLocalEulerAngles(rotation);
    object->transform().setLocalScale(scale);
    if (const auto* children = Array(tree, "children"))
        for (const auto& c : *children) {
            const auto& child = c.get_object();
            std::string name;
            Read(child, "name", name);
            // Children are created in list order, which AddComponents depends on to find them
            // again by index.
            auto made = SceneObject::Create(name, object);
            bool active = true;
            Read(child, "active", active);
            made->SetActive(active);
            MakeObjects(child, made);
        }
}

// Walks the JSON and the built objects side by side: the entry at index 2 of "children" belongs to
// GetChild(2). An object's own components are added before those of its children.
void AddComponents(const boost::json::object& tree, const std::shared_ptr<SceneObject>& object, const TemplateContext& ctx) {
    if (const auto* components = Array(tree, "components"))
        for (const auto& c : *components) {
            const auto& co = c.get_object();
            std::string type;
            Read(co, "type", type);
            try {
                ComponentReaders::Add(type, *object, co, ctx);
            } catch (const TemplateError& e) {
                // Prefixes the object and type, since the reader's message knows only the field:
                // "Arm/Mesh: "size" is not a number".
                throw TemplateError(object->name() + "/" + type + ": " + e.what());
            }
        }
    if (const auto* children = Array(tree, "children")) {
        size_t i = 0;
        for (const auto& c : *children) AddComponents(c.get_object(), object->GetChild(static_cast<int>(i++)), ctx);
    }
}

}  // namespace

std::shared_ptr<TemplateAsset> TemplateAsset::Parse(const std::string& text) {
    boost::system::error_code ec;
    auto value = boost::json::parse(text, ec);
    if (ec) throw TemplateError("not JSON: " + ec.message());
    const auto& top = AsObject(value, "the template");
    auto asset = std::make_shared<TemplateAsset>();
    // The "scene" key alone decides the form. A scene without "objects" is accepted and holds no
    // trees, in which case Instantiate returns null; without the key the top object is itself the
    // one tree.
    if (top.contains("scene")) {
        Read(top, "scene", asset->_sceneName);
        if (asset->_sceneName.empty()) throw TemplateError("the scene has no name");
        if (const auto* objects = Array(top, "objects"))
            for (const auto& o : *objects) asset->_trees.push_back(AsObject(o, "a top-level object"));
    } else {
        asset->_trees.push_back(top);
    }
    for (const auto& t : asset->_trees) Check(t, 0);
    if (asset->_trees.empty() && !asset->isScene()) throw TemplateError("the template holds no object");
    return asset;
}

std::shared_ptr<SceneObject> TemplateAsset::Build(const boost::json::object& tree, const std::shared_ptr<SceneObject>& parent) const {
    std::string name;
    Read(tree, "name", name);
    bool active = true;
    Read(tree, "active", active);
    // Built inactive, so nothing wakes until the whole tree reads.
    auto root = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name);
    root->SetActive(false);
    try {
        MakeObjects(tree, root);
        const TemplateContext context(root);
        AddComponents(tree, root, context);
        context.RunAfterTree();
    } catch (...) {
        // Catches every exception, not just TemplateError, so that a half-built root does not stay
        // in the scene whatever a reader throws.
        DestroyImmediate(root);
        throw;
    }
    root->SetActive(active);
    return root;
}

std::shared_ptr<SceneObject> TemplateAsset::Instantiate(const std::shared_ptr<SceneObject>& parent) const {
    if (_trees.empty()) return nullptr;
    return Build(_trees.front(), parent);
}

void TemplateAsset::RegisterScene() const {
    if (!isScene()) return;
    // The builder keeps its own copy, so the scene outlives a released asset.
    auto copy = std::make_shared<TemplateAsset>(*this);
    // Each run of the builder makes new objects from the stored trees, in file order and without a
    // parent.
    SceneManager::Instance().Register(_sceneName, [copy](Scene&) {
        for (const auto& t : copy->_trees) copy->Build(t, nullptr);
    });
}

void TemplateAsset::RegisterImporter(AssetSystem& assets) {
    assets.RegisterImporter<TemplateAsset>([](const AssetSource& source) { return Parse(source.bytes); });
}

}  // namespace Platform
