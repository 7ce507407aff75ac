/*
 * Plays a timed chain of five states in which one shared timer, mTimer, drives both the waiting
 * and the alpha of the logos. Entering a state loads the timer, its update spends it through
 * RunOut and names the next state, and the exits leave the sprites ready for what follows. OnAwake
 * has to find the sprites and set their visibility before the states work on them. A logo that is
 * not found stays null, and the sequence runs on with the same timing without it.
 */
#include "game/presentation/LogoScreenManager.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/ResourceManager.h"
#include "graphics/SpriteComponent.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(LogoScreenManager, Script)

namespace
{
    // Returns null both for a missing object and for one without a sprite; SetAlpha and SetVisible
    // accept that null, so the states need no checks of their own.
    SpriteComponent* LogoSprite(const char* name)
    {
        GameObject* logo = Manager::FindObject(name);
        SpriteComponent* sprite = logo ? logo->GetComponent<SpriteComponent>() : nullptr;
        if (!sprite)
            Log::Error("LogoScreenManager", "OnAwake", std::string("no logo \"") + name + "\" with a sprite: it is left out");
        return sprite;
    }

    void SetAlpha(SpriteComponent* sprite, float alpha)
    {
        if (sprite)
            sprite->mColor.a = alpha;
    }

    void SetVisible(SpriteComponent* sprite, bool visible)
    {
        if (sprite)
            sprite->mVisible = visible;
    }
}

LogoScreenManager::LogoScreenManager()
    : mStates{
          // 1: the studio logo holds.
          State([this] { mTimer = HoldTime; }, [this] { if (RunOut()) mMachine.mNext = &mStates[1]; }, nullptr),
          // 2: it fades out.
          State([this] { mTimer = FadeTime; },
                [this] {
                    // The alpha is taken before RunOut lowers the timer, so the fade starts at
                    // full 1.0; with 0.25 s left it is 0.25.
                    SetAlpha(mStudio, mTimer / FadeTime);
                    if (RunOut())
                        mMachine.mNext = &mStates[2];
                },
                [this] { SetVisible(mStudio, false); }),
          // 3: the partner logos fade in.
          State(
              [this] {
                  mTimer = FadeTime;
                  for (SpriteComponent* partner : mPartners)
                      SetVisible(partner, true);
                  // Made transparent on entry, so the partners do not flash at full strength
                  // before the first update of the fade.
                  SetPartnersAlpha(0.0f);
              },
              [this] {
                  // Rises as the timer falls: with 0.75 s left the alpha is 0.25, with 0.25 s left
                  // it is 0.75.
                  SetPartnersAlpha((1.0f - mTimer) / FadeTime);
                  if (RunOut())
                      mMachine.mNext = &mStates[3];
              },
              [this] { SetPartnersAlpha(1.0f); }),
          // 4: they hold.
          State([this] { mTimer = SecondHoldTime; }, [this] { if (RunOut()) mMachine.mNext = &mStates[4]; }, nullptr),
          // 5: they fade out and the intro loads.
          State([this] { mTimer = FadeTime; },
                [this] {
                    SetPartnersAlpha(mTimer / FadeTime);
                    if (RunOut())
                    {
                        // Chosen before the level is requested, so that the change already finds
                        // the black screen set.
                        LoadingScreenMode = BlackLoadingScreen;
                        GoToLevel("KamikazeButWithObjects");
                    }
                },
                nullptr)}
{
    mMachine.mNext = &mStates[0];
}

bool LogoScreenManager::RunOut()
{
    // The test is strictly below zero, so a timer that lands exactly on 0 lasts one more frame.
    mTimer -= DeltaTime;
    return mTimer < 0.0f;
}

void LogoScreenManager::SetPartnersAlpha(float alpha)
{
    for (SpriteComponent* partner : mPartners)
        SetAlpha(partner, alpha);
}

void LogoScreenManager::OnAwake()
{
    // The stage is laid out around the origin at the camera rig's own zoom.
    if (GameObject* camera = Manager::FindObject("Camera"))
        camera->GetComponent<Transform2D>()->SetWorldPos(glm::vec3(0.0f));
    mStudio = LogoSprite("HV logo");
    mPartners[0] = LogoSprite("Quillbramble logo");
    mPartners[1] = LogoSprite("FMOD logo");
    SetVisible(mStudio, true);
    for (SpriteComponent* partner : mPartners)
        SetVisible(partner, false);
    InMenu = true;
}

void LogoScreenManager::Update()
{
    mMachine.Update();
}

void LogoScreenManager::OnEditor()
{
    ImGui::Text("Logo sequence, %.3f s left in this step", mTimer);
}

void LogoScreenManager::ToJson(Json::Value& componentMap) const
{
    componentMap["LogoScreenManager"] = Json::Value(Json::nullValue);
}
