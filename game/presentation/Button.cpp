/*
 * Runs a menu entry as a state machine and passes each state callback on to the scripts in
 * mListeners. Waking caches sprite, transform and neighbour links and finds out which menu the
 * button belongs to; Runs uses that to decide whether the machine advances. Idle and Hovered
 * follow mHovered by themselves, while Clicked and Cooldown are entered by setting mMachine.mNext
 * from outside. Scale is multiplied on entering a state and divided out on leaving it, so the
 * enter and exit steps must stay paired.
 */
#include "game/presentation/Button.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/CameraForTutorial.h"
#include "game/presentation/PauseMenu.h"
#include "data/ResourceManager.h"
#include "game/GamePanel.h"
#include "graphics/SpriteComponent.h"
#include "platform/InputActions.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(Button, Component)

namespace
{
    // In seconds; loaded at waking and again at the end of each cooldown.
    constexpr float CooldownTime = 0.1f;
    // The brackets are part of the key text, not an index into a JSON array. Keys and labels both
    // follow the order of Direction.
    const char* const NeighbourKeys[4] = {"mButtonManagers[0].mName", "mButtonManagers[1].mName",
                                          "mButtonManagers[2].mName", "mButtonManagers[3].mName"};
    const char* const NeighbourLabels[4] = {"Top button", "Bottom button", "Right button", "Left button"};
}

// The callbacks capture this, so the states are tied to this object's address; copied into another
// button, they would still drive this one.
Button::Button()
    : mIdle([this] { OnIdleEnter(); }, [this] { OnIdleUpdate(); }, [this] { OnIdleExit(); }),
      mHoveredState([this] { OnHoveredEnter(); }, [this] { OnHoveredUpdate(); }, [this] { OnHoveredExit(); }),
      mClicked([this] { OnClickedEnter(); }, [this] { OnClickedUpdate(); }, [this] { OnClickedExit(); }),
      mCooldown([this] { OnCooldownEnter(); }, [this] { OnCooldownUpdate(); }, [this] { OnCooldownExit(); })
{
    mMachine.mNext = &mIdle;
    for (Color& color : mButtonColors)
        color = Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void Button::LinkNeighbour(ButtonLink& link)
{
    if (GameObject* object = link.mName.empty() ? nullptr : Manager::FindObject(link.mName))
        link.mButton = object->GetComponent<Button>();
}

void Button::OnAwake()
{
    mCooldownTime = CooldownTime;
    mSprite = mOwnerObj->GetOrAddComponent<SpriteComponent>();
    // Slot 0 takes the sprite's own colour in place of whatever it held; slots 1 and 2 keep their
    // loaded colours.
    mButtonColors[0] = mSprite->mColor;
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    GameObject* camera = Manager::FindObject("Camera");
    mMenuCamera = camera && camera->GetComponent<CameraForTutorial>();
    mInPauseMenu = PauseMenu::Contains(mOwnerObj);
    for (ButtonLink& link : mButtonManagers)
        LinkNeighbour(link);
}

bool Button::Runs() const
{
    // A pause-menu button stands still outside the pause, so that an accept in the hub's
    // menu can never click the hidden pause menu.
    if (mInPauseMenu)
        return Paused;
    // Outside the pause, a button needs both the hub's camera and the menu being on.
    return (mMenuCamera && InMenu) || Paused;
}

void Button::Update()
{
    // Done before the Runs test, so a button switched off while its machine stands still has Idle
    // waiting when it runs again. It also overrides a transition requested earlier for an inactive
    // button.
    if (!mActive)
        mMachine.mNext = &mIdle;
    if (Runs())
        mMachine.Update();
}

void Button::ShowColor(int from, int to)
{
    // The comparison is between the two slots, not with the sprite's current colour. When they are
    // equal nothing is written, so callers must name the slot that is really showing.
    if (mColorChange && mSprite && mButtonColors[from].ToARGB() != mButtonColors[to].ToARGB())
        mSprite->mColor = mButtonColors[to];
}

void Button::Rescale(float factor)
{
    // A factor of 0, the default, means no scaling. Applying it would shrink the button to
    // nothing, and no later factor could bring it back.
    if (!mScaleChange || !mTransform || factor == 0.0f)
        return;
    mTransform->SetWorldScale(mTransform->mWorldTransform.mScale * factor);
}

void Button::RequestLevel()
{
    // A stored index may outlive a change of the level list.
    if (mNextLevel < 0 || static_cast<std::size_t>(mNextLevel) >= ResourceManager::Instance()->mLvlObjectsPaths.size())
    {
        Log::Error("Button", "RequestLevel", "level " + std::to_string(mNextLevel) + " is not in the level list");
        return;
    }
    // Tests the value from before this request; moving the assignment below up here would let the
    // requested level decide instead.
    if (NextLevel != GetLevelIndex("Tutorial"))
        InMenu = false;
    NextLevel = static_cast<uint32_t>(mNextLevel);
}

void Button::OnIdleEnter()
{
    ShowColor(1, 0);
    Tell(&ButtonScript::OnIdleEnter);
}

void Button::OnIdleUpdate()
{
    // Hovered needs no such mActive test, because Update already sends an inactive button to Idle.
    if (mActive && mHovered)
        mMachine.mNext = &mHoveredState;
    // Listeners are told after mNext is set, so one that sets it too has the last word. The
    // hovered and clicked updates keep the same order.
    Tell(&ButtonScript::OnIdleUpdate);
}

void Button::OnIdleExit()
{
    Tell(&ButtonScript::OnIdleExit);
}

void Button::OnHoveredEnter()
{
    ShowColor(0, 1);
    Rescale(mButtonScale[0]);
    Tell(&ButtonScript::OnHoveredEnter);
}

void Button::OnHoveredUpdate()
{
    if (!mHovered)
        mMachine.mNext = &mIdle;
    Tell(&ButtonScript::OnHoveredUpdate);
}

void Button::OnHoveredExit()
{
    // Undoes the factor from OnHoveredEnter: 1.25 on entering, 1 / 1.25 = 0.8 on leaving. A zero
    // factor was skipped there and must be skipped here, before the division.
    if (mButtonScale[0] != 0.0f)
        Rescale(1.0f / mButtonScale[0]);
    Tell(&ButtonScript::OnHoveredExit);
}

void Button::OnClickedEnter()
{
    ShowColor(1, 2);
    Rescale(mButtonScale[1]);
    Tell(&ButtonScript::OnClickedEnter);
}

void Button::OnClickedUpdate()
{
    // Release leads to Idle, not straight to Hovered; if mHovered is still set, the idle update
    // moves on from there.
    if (!ButtonManager::AcceptHeld())
        mMachine.mNext = &mIdle;
    Tell(&ButtonScript::OnClickedUpdate);
}

void Button::OnClickedExit()
{
    if (mButtonScale[1] != 0.0f)
        Rescale(1.0f / mButtonScale[1]);
    // Goes back to the hovered colour before Idle takes over. OnIdleEnter compares slots 1 and 0
    // and writes nothing when they are equal, so without this step the clicked colour could stay
    // on the sprite.
    ShowColor(2, 1);
    // The request comes before the listeners, so a listener that sets NextLevel itself overrides
    // it.
    if (mChangeLevel)
        RequestLevel();
    Tell(&ButtonScript::OnClickedExit);
}

void Button::OnCooldownEnter()
{
    Tell(&ButtonScript::OnCooldownEnter);
    // A refusal borrows the clicked scale and leaves the colour alone.
    Rescale(mButtonScale[1]);
}

void Button::OnCooldownUpdate()
{
    Tell(&ButtonScript::OnCooldownUpdate);
    // With frames of 0.04 s the timer goes 0.1, 0.06, 0.02, -0.02, and the fourth update ends the
    // cooldown.
    if (mCooldownTime > 0.0f)
        mCooldownTime -= DeltaTime;
    else
    {
        mCooldownTime = CooldownTime;
        // If the selection has moved on meanwhile, the hovered update sends the button to Idle.
        mMachine.mNext = &mHoveredState;
    }
}

void Button::OnCooldownExit()
{
    Tell(&ButtonScript::OnCooldownExit);
    if (mButtonScale[1] != 0.0f)
        Rescale(1.0f / mButtonScale[1]);
}

void Button::LevelCombo()
{
    const std::vector<FilePath>& levels = ResourceManager::Instance()->mLvlObjectsPaths;
    // An index outside the list gives a blank preview instead of a read past the end, and stays
    // stored until another level is picked.
    const bool known = mNextLevel >= 0 && static_cast<std::size_t>(mNextLevel) < levels.size();
    if (!ImGui::BeginCombo("Select Next Level", known ? levels[static_cast<std::size_t>(mNextLevel)].mName.c_str() : ""))
        return;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (ImGui::Selectable(levels[i].mName.c_str(), static_cast<int32_t>(i) == mNextLevel) && static_cast<int32_t>(i) != mNextLevel)
        {
            EditorHooks::RecordComponentEdit(*this);
            mNextLevel = static_cast<int32_t>(i);
        }
    ImGui::EndCombo();
}

void Button::OnEditor()
{
    GamePanel::Check(*this, "Active", mActive);
    GamePanel::Check(*this, "Level", mChangeLevel);
    if (mChangeLevel)
        LevelCombo();
    GamePanel::Check(*this, "Scale", mScaleChange);
    if (mScaleChange)
    {
        GamePanel::Float(*this, "Hovered Scale", mButtonScale[0], 0.1f);
        GamePanel::Float(*this, "Clicked Scale", mButtonScale[1], 0.1f);
    }
    GamePanel::Check(*this, "Color", mColorChange);
    const char* const colorLabels[2] = {"Hovered Color", "Clicked Color"};
    // Having mColorChange in the loop condition hides both pickers when colour feedback is off.
    // They edit slots 1 and 2; slot 0 belongs to the sprite.
    for (int c = 0; mColorChange && c < 2; ++c)
    {
        // Edited as a copy, so that the edit is recorded while the member still holds the old
        // colour. ColorEdit4 writes four floats from &shown.r on, which needs r, g, b and a to lie
        // next to each other in that order.
        Color shown = mButtonColors[c + 1];
        if (ImGui::ColorEdit4(colorLabels[c], &shown.r, ImGuiColorEditFlags_AlphaBar | ImGuiColorEditFlags_AlphaPreviewHalf))
        {
            EditorHooks::RecordComponentEdit(*this);
            mButtonColors[c + 1] = shown;
        }
    }
    for (int d = 0; d < 4; ++d)
    {
        char name[31] = {};
        mButtonManagers[d].mName.copy(name, sizeof(name) - 1);
        // Unlike the sprite names in BackMoreSpriteButton, each change to the text counts at once,
        // without Enter.
        if (ImGui::InputText(NeighbourLabels[d], name, sizeof(name)))
        {
            EditorHooks::RecordComponentEdit(*this);
            mButtonManagers[d].mName = name;
            LinkNeighbour(mButtonManagers[d]);
        }
    }
}

void Button::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Button"];
    JsonWrite(mNextLevel, member["mNextLevel"]);
    JsonWrite(mButtonScale[0], member["mButtonScale[0]"]);
    JsonWrite(mButtonScale[1], member["mButtonScale[1]"]);
    const char* const colorKeys[3] = {"mButtonColors[0]", "mButtonColors[1]", "mButtonColors[2]"};
    for (int c = 0; c < 3; ++c)
    {
        Json::Value& color = member[colorKeys[c]];
        JsonWrite(mButtonColors[c].r, color["r"]);
        JsonWrite(mButtonColors[c].g, color["g"]);
        JsonWrite(mButtonColors[c].b, color["b"]);
        JsonWrite(mButtonColors[c].a, color["a"]);
    }
    JsonWrite(mChangeLevel, member["mChangeLevel"]);
    JsonWrite(mColorChange, member["mColorChange"]);
    JsonWrite(mScaleChange, member["mScaleChange"]);
    JsonWrite(mActive, member["mActive"]);
    // Only the names are saved; the pointers are valid for this run alone and are looked up again
    // at waking.
    for (int d = 0; d < 4; ++d)
        member[NeighbourKeys[d]] = mButtonManagers[d].mName;
}

void Button::FromJson(const Json::Value& value)
{
    JsonRead(mNextLevel, JsonMember(value, "mNextLevel"));
    JsonRead(mActive, JsonMember(value, "mActive"));
    JsonRead(mButtonScale[0], JsonMember(value, "mButtonScale[0]"));
    JsonRead(mButtonScale[1], JsonMember(value, "mButtonScale[1]"));
    const char* const colorKeys[3] = {"mButtonColors[0]", "mButtonColors[1]", "mButtonColors[2]"};
    for (int c = 0; c < 3; ++c)
    {
        const Json::Value& color = JsonMember(value, colorKeys[c]);
        JsonRead(mButtonColors[c].r, JsonMember(color, "r"));
        JsonRead(mButtonColors[c].g, JsonMember(color, "g"));
        JsonRead(mButtonColors[c].b, JsonMember(color, "b"));
        JsonRead(mButtonColors[c].a, JsonMember(color, "a"));
    }
    JsonRead(mChangeLevel, JsonMember(value, "mChangeLevel"));
    JsonRead(mColorChange, JsonMember(value, "mColorChange"));
    JsonRead(mScaleChange, JsonMember(value, "mScaleChange"));
    // Names only: the neighbours may not be loaded yet, so linking waits for OnAwake.
    for (int d = 0; d < 4; ++d)
        JsonRead(mButtonManagers[d].mName, JsonMember(value, NeighbourKeys[d]));
}
