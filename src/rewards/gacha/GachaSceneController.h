#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/gacha/GachaResultVO.h"
#include "model/master/GachaMasterRows.h"
#include "model/master/UnitMasterRows.h"
#include "model/units/UnitVO.h"
#include "net/proxies/GachaProxy.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "rewards/gacha/GachaCommon.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

class GachaAnimation;
class GachaIndividualResultManager;
class GachaModelLoader;
class GachaResultManager;
class GachaUIManager;

// The summoning screen's flow: opening with the gachas on offer, a draw with its animation
// while the request runs and the result's pictures and models load, the reveal of each
// result and the summary, and leaving through the main menu.
class GachaSceneController : public Platform::Component {
public:
    static std::shared_ptr<GachaSceneController> Instance();

    std::shared_ptr<GachaUIManager> gachaUIManager;
    std::shared_ptr<GachaIndividualResultManager> gachaIndividualResultManager;
    std::shared_ptr<GachaModelLoader> _modelLoader;
    std::shared_ptr<GachaResultManager> resultManager;
    std::shared_ptr<Platform::SceneObject> backGround;
    std::shared_ptr<Platform::SceneObject> gachaAnimationRoot;
    // Makes the draw animation under the root, once per draw.
    std::function<std::shared_ptr<GachaAnimation>(const std::shared_ptr<Platform::SceneObject>&)> gachaAnimationTemplate;

    int characterImageIndex = 0;
    std::vector<TexturePtr> characterImages;
    int characterNameIndex = 0;
    std::vector<TexturePtr> characterNames;
    std::function<void()> afterGachaResultAction;
    std::shared_ptr<GachaAnimation> gachaAnimation;
    std::shared_ptr<VO::GachaResultVO> gachaResultVO;
    bool finishedLoading = false;
    float _originBGMVolumes = 0.0f;
    int equipmentCountBeforeGacha = 0;

    std::shared_ptr<GachaUIManager> gachaUI() const { return _gachaUI; }

    void SetUp();
    void UpdateGachaUI();
    void DrawGacha(const std::shared_ptr<VO::GachaButtonMasterVO>& button);
    void TutorialGacha();
    void AfterDrawGacha(std::shared_ptr<VO::GachaResultVO> result);
    void waitGachaLoading();
    void forceToGachaTop();
    void LeaveGacha();
    static std::shared_ptr<VO::UnitVO> CreateUnitVO(const VO::UnitMasterVO& master);

    // The screen under `parent`, hidden, with its top, animation, reveal, summary and windows.
    static std::shared_ptr<GachaSceneController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void playGachaAnimation();
    void loadRequiredAssets(std::function<void()> done);
    void ApplyPlayerGacha();
    void OnLoaded(int run);
    Platform::Routine WaitLoading(int run);

    Proxy::GachaProxy _proxy;
    std::shared_ptr<GachaUIManager> _gachaUI;
    // Each draw and each opening; a reply or picture of an older one does nothing.
    int _run = 0;
    int _unitCount = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Gacha
