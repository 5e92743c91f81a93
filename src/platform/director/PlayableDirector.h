#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/director/PlayableAsset.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class DirectorWrapMode { None, Hold, Loop };
enum class PlayState { Paused, Playing };

// Plays a sequenced show over its length. Time moves each frame by the scaled or unscaled
// delta (not at all in Manual). At the end it stops and raises `stopped` (None), stays on
// the last frame (Hold) or starts over (Loop). With `playOnAwake` it plays each time it
// becomes enabled.
class PlayableDirector : public Cloneable<PlayableDirector> {
public:
    std::shared_ptr<const PlayableAsset> playableAsset;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    bool playOnAwake = true;
    double initialTime = 0.0;

    UiEvent<const std::shared_ptr<PlayableDirector>&> played;
    UiEvent<const std::shared_ptr<PlayableDirector>&> paused;
    UiEvent<const std::shared_ptr<PlayableDirector>&> stopped;

    PlayableDirector() = default;
    PlayableDirector(const PlayableDirector& other);

    double time() const { return _time; }
    void setTime(double t);
    double duration() const { return playableAsset ? playableAsset->duration : 0.0; }
    PlayState state() const { return _state; }
    bool isPlaying() const { return _state == PlayState::Playing; }

    void Play();
    void Play(std::shared_ptr<const PlayableAsset> asset);
    void Pause();
    void Resume();
    // Back to the start; raises `stopped` when it was playing or paused.
    void Stop();

    // What the named stream drives: a component, or an object for streams that switch one.
    void SetGenericBinding(const std::string& streamName, const std::shared_ptr<Component>& target);
    void SetGenericBinding(const std::string& streamName, const std::shared_ptr<SceneObject>& target);
    void ClearGenericBinding(const std::string& streamName);
    std::shared_ptr<Component> GetGenericBinding(const std::string& streamName) const;
    std::shared_ptr<SceneObject> GetObjectBinding(const std::string& streamName) const;

    // One frame of playing (the frame loop calls it).
    void Tick(double deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    struct Binding {
        Ref<Component> component;
        Ref<SceneObject> object;
    };
    void Raise(const UiEvent<const std::shared_ptr<PlayableDirector>&>& event);

    double _time = 0.0;
    PlayState _state = PlayState::Paused;
    bool _started = false;  // between Play and Stop
    std::map<std::string, Binding> _bindings;
};

}  // namespace Platform
