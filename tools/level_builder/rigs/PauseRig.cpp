// The pause menu every level carries (the archetype "Pause", which the engine hangs below
// the camera): the main window with its five entries, the controls picture with a way
// back, and the options window whose entries the option buttons fill. Positions are in
// the menu's own units; the engine scales the menu to the view.
#include "rigs/Rigs.h"

#include "ArchetypeCatalog.h"
#include "LevelDraft.h"

#include "core/Transform2D.h"
#include "game/presentation/Button.h"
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
    const Color HoveredTint{1.0f, 0.85f, 0.45f};
    const Color ClickedTint{0.8f, 0.6f, 0.3f};
    constexpr float HoveredScale = 1.1f;
    constexpr float ClickedScale = 0.95f;
    const glm::vec2 ButtonSize{0.34f, 0.1f};
    // The engine scales the menu to a small share of the view; the windows make up for it.
    constexpr float WindowScale = 18.0f;
    constexpr float ButtonSpacing = 0.15f;

    GameObject* Picture(LevelDraft& level, GameObject* parent, const std::string& name, const char* image, glm::vec2 size,
                        float z, bool visible)
    {
        GameObject* object = level.Object(parent, name, {0.0f, 0.0f}, size);
        level.Sprite(object, image, "HUD", z).mVisible = visible;
        return object;
    }

    GameObject* Window(LevelDraft& level, GameObject* pause, const std::string& name, const char* image, glm::vec2 size,
                       float z, bool visible)
    {
        return Picture(level, pause, name, image, size * WindowScale, z, visible);
    }

    GameObject* MenuButton(LevelDraft& level, GameObject* window, const std::string& name, const Label& label, glm::vec2 at,
                           int action)
    {
        GameObject* object = level.Object(window, name, at, ButtonSize);
        level.Sprite(object, "Assets/Sprites/Menu/Button.png", "HUD", 1.5f);
        GameObject* text = level.Object(object, "Text", {0.0f, -0.1f}, {1.0f / ButtonSize.x, 1.0f / ButtonSize.y});
        TextComponent& words = level.Text(text, label.english, "HUD", 1.0f, 0.75f, TextColor, "Crazy Metro");
        words.mTexts[TextComponent::Basque] = label.basque;
        words.mTexts[TextComponent::Spanish] = label.spanish;
        Button& button = level.Add<Button>(object);
        button.mColorChange = true;
        button.mButtonColors[1] = HoveredTint;
        button.mButtonColors[2] = ClickedTint;
        button.mScaleChange = true;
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
            button->mButtonManagers[Button::Up].mName = column[(i + count - 1) % count]->mName;
            button->mButtonManagers[Button::Down].mName = column[(i + 1) % count]->mName;
        }
    }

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

GameObject* AddPauseMenu(LevelDraft& level)
{
    GameObject* pause = level.Object(nullptr, "Pause");
    level.Add<Pause>(pause);
    level.Add<ButtonManager>(level.Object(pause, "ButtonManager"));

    GameObject* main = Window(level, pause, "MainPause", "Assets/Sprites/Menu/Panel.png", {1.0f, 0.9f}, 2.0f, true);
    Column(level, main, 0.3f,
           {{"ResumePauseButton", {{"Resume", "Jarraitu", "Continuar"}, ButtonPause::Resume}},
            {"RestartPauseButton", {{"Restart", "Berrabiarazi", "Reiniciar"}, ButtonPause::Restart}},
            {"ControlsMainPause", {{"Controls", "Kontrolak", "Controles"}, ButtonPause::Controls}},
            {"OptionsMainPause", {{"Options", "Aukerak", "Opciones"}, ButtonPause::Options}},
            {"MenuPauseButton", {{"Main menu", "Menu nagusia", "Menú principal"}, ButtonPause::Menu}}});

    GameObject* controls = Window(level, pause, "ControlsPause", "Assets/Sprites/Menu/ControlsKeyboard.png", {1.2f, 0.8f}, 1.9f, false);
    Column(level, controls, -0.4f, {{"ControlMainPause", {{"Back", "Itzuli", "Volver"}, ButtonPause::Main}}});

    GameObject* options = Window(level, pause, "OptionsPause", "Assets/Sprites/Menu/Panel.png", {1.0f, 0.9f}, 1.9f, false);
    Column(level, options, 0.3f,
           {{"p_Fullscreen", {{"Fullscreen", "Pantaila osoa", "Pantalla completa"}, -1}},
            {"OptionsBackPause", {{"Back", "Itzuli", "Volver"}, ButtonPause::Main}}});
    const char* const groups[] = {"Master", "Music", "SFX"};
    for (int i = 0; i < 3; ++i)
    {
        const std::string group = groups[i];
        const float y = 0.1f - 0.15f * i;
        Picture(level, options, "p_" + group + "Mute2", "Assets/Sprites/Menu/MuteOff.png", {0.06f, 0.08f}, 1.5f, true);
        GameObject* bar = Picture(level, options, "p_" + group + "MuteBar", "Assets/Sprites/Menu/VolumeBar.png", {0.3f, 0.05f}, 1.5f, true);
        bar->GetComponent<Transform2D>()->mLocalTransform.mPosition.y = y;
        const std::string shown = group == "SFX" ? "p_SoundEffectVolumeShow" : "p_" + group + "VolumeShow";
        GameObject* text = level.Object(options, shown, {0.3f, y});
        level.Text(text, "100", "HUD", 1.0f, 1.5f, TextColor);
    }
    // The options back button sits below the volume rows.
    options->FindChild("OptionsBackPause")->GetComponent<Transform2D>()->mLocalTransform.mPosition.y = -0.35f;
    return pause;
}
