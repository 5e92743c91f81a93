/*
 * Runs the top screen of the summoning flow: it lists the gachas on offer, shows the chosen one's
 * title, text, currency and draw buttons, and cycles through its recommended prizes. Choosing an
 * entry leads to UpdateGachaUI, which switches between the unit and item layouts, looks up the
 * widgets of the active one and starts the image loads. Update then drives the carousel through
 * _state, while timed coroutines move that state on when a fade or pause ends. Image replies carry
 * the _topRun or _pickRun value of their request and are dropped once that counter has moved.
 * Draws and leaving are handed to GachaSceneController.
 */
#include "rewards/gacha/GachaUIManager.h"

#include "model/master/ItemMasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "platform/log/Log.h"
#include "platform/ui/Toggle.h"
#include "rewards/gacha/GachaButtons.h"
#include "rewards/gacha/GachaDescriptions.h"
#include "rewards/gacha/GachaSceneController.h"
#include "rewards/gacha/ProbabilityList.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

using Platform::SceneObject;

namespace {
// Finds the first object in walk order that has both the name and a component T; a name match
// without T does not end the search. Both layouts use the same child names, so the root passed in
// decides which layout's widget comes back. A null root gives null.
template <class T>
std::shared_ptr<T> Under(const std::shared_ptr<SceneObject>& root, const std::string& name) {
    if (!root) return nullptr;
    std::shared_ptr<T> found;
    root->Walk([&](const std::shared_ptr<SceneObject>& o) {
        if (!found && o->name() == name) found = o->GetComponent<T>();
        // False once something is found; the !found test above also keeps a later match from
        // replacing the first.
        return !found;
    });
    return found;
}

// Drops null entries and turns a missing list into an empty one. UpdateGachaUI and Update both
// index this filtered list, so _gachaImageIdx means the same prize in each.
std::vector<std::shared_ptr<VO::GachaItemMasterVO>> Recommended(const VO::GachaMasterVO& gacha) {
    std::vector<std::shared_ptr<VO::GachaItemMasterVO>> list;
    if (gacha.recommended_item_masters)
        for (const auto& p : *gacha.recommended_item_masters)
            if (p) list.push_back(p);
    return list;
}
}  // namespace

void GachaUIManager::Awake() {
    // The listeners hold a weak pointer, so a button that outlives this manager neither keeps it
    // alive nor calls into it after destruction.
    std::weak_ptr<GachaUIManager> weak = std::static_pointer_cast<GachaUIManager>(shared_from_this());
    auto image = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickImage();
    };
    if (characterImage)
        if (auto button = characterImage->GetComponent<Platform::Button>()) button->onClick.AddListener(image);
    if (itemButton) itemButton->onClick.AddListener(image);
}

// Starts the carousel again from SetUp, so it does not depend on a fade or pause that was under
// way before. _gachaImageIdx is kept, so the cycle goes on from where it stood.
void GachaUIManager::OnEnable() {
    if (_currentVO) ResetRecommendedCharacter();
}

void GachaUIManager::SetUp(const std::vector<std::shared_ptr<VO::GachaMasterVO>>& vos, bool isTutorialGacha) {
    // Must be set before the list is built, because CreateGachaInfoButtons reads it.
    _isTutorialGacha = isTutorialGacha;
    _gachaImageIdx = 0;
    CreateGachaInfoButtons(vos);
    GachaSound::Decide();
}

// Rebuilds the list from scratch. The old entries are destroyed first, and the list object stays
// hidden until the new ones are in place; it is shown again even when there are no gachas.
void GachaUIManager::CreateGachaInfoButtons(const std::vector<std::shared_ptr<VO::GachaMasterVO>>& vos) {
    for (const auto& b : _buttons)
        if (b && b->object()) Platform::Destroy(b->object());
    _buttons.clear();
    auto listObject = gachaInfoScrollRect ? gachaInfoScrollRect->object() : nullptr;
    if (listObject) listObject->SetActive(false);
    // The portrait stays hidden until Update's load callback turns it on again.
    if (characterImage && characterImage->object()) characterImage->object()->SetActive(false);
    std::vector<std::shared_ptr<VO::GachaMasterVO>> gachas;
    for (const auto& v : vos)
        if (v) gachas.push_back(v);
    if (!gachas.empty()) {
        // The tutorial shows the first gacha's top directly, whether or not that gacha gets an
        // entry in the list below.
        if (_isTutorialGacha) UpdateGachaUI(gachas.front());
        auto content = gachaInfoScrollRect && gachaInfoScrollRect->content ? gachaInfoScrollRect->content->object() : listObject;
        auto group = listObject ? listObject->GetComponent<Platform::ToggleGroup>() : nullptr;
        const auto& me = VO::PlayerState::MyPlayer();
        std::weak_ptr<GachaUIManager> weak = std::static_pointer_cast<GachaUIManager>(shared_from_this());
        for (const auto& gacha : gachas) {
            // The force flag short-circuits the check, so CanDrawGacha is not called for such a
            // gacha. Without the flag, a missing player or an exception leaves this false, and
            // only that gacha is skipped.
            bool drawable = gacha->button_force_active_flg;
            try {
                drawable = drawable || (me && gacha->CanDrawGacha(*me));
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[Gacha] ") + e.what());
            }
            if (!drawable) continue;
            // The index counts the entries built, not the gachas looked at: if the second of three
            // is not drawable, the other two get 0 and 1.
            auto entry = GachaInfoButton::Build(content, static_cast<int>(_buttons.size()));
            if (group) entry->toggle->setGroup(group);
            entry->Initialize(gacha, [weak](std::shared_ptr<VO::GachaMasterVO> vo) {
                if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickGachaInfoButton(vo);
            });
            _buttons.push_back(entry);
            // Only the first entry built is switched on, so the list starts with one selection.
            if (_buttons.size() == 1) entry->toggle->setIsOn(true);
        }
    }
    if (listObject) listObject->SetActive(true);
}

void GachaUIManager::OnClickGachaInfoButton(const std::shared_ptr<VO::GachaMasterVO>& vo) {
    // Reset before UpdateGachaUI, which picks the layout from the prize at this index; a new gacha
    // therefore opens on its first prize.
    _gachaImageIdx = 0;
    UpdateGachaUI(vo);
    _gvo = vo;
    GachaSound::Decide();
}

// Switches the top to this gacha. The order matters: the layout is chosen first, then the widget
// fields are pointed at it, and only then are listeners bound and images requested for those
// widgets. Null changes nothing.
void GachaUIManager::UpdateGachaUI(const std::shared_ptr<VO::GachaMasterVO>& vo) {
    if (!vo) return;
    _currentVO = vo;
    const auto recommended = Recommended(*vo);
    // A gacha without recommended prizes shows the item top with an empty carousel.
    bool unitTop = false;
    if (!recommended.empty()) {
        // The modulo is needed because the carousel moves the index on before Update wraps it:
        // with three prizes it can stand at 3, which gives prize 0 here.
        const auto& prize = recommended[static_cast<size_t>(_gachaImageIdx) % recommended.size()];
        unitTop = KindOf(*prize) == PrizeKind::Unit;
    }
    auto root = unitTop ? gachaUIRoot : itemGachaUIRoot;
    if (gachaUIRoot) gachaUIRoot->SetActive(unitTop);
    if (itemGachaUIRoot) itemGachaUIRoot->SetActive(!unitTop);
    backButton = Under<Platform::Button>(root, "BackspaceButton");
    probabilityButton = Under<Platform::Button>(root, "ProbabilityButton");
    descriptionButton = Under<Platform::Button>(root, "DescriptionButton");
    gachaButtonRoot = Under<GachaButtonList>(root, "GachaButtonRoot");
    title = Under<Platform::RawImage>(root, "TitleImage");
    description = Under<Platform::Text>(root, "TitleDescription");
    if (unitTop) {
        freeIcon = Under<Platform::RawImage>(root, "FreeIcon");
        payIcon = Under<Platform::RawImage>(root, "PayIcon");
    }
    BindTopButtons();
    if (vo->currency_kind == VO::GachaMasterVO::CURRENCY_KIND::Power) {
        UpdatePowerCount();
        if (currencyBase) currencyBase->SetActive(true);
    } else if (currencyBase) {
        currencyBase->SetActive(false);
    }
    // Makes title and icon replies for the previously shown gacha stale, so a slow one cannot
    // overwrite this top.
    const int run = ++_topRun;
    std::weak_ptr<GachaUIManager> weak = std::static_pointer_cast<GachaUIManager>(shared_from_this());
    if (title) {
        // Hidden until its own texture arrives, so the previous gacha's title is not seen under
        // the new one. A null texture leaves it hidden.
        title->object()->SetActive(false);
        std::string address;
        try {
            address = vo->TitleNameAssetAddress();
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[Gacha] title: ") + e.what());
        }
        auto image = title;
        GachaImages::Load(address, [weak, run, image](TexturePtr t) {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_topRun != run || !t || image->destroyed()) return;
            image->texture = t;
            Layout::NativeSize(image);
            image->object()->SetActive(true);
        });
    }
    if (description) {
        description->text = vo->description;
        description->object()->SetActive(true);
    }
    std::string iconAddress;
    try {
        iconAddress = vo->CurrencyIconAssetAddress();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Gacha] currency icon: ") + e.what());
    }
    // Captured by value, because gachaButtonRoot may point into the other layout by the time the
    // icon arrives.
    auto buttons = gachaButtonRoot;
    // Without its icon the buttons still come: a missing picture must not hide the draw.
    GachaImages::Load(iconAddress, [weak, run, buttons](TexturePtr icon) {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_topRun != run || !buttons || buttons->destroyed()) return;
        // Still the gacha this load was started for: _currentVO is set in UpdateGachaUI, which
        // also moves _topRun, and the run was checked just above.
        auto gacha = self->_currentVO;
        std::vector<std::shared_ptr<VO::GachaButtonMasterVO>> masters;
        if (gacha && gacha->gacha_button_masters) masters = *gacha->gacha_button_masters;
        std::weak_ptr<GachaUIManager> weakSelf = self;
        buttons->Initialize(masters, icon, [weakSelf](std::shared_ptr<VO::GachaButtonMasterVO> b) {
            if (auto s = weakSelf.lock(); s && !s->destroyed()) s->OnClickGachaButton(b);
        });
        if (auto o = buttons->object()) o->SetActive(true);
        if (gacha) buttons->SetButtonsInteractable(*gacha);
    });
    ResetRecommendedCharacter();
}

// Gives the player a working back button even when no gacha was ever shown, by falling back to the
// item layout. If a gacha is current, its layout stays and only the listeners are renewed.
void GachaUIManager::ShowLeavableTop() {
    if (!_currentVO) {
        if (gachaUIRoot) gachaUIRoot->SetActive(false);
        if (itemGachaUIRoot) itemGachaUIRoot->SetActive(true);
        backButton = Under<Platform::Button>(itemGachaUIRoot, "BackspaceButton");
        probabilityButton = Under<Platform::Button>(itemGachaUIRoot, "ProbabilityButton");
        descriptionButton = Under<Platform::Button>(itemGachaUIRoot, "DescriptionButton");
    }
    BindTopButtons();
}

// Can be called repeatedly: clearing the listeners first keeps one press from running a handler
// several times. It also removes listeners added elsewhere to these three buttons.
void GachaUIManager::BindTopButtons() {
    std::weak_ptr<GachaUIManager> weak = std::static_pointer_cast<GachaUIManager>(shared_from_this());
    auto bind = [weak](const std::shared_ptr<Platform::Button>& button, void (GachaUIManager::*handler)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([weak, handler] {
            if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*handler)();
        });
    };
    bind(backButton, &GachaUIManager::OnClickBack);
    bind(probabilityButton, &GachaUIManager::OnClickProbability);
    bind(descriptionButton, &GachaUIManager::OnClickDescription);
}

// Refreshes what a draw can change without reloading images or restarting the carousel. The
// balances come from PlayerState, so the player there must already be updated when this is called.
void GachaUIManager::UpdateAfterDrawGacha() {
    UpdatePowerCount();
    for (const auto& b : _buttons)
        if (b && !b->destroyed()) b->SetGachaPoint();
    if (gachaButtonRoot && _currentVO) gachaButtonRoot->SetButtonsInteractable(*_currentVO);
    BindTopButtons();
}

// Without a player both counts read 0. The two numbers are made visible only if neither is active;
// if one is already shown, the visibility of both is left alone.
void GachaUIManager::UpdatePowerCount() {
    const auto& me = VO::PlayerState::MyPlayer();
    if (paidPowerNum) paidPowerNum->text = std::to_string(me ? me->paid_power : 0);
    if (freePowerNum) freePowerNum->text = std::to_string(me ? me->free_power : 0);
    const bool paidShown = paidPowerNum && paidPowerNum->object()->activeSelf();
    const bool freeShown = freePowerNum && freePowerNum->object()->activeSelf();
    if (!paidShown && !freeShown) {
        if (paidPowerNum) paidPowerNum->object()->SetActive(true);
        if (freePowerNum) freePowerNum->object()->SetActive(true);
    }
}

void GachaUIManager::ShowCharacterDescription(const std::shared_ptr<VO::GachaItemMasterVO>& prize) {
    if (productDescription) productDescription->Show(prize);
    GachaSound::Decide();
}

// Builds the question from the currency's name and the button's price: Power with a price of 5
// gives "神霊石を5個消費して召喚を行いますか？". Currencies other than Power and Money use the name of their item
// master.
std::string GachaUIManager::ConfirmText(const VO::GachaMasterVO& gacha, const VO::GachaButtonMasterVO& button) {
    std::string word;
    switch (gacha.currency_kind) {
        case VO::GachaMasterVO::CURRENCY_KIND::Power:
            word = "神霊石";
            break;
        case VO::GachaMasterVO::CURRENCY_KIND::Money:
            word = "霊珠";
            break;
        default:
            if (auto item = gacha.currency_master()) word = item->name;
            break;
    }
    return word + "を" + std::to_string(button.price) + "個消費して召喚を行いますか？";
}

void GachaUIManager::OnClickGachaButton(const std::shared_ptr<VO::GachaButtonMasterVO>& button) {
    if (!button) return;
    auto controller = GachaSceneController::Instance();
    // The tutorial draw starts at once, without the confirmation window and without using the
    // pressed button's data.
    if (_isTutorialGacha) {
        GachaSound::MusicFactor(1.0f / static_cast<float>(divideNum));
        if (controller) controller->TutorialGacha();
        GachaSound::Summon01();
        return;
    }
    // The entry the player clicked comes first; _currentVO covers a top that was shown without a
    // click.
    auto gacha = _gvo ? _gvo : _currentVO;
    if (!gacha) return;
    std::weak_ptr<GachaUIManager> weak = std::static_pointer_cast<GachaUIManager>(shared_from_this());
    auto window = Shared::Window::YesNoWindow::Build(
        "確認", ConfirmText(*gacha, *button),
        [weak, button] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            GachaSound::MusicFactor(1.0f / static_cast<float>(divideNum));
            if (auto c = GachaSceneController::Instance()) c->DrawGacha(button);
            GachaSound::Summon01();
        },
        nullptr, "はい", "いいえ", true, false);
    if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
}

// Shows the prize the carousel picked last; until Update has picked one, only the sound plays.
void GachaUIManager::OnClickDescription() {
    if (productDescription && _currentItemVO) productDescription->Show(_currentItemVO);
    GachaSound::Decide();
}

void GachaUIManager::OnClickProbability() {
    // The flag blocks a second opening while the list is up. Update clears it once the list's
    // object is inactive, so closing the list needs no callback.
    if (showingProbabilityList || !_currentVO || !probabilityList) return;
    showingProbabilityList = true;
    probabilityList->Show(*_currentVO);
}

void GachaUIManager::OnClickBack() {
    if (auto controller = GachaSceneController::Instance()) controller->LeaveGacha();
    GachaSound::Cancel();
}

// A tap cuts the pause short and moves on to the next prize. During a fade or a load it only plays
// the sound, so a running fade is not interrupted.
void GachaUIManager::OnClickImage() {
    if (_state == GachaImageState::Keeping) {
        // Ends KeepStep before the state changes, so that it can no longer write _state itself.
        StopStep();
        _state = GachaImageState::FadeOut;
    }
    GachaSound::Decide();
}

void GachaUIManager::StopStep() {
    StopCoroutine(_currentRoutine);
    _currentRoutine = {};
}

// Stops the running step and makes a pending portrait reply stale. That reply returns before
// clearing _portraitLoading, so the flag has to be cleared here; otherwise SetUp would keep
// waiting for it.
void GachaUIManager::ResetRecommendedCharacter() {
    StopStep();
    ++_pickRun;
    _portraitLoading = false;
    _state = GachaImageState::SetUp;
}

// Both fades read isCharacterGacha, which Update changes only in SetUp, so a prize fades out with
// the same kind of animation it came in with.
void GachaUIManager::PlayCarousel(const std::string& unitState, const std::string& itemState) {
    std::shared_ptr<Platform::Animator> animator;
    if (isCharacterGacha && characterImage)
        animator = characterImage->GetComponent<Platform::Animator>();
    else if (itemDescriptionRoot)
        animator = itemDescriptionRoot->GetComponent<Platform::Animator>();
    if (animator) animator->Play(isCharacterGacha ? unitState : itemState, 0, 0.0f);
}

// Moves on after a fixed time and does not ask the animator whether it has finished, so
// kFadeSeconds has to fit the length of the clips.
Platform::Routine GachaUIManager::FadeInStep() {
    PlayCarousel("character_in", "ItemDescription_in");
    co_await Platform::WaitForSeconds(kFadeSeconds);
    _state = GachaImageState::KeepStart;
}

Platform::Routine GachaUIManager::KeepStep() {
    co_await Platform::WaitForSeconds(kKeepSeconds);
    _state = GachaImageState::FadeOut;
}

// Returns to SetUp, where the next prize is picked; the index was already moved on before the fade
// in.
Platform::Routine GachaUIManager::FadeOutStep() {
    PlayCarousel("character_out", "ItemDescription_out");
    co_await Platform::WaitForSeconds(kFadeSeconds);
    _state = GachaImageState::SetUp;
}

void GachaUIManager::Update() {
    if (showingProbabilityList && (!probabilityList || !probabilityList->object()->activeSelf()))
        showingProbabilityList = false;
    // One prize passes through SetUp, FadeIn, Fading, KeepStart, Keeping, FadeOut and Fading, then
    // back to SetUp. Fading and Keeping fall to the default branch, since their coroutine sets the
    // next state.
    switch (_state) {
        case GachaImageState::SetUp: {
            // The state stays SetUp while a portrait loads, so this test keeps each frame from
            // requesting it again.
            if (!_currentVO || _portraitLoading) return;
            const auto recommended = Recommended(*_currentVO);
            if (recommended.empty()) return;
            // Wraps after the last prize: with three, the index goes 0, 1, 2, 3, and 3 becomes 0
            // here. A single prize is simply shown over and over.
            if (_gachaImageIdx >= static_cast<int>(recommended.size())) _gachaImageIdx = 0;
            _currentItemVO = recommended[static_cast<size_t>(_gachaImageIdx)];
            if (KindOf(*_currentItemVO) == PrizeKind::Unit) {
                isCharacterGacha = true;
                auto unit = _currentItemVO->unit_master();
                std::string address;
                try {
                    if (unit) address = unit->PortrautTextureAssetAddress();
                } catch (const std::exception& e) {
                    Platform::Log::Warning(std::string("[Gacha] portrait: ") + e.what());
                }
                // Set before Load so that a callback arriving during the call would still have the
                // last word on the flag.
                _portraitLoading = true;
                const int run = _pickRun;
                std::weak_ptr<GachaUIManager> weak = std::static_pointer_cast<GachaUIManager>(shared_from_this());
                GachaImages::Load(address, [weak, run](TexturePtr t) {
                    auto self = weak.lock();
                    if (!self || self->destroyed() || self->_pickRun != run) return;
                    self->_portraitLoading = false;
                    // Moved on only when the reply is accepted, so a reset during the load asks
                    // for the same prize again.
                    ++self->_gachaImageIdx;
                    if (self->characterImage) {
                        if (t) self->characterImage->texture = t;
                        self->characterImage->object()->SetActive(true);
                        self->characterImage->setEnabled(true);
                    }
                    // Also reached without a texture, so a missing portrait does not halt the
                    // carousel.
                    self->_state = GachaImageState::FadeIn;
                });
            } else {
                isCharacterGacha = false;
                if (itemDescriptionRoot) itemDescriptionRoot->object()->SetActive(false);
                ++_gachaImageIdx;
                if (itemDescriptionRoot) itemDescriptionRoot->Initialize(*_currentItemVO);
                _state = GachaImageState::FadeIn;
            }
            return;
        }
        case GachaImageState::FadeIn:
            // The state leaves FadeIn as the step starts, so the next frame does not start a
            // second one; the other two starts work the same way.
            _state = GachaImageState::Fading;
            _currentRoutine = StartCoroutine(FadeInStep());
            return;
        case GachaImageState::KeepStart:
            _state = GachaImageState::Keeping;
            _currentRoutine = StartCoroutine(KeepStep());
            return;
        case GachaImageState::FadeOut:
            StopStep();
            _state = GachaImageState::Fading;
            _currentRoutine = StartCoroutine(FadeOutStep());
            return;
        default:
            return;
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Gacha
