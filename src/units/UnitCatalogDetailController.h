/*
 * Declares the detail page of the unit catalog and the portrait viewer it opens on top of itself.
 * The page keeps the catalog rows, an index into them and the unit now shown; stepping changes the
 * index and SwitchScene brings the rest into line with it. Both classes subscribe their buttons in
 * Awake and give the subscriptions up in OnDestroy. Both load pictures asynchronously and use
 * request counters to tell the latest load from an outdated one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/master/CatalogMasterRows.h"
#include "model/master/UnitMasterRows.h"
#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "units/CatalogParts.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

// Declared and not included: the grid controller and this page refer to each other, and handles
// need no full type here.
class CatalogRewardListManager;
class UnitCatalogController;

// The unit's full portrait, turned by a quarter and back.
class MagnifyingSceneController : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> UnitImage;
    std::shared_ptr<Platform::Button> TransformButton;
    std::shared_ptr<Platform::Button> ToLumivaneDetailButton;
    // True while the picture is turned by the quarter. It has to agree with the actual rotation,
    // because the next tap decides from it which way to turn.
    bool _transformFlg = false;

    // Starts with the flag cleared and loads the portrait; the rotation itself is expected to be
    // upright already.
    void Initialize(const std::shared_ptr<VO::UnitVO>& unit);
    void SetUnitImage(const std::shared_ptr<VO::UnitVO>& unit);
    void OnClickTransform();
    void OnClickToLumivaneDetailButton();

    // The picture's turn about the axis out of the screen, in degrees.
    float turn() const;

protected:
    void Awake() override;
    void OnDestroy() override { _taps.clear(); }

private:
    // Relative to the current rotation, so calls have to come in matching pairs of +90 and -90.
    void Turn(float degrees);

    std::vector<Platform::HookHandle> _taps;
    // The picture asked last; an earlier one that arrives late is dropped.
    int _request = 0;
};

// One owned unit of the unit catalog in full, stepping through the owned units.
class UnitCatalogDetailController : public Platform::Component {
public:
    // The value handed to both tap throttles below.
    static constexpr int SPAN = 100;
    static const std::vector<std::string>& charaVoices();
    // The page last opened through Initialize, or null if there is none or it has been destroyed.
    static std::shared_ptr<UnitCatalogDetailController> Instance();

    std::shared_ptr<Catalog::MagnifyingSceneController> MagnifyingSceneController;
    std::shared_ptr<Platform::RawImage> UnitImage;
    std::shared_ptr<Platform::Image> UnitNameImage;
    std::shared_ptr<Platform::RawImage> UnitRarityImage;
    std::shared_ptr<Platform::Text> UnitDetailText;
    std::shared_ptr<Catalog::CatalogRewardListManager> CatalogRewardListManager;
    std::shared_ptr<Platform::Button> ToLumivaneCatalogButton, ToNextButton, ToBackButton, VoiceButton, MagnifyingButton;
    // Weak: the pane holds this page, so a strong handle back would keep both alive.
    Platform::Ref<Catalog::UnitCatalogController> UnitCatalogController;

    std::shared_ptr<VO::UnitVO> _unitVO;
    // Null when there is no unit to look up, so users check it before reading rarity, text or
    // voice.
    std::shared_ptr<VO::UnitMasterVO> _unitMasterVO;
    // Position in _unitCatalogMasterList, which counts all catalog rows and not just owned units.
    // It goes back to the grid pane on closing, so both must use the same row order.
    int _index = 0;
    // The page has its own vector, so later changes to the caller's list do not shift _index; the
    // row objects themselves are shared.
    std::vector<std::shared_ptr<VO::UnitCatalogMasterVO>> _unitCatalogMasterList;
    std::vector<std::shared_ptr<VO::UnitCatalogRewardMasterVO>> _unitCatalogRewardMasterList;

    // Opens the page for browsing, with the rewards hidden, and registers it for Instance.
    // InitializeAtLoad shows the rewards and hides the buttons instead, and does not register.
    void Initialize(const std::vector<std::shared_ptr<VO::UnitCatalogMasterVO>>& rows,
                    const std::vector<std::shared_ptr<VO::UnitCatalogRewardMasterVO>>& rewards,
                    const std::shared_ptr<VO::UnitVO>& unit, int index);
    void InitializeAtLoad(const std::vector<std::shared_ptr<VO::UnitCatalogMasterVO>>& rows,
                          const std::vector<std::shared_ptr<VO::UnitCatalogRewardMasterVO>>& rewards,
                          const std::shared_ptr<VO::UnitVO>& unit, int index);
    void OnClickToLumivaneCatalog();
    void OnClickToNext();
    void OnClickToBack();
    void OnClickVoiceButton();
    void OnClickMagnifying();
    void SetUnitImage(const std::shared_ptr<VO::UnitVO>& unit);
    void SetUnitName(const std::shared_ptr<VO::UnitVO>& unit);
    void SetRarity(const VO::UnitMasterVO& master);
    void SetDetailText(const VO::UnitMasterVO& master);
    void SetVoiceButton();
    // Redraws the page from _index, so the index has to be set first. It does nothing if the index
    // is out of range or the unit is not owned.
    void SwitchScene();
    void PlayVoice();
    // The name of the voice started last.
    const std::string& playedVoice() const { return _voiceName; }

protected:
    void Awake() override;
    void OnDestroy() override { _taps.clear(); }

private:
    // Moves to the nearest owned unit in the given direction, 1 or -1, wrapping around at the ends
    // of the list.
    void Step(int direction);

    std::vector<Platform::HookHandle> _taps;
    // Members of the page because the tap handlers point at them; they have to live as long as the
    // subscriptions above.
    Parts::TapThrottle _next{SPAN}, _back{SPAN};
    // One counter per picture, so that loading the name does not cancel the portrait.
    int _imageRequest = 0, _nameRequest = 0;
    std::string _voiceName;
};

}  // namespace Quillmere::Voranth2::Scenes::Catalog
