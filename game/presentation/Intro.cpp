/*
 * Plays a timed list of panels over a fixed camera and runs the skip prompt beside it. OnAwake
 * places the camera, gathers each panel's drawables and applies time zero; Update then advances
 * mElapsed, from which the panels' visibility and alpha are derived. mPromptTimer is both the
 * prompt's countdown and its on/off state: parked high it means hidden, and below PromptTime it
 * lets accept skip.
 */
#include "game/presentation/Intro.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "game/GamePanel.h"
#include "game/presentation/CameraState.h"
#include "graphics/IDrawable.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "platform/InputActions.h"
#include "platform/InputManager.h"

#include <imgui.h>

#include <algorithm>

DORVEL_REGISTER_COMPONENT(Intro, Script)

namespace
{
    constexpr int BlackLoadingScreen = 3;

    // Returns null after logging when the child or its component is missing, so callers must test
    // the result.
    template <class T>
    T* PartOf(GameObject* owner, const char* name)
    {
        GameObject* part = owner->FindChild(name);
        T* component = part ? part->GetComponent<T>() : nullptr;
        if (!component)
            Log::Error("Intro", "Update", "\"" + owner->mName + "\" lacks \"" + name + "\": the skip prompt goes without it");
        return component;
    }

    // Walks the whole tree and records each alpha as it stands, so it has to run before ShowPanels
    // scales them.
    void CollectDrawables(GameObject* object, std::vector<std::pair<IDrawable*, float>>& out)
    {
        for (const auto& [type, component] : object->mComponentMap)
            if (auto* drawable = dynamic_cast<IDrawable*>(component))
                out.emplace_back(drawable, drawable->mColor.a);
        for (GameObject* child : object->mChildList)
            CollectDrawables(child, out);
    }
}

// The lower of the two ramps wins. For a panel from 10 to 20 with a fade of 2, t = 11 gives 0.5, t
// = 15 gives 1 and t = 19 gives 0.5. A panel from 10 to 12 peaks at 0.5, as it is shorter than two
// fades. The end time itself is already outside.
float Intro::Presence(const Panel& panel, float t, float fade)
{
    if (t < panel.mStart || t >= panel.mEnd)
        return 0.0f;
    // No fade means a hard cut, and avoids dividing by zero below.
    if (fade <= 0.0f)
        return 1.0f;
    const float in = (t - panel.mStart) / fade;
    const float out = (panel.mEnd - t) / fade;
    return std::clamp(std::min(in, out), 0.0f, 1.0f);
}

void Intro::FindPanels()
{
    for (Panel& panel : mPanels)
    {
        panel.mDrawables.clear();
        GameObject* object = mOwnerObj->FindChild(panel.mName);
        if (object)
            CollectDrawables(object, panel.mDrawables);
        else
            Log::Error("Intro", "OnAwake", "\"" + mOwnerObj->mName + "\" has no panel \"" + panel.mName + "\": it is left out");
    }
}

void Intro::ShowPanels()
{
    for (Panel& panel : mPanels)
    {
        const float presence = Presence(panel, mElapsed, mFadeTime);
        for (auto& [drawable, alpha] : panel.mDrawables)
        {
            drawable->mVisible = presence > 0.0f;
            // Scales the recorded alpha, not the current one, or the fade would compound frame
            // after frame: 0.8 at presence 0.5 is 0.4 each time.
            drawable->mColor.a = alpha * presence;
        }
    }
}

void Intro::OnAwake()
{
    mElapsed = 0.0f;
    if (GameObject* camera = Manager::FindObject("Camera"))
    {
        Transform2D* view = camera->GetComponent<Transform2D>();
        view->mLocalTransform.mPosition = mCameraPos;
        // A zoom of 0, the default, keeps the camera's own width.
        if (mZoom > 0.0f)
            SetCameraWidth(*view, mZoom);
    }
    else
        Log::Error("Intro", "OnAwake", "no object \"Camera\": the intro keeps the view it has");
    mPromptTimer = PromptParked;
    InMenu = true;
    FindPanels();
    // Applied at once, so panels that start later are hidden before the first update.
    ShowPanels();
}

void Intro::ToTheHub()
{
    GoToLevel("Tutorial");
    LoadingScreenMode = BlackLoadingScreen;
    // Lowers the flag OnAwake raised, so it does not carry over into the next level.
    InMenu = false;
}

void Intro::FindPrompt()
{
    // Set before the search, so missing parts are logged once and not on each update.
    mPromptLooked = true;
    mKeyboardText = PartOf<TextComponent>(mOwnerObj, "KeyboardText");
    mControllerText = PartOf<TextComponent>(mOwnerObj, "ControllerText");
    mBackground = PartOf<SpriteComponent>(mOwnerObj, "textBG");
}

void Intro::ShowPrompt(bool shown)
{
    // Read on each call, so the text changes over if the player switches device while the prompt
    // is up.
    const bool controller = Settings::Instance()->ControllerInUse;
    if (mControllerText)
        mControllerText->mVisible = shown && controller;
    if (mKeyboardText)
        mKeyboardText->mVisible = shown && !controller;
    if (mBackground)
        mBackground->mVisible = shown;
}

void Intro::Update()
{
    if (!mPromptLooked)
        FindPrompt();
    mElapsed += DeltaTime;
    ShowPanels();
    if (mElapsed >= Length)
        ToTheHub();
    // The test comes before this frame's press reopens the prompt, so the press that
    // first shows the prompt cannot also skip.
    if (ActionAccept(KeyStates::Pressed) && mPromptTimer < PromptTime)
        ToTheHub();
    // Any press restarts the full three seconds. The countdown below runs in the same frame, which
    // brings the timer under PromptTime and lets accept skip from the next update.
    if (AnyInputPressedFlag)
        mPromptTimer = PromptTime;
    if (mPromptTimer < PromptHidden)
    {
        mPromptTimer -= DeltaTime;
        ShowPrompt(true);
    }
    else
        ShowPrompt(false);
    if (mPromptTimer <= 0.0f)
    {
        // Back at 100, above PromptHidden, the timer stops counting, accept no longer skips, and
        // the next update hides the whole prompt.
        mPromptTimer = PromptParked;
        if (mKeyboardText)
            mKeyboardText->mVisible = false;
    }
}

void Intro::OnEditor()
{
    GamePanel::Float(*this, "mCameraPosX", mCameraPos.x);
    GamePanel::Float(*this, "mCameraPosY", mCameraPos.y);
    GamePanel::Float(*this, "mZoom", mZoom);
    GamePanel::Float(*this, "Fade Time", mFadeTime);
    ImGui::Text("At %.3f s", mElapsed);
    for (Panel& panel : mPanels)
        if (ImGui::TreeNode(panel.mName.c_str()))
        {
            GamePanel::Float(*this, "Start", panel.mStart, 1.0f);
            GamePanel::Float(*this, "End", panel.mEnd, 1.0f);
            ImGui::TreePop();
        }
}

void Intro::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Intro"];
    JsonWrite(mCameraPos, member["mCameraPos"]);
    JsonWrite(mZoom, member["mZoom"]);
    JsonWrite(mFadeTime, member["mFadeTime"]);
    Json::Value& panels = member["mPanels"];
    // Makes an empty list save as an empty array instead of null.
    panels = Json::Value(Json::arrayValue);
    for (const Panel& panel : mPanels)
    {
        Json::Value entry;
        JsonWrite(panel.mName, entry["mName"]);
        JsonWrite(panel.mStart, entry["mStart"]);
        JsonWrite(panel.mEnd, entry["mEnd"]);
        panels.append(entry);
    }
}

void Intro::FromJson(const Json::Value& value)
{
    JsonRead(mCameraPos, JsonMember(value, "mCameraPos"));
    JsonRead(mZoom, JsonMember(value, "mZoom"));
    JsonRead(mFadeTime, JsonMember(value, "mFadeTime"));
    // Cleared before the array test, so data without a list leaves no panels rather than the old
    // ones. The drawables are not stored; FindPanels fills them on awake.
    mPanels.clear();
    const Json::Value& panels = JsonMember(value, "mPanels");
    if (!panels.isArray())
        return;
    for (const Json::Value& entry : panels)
    {
        Panel panel;
        JsonRead(panel.mName, JsonMember(entry, "mName"));
        JsonRead(panel.mStart, JsonMember(entry, "mStart"));
        JsonRead(panel.mEnd, JsonMember(entry, "mEnd"));
        mPanels.push_back(panel);
    }
}
