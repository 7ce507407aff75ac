// The level "KamikazeButWithObjects": the intro. Four storybook panels tell how the sea
// serpent closed Dorvelhaven's sea roads and how Dezira set out against it; then the camera
// looks at the live sea, where the steamer sails at dusk while the serpent's kamikazes gather
// above it. Captions run under the pictures in three languages; the prompts tell how to skip.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "game/presentation/BlinkingText.h"
#include "game/presentation/Intro.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"

namespace
{
    // The fixed shot: the sea levels' zoom, the whole ship low in the view and the sky
    // above it, where the kamikazes gather.
    const glm::vec2 ShotCentre{3.0f, 2.5f};
    constexpr float ShotZoom = 9.0f;
    // The view at that zoom (its half height is the zoom), which the panels fill.
    const glm::vec2 ViewSize{32.0f, 18.0f};

    constexpr float FadeTime = 1.2f;
    // Each picture holds two captions; the live scene begins as the last picture fades.
    constexpr float PanelTime = 16.0f;
    constexpr int PictureCount = 4;
    constexpr float SceneStart = PictureCount * PanelTime;
    constexpr float IntroEnd = 84.2f;

    const Words Captions[] = {
        {"Dorvelhaven has always lived by the sea.", "Dorvelhaven betidanik bizi izan da itsasotik.",
         "Dorvelhaven siempre ha vivido del mar."},
        {"Dezira, the harbour's mechanic, kept its steamers running.",
         "Dezira portuko mekanikaria zen, eta berak zituen lurrun-ontziak martxan.",
         "Dezira, la mecánica del puerto, mantenía en marcha sus vapores."},
        {"Then, one stormy night, the sea serpent rose from the deep.",
         "Gau ekaitztsu batean, ordea, itsas sugea azaleratu zen hondotik.",
         "Pero una noche de tormenta, la serpiente marina surgió de las profundidades."},
        {"Its raiders closed every sea road to the town.", "Haren erasotzaileek herrirako itsas bide guztiak itxi zituzten.",
         "Sus saqueadores cerraron todas las rutas marítimas hacia la ciudad."},
        {"The King called for a ship brave enough to face it.",
         "Erregeak ontzi ausart baten deia egin zuen, sugeari aurre egiteko.",
         "El Rey pidió un barco lo bastante valiente para enfrentarse a ella."},
        {"Dezira worked all night on her old paddle steamer.",
         "Dezirak gau osoa eman zuen bere gurpil-ontzi zaharra konpontzen.",
         "Dezira pasó la noche entera reparando su viejo vapor de ruedas."},
        {"At dusk she cast off, past the King's castle, toward the serpent.",
         "Ilunabarrean amarrak askatu eta, gaztelua atzean utzita, sugearen bila abiatu zen.",
         "Al anochecer soltó amarras y, dejando atrás el castillo, fue a por la serpiente."},
        {"Keep the stations running, mend what breaks, and bring her home.",
         "Eutsi postuei martxan, konpondu hausten dena eta ekarri ontzia etxera.",
         "Mantén los puestos en marcha, repara lo que se rompa y tráela de vuelta a casa."},
        {"But the serpent's kamikazes were already waiting for her.", "Baina sugearen kamikazeak zain zituen jada.",
         "Pero los kamikazes de la serpiente ya la estaban esperando."},
        {"And so the voyage began.", "Eta horrela hasi zen bidaia.", "Y así comenzó el viaje."},
    };
    const Words SkipKeyboard{"Press Space to skip", "Sakatu zuriune-tekla saltatzeko", "Pulsa Espacio para saltar"};
    const Words SkipController{"Press A to skip", "Sakatu A saltatzeko", "Pulsa A para saltar"};

    // Text sizes in thousandths of a world unit per glyph pixel (glyphs are 100 pixels high).
    constexpr float CaptionSize = 5.4f;
    constexpr float PromptSize = 4.2f;
    const Color CaptionColor{1.0f, 0.93f, 0.78f};
    const Color PromptColor{1.0f, 0.9f, 0.7f};

    void AddPanel(Intro& story, const std::string& name, float start, float end)
    {
        Intro::Panel panel;
        panel.mName = name;
        panel.mStart = start;
        panel.mEnd = end;
        story.mPanels.push_back(panel);
    }

    void AddPictures(LevelDraft& level, GameObject* intro, Intro& story)
    {
        // Black behind the pictures, so they cross-fade through the dark, not the live sea.
        GameObject* dark = level.Object(intro, "Backdrop", ShotCentre, ViewSize * 1.05f);
        level.Sprite(dark, "Assets/Sprites/WhiteRect.png", "HUD", 30.0f, Color(0.0f, 0.0f, 0.0f, 1.0f));
        AddPanel(story, "Backdrop", -FadeTime, SceneStart + FadeTime / 2.0f);
        for (int i = 0; i < PictureCount; ++i)
        {
            const std::string name = "Picture" + std::to_string(i + 1);
            GameObject* picture = level.Object(intro, name, ShotCentre, ViewSize);
            level.Sprite(picture, "Assets/Sprites/Intro/Intro" + std::to_string(i + 1) + ".png", "HUD", 20.0f);
            // The first comes out of the black the level opens on, so it needs no fade of its own.
            AddPanel(story, name, i == 0 ? -FadeTime : i * PanelTime, (i + 1) * PanelTime + (i + 1 == PictureCount ? FadeTime / 2.0f : 0.0f));
        }
    }

    void AddCaptions(LevelDraft& level, GameObject* intro, Intro& story)
    {
        const glm::vec2 at{ShotCentre.x, ShotCentre.y - ViewSize.y * 0.4f};
        GameObject* strip = level.Object(intro, "CaptionStrip", at + glm::vec2(0.0f, 0.25f), {ViewSize.x * 0.94f, 1.8f});
        level.Sprite(strip, "Assets/Sprites/Dialogue/TextBG.png", "HUD", 10.0f).mColor.a = 0.85f;
        AddPanel(story, "CaptionStrip", 0.5f, IntroEnd);
        const int count = static_cast<int>(std::size(Captions));
        const float pictureCaption = PanelTime / 2.0f;
        const float sceneCaption = (IntroEnd - SceneStart) / 2.0f;
        for (int i = 0; i < count; ++i)
        {
            const std::string name = "Caption" + std::to_string(i + 1);
            GameObject* line = level.Object(intro, name, at);
            AddWords(level, line, Captions[i], "HUD", 5.0f, CaptionSize, CaptionColor, "Cella");
            const bool inScene = i >= 2 * PictureCount;
            const float start = inScene ? SceneStart + (i - 2 * PictureCount) * sceneCaption : i * pictureCaption;
            const float length = inScene ? sceneCaption : pictureCaption;
            AddPanel(story, name, start + 0.5f, start + length);
        }
    }

    void AddLiveScene(LevelDraft& level, GameObject* intro)
    {
        GameObject* ship = level.Object(intro, "IntroShip", {0.0f, SeaSurfaceY() - 0.1f});
        float z = 8.0f;
        for (const char* part : {"HelixesShip", "RearSailsShip", "BackOfShip", "MidOfShip", "JawsBackShip", "FrontOfShip"})
            level.Spine(level.Object(ship, part), part, "idle", "Ship", z -= 1.0f, "normal");
        const glm::vec2 flock[] = {{10.0f, 7.5f}, {13.5f, 6.0f}, {15.5f, 8.5f}};
        for (int i = 0; i < 3; ++i)
        {
            GameObject* kamikaze = level.Object(intro, "Kamikaze" + std::to_string(i + 1), flock[i]);
            level.Spine(kamikaze, "Kamikaze", "flight", "Characters", 1.0f).mFlip = true;
        }
    }

    void AddSkipPrompt(LevelDraft& level, GameObject* intro)
    {
        GameObject* prompts = level.Object(intro, "Prompts", {ShotCentre.x + 11.0f, ShotCentre.y + 7.9f});
        GameObject* background = level.Object(prompts, "textBG", {0.0f, 0.0f}, {6.0f, 1.0f});
        level.Sprite(background, "Assets/Sprites/Dialogue/TextBG.png", "HUD", 2.0f).mVisible = false;
        GameObject* keyboard = level.Object(prompts, "KeyboardText", {0.0f, -0.15f});
        AddWords(level, keyboard, SkipKeyboard, "HUD", 1.0f, PromptSize, PromptColor).mVisible = false;
        level.Add<BlinkingText>(keyboard);
        GameObject* controller = level.Object(prompts, "ControllerText", {0.0f, -0.15f});
        AddWords(level, controller, SkipController, "HUD", 1.0f, PromptSize, PromptColor).mVisible = false;
        level.Add<BlinkingText>(controller);
    }
}

DORVEL_LEVEL(3, "KamikazeButWithObjects")
{
    AddStandardTables(level);
    GameObject* camera = AddCameraRig(level, {ShotCentre});
    AddSeaScenery(level, {SkyKind::Dusk, -20.0f, 40.0f, true, camera});
    AddMusic(level, "music_hub");

    GameObject* intro = level.Object(nullptr, "Intro");
    Intro& director = level.Add<Intro>(intro);
    director.mCameraPos = glm::vec3(ShotCentre, 0.0f);
    director.mZoom = ShotZoom;
    director.mFadeTime = FadeTime;
    AddPictures(level, intro, director);
    AddCaptions(level, intro, director);
    AddLiveScene(level, intro);
    AddSkipPrompt(level, intro);
}
