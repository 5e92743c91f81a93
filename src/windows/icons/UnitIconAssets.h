#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The pictures and names of the unit list cells. Each list is indexed by the value itself
// (rarity, role, enhancement grade, grade); the values come from the server, so a value
// outside a list gives no texture (the image's default look) or an empty name, and a log line.
class UnitIconAssets : public Platform::Cloneable<UnitIconAssets> {
public:
    // Set when its object is created; null before that and once it is gone.
    static std::shared_ptr<UnitIconAssets> Instance();

    std::vector<TexturePtr> rarityBrushImages;
    std::vector<TexturePtr> roleImages;
    std::vector<TexturePtr> enhanceImages;
    std::vector<TexturePtr> enahnceImageBG;
    std::vector<TexturePtr> gradeImages;
    std::vector<TexturePtr> rarityNameImages;
    std::map<int, std::string> enhanceNames{{0, "銅"}, {1, "銀"}, {2, "金"}, {3, "碧"}, {4, "蒼"}, {5, "紫"}};
    std::map<int, std::string> rarityNames{{1, "基本"}, {2, "レア"}, {3, "激レア"}, {4, "京激レア"}};

    TexturePtr GetRarityBrushImage(int index) const { return At(rarityBrushImages, index, "rarity brush"); }
    TexturePtr GetRoleImage(int index) const { return At(roleImages, index, "role"); }
    TexturePtr GetEnhanceImage(int index) const { return At(enhanceImages, index, "enhancement"); }
    TexturePtr GetEnhanceImageBG(int index) const { return At(enahnceImageBG, index, "enhancement background"); }
    TexturePtr GetGradeImage(int index) const { return At(gradeImages, index, "grade"); }
    TexturePtr GetRarityNameImage(int index) const { return At(rarityNameImages, index, "rarity name"); }
    std::string GetEnhanceName(int key) const { return Name(enhanceNames, key, "enhancement"); }
    std::string GetRarityName(int key) const { return Name(rarityNames, key, "rarity"); }

    // The set on its object "UnitIconAssets" under `parent` (the application root), with a
    // picture for every rarity, role, enhancement grade and grade.
    static std::shared_ptr<UnitIconAssets> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;

private:
    static TexturePtr At(const std::vector<TexturePtr>& list, int index, const char* what);
    static std::string Name(const std::map<int, std::string>& names, int key, const char* what);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
