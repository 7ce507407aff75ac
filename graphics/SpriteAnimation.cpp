/*
 * Plays a named frame animation by writing each frame's rectangle into the sprite component of the
 * same owner. SetAnimation resolves the name to shared animation data and a texture, Update counts
 * time and steps the index, and EndOfPass decides whether to loop, stop or turn round. The current
 * list is a pointer, either to the animation's own frames or to a reversed copy held here, and
 * both have the same length. Init must run before Update has any effect, since it finds the
 * sprite.
 */
#include "graphics/SpriteAnimation.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteComponent.h"
#include "graphics/SpriteSheet.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(SpriteAnimation, Component)

void (*SpriteAnimation::RecordEdit)(Component& component) = nullptr;

void SpriteAnimation::Init()
{
    if (mOwnerObj == nullptr)
        return;
    // The sprite has to be found before SetAnimation, which puts the sheet's texture on it and
    // shows the first frame.
    mSprite = mOwnerObj->GetOrAddComponent<SpriteComponent>();
    SetAnimation(mAnimationName);
}

void SpriteAnimation::SetAnimation(const std::string& name)
{
    mAnimationName = name;
    const auto found = GraphicSys::mAnimations.find(name);
    mAnimation = found == GraphicSys::mAnimations.end() ? nullptr : found->second;
    // An unknown name is still remembered, but with no frames Update and ShowFrame do nothing, and
    // the sprite keeps its last picture.
    if (mAnimation == nullptr)
    {
        mCurrentFrames = nullptr;
        mReversedFrames.clear();
        return;
    }
    if (mSprite != nullptr)
    {
        const auto texture = GraphicSys::mTextures.find(mAnimation->mSpriteSheet);
        mSprite->mTexture = texture == GraphicSys::mTextures.end() ? nullptr : texture->second;
    }
    RebuildFrameLists();
    if (FrameCount() > 0)
    {
        mCurrentIndex = 0;
        ShowFrame(0);
        mElapsed = 0.0f;
    }
    mBackwards = false;
    mbAnimPlaying = true;
}

void SpriteAnimation::Update()
{
    const size_t count = FrameCount();
    if (!mbAnimPlaying || mAnimation == nullptr || mSprite == nullptr || count < 2)
        return;
    // A finished one-shot has its index equal to count, so playing it again lands here. The count
    // read above still holds after Restart because both lists are equally long.
    if (static_cast<size_t>(mCurrentIndex) >= count)
        Restart();
    // True from the end of a pass until the next Update that gets this far, so a stopped one-shot
    // keeps it set.
    mFinished = false;
    mElapsed += mAnimSpeed * DeltaTime;
    const float delay = (*mCurrentFrames)[mCurrentIndex]->mDelay;
    if (mElapsed < delay)
        return;
    ++mCurrentIndex;
    // The remainder carries over, but each call moves one frame at most: with a delay of 0.1 and
    // 0.25 elapsed, one step is taken and 0.15 is left for the next Update.
    mElapsed -= delay;
    if (static_cast<size_t>(mCurrentIndex) < count)
        ShowFrame(mCurrentIndex);
    else
        EndOfPass();
}

void SpriteAnimation::EndOfPass()
{
    mFinished = true;
    if (!mbAnimPingPong)
    {
        if (mbAnimLoop)
        {
            mCurrentIndex = 0;
            ShowFrame(0);
        }
        else
        {
            // A one-shot stops on its last frame; the index stays past the end so that
            // setting mbAnimPlaying again restarts it.
            mbAnimPlaying = false;
        }
        return;
    }
    // Taken before mBackwards flips: without looping, the turn after the forward pass plays on and
    // the one after the backward pass stops.
    const bool stopsHere = !mbAnimLoop && mBackwards;
    mCurrentFrames = mBackwards ? &mAnimation->mFrames : &mReversedFrames;
    mBackwards = !mBackwards;
    // Frame 0 of the new list is the turning frame, already shown.
    mCurrentIndex = 1;
    ShowFrame(1);
    if (stopsHere)
        mbAnimPlaying = false;
}

void SpriteAnimation::Restart()
{
    // Back to the forward list too: restarting in the middle of a backward pass must not
    // leave the reversed list playing as if it were the forward one.
    if (mAnimation != nullptr)
        mCurrentFrames = &mAnimation->mFrames;
    ShowFirstFrame();
    mBackwards = false;
    mbAnimPlaying = true;
}

void SpriteAnimation::ShowFirstFrame()
{
    if (FrameCount() == 0)
        return;
    mCurrentIndex = 0;
    ShowFrame(0);
    mElapsed = 0.0f;
}

// Unlike Restart, this copies the reversed list afresh, which is needed once the animation's
// frames have changed: the forward list is read in place, the reversed one is a snapshot.
void SpriteAnimation::RestartFromAnimation()
{
    if (mAnimation != nullptr)
        RebuildFrameLists();
    ShowFirstFrame();
    mBackwards = false;
    mbAnimPlaying = true;
}

size_t SpriteAnimation::FrameCount() const
{
    return mCurrentFrames == nullptr ? 0 : mCurrentFrames->size();
}

void SpriteAnimation::ShowFrame(int32_t index)
{
    if (mSprite == nullptr || mCurrentFrames == nullptr || index < 0 || static_cast<size_t>(index) >= FrameCount())
        return;
    const AnimationFrame* frame = (*mCurrentFrames)[index];
    mSprite->mRect = glm::ivec4(frame->x, frame->y, frame->width, frame->height);
    mSprite->UpdateUVMatrix();
}

void SpriteAnimation::RebuildFrameLists()
{
    mCurrentFrames = &mAnimation->mFrames;
    mReversedFrames.assign(mAnimation->mFrames.rbegin(), mAnimation->mFrames.rend());
}

// The widgets edit local copies, so the component still holds the old value when Record is called
// for a field.
void SpriteAnimation::OnEditor()
{
    bool playing = mbAnimPlaying;
    std::string name = mAnimationName;
    bool loop = mbAnimLoop;
    bool pingPong = mbAnimPingPong;
    float speed = mAnimSpeed;

    ImGui::Checkbox("Active", &playing);
    if (ImGui::BeginCombo("Animation", name.c_str()))
    {
        for (const auto& entry : GraphicSys::mAnimations)
            if (ImGui::Selectable(entry.first.c_str(), entry.first == name))
                name = entry.first;
        ImGui::EndCombo();
    }
    ImGui::Checkbox("Loop", &loop);
    if (ImGui::Checkbox("PingPong Animation", &pingPong))
    {
        // A change of direction rules starts again from the first frame, going forwards.
        Restart();
        // Restart has just set mbAnimPlaying; a stale false here would make the comparison below
        // pause it again.
        playing = true;
    }
    ImGui::InputFloat("AnimationSpeed", &speed, 0.1f, 0.0f, "%.3f");

    // One undo record per changed field, each taken before that field is written.
    if (name != mAnimationName)
    {
        Record();
        SetAnimation(name);
    }
    // Picking an animation while paused also ends up here: SetAnimation switched playback on, the
    // local copy is still false, so the pause is put back with a record of its own.
    if (playing != mbAnimPlaying)
    {
        Record();
        mbAnimPlaying = playing;
    }
    if (loop != mbAnimLoop)
    {
        Record();
        mbAnimLoop = loop;
    }
    if (pingPong != mbAnimPingPong)
    {
        Record();
        mbAnimPingPong = pingPong;
    }
    if (speed != mAnimSpeed)
    {
        Record();
        mAnimSpeed = speed;
    }
}

// With no handler installed, edits still apply but leave no record.
void SpriteAnimation::Record()
{
    if (RecordEdit != nullptr)
        RecordEdit(*this);
}

void SpriteAnimation::ToJson(Json::Value& componentMap) const
{
    Json::Value& value = componentMap["SpriteAnimation"];
    JsonWrite(mAnimationName, value["mAnimationName"]);
    JsonWrite(mAnimSpeed, value["mAnimSpeed"]);
    JsonWrite(mbAnimLoop, value["mbAnimLoop"]);
    JsonWrite(mbAnimPingPong, value["mbAnimPingPong"]);
    JsonWrite(mbAnimPlaying, value["mbAnimPlaying"]);
}

// Only fields are filled in; the name is not looked up until Init calls SetAnimation.
void SpriteAnimation::FromJson(const Json::Value& value)
{
    JsonRead(mAnimationName, JsonMember(value, "mAnimationName"));
    JsonRead(mAnimSpeed, JsonMember(value, "mAnimSpeed"));
    JsonRead(mbAnimLoop, JsonMember(value, "mbAnimLoop"));
    JsonRead(mbAnimPingPong, JsonMember(value, "mbAnimPingPong"));
    JsonRead(mbAnimPlaying, JsonMember(value, "mbAnimPlaying"));
}

// Animations that had stopped start playing too, as RestartFromAnimation sets mbAnimPlaying.
void RestartSpriteAnimations()
{
    if (World == nullptr)
        return;
    std::vector<SpriteAnimation*> animations;
    Manager::CollectComponents(animations);
    for (SpriteAnimation* animation : animations)
        animation->RestartFromAnimation();
}
