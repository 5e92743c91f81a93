/*
 * Turns JSON text into a sound template that holds either one sound or a container of SE or Voice
 * sounds. The readers check each value they use and throw Malformed at the first bad one, so a
 * template is never returned half filled. Read turns that into a plain runtime_error, and the
 * importer adds the asset's address to the message.
 */
#include "core/sound/SoundTemplate.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/sound/BGMData.h"
#include "core/sound/SEContainer.h"
#include "core/sound/SEData.h"
#include "core/sound/VoiceContainer.h"
#include "core/sound/VoiceData.h"
#include "platform/assets/AssetSystem.h"

namespace Quillmere::Core::Sound {

namespace {

// Kept apart from other runtime errors so that Read can catch just the readers' own complaints and
// put them in its message.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An optional number of the object; `fallback` when absent. Present but not a number (or
// out of [low, high]) is an error.
double Number(const boost::json::object& o, const char* key, double fallback, double low, double high) {
    const auto* v = o.if_contains(key);
    if (!v) return fallback;
    if (!v->is_number()) throw Malformed(std::string("\"") + key + "\" is not a number");
    const double value = v->to_number<double>();
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well. The fallback is returned above without this test.
    if (!(value >= low && value <= high)) throw Malformed(std::string("\"") + key + "\" out of range");
    return value;
}

bool Flag(const boost::json::object& o, const char* key) {
    const auto* v = o.if_contains(key);
    if (!v) return false;
    if (!v->is_bool()) throw Malformed(std::string("\"") + key + "\" is not true or false");
    return v->as_bool();
}

// The data's current priority and polyphony serve as fallbacks, so absent keys keep the defaults
// of its type. An absent firstNotePriority is set to false. Fractions are cut off: a polyphony of
// 2.9 becomes 2.
template <class Data>
void ReadPlayRules(const boost::json::object& o, Data& data) {
    data.setPriority(static_cast<int>(Number(o, "priority", data.priority(), 0, 256)));
    data.setPolyphony(static_cast<int>(Number(o, "polyphony", data.polyphony(), 1, 64)));
    data.setFirstNotePriority(Flag(o, "firstNotePriority"));
}

// One sound of kind `kind` from its object.
std::shared_ptr<SoundData> ReadSound(const std::string& kind, const boost::json::object& o) {
    const auto* clip = o.if_contains("clip");
    if (!clip || !clip->is_string() || clip->as_string().empty()) throw Malformed("no clip name");
    const auto* seconds = o.if_contains("seconds");
    if (!seconds || !seconds->is_number()) throw Malformed("no length");
    const double length = seconds->to_number<double>();
    if (!(length > 0.0 && length < 24.0 * 3600.0)) throw Malformed("a length out of range");
    const std::string name(clip->as_string());
    // The length is converted at 48000 samples per second, so 2.5 seconds give 120000 samples.
    const int samples = static_cast<int>(length * 48000.0);
    auto audio = Platform::AudioClip::Create(name, samples);
    std::shared_ptr<SoundData> data;
    if (kind == "BGM") {
        // The clip's name is also passed as the template name, so data on no scene object answers
        // name() with the same key that channels register it under.
        data = std::make_shared<BGMData>(audio, name);
    } else if (kind == "SE") {
        auto se = std::make_shared<SEData>(audio, name);
        ReadPlayRules(o, *se);
        data = se;
    } else if (kind == "Voice") {
        auto voice = std::make_shared<VoiceData>(audio, name);
        ReadPlayRules(o, *voice);
        data = voice;
    } else {
        throw Malformed("an unknown sound kind");
    }
    data->setOriginalVolume(static_cast<float>(Number(o, "volume", 1.0, 0.0, 1.0)));
    // Set only when the key is present, because Flag answers false for an absent key and would
    // overwrite the default of the data's type.
    if (o.if_contains("loop")) data->setLoop(Flag(o, "loop"));
    // Loop points are sample positions within the clip. In a clip of 120000 samples, a loopStart
    // of 130000 is refused; equal points pass.
    const int start = static_cast<int>(Number(o, "loopStart", 0, 0, samples));
    const int end = static_cast<int>(Number(o, "loopEnd", 0, 0, samples));
    if (start > end) throw Malformed("a loop that ends before it starts");
    data->SetLoopPoints(start, end);
    return data;
}

// An empty array gives an empty list, but one bad element fails the whole container.
template <class Data>
std::vector<std::shared_ptr<Data>> ReadElements(const std::string& kind, const boost::json::value* sounds) {
    if (!sounds || !sounds->is_array()) throw Malformed("a container without \"sounds\"");
    std::vector<std::shared_ptr<Data>> elements;
    for (const auto& element : sounds->as_array()) {
        const auto* o = element.if_object();
        if (!o) throw Malformed("a container element that is no object");
        // The cast is unchecked, so `kind` must name the type that ReadSound builds for Data: "SE"
        // for SEData, "Voice" for VoiceData.
        elements.push_back(std::static_pointer_cast<Data>(ReadSound(kind, *o)));
    }
    return elements;
}

// A "container" key takes precedence over "sound". Container templates leave soundData null, so
// SoundManager's loads report no sound data for them.
std::shared_ptr<SoundTemplate> ReadTemplate(const boost::json::object& o) {
    auto made = std::make_shared<SoundTemplate>();
    if (const auto* container = o.if_contains("container")) {
        if (!container->is_string()) throw Malformed("an unknown container kind");
        const std::string kind(container->as_string());
        if (kind == "SE")
            made->seContainer = std::make_shared<SEContainer>(ReadElements<SEData>(kind, o.if_contains("sounds")));
        else if (kind == "Voice")
            made->voiceContainer =
                std::make_shared<VoiceContainer>(ReadElements<VoiceData>(kind, o.if_contains("sounds")));
        else
            throw Malformed("an unknown container kind");
        return made;
    }
    const auto* kind = o.if_contains("sound");
    if (!kind || !kind->is_string()) throw Malformed("no sound kind");
    made->soundData = ReadSound(std::string(kind->as_string()), o);
    return made;
}

}  // namespace

// The data may outlive its template, for example in a channel's registry, which is one reason
// SoundPlayer::IsLoaded looks at the clip again on each request.
SoundTemplate::~SoundTemplate() {
    if (soundData && soundData->audioClip()) soundData->audioClip()->UnloadAudioData();
}

std::shared_ptr<SoundTemplate> SoundTemplate::Read(const std::string& text) {
    // With an error code passed in, bad syntax is reported through `ec` instead of an exception,
    // and ends in the same error as text whose top level is not an object.
    boost::system::error_code ec;
    const auto value = boost::json::parse(text, ec);
    const auto* o = ec ? nullptr : value.if_object();
    if (!o) throw std::runtime_error("not a sound template");
    try {
        return ReadTemplate(*o);
    } catch (const Malformed& e) {
        throw std::runtime_error(std::string("not a sound template (") + e.what() + ")");
    }
}

void SoundTemplate::RegisterImporter(Platform::AssetSystem& assets) {
    assets.RegisterImporter<SoundTemplate>([](const Platform::AssetSource& source) {
        // Read knows only the text, so the address is added here. A sound without a clip name
        // gives "not a sound template (no clip name): " and then the address.
        try {
            return Read(source.bytes);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(std::string(e.what()) + ": " + source.entry.address);
        }
    });
}

}  // namespace Quillmere::Core::Sound
