#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/master/GachaMasterRows.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "rewards/gacha/GachaCommon.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

// One rarity row of the rates window.
class ProbabilityCell : public Platform::Component {
public:
    std::shared_ptr<Platform::Text> rarityText, probabilityText;

    void Initialize(int rarity, double totalWeight, double probability);
    void SetRarity(int rarity);
};

// One prize line of the rates window.
class CharacterLine : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> characterIcon;
    std::shared_ptr<Platform::Text> rarity, characterName, probability;
    std::shared_ptr<Platform::Button> descriptionButton;
    std::shared_ptr<VO::GachaItemMasterVO> _vo;

    void Initialize(std::shared_ptr<VO::GachaItemMasterVO> prize, double totalWeight);
    void SetProperty(double totalWeight);
    void SetRarity(int value);
    void OnClickDescription();

protected:
    void Awake() override;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The rates window: the chance of each rarity and of each prize of one gacha.
class ProbabilityList : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> modalButton;
    std::shared_ptr<Platform::SceneObject> probabilityCellRoot, characterLineRoot;
    std::vector<std::shared_ptr<ProbabilityCell>> _probabilityCells;
    std::vector<std::shared_ptr<CharacterLine>> _characterLines;

    void Show(const VO::GachaMasterVO& gacha);
    void Hide();
    void ClearProbabilityCells();
    void ClearCharacterLines();

    // The row label ("激レア：") or the line label ("激レア") of a rarity; empty outside 1 to 5.
    static std::string RarityWord(int rarity, bool row);
    // part / total × 100 with that many decimals and "%"; a total of 0 reads as 0.
    static std::string Percent(double part, double total, int decimals);

    static std::shared_ptr<ProbabilityList> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Gacha
