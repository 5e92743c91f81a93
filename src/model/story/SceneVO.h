#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/story/StoryConstants.h"
#include "model/story/StorySpekerVO.h"
#include "model/units/UnitConstants.h"

namespace Quillmere::Voranth2::VO {

// One row of a story script: a line or an event. A row whose text starts with "/" carries
// a command on its first line ("/goto end", "/sleep 1.5"); the command is taken out of
// the text when the row is built.
struct SceneVO {
    using SpeakerKind = Common::StoryConstants::SpeakerKind;
    using PositionKind = Common::StoryConstants::PositionKind;
    using FaceKind = Common::StoryConstants::FaceKind;
    using ActionKind = Common::StoryConstants::ActionKind;
    using EmotionKind = Common::StoryConstants::EmotionKind;
    using DisplayKind = Common::StoryConstants::DisplayKind;

    // The word that hides the background or the pop-up.
    static constexpr std::string_view HIDDEN_WORD = "非表示";

    SpeakerKind speaker_kind = SpeakerKind::Hidden;
    // -1: the row has no speaker.
    int speaker_code = -1;
    double speaker_pos_y = 0.0;
    double speaker_scale = 0.0;
    std::string speaker_asset_name;
    // 1-based position in the story; not from the row's JSON.
    int storyPosition = 0;
    PositionKind position_kind = PositionKind::None;
    FaceKind face_kind = FaceKind::None;
    ActionKind action_kind = ActionKind::None;
    EmotionKind emotion_kind = EmotionKind::None;
    DisplayKind display_kind = DisplayKind::Character;
    std::string bgm_asset_name;
    std::string se_asset_name;
    std::string voice_asset_name;
    std::string movie_asset_name;
    std::string animation_asset_name;
    std::string background_asset_name;
    std::string effect_background_asset_name;
    std::string popup_asset_name;
    std::string label;
    std::string display_name;
    // Taken from the text by ExtractCommand; null when the row carries no command.
    std::optional<std::string> command;
    std::vector<std::string> command_option;
    std::string content;
    // Set by the story player when it prepares the row's figure.
    std::string CharacterAssetAddress;

    // A new row mapped by name, with the player's name put in and its command taken out.
    // InvalidCastException on a key of the wrong kind.
    static std::shared_ptr<SceneVO> Create(const boost::json::value& json, int storyPosition);

    void ReplacePlayerName();
    void ExtractCommand();
    // Every "(" + word + ")" of the text becomes `replacement`.
    void ReplaceWord(std::string_view word, std::string_view replacement);

    // Null without a speaker code; otherwise a new object on every call.
    std::shared_ptr<StorySpekerVO> speaker() const;
    Common::UnitConstants::Facial unit_face_kind() const;
    Common::UnitConstants::AnimState unit_action_kind() const;

    std::string MovieAssetAddress() const;
    std::string AnimationAssetAddress() const;
    std::string Background2DAssetAddress() const;
    std::string EffectBackground2DAssetAddress() const;
    std::string PopUp2DAssetAddress() const;
    std::string SeAssetAddress() const;
    std::string VoiceAssetAddress() const;
    std::string CharacterIntroduceTextureAssetAddress() const;
    std::string CharacterIntroduceNameAssetAddress() const;

    bool isBackgroundHidden() const { return background_asset_name == HIDDEN_WORD; }
    bool isPopUpHidden() const { return popup_asset_name == HIDDEN_WORD; }
    bool isMovieScene() const { return !movie_asset_name.empty(); }
    // The command's first option for a "goto" or "effect" row; null for any other row and
    // for one written without options.
    std::optional<std::string> goto_label() const;
    std::optional<std::string> effect_name() const;

private:
    std::optional<std::string> FirstOptionOf(std::string_view word) const;
};

BOOST_DESCRIBE_STRUCT(SceneVO, (),
                      (speaker_kind, speaker_code, speaker_pos_y, speaker_scale, speaker_asset_name, position_kind,
                       face_kind, action_kind, emotion_kind, display_kind, bgm_asset_name, se_asset_name,
                       voice_asset_name, movie_asset_name, animation_asset_name, background_asset_name,
                       effect_background_asset_name, popup_asset_name, label, display_name, content))

}  // namespace Quillmere::Voranth2::VO
