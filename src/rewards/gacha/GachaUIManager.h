#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/master/GachaMasterRows.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleGroup.h"
#include "rewards/gacha/GachaCommon.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

class GachaButtonList;
class GachaInfoButton;
class GachaItemDescriptionRoot;
class ProbabilityList;
class ProductDescription;

// The carousel's steps.
enum class GachaImageState : int { None = 0, SetUp = 1, FadeIn = 2, KeepStart = 3, Keeping = 4, FadeOut = 5, Fading = 6 };

// The top of the gacha screen: the list of gachas, the selected gacha's title, text,
// carousel of recommended prizes, power counts and draw buttons, and the confirmation.
class GachaUIManager : public Platform::Component {
public:
    static constexpr int divideNum = 2;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kKeepSeconds = 5.0f;

    std::shared_ptr<Platform::SceneObject> gachaUIRoot, itemGachaUIRoot;
    std::shared_ptr<Platform::RawImage> characterImage;
    std::shared_ptr<Platform::Button> itemButton;
    std::shared_ptr<GachaItemDescriptionRoot> itemDescriptionRoot;
    std::shared_ptr<Platform::ScrollRect> gachaInfoScrollRect;
    std::shared_ptr<ProductDescription> productDescription;
    std::shared_ptr<ProbabilityList> probabilityList;
    std::shared_ptr<Platform::SceneObject> currencyBase;
    std::shared_ptr<Platform::Text> paidPowerNum, freePowerNum;
    // Looked up in the shown top.
    std::shared_ptr<Platform::Button> backButton, probabilityButton, descriptionButton;
    std::shared_ptr<Platform::RawImage> title;
    std::shared_ptr<Platform::Text> description;
    std::shared_ptr<GachaButtonList> gachaButtonRoot;
    std::shared_ptr<Platform::RawImage> payIcon, freeIcon;

    GachaImageState _state = GachaImageState::None;
    int _gachaImageIdx = 0;
    std::shared_ptr<VO::GachaMasterVO> _currentVO;
    std::shared_ptr<VO::GachaItemMasterVO> _currentItemVO;
    std::vector<std::shared_ptr<GachaInfoButton>> _buttons;
    bool isCharacterGacha = true;
    bool showingProbabilityList = false;
    std::shared_ptr<VO::GachaMasterVO> _gvo;

    void SetUp(const std::vector<std::shared_ptr<VO::GachaMasterVO>>& vos, bool isTutorialGacha);
    void UpdateGachaUI(const std::shared_ptr<VO::GachaMasterVO>& vo);
    // With no gacha to show (the list refused, or none drawable): a top with its back button,
    // so the player can always leave; a top already shown stays as it was.
    void ShowLeavableTop();
    void UpdateAfterDrawGacha();
    void UpdatePowerCount();
    void ShowCharacterDescription(const std::shared_ptr<VO::GachaItemMasterVO>& prize);
    void OnClickGachaInfoButton(const std::shared_ptr<VO::GachaMasterVO>& vo);
    void OnClickGachaButton(const std::shared_ptr<VO::GachaButtonMasterVO>& button);
    void OnClickDescription();
    void OnClickProbability();
    void OnClickImage();
    void OnClickBack();
    void ChangeCharacterState(GachaImageState state) { _state = state; }
    void ResetRecommendedCharacter();

    // The confirmation's text for a button of that gacha.
    static std::string ConfirmText(const VO::GachaMasterVO& gacha, const VO::GachaButtonMasterVO& button);

protected:
    void Awake() override;
    // Its routines stopped while the top was away (a draw): the carousel starts over.
    void OnEnable() override;
    void Update() override;

private:
    void CreateGachaInfoButtons(const std::vector<std::shared_ptr<VO::GachaMasterVO>>& vos);
    void BindTopButtons();
    void StopStep();
    Platform::Routine FadeInStep();
    Platform::Routine KeepStep();
    Platform::Routine FadeOutStep();
    void PlayCarousel(const std::string& unitState, const std::string& itemState);

    bool _isTutorialGacha = false;
    bool _portraitLoading = false;
    // Each shown top and each carousel pick; an image that arrives for an older one is dropped.
    int _topRun = 0;
    int _pickRun = 0;
    Platform::RoutineHandle _currentRoutine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillmere::Voranth2::Scenes::Gacha
