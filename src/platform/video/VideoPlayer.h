#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/VideoClipAsset.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// Plays its clip when it is given one, else a movie file from a "file://" address. Nothing
// is drawn: a play is logged as not rendered and ends after the movie's length (its "mvhd"
// box) on the loop's clock.
class VideoPlayer : public Cloneable<VideoPlayer> {
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other) : Cloneable<VideoPlayer>(other), url(other.url), clip(other.clip) {}

    std::string url;
    // Whoever gives the clip keeps its lease on the asset; the player only plays it.
    std::shared_ptr<const VideoClipAsset> clip;
    // Raised when a play reaches the end.
    UiEvent<> loopPointReached;

    // False, with a warning, when there is no clip and the address is not "file://" or the
    // file is missing. A movie whose length cannot be read ends on the next frame.
    bool Play();
    void Stop();
    bool isPlaying() const { return _playing; }
    // Length of the last play in seconds; 0 when unknown.
    double length() const { return _length; }

    // The length of an mp4 file's bytes from its "moov"/"mvhd" box; none when the bytes hold
    // no readable one.
    static std::optional<double> Mp4Duration(const std::string& bytes);

protected:
    void OnDisable() override;

private:
    Routine Run(double seconds);
    void Begin(const std::string& what, std::optional<double> seconds);

    RoutineHandle _routine;
    bool _playing = false;
    double _length = 0.0;
};

}  // namespace Platform
