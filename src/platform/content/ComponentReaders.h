#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

namespace Platform {

class Material;
class SceneObject;

// Resolves references between the objects of one template, by their path of names from
// the template's root ("" is the root itself, "Armature/Reference" a descendant).
class TemplateContext {
public:
    explicit TemplateContext(std::shared_ptr<SceneObject> root) : _root(std::move(root)) {}
    // Throws TemplateError for a path that names no object of the template.
    std::shared_ptr<SceneObject> Find(const std::string& path) const;
    // The object whose path is under `key`; null when the key is absent. Throws TemplateError
    // for a value that is not a path or names no object.
    std::shared_ptr<SceneObject> Find(const boost::json::object& fields, const char* key) const;
    // Runs once every component of the tree is added, so that a reader can take a component
    // of an object read after its own (a child's). A TemplateError thrown there fails the tree.
    void AfterTree(std::function<void()> step) const { _afterTree.push_back(std::move(step)); }
    void RunAfterTree() const;

private:
    std::shared_ptr<SceneObject> _root;
    mutable std::vector<std::function<void()>> _afterTree;
};

// Adds a component of a template's "type" to an object from the rest of its fields.
// The platform's own components are known; the game registers its own types.
class ComponentReaders {
public:
    using Reader = std::function<void(SceneObject&, const boost::json::object&, const TemplateContext&)>;

    static void Register(const std::string& type, Reader reader);
    static bool Knows(const std::string& type);
    // Throws TemplateError for an unknown type or a field that does not read.
    static void Add(const std::string& type, SceneObject& object, const boost::json::object& fields,
                    const TemplateContext& context);
    // A material as templates give it ("name", "shader", "floats", "colors", "textures",
    // "keywords"). Throws TemplateError for a field that does not read.
    static std::shared_ptr<Material> ReadMaterial(const boost::json::object& fields);
};

}  // namespace Platform
