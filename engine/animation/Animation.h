#pragma once
// The legacy clip player: named clips on an object, one playing at a time, each frame (after
// Update) advanced by the scaled frame time, sampled onto the object and firing its events.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimationState {
    std::string name;
    AnimationClipPtr clip;
    float time = 0;    // seconds since it began (wrapped for Loop and PingPong)
    float speed = 1;   // below 0 counts as 0
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing
    float length() const { return clip ? clip->length() : 0; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
};

class Animation : public Component {
public:
    Animation();
    // A copy has the clips and settings, nothing playing.
    Animation(const Animation& o);
    ~Animation() override;

    // The clip Play() plays; one not added yet is added under its name when played.
    AnimationClipPtr clip;
    // For clips whose own wrap mode is Default.
    WrapMode wrapMode = WrapMode::Default;
    // Plays `clip` whenever the component becomes enabled. Off unless a scene asks for it.
    bool playAutomatically = false;

    void AddClip(AnimationClipPtr c, const std::string& name);
    void RemoveClip(const std::string& name);
    AnimationClipPtr GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* GetState(const std::string& name);

    // Plays from the start, stopping the others; one already playing goes on. False (and a
    // warning) for an unknown name or no clip.
    bool Play();
    bool Play(const std::string& name);
    // Stops and rewinds (the pose stays as it is).
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;

    // The frame pass (run by the animation hook after Update).
    void Advance(float seconds);

    void OnEnable() override;

private:
    WrapMode ModeOf(const AnimationState& s) const;
    std::vector<AnimationState> states_;
    bool eventsFresh_ = false;  // the playing clip has just begun: events at its start still fire
};

}  // namespace engine
