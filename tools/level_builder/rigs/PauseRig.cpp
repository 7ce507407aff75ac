// The pause menu every level carries (the archetype "Pause", which the engine hangs below
// the camera): the main window with its five entries, the controls picture with a way
// back, and the options window whose entries the option buttons fill. Positions are in
// the menu's own units; the engine scales the menu to the view.
#include "rigs/Rigs.h"

#include "ArchetypeCatalog.h"
#include "LevelDraft.h"

#include "core/Transform2D.h"
#include "game/presentation/AudioOptionsButton.h"
#include "game/presentation/BackSpritesMuted.h"
#include "game/presentation/Button.h"
#include "game/presentation/FullscreenButton.h"
#include "game/presentation/ShowVolume.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/ButtonPause.h"
#include "game/presentation/Pause.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"

#include <string>
#include <vector>

namespace
{
    // A label in English, Basque and Spanish.
    struct Label
    {
        const char* english;
        const char* basque;
        const char* spanish;
    };

    const Color TextColor{0.25f, 0.15f, 0.08f};
    // Goes into slot 1 of the button's colours and ClickedTint into slot 2; slot 0 is left as the
    // component has it.
    const Color HoveredTint{1.0f, 0.85f, 0.45f};
    const Color ClickedTint{0.8f, 0.6f, 0.3f};
    constexpr float HoveredScale = 1.1f;
    constexpr float ClickedScale = 0.95f;
    const glm::vec2 ButtonSize{0.34f, 0.1f};
    // The engine scales the menu to a small share of the view; the windows make up for it.
    constexpr float WindowScale = 18.0f;
    // Centre to centre, in shares of the window's height: with buttons 0.1 tall, a gap of 0.05
    // stays between neighbours.
    constexpr float ButtonSpacing = 0.15f;

    // The flag is set on this object's own sprite alone; the object itself, and what is later hung
    // below it, are left as the draft makes them.
    GameObject* Picture(LevelDraft& level, GameObject* parent, const std::string& name, const char* image, glm::vec2 size,
                        float z, bool visible)
    {
        GameObject* object = level.Object(parent, name, {0.0f, 0.0f}, size);
        level.Sprite(object, image, "HUD", z).mVisible = visible;
        return object;
    }

    // The size is given before scaling, so {1.0, 0.9} becomes 18 by 16.2 units. What hangs below
    // is placed in shares of the window: x and y of 0.5 lie on its edges.
    GameObject* Window(LevelDraft& level, GameObject* pause, const std::string& name, const char* image, glm::vec2 size,
                       float z, bool visible)
    {
        return Picture(level, pause, name, image, size * WindowScale, z, visible);
    }

    // Builds the picture, a child named "Text" and the Button script. An action of 0 or more also
    // gets a ButtonPause; callers pass -1 when they add another script for the click. SmallButton
    // and AddPauseOptions find the label again by the name "Text", so that name must stay.
    GameObject* MenuButton(LevelDraft& level, GameObject* window, const std::string& name, const Label& label, glm::vec2 at,
                           int action)
    {
        GameObject* object = level.Object(window, name, at, ButtonSize);
        level.Sprite(object, "Assets/Sprites/Menu/Button.png", "HUD", 1.5f);
        // The child inherits the button's scale, so it takes the inverse (1 / 0.34 = 2.94 and 1 /
        // 0.1 = 10) to bring the letters back to the window's proportions. The offset is in button
        // units: -0.1 is 0.01 of the window's height.
        GameObject* text = level.Object(object, "Text", {0.0f, -0.1f}, {1.0f / ButtonSize.x, 1.0f / ButtonSize.y});
        TextComponent& words = level.Text(text, label.english, "HUD", 1.0f, 0.75f, TextColor, "Crazy Metro");
        words.mTexts[TextComponent::Basque] = label.basque;
        words.mTexts[TextComponent::Spanish] = label.spanish;
        Button& button = level.Add<Button>(object);
        button.mColorChange = true;
        button.mButtonColors[1] = HoveredTint;
        button.mButtonColors[2] = ClickedTint;
        button.mScaleChange = true;
        // The scale slots start at hovered, while the colour slots above have hovered at 1, so the
        // two arrays cannot share an index.
        button.mButtonScale[0] = HoveredScale;
        button.mButtonScale[1] = ClickedScale;
        if (action >= 0)
            level.Add<ButtonPause>(object).mAction = action;
        return object;
    }

    // Links a column of buttons up and down, the last one's down leading back to the first.
    void LinkColumn(const std::vector<GameObject*>& column)
    {
        const std::size_t count = column.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            Button* button = column[i]->GetComponent<Button>();
            // Adding count before taking 1 keeps the unsigned index from dropping below zero: with
            // five buttons, the first one's up is (0 + 4) % 5 = 4, the last. A lone button links
            // to itself both ways. The links hold names, so a button must have its final name
            // before this runs.
            button->mButtonManagers[Button::Up].mName = column[(i + count - 1) % count]->mName;
            button->mButtonManagers[Button::Down].mName = column[(i + 1) % count]->mName;
        }
    }

    // The order of the entries is both the order on screen, from top downward, and the order of
    // the links. Each entry holds the object's name, its label and its ButtonPause action.
    std::vector<GameObject*> Column(LevelDraft& level, GameObject* window, float top,
                                    const std::vector<std::pair<std::string, std::pair<Label, int>>>& entries)
    {
        std::vector<GameObject*> column;
        float y = top;
        for (const auto& [name, entry] : entries)
        {
            column.push_back(MenuButton(level, window, name, entry.first, {0.0f, y}, entry.second));
            y -= ButtonSpacing;
        }
        LinkColumn(column);
        return column;
    }
}

namespace
{
    const glm::vec2 SmallButtonSize{0.07f, 0.08f};
    constexpr float SignSize = 1.0f;
    constexpr float KindTextSize = 0.6f;

    // Starts from a full MenuButton, with the same sign in all three languages, and then shrinks
    // it. The action of -1 leaves the click to the script the caller adds.
    GameObject* SmallButton(LevelDraft& level, GameObject* window, const std::string& name, const char* sign, glm::vec2 at)
    {
        GameObject* object = MenuButton(level, window, name, {sign, sign, sign}, at, -1);
        object->GetComponent<Transform2D>()->mLocalTransform.mScale = glm::vec3(SmallButtonSize, 1.0f);
        level.Sprite(object, "Assets/Sprites/Menu/TickBox.png", "HUD", 1.5f);
        GameObject* text = object->FindChild("Text");
        // MenuButton's inverse scale fits ButtonSize, so it has to be worked out again for the
        // smaller button (about 14.3 by 12.5); otherwise the sign would be squeezed to about a
        // fifth of its width.
        text->GetComponent<Transform2D>()->mLocalTransform.mScale =
            glm::vec3(1.0f / SmallButtonSize.x, 1.0f / SmallButtonSize.y, 1.0f);
        text->GetComponent<TextComponent>()->mSize = SignSize;
        return object;
    }

    // The depth of 1.4 lies between the button's 1.5 and the text's 1.0. The picture starts
    // hidden, and `shows` is the BackSpritesMuted state it stands for.
    GameObject* Indicator(LevelDraft& level, GameObject* window, const std::string& name, const char* image, glm::vec2 at,
                          int shows)
    {
        GameObject* object = level.Object(window, name, at, {0.06f, 0.07f});
        level.Sprite(object, image, "HUD", 1.4f).mVisible = false;
        level.Add<BackSpritesMuted>(object).mMute = shows;
        return object;
    }

    // The pause menu's options: the two fullscreen kinds, and per sound group its name, the
    // mute switch with its two pictures, the volume steps and the number between them.
    void AddPauseOptions(LevelDraft& level, GameObject* options)
    {
        // At x -0.2 and 0.2 with a width of 0.34, the two buttons leave a gap of 0.06 between
        // them.
        GameObject* fullscreen = MenuButton(level, options, "p_Fullscreen", {"Fullscreen", "Pantaila osoa", "Pantalla completa"},
                                            {-0.2f, 0.3f}, -1);
        level.Add<FullscreenButton>(fullscreen).mState = FullscreenButton::Original;
        GameObject* borderless = MenuButton(level, options, "p_FullscreenWindowed", {"Borderless", "Ertzik gabe", "Sin bordes"},
                                            {0.2f, 0.3f}, -1);
        level.Add<FullscreenButton>(borderless).mState = FullscreenButton::Windowed;
        for (GameObject* kind : {fullscreen, borderless})
            kind->FindChild("Text")->GetComponent<TextComponent>()->mSize = KindTextSize;
        // The row order matters: the index is added to the Master enumerators below, so Master,
        // Music and SFX must stay in the order of those enums. The number's object name is written
        // out because the SFX row does not follow the "p_" + group pattern.
        const struct
        {
            const char* group;
            const char* shown;
            Label name;
        } rows[] = {
            {"Master", "p_MasterVolumeShow", {"Master", "Orokorra", "General"}},
            {"Music", "p_MusicVolumeShow", {"Music", "Musika", "Música"}},
            {"SFX", "p_SoundEffectVolumeShow", {"Effects", "Efektuak", "Efectos"}},
        };
        std::vector<std::vector<GameObject*>> grid = {{fullscreen, borderless}};
        for (int i = 0; i < 3; ++i)
        {
            const std::string group = rows[i].group;
            // The rows fall at 0.12, -0.03 and -0.18, between the fullscreen buttons at 0.3 and
            // the way back at -0.35.
            const float y = 0.12f - 0.15f * static_cast<float>(i);
            GameObject* name = level.Object(options, "p_" + group + "Name", {-0.3f, y});
            TextComponent& words = level.Text(name, rows[i].name.english, "HUD", 1.0f, 0.75f, TextColor, "Crazy Metro");
            words.mTexts[TextComponent::Basque] = rows[i].name.basque;
            words.mTexts[TextComponent::Spanish] = rows[i].name.spanish;
            GameObject* mute = SmallButton(level, options, "p_" + group + "Mute", "", {-0.08f, y});
            level.Add<AudioOptionsButton>(mute).state = AudioOptionsButton::MuteMaster + i;
            // The muted and unmuted states step by two per group, so Music (i = 1) takes
            // MasterUnMuted + 2 and MasterMuted + 2.
            Indicator(level, options, "p_" + group + "Mute2", "Assets/Sprites/Menu/MuteOn.png", {-0.08f, y},
                      BackSpritesMuted::MasterUnMuted + 2 * i);
            Indicator(level, options, "p_" + group + "MuteBar", "Assets/Sprites/Menu/MuteOff.png", {-0.08f, y},
                      BackSpritesMuted::MasterMuted + 2 * i);
            GameObject* down = SmallButton(level, options, "p_" + group + "VolumeDown", "–", {0.07f, y});
            level.Add<AudioOptionsButton>(down).state = AudioOptionsButton::VolumeDownMaster + i;
            GameObject* number = level.Object(options, rows[i].shown, {0.19f, y});
            level.Text(number, "100", "HUD", 1.0f, 0.75f, TextColor, "Crazy Metro");
            level.Add<ShowVolume>(number).state = i;
            GameObject* up = SmallButton(level, options, "p_" + group + "VolumeUp", "+", {0.31f, y});
            level.Add<AudioOptionsButton>(up).state = AudioOptionsButton::VolumeUpMaster + i;
            // Left to right as on screen, since LinkMenuGrid moves along the row in this order.
            // The name and the number carry no Button and stay out.
            grid.push_back({mute, down, up});
        }
        grid.push_back({MenuButton(level, options, "OptionsBackPause", {"Back", "Itzuli", "Volver"}, {0.0f, -0.35f}, ButtonPause::Main)});
        // Runs once all rows are in, because the wrap from bottom to top needs the last one.
        LinkMenuGrid(grid);
    }
}

// Makes a root object with the Pause script, a child for the ButtonManager and three sibling
// windows, of which the main one starts visible. The caller gets the root.
GameObject* AddPauseMenu(LevelDraft& level)
{
    GameObject* pause = level.Object(nullptr, "Pause");
    level.Add<Pause>(pause);
    level.Add<ButtonManager>(level.Object(pause, "ButtonManager"));

    GameObject* main = Window(level, pause, "MainPause", "Assets/Sprites/Menu/Panel.png", {1.0f, 0.9f}, 2.0f, true);
    // Five entries from 0.3 in steps of 0.15 end at -0.3, which centres the column in the window.
    // A sixth would land at -0.45, on the panel's lower edge.
    Column(level, main, 0.3f,
           {{"ResumePauseButton", {{"Resume", "Jarraitu", "Continuar"}, ButtonPause::Resume}},
            {"RestartPauseButton", {{"Restart", "Berrabiarazi", "Reiniciar"}, ButtonPause::Restart}},
            {"ControlsMainPause", {{"Controls", "Kontrolak", "Controles"}, ButtonPause::Controls}},
            {"OptionsMainPause", {{"Options", "Aukerak", "Opciones"}, ButtonPause::Options}},
            {"MenuPauseButton", {{"Main menu", "Menu nagusia", "Menú principal"}, ButtonPause::Menu}}});

    GameObject* controls = Window(level, pause, "ControlsPause", "Assets/Sprites/Menu/ControlsKeyboard.png", {1.2f, 0.8f}, 1.9f, false);
    Column(level, controls, -0.4f, {{"ControlMainPause", {{"Back", "Itzuli", "Volver"}, ButtonPause::Main}}});

    GameObject* options = Window(level, pause, "OptionsPause", "Assets/Sprites/Menu/Panel.png", {1.0f, 0.9f}, 1.9f, false);
    AddPauseOptions(level, options);
    return pause;
}
