/*
 * Builds the rows of a story script and answers what a player of the story needs from them:
 * speaker, face, action, asset addresses and command options. Creating a row maps the JSON, puts
 * in the player's name and then splits a leading command line off the text, in that order. The
 * address methods give an empty string when there is nothing to load, and the command getters give
 * null when the row has another command or none.
 */
#include "model/story/SceneVO.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/util/JsonRead.h"
#include "core/util/Utils.h"
#include "model/player/PlayerState.h"

namespace Quillmere::Voranth2::VO {

namespace {
using Core::AssetAddressPaths;
using Common::UnitConstants;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop would never end.
    if (from.empty()) return;
    std::string::size_type at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Continues behind the inserted text, so a replacement that itself contains the pattern,
        // such as a player named "(player)", is not replaced again without end.
        at += to.size();
    }
}

// Every piece between the separators, empty pieces kept.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    // There is always at least one piece, so callers may use front(): empty text gives one empty
    // piece, and "a", two spaces and "b" give "a", "" and "b".
    std::vector<std::string> pieces;
    std::string_view::size_type start = 0;
    for (;;) {
        auto end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// Keeps an empty name from being built into an address that names no asset.
std::string AddressOrEmpty(const std::string& name, std::string (*address)(std::string_view)) {
    return name.empty() ? std::string() : address(name);
}
}  // namespace

std::shared_ptr<SceneVO> SceneVO::Create(const boost::json::value& json, int storyPosition) {
    Core::Util::JsonRead::Object(json);  // a null row is a bad row
    auto row = std::make_shared<SceneVO>();
    row->storyPosition = storyPosition;
    Core::Util::Utils::json2vo(*row, json);
    // The name goes in before the command is cut out, so the command's options carry it too.
    row->ReplacePlayerName();
    row->ExtractCommand();
    return row;
}

void SceneVO::ReplacePlayerName() {
    // MyPlayer must already be set when rows are built, since its result is used unchecked.
    const std::string& name = PlayerState::MyPlayer()->name;
    if (name.empty()) return;  // the placeholder waits for a later ReplaceWordAll
    ReplaceAll(display_name, "(player)", name);
    ReplaceAll(content, "(player)", name);
}

// "/goto end" followed by a line "Hello" gives the command "goto", the option "end" and the text
// "Hello". Text without a leading "/" leaves `command` null.
void SceneVO::ExtractCommand() {
    if (content.empty() || content.front() != '/') return;
    const auto lineEnd = content.find('\n');
    const std::string line = content.substr(0, lineEnd);
    // Each single space separates, so two spaces in a row give an empty option between them.
    auto pieces = SplitAt(line, ' ');
    std::string word = pieces.front();
    // Removes every slash of the word, not just the leading one.
    std::erase(word, '/');
    command = word;
    command_option.assign(pieces.begin() + 1, pieces.end());
    // Only the command line goes; the same words later in the text are the row's own.
    content = lineEnd == std::string::npos ? std::string() : content.substr(lineEnd + 1);
    // For this command the remaining lines are choices, one per line, added behind any options of
    // the command line. The text is then emptied, so they are not also shown as a message. With no
    // lines left, one empty choice is added.
    if (*command == Common::StoryConstants::COMMAND_CASE) {
        for (auto& choice : SplitAt(content, '\n')) command_option.push_back(std::move(choice));
        content.clear();
    }
}

// Works on the text alone: display_name and options already taken out by ExtractCommand keep their
// placeholders.
void SceneVO::ReplaceWord(std::string_view word, std::string_view replacement) {
    ReplaceAll(content, "(" + std::string(word) + ")", replacement);
}

std::shared_ptr<StorySpekerVO> SceneVO::speaker() const {
    // Only -1 means no speaker; 0 is a code like any other.
    if (speaker_code == -1) return nullptr;
    auto vo = std::make_shared<StorySpekerVO>();
    vo->kind = speaker_kind;
    vo->code = speaker_code;
    vo->asset_name = speaker_asset_name;
    vo->position_kind = static_cast<int>(position_kind);
    vo->pos_y = static_cast<float>(speaker_pos_y);
    vo->scale = static_cast<float>(speaker_scale);
    return vo;
}

UnitConstants::Facial SceneVO::unit_face_kind() const {
    using F = UnitConstants::Facial;
    switch (face_kind) {
        case FaceKind::Grad: return F::joy;
        case FaceKind::Angry: return F::anger;
        case FaceKind::Sad: return F::sad;
        case FaceKind::Surprise: return F::surprise;
        case FaceKind::Unique: return F::unique;
        // None and kinds without a face of their own show the normal one.
        default: return F::normal;
    }
}

UnitConstants::AnimState SceneVO::unit_action_kind() const {
    using A = UnitConstants::AnimState;
    switch (action_kind) {
        case ActionKind::Surprise: return A::surprise;
        case ActionKind::Hand: return A::hand;
        case ActionKind::Nod: return A::nod;
        // Kinds without a motion of their own, None among them, fall back to idling.
        default: return A::idle2;
    }
}

std::string SceneVO::MovieAssetAddress() const {
    return AddressOrEmpty(movie_asset_name, &AssetAddressPaths::GetStoryMovieAddress);
}

std::string SceneVO::AnimationAssetAddress() const {
    return AddressOrEmpty(animation_asset_name, &AssetAddressPaths::GetStoryAnimationAddress);
}

std::string SceneVO::Background2DAssetAddress() const {
    // Tested first, or the hiding word would be taken for an asset name. A hidden background and
    // an unnamed one both give an empty address; isBackgroundHidden tells them apart.
    if (isBackgroundHidden()) return {};
    return AddressOrEmpty(background_asset_name, &AssetAddressPaths::GetStoryBackground2DAssetAddress);
}

std::string SceneVO::EffectBackground2DAssetAddress() const {
    // The hiding word has no special meaning for this field.
    return AddressOrEmpty(effect_background_asset_name, &AssetAddressPaths::GetStoryBackground2DAssetAddress);
}

std::string SceneVO::PopUp2DAssetAddress() const {
    if (isPopUpHidden()) return {};
    return AddressOrEmpty(popup_asset_name, &AssetAddressPaths::GetStoryPopUp2DAssetAddress);
}

std::string SceneVO::SeAssetAddress() const {
    return AddressOrEmpty(se_asset_name, &AssetAddressPaths::GetSeAssetAddress);
}

std::string SceneVO::VoiceAssetAddress() const {
    return AddressOrEmpty(voice_asset_name, &AssetAddressPaths::GetVoiceAssetAddress);
}

std::string SceneVO::CharacterIntroduceTextureAssetAddress() const {
    // Other display kinds also use speaker_asset_name, so the kind decides, not whether the name
    // is filled.
    if (display_kind != DisplayKind::CharacterIntroduce) return {};
    return AssetAddressPaths::GetCharacterUpperTextureAssetAddress(speaker_asset_name);
}

std::string SceneVO::CharacterIntroduceNameAssetAddress() const {
    if (display_kind != DisplayKind::CharacterIntroduce) return {};
    return AssetAddressPaths::GetCharaCatalogNameAssetAddress(speaker_asset_name);
}

std::optional<std::string> SceneVO::FirstOptionOf(std::string_view word) const {
    // The null test must come before the comparison, which reads the command. "/goto" alone gives
    // null, while "/goto" with a trailing space gives an empty string, since the split leaves one
    // empty option.
    if (!command || *command != word || command_option.empty()) return std::nullopt;
    return command_option.front();
}

std::optional<std::string> SceneVO::goto_label() const { return FirstOptionOf(Common::StoryConstants::COMMAND_GOTO); }

std::optional<std::string> SceneVO::effect_name() const {
    return FirstOptionOf(Common::StoryConstants::COMMAND_EFFECT);
}

}  // namespace Quillmere::Voranth2::VO
