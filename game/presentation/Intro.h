#pragma once
// The intro level's director. It holds the camera on one fixed shot while the story plays
// (the level's own scripts tell it), and hands over to the hub when the story has run its
// length or the player skips. Skipping takes two presses: the first press of anything only
// shows the prompt, and accept while the prompt shows skips, so a stray key cannot throw
// the intro away.
//
// The story itself is level data: a list of panels (pictures, captions, a whole live scene),
// each a child object shown from its start time to its end time and cross-faded at both
// ends, so the writer changes the story in the level without touching code.
#include "core/Script.h"

#include <glm/vec3.hpp>

#include <string>
#include <utility>
#include <vector>

class IDrawable;
class SpriteComponent;
class TextComponent;

class Intro : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(Intro)

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    // It listens to nothing.
    void HandleEvent(const EventSystem::Event*) override {}

    struct Panel
    {
        std::string mName;
        float mStart = 0.0f;
        float mEnd = 0.0f;
        // Every drawable of the panel's tree, with the alpha the level gave it.
        std::vector<std::pair<IDrawable*, float>> mDrawables;
    };
    // How much of a panel shows at time t: 0 outside it, rising and falling over the fade.
    static float Presence(const Panel& panel, float t, float fade);

    static constexpr float Length = 84.2f;
    static constexpr float PromptTime = 3.0f;
    // A prompt timer at or above this means the prompt is hidden.
    static constexpr float PromptHidden = 30.0f;
    static constexpr float PromptParked = 100.0f;

    float mElapsed = 0.0f;
    float mPromptTimer = PromptParked;
    float mZoom = 0.0f;
    glm::vec3 mCameraPos{0.0f};
    float mFadeTime = 1.0f;
    std::vector<Panel> mPanels;

private:
    void FindPanels();
    void ShowPanels();
    void ToTheHub();
    void FindPrompt();
    void ShowPrompt(bool shown);

    bool mPromptLooked = false;
    TextComponent* mKeyboardText = nullptr;
    TextComponent* mControllerText = nullptr;
    SpriteComponent* mBackground = nullptr;
};
