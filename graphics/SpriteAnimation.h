#pragma once
// Plays a frame animation (a SpriteSheet of the render system's registry) on its object's
// SpriteComponent: it gives the sprite the sheet's texture once, then writes the current
// frame's rectangle into it frame after frame. Playback has a speed factor, looping and
// ping-pong (forward, then backward without showing the turning frame twice); the end of
// each pass raises mFinished, which game scripts poll.
//
// The component keeps pointers to the sheet's frames (and a reversed copy of the list), so
// an edit of a sheet's frames must be followed by RestartSpriteAnimations.
#include "core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

class SpriteComponent;
class SpriteSheet;
struct AnimationFrame;

class SpriteAnimation : public Component
{
    DORVEL_COMPONENT(SpriteAnimation)

    // Takes (or makes) the owner's sprite and binds the named animation.
    void Init() override;
    // Advances by mAnimSpeed * DeltaTime, passing at most one frame.
    void Update() override;
    // Playing, animation, loop, ping-pong and speed, each change recorded for undo first.
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Switches to the named animation and starts it from its first frame; an unknown name
    // is kept (and saved) but nothing plays.
    void SetAnimation(const std::string& name);
    // Frame 0 of the current list, forwards, playing.
    void Restart();
    // Frame 0 of the current list; playing and direction untouched.
    void ShowFirstFrame();
    // Rebuilds the frame lists from the animation and restarts (after its frames changed).
    void RestartFromAnimation();

    // Called by the panel before it changes a field, once per changed field, so the editor
    // can record the edit for undo. Does nothing until the editor sets it.
    static void (*RecordEdit)(Component& component);

    float mAnimSpeed = 1.0f;
    bool mbAnimLoop = true;
    bool mbAnimPingPong = true;
    bool mbAnimPlaying = true;
    std::string mAnimationName;
    // Set in the update in which a pass ends; cleared by every update that advances.
    bool mFinished = false;
    SpriteComponent* mSprite = nullptr;
    SpriteSheet* mAnimation = nullptr;
    std::vector<AnimationFrame*> mReversedFrames;
    // The list being played: the animation's own frames or mReversedFrames.
    const std::vector<AnimationFrame*>* mCurrentFrames = nullptr;
    int32_t mCurrentIndex = 0;
    float mElapsed = 0.0f;
    bool mBackwards = false;

private:
    void Record();
    size_t FrameCount() const;
    void ShowFrame(int32_t index);
    void RebuildFrameLists();
    void EndOfPass();
};

// Restarts every SpriteAnimation of the level (below World, children first), after the
// frames of an animation were edited.
void RestartSpriteAnimations();
