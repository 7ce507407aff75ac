// The hub's menu in the level "Tutorial": the main menu's windows stand in the sky over the
// harbour, and the camera director on "Camera" glides between them; Play sends it down to
// Dezira, and the tutorial begins. Every window's buttons are linked to their neighbours
// (columns wrap round), every label comes in English, Basque and Spanish, and every value
// of the hub's camera shots lives here.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "core/Transform2D.h"
#include "game/presentation/ActivateWindowButton.h"
#include "game/presentation/AudioOptionsButton.h"
#include "game/presentation/BackMoreSpriteButton.h"
#include "game/presentation/BackSpriteButton.h"
#include "game/presentation/BackSpritesMuted.h"
#include "game/presentation/BackTextButton.h"
#include "game/presentation/Button.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/CameraForTutorial.h"
#include "game/presentation/CameraLogic.h"
#include "game/presentation/CameraMenu.h"
#include "game/presentation/ExitButton.h"
#include "game/presentation/FullscreenButton.h"
#include "game/presentation/LanguageButton.h"
#include "game/presentation/LevelButton.h"
#include "game/presentation/ResolutionButton.h"
#include "game/presentation/ShowVolume.h"
#include "game/presentation/TickButton.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
    // ---- Tutorial shots (the tutorial's own camera work: bridge, market, ship, shop) ----
    const glm::vec2 BridgeShot{-12.0f, 2.0f};
    // The market and the shop share one x, so gliding between these two shots moves the view
    // straight up or down by 1 unit.
    const glm::vec2 MarketShot{-42.3f, 2.5f};
    const glm::vec2 ShopShot{-42.3f, 1.5f};
    // The ship shot's x is an offset from the ship. It frames the whole hangar, from the
    // rudder on deck down to the dock floor and the lever at the gate, since the lessons
    // there play under this one shot.
    constexpr float ShipShotOffset = 5.0f;
    // A zoom is half the view's height: 14 shows 28 units from top to bottom, and the 6 of the
    // other tutorial shots shows 12.
    constexpr float HangarZoom = 14.0f;
    constexpr float TutorialZoom = 6.0f;
    constexpr float TutorialShotTime = 1.5f;
    // The follow of Dezira: the view's centre above the floor under her, and the share of
    // the remaining distance covered per second.
    constexpr float DeziraCameraHeight = 3.0f;
    // Given to both axes of the director, so the view catches up sideways and up or down at the
    // same rate.
    constexpr float FollowSpeed = 3.0f;

    // ---- menu shots ----
    constexpr float MenuZoom = 5.4f;
    // Only the MainMenu shot takes this longer time; the shots of the other windows and of the
    // exit question take WindowGlideTime.
    constexpr float FirstGlideTime = 2.0f;
    constexpr float WindowGlideTime = 1.5f;
    constexpr float PlayGlideTime = 2.5f;
    constexpr float LevelSpotGlideTime = 2.0f;

    // ---- layout: window centres in the world, all at one height in the sky ----
    constexpr float WindowY = 5.5f;
    // The gaps between the centres have to fit the panels. The tightest pair is Controls, 17 wide
    // and ending at x -49.5, and Options, 17.6 wide and starting at -48.8: widening either by 1.4
    // makes them touch. Each centre is used twice, to place the window and to fill its camera
    // shot, so moving a window here moves both.
    const glm::vec2 MainAt{-19.0f, WindowY};
    const glm::vec2 LevelsAt{5.0f, WindowY};
    const glm::vec2 OptionsAt{-40.0f, WindowY};
    const glm::vec2 ControlsAt{-58.0f, WindowY};
    const glm::vec2 CreditsAt{24.0f, WindowY};

    const char* const Layer = "HUD";
    // A lower z is drawn in front: panel 4, button 2, label 1. The steps between them leave room
    // for a label's shadow at 1.5, and the exit question goes in front of the whole main window
    // with values below 1.
    constexpr float PanelZ = 4.0f;
    constexpr float ButtonZ = 2.0f;
    constexpr float LabelZ = 1.0f;
    const glm::vec2 ButtonSize{3.6f, 1.08f};
    const glm::vec2 SmallButtonSize{1.0f, 1.0f};
    constexpr float ButtonTextSize = 5.0f;
    constexpr float TitleTextSize = 7.0f;
    constexpr float BodyTextSize = 4.6f;
    constexpr float HintTextSize = 4.6f;
    // For the plus and minus signs of the volume steps, which would look lost at the size of a
    // word.
    constexpr float SignTextSize = 8.0f;
    const Color Ink{0.25f, 0.15f, 0.08f};
    const Color LightInk{0.98f, 0.93f, 0.8f};
    const Color HoveredTint{1.0f, 0.85f, 0.45f};
    const Color ClickedTint{0.8f, 0.6f, 0.3f};
    constexpr float HoveredScale = 1.08f;
    constexpr float ClickedScale = 0.95f;

    // One text in the three languages. The initialisers go by position, so the order English,
    // Basque, Spanish must be kept in each entry below. The pointers own nothing, and here they
    // point to string literals.
    struct Label
    {
        const char* english;
        const char* basque;
        const char* spanish;
    };

    // Puts a text on an object that already exists; TextAt makes the object first. The reference
    // it returns is to the new component, for further tuning.
    TextComponent& Words(LevelDraft& level, GameObject* object, const Label& label, float size, const Color& color)
    {
        // English goes in as the component's first text and the other two into their language
        // slots, so a label needs all three strings even where they are the same.
        TextComponent& text = level.Text(object, label.english, Layer, LabelZ, size, color, "Crazy Metro");
        text.mTexts[TextComponent::Basque] = label.basque;
        text.mTexts[TextComponent::Spanish] = label.spanish;
        return text;
    }

    // The position is a world position even under a parent, because Placed takes it so: a button's
    // label is placed at the button's own position, not at zero. This differs from level.Object,
    // whose children are placed relative to their parent.
    GameObject* TextAt(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at, const Label& label,
                       float size, const Color& color = Ink)
    {
        GameObject* object = level.Placed(parent, name, at);
        Words(level, object, label, size, color);
        return object;
    }

    // A panel is just a sprite with a size. Callers that need it in front of other windows pass
    // their own z, as the exit question does with 0.8.
    GameObject* PanelAt(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                        const char* image = "Assets/Sprites/Menu/Panel.png", float z = PanelZ)
    {
        GameObject* panel = level.Placed(parent, name, at, size);
        level.Sprite(panel, image, Layer, z);
        return panel;
    }

    // A selectable entry with colour and scale feedback and its label below it.
    GameObject* MenuButton(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at, const Label& label,
                           glm::vec2 size = ButtonSize, const char* image = "Assets/Sprites/Menu/Button.png")
    {
        GameObject* object = level.Placed(parent, name, at, size);
        level.Sprite(object, image, Layer, ButtonZ);
        // The child's name matters: the exit question, the level entries and the volume steps find
        // this label again with FindChild("Text") and use the result directly. A rename here has
        // to be made there too.
        TextAt(level, object, "Text", at, label, ButtonTextSize);
        Button& button = level.Add<Button>(object);
        button.mActive = true;
        button.mColorChange = true;
        // Slot 0 of the colours is left as the component made it; the hovered and the clicked tint
        // take slots 1 and 2.
        button.mButtonColors[1] = HoveredTint;
        button.mButtonColors[2] = ClickedTint;
        button.mScaleChange = true;
        // The scales are numbered one lower than the colours: slot 0 is hovered and slot 1 is
        // clicked, with no slot filled for the button at rest.
        button.mButtonScale[0] = HoveredScale;
        button.mButtonScale[1] = ClickedScale;
        return object;
    }

    // A menu button that also carries a CameraMenu with the window it leads to. The number must be
    // a CameraMenu value; Window below takes one of ActivateWindowButton, a separate enumeration,
    // so the two must not be swapped even where the names match.
    GameObject* WindowButton(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at, const Label& label,
                             int window)
    {
        GameObject* object = MenuButton(level, parent, name, at, label);
        level.Add<CameraMenu>(object).state = window;
        return object;
    }

    // The hint is a child of its button, and BackTextButton is given its name, so the two "Hint"
    // strings must stay equal. The main window puts the hints of its five entries on the same
    // spot, which is why each starts hidden: otherwise they would be drawn over each other.
    void HoverHint(LevelDraft& level, GameObject* button, glm::vec2 at, const Label& hint)
    {
        GameObject* text = TextAt(level, button, "Hint", at, hint, HintTextSize, LightInk);
        text->GetComponent<TextComponent>()->mVisible = false;
        level.Add<BackTextButton>(button).mTextName = "Hint";
    }

    // Makes the empty parent the window's contents hang from. A negative watchedWindow leaves out
    // the ActivateWindowButton; the exit question uses this, since it shares the main window's
    // place and has no window value of its own.
    GameObject* Window(LevelDraft& level, GameObject* menu, const std::string& name, glm::vec2 at, int watchedWindow)
    {
        GameObject* window = level.Placed(menu, name, at);
        if (watchedWindow >= 0)
            level.Add<ActivateWindowButton>(window).mState = watchedWindow;
        return window;
    }

    // Title and hint board stand to the left of the window's centre and the column of buttons to
    // the right. The exit question is built here too, but as a window beside "Main" under the menu
    // and not inside it.
    void AddMainWindow(LevelDraft& level, GameObject* menu)
    {
        GameObject* main = Window(level, menu, "Main", MainAt, ActivateWindowButton::Main);
        PanelAt(level, main, "Title", MainAt + glm::vec2(-4.2f, 2.2f), {7.2f, 3.6f}, "Assets/Sprites/Menu/Title.png", PanelZ);
        TextAt(level, main, "TitleText", MainAt + glm::vec2(-4.2f, 1.15f), {"Dorvelhaven", "Dorvelhaven", "Dorvelhaven"},
               TitleTextSize, LightInk);
        // The column's centre is x -14.4. Its panel is 8.2 high round y 5.3, so it covers 1.2 to
        // 9.4. The five buttons stand at 8.4, 7.0, 5.6, 4.2 and 2.8; a sixth at 1.4 would reach
        // down to 0.86, past the panel's edge, so one more entry needs a taller panel or a smaller
        // step.
        const glm::vec2 column = MainAt + glm::vec2(4.6f, 0.0f);
        PanelAt(level, main, "MainPanel", column + glm::vec2(0.0f, -0.2f), {5.2f, 8.2f});
        // One spot, x -23.2 and y 4.6, shared by the hints of the whole column and framed by the
        // board below.
        const glm::vec2 hintAt = MainAt + glm::vec2(-4.2f, -0.9f);
        // A line of text hangs below its anchor: the board sits that much lower to frame it.
        GameObject* board = level.Placed(main, "HintBoard", hintAt + glm::vec2(0.0f, -0.3f), {8.4f, 1.1f});
        level.Sprite(board, "Assets/Sprites/WhiteRect.png", Layer, PanelZ, Color(0.2f, 0.12f, 0.07f, 0.75f));
        struct Entry
        {
            const char* name;
            Label label;
            Label hint;
            int window;
        };
        // The order here is the order on screen from top to bottom, and through the grid also the
        // order in which up and down move.
        const Entry entries[] = {
            {"PlayMain", {"Play", "Jokatu", "Jugar"},
             {"Set sail and learn the ropes", "Itsasoratu eta ikasi ontzia gidatzen", "Zarpa y aprende a manejar el barco"},
             CameraMenu::Play},
            {"LevelsMain", {"Voyages", "Bidaiak", "Travesías"},
             {"Sail again a voyage you have reached", "Itzuli iritsitako bidaia batera", "Repite una travesía que ya alcanzaste"},
             CameraMenu::Levels},
            {"OptionsMain", {"Options", "Aukerak", "Opciones"},
             {"Sound, screen, language and controls", "Soinua, pantaila, hizkuntza eta kontrolak",
              "Sonido, pantalla, idioma y controles"},
             CameraMenu::Options},
            {"CreditsMain", {"Credits", "Kredituak", "Créditos"},
             {"The crew behind the steamer", "Lurrunontziaren atzean dagoen taldea", "La tripulación detrás del vapor"},
             CameraMenu::Credits},
        };
        MenuGrid grid;
        float y = column.y + 2.9f;
        for (const Entry& entry : entries)
        {
            GameObject* button = WindowButton(level, main, entry.name, {column.x, y}, entry.label, entry.window);
            HoverHint(level, button, hintAt, entry.hint);
            // Each button becomes a row of its own, which makes the grid a single column with no
            // neighbours to the left or right.
            grid.push_back({button});
            y -= 1.4f;
        }
        // The loop has already stepped y past the last entry, so Exit falls into the fifth place,
        // at 2.8, without an offset of its own. It carries an ExitButton in place of a CameraMenu,
        // so it is made with MenuButton.
        GameObject* exit = MenuButton(level, main, "ExitMainButton", {column.x, y}, {"Exit", "Irten", "Salir"});
        level.Add<ExitButton>(exit).mState = ExitButton::Quit;
        HoverHint(level, exit, hintAt, {"Leave the harbour for today", "Utzi portua gaurkoz", "Deja el puerto por hoy"});
        grid.push_back({exit});
        // Linking has to wait until Exit is in the grid, because the wrap depends on the number of
        // rows: up from "PlayMain" leads to "ExitMainButton", and down from there leads back.
        LinkMenuGrid(grid);

        // The way out asks first, over the main window.
        GameObject* exitWindow = Window(level, menu, "ExitMain", MainAt, -1);
        // At 0.8 the panel covers the main window, whose frontmost labels are at 1. What stands on
        // this panel must go below 0.8 in turn.
        GameObject* sure = PanelAt(level, exitWindow, "AreYouSure", MainAt, {8.0f, 4.8f}, "Assets/Sprites/Menu/PanelSmall.png", 0.8f);
        GameObject* question = TextAt(level, sure, "Question", MainAt + glm::vec2(0.0f, 0.9f),
                                      {"Leave Dorvelhaven?", "Dorvelhaven utzi nahi duzu?", "¿Quieres dejar Dorvelhaven?"},
                                      ButtonTextSize);
        // TextAt gave the question the usual z of 1, which would hide it behind its own panel.
        question->GetComponent<TextComponent>()->mZ = 0.5f;
        GameObject* no = MenuButton(level, sure, "ExitNo", MainAt + glm::vec2(-1.7f, -0.9f), {"No", "Ez", "No"}, {3.0f, 1.0f});
        GameObject* yes = MenuButton(level, sure, "ExitYes", MainAt + glm::vec2(1.7f, -0.9f), {"Yes", "Bai", "Sí"}, {3.0f, 1.0f});
        // MenuButton gave both buttons z 2 and their labels z 1, behind the panel at 0.8. They are
        // brought forward in the same order as elsewhere: panel 0.8, button 0.6, label 0.5.
        for (GameObject* button : {no, yes})
        {
            button->GetComponent<SpriteComponent>()->mZ = 0.6f;
            button->FindChild("Text")->GetComponent<TextComponent>()->mZ = 0.5f;
        }
        level.Add<ExitButton>(no).mState = ExitButton::No;
        level.Add<ExitButton>(yes).mState = ExitButton::Yes;
        // A single row of two: left and right move between No and Yes, while up and down wrap to
        // the same row and so name the button itself. Neither answer links to the main window
        // behind.
        LinkMenuGrid({{no, yes}});
    }

    // One column: the harbour, the four voyages and the way back. The panel covers y 0.7 to 10.3
    // and the Back button's foot is at 0.81, so another voyage needs a taller panel or smaller
    // steps.
    void AddLevelsWindow(LevelDraft& level, GameObject* menu)
    {
        GameObject* levels = Window(level, menu, "Levels", LevelsAt, ActivateWindowButton::Levels);
        PanelAt(level, levels, "LevelsPanel", LevelsAt, {9.0f, 9.6f});
        TextAt(level, levels, "LevelsTitle", LevelsAt + glm::vec2(0.0f, 3.8f), {"Voyages", "Bidaiak", "Travesías"}, TitleTextSize);
        struct Entry
        {
            // The object's name in the menu, which the links between buttons use; the level's own
            // name is the next field.
            const char* name;
            // Handed to the entry's LevelButton as it stands, so it must be the name of a level.
            const char* level;
            Label label;
        };
        const Entry entries[] = {
            {"LevelLvl01", "Lvl01", {"The castle coast", "Gazteluko kostaldea", "La costa del castillo"}},
            {"LevelLvl01.5", "Lvl01.5", {"The dwarf's forge", "Ipotxaren burdinola", "La forja del enano"}},
            {"LevelLvl02", "Lvl02", {"The river city", "Ibaiko hiria", "La ciudad del río"}},
            {"LevelFinalBoss", "FinalBoss", {"The sea beast", "Itsasoko piztia", "La bestia marina"}},
        };
        const glm::vec2 wide{6.0f, 1.08f};
        MenuGrid grid;
        float y = LevelsAt.y + 2.5f;
        // The harbour's entry starts the tutorial, as Play does.
        GameObject* harbour = MenuButton(level, levels, "LevelTutorial", {LevelsAt.x, y}, {"The harbour", "Portua", "El puerto"},
                                         wide, "Assets/Sprites/Menu/ButtonWide.png");
        // This entry has a CameraMenu in place of a LevelButton, and neither shadow nor marker: it
        // starts the tutorial that this same level holds, so there is no level name to give.
        level.Add<CameraMenu>(harbour).state = CameraMenu::Play;
        grid.push_back({harbour});
        for (const Entry& entry : entries)
        {
            // The step comes before the button because the harbour already took the first place at
            // 8.0. The voyages land on 6.7, 5.4, 4.1 and 2.8, and y ends on the last of them, from
            // where Back takes its own wider step to 1.35.
            y -= 1.3f;
            GameObject* button = MenuButton(level, levels, entry.name, {LevelsAt.x, y}, entry.label, wide,
                                            "Assets/Sprites/Menu/ButtonWide.png");
            // The label's shadow, a step behind it, which a lock replaces as well.
            GameObject* text = button->FindChild("Text");
            // The shadow hangs under the label and not under the button, with the same three
            // texts, 0.05 to the right and 0.05 down.
            GameObject* shadow = TextAt(level, text, "BGtext", glm::vec2(LevelsAt.x + 0.05f, y - 0.05f), entry.label,
                                        ButtonTextSize, Color(0.9f, 0.75f, 0.5f));
            // At 1.5 it lies between the label at 1 and the button at 2. With the z TextAt gave
            // it, it would share the label's depth.
            shadow->GetComponent<TextComponent>()->mZ = LabelZ + 0.5f;
            level.Add<LevelButton>(button).mLevel = entry.level;
            // The button's left edge is at x 2 and the panel's at 0.5; the arrow, 0.8 wide round
            // 1.4, fits between them without touching either.
            GameObject* marker = level.Placed(button, "Marker", {LevelsAt.x - 3.6f, y}, {0.8f, 0.8f});
            level.Sprite(marker, "Assets/Sprites/Menu/ArrowRight.png", Layer, ButtonZ).mVisible = false;
            // Refers to the hidden arrow by its name, so this string and the name of the object
            // above must stay the same.
            level.Add<BackSpriteButton>(button).mTextName = "Marker";
            grid.push_back({button});
        }
        y -= 1.45f;
        grid.push_back({WindowButton(level, levels, "MenuFromLevels", {LevelsAt.x, y}, {"Back", "Itzuli", "Volver"}, CameraMenu::Main)});
        LinkMenuGrid(grid);
    }

    // A tick box beside an entry, with its tick following the setting.
    void Tick(LevelDraft& level, GameObject* button, glm::vec2 at, int shows)
    {
        // Box and tick share one place, and the tick's lower z puts it in front. The TickButton
        // sits on the tick, so the empty box stays as it is when the setting changes. "shows" is a
        // TickButton value.
        GameObject* box = level.Placed(button, "TickBox", at, {0.7f, 0.7f});
        level.Sprite(box, "Assets/Sprites/Menu/TickBox.png", Layer, ButtonZ);
        GameObject* tick = level.Placed(button, "Tick", at, {0.7f, 0.7f});
        level.Sprite(tick, "Assets/Sprites/Menu/Tick.png", Layer, LabelZ);
        level.Add<TickButton>(tick).mState = shows;
    }

    // One sound row: its name, the mute switch with its two pictures, the volume steps and
    // the number between them.
    std::vector<GameObject*> SoundRow(LevelDraft& level, GameObject* window, glm::vec2 at, const std::string& group,
                                      const std::string& shown, const Label& name, int index)
    {
        // "group" is the prefix of the row's object names and "shown" the full name of the
        // number's object. "index" is 0 for master, 1 for music and 2 for effects, and picks the
        // row's channel in each of the scripts below.
        TextAt(level, window, group + "Name", at, name, ButtonTextSize);
        GameObject* mute = MenuButton(level, window, group + "Mute", at + glm::vec2(2.6f, 0.0f), {"", "", ""}, SmallButtonSize,
                                      "Assets/Sprites/Menu/TickBox.png");
        // Adding the index relies on the three mute values following each other in the order
        // master, music, effects. The volume down and volume up values below rely on the same
        // order.
        level.Add<AudioOptionsButton>(mute).state = AudioOptionsButton::MuteMaster + index;
        GameObject* on = level.Placed(window, group + "Mute2", at + glm::vec2(2.6f, 0.0f), {0.9f, 0.9f});
        level.Sprite(on, "Assets/Sprites/Menu/MuteOn.png", Layer, LabelZ);
        // The muted and unmuted values alternate here, two for each channel, so the index counts
        // double: music, index 1, is two past MasterUnMuted. The picture below does the same from
        // MasterMuted. Both pictures stand on the switch, and each is given the opposite state to
        // follow.
        level.Add<BackSpritesMuted>(on).mMute = BackSpritesMuted::MasterUnMuted + 2 * index;
        GameObject* off = level.Placed(window, group + "MuteBar", at + glm::vec2(2.6f, 0.0f), {0.9f, 0.9f});
        level.Sprite(off, "Assets/Sprites/Menu/MuteOff.png", Layer, LabelZ);
        level.Add<BackSpritesMuted>(off).mMute = BackSpritesMuted::MasterMuted + 2 * index;
        GameObject* down = MenuButton(level, window, group + "VolumeDown", at + glm::vec2(4.0f, 0.0f), {"–", "–", "–"}, SmallButtonSize,
                                      "Assets/Sprites/Menu/TickBox.png");
        level.Add<AudioOptionsButton>(down).state = AudioOptionsButton::VolumeDownMaster + index;
        GameObject* number = TextAt(level, window, shown, at + glm::vec2(5.3f, 0.0f), {"100", "100", "100"}, ButtonTextSize);
        // ShowVolume numbers the channels from 0, so the index goes in with no base value.
        level.Add<ShowVolume>(number).state = index;
        GameObject* up = MenuButton(level, window, group + "VolumeUp", at + glm::vec2(6.6f, 0.0f), {"+", "+", "+"}, SmallButtonSize,
                                    "Assets/Sprites/Menu/TickBox.png");
        level.Add<AudioOptionsButton>(up).state = AudioOptionsButton::VolumeUpMaster + index;
        for (GameObject* step : {down, up})
            step->FindChild("Text")->GetComponent<TextComponent>()->mSize = SignTextSize;
        // The three selectable objects from left to right, ready to be a part of a grid row. The
        // name, the pictures and the number have no Button and must stay out of the grid.
        return {mute, down, up};
    }

    // Two columns on one panel: seven screen entries on the left; sound, language, controls and
    // the way back on the right. They are built apart and joined into one grid at the end, so a
    // new entry must be added both where it is made and in the grid.
    void AddOptionsWindow(LevelDraft& level, GameObject* menu)
    {
        GameObject* options = Window(level, menu, "Options", OptionsAt, ActivateWindowButton::Options);
        PanelAt(level, options, "OptionsPanel", OptionsAt, {17.6f, 10.2f});
        TextAt(level, options, "OptionsTitle", OptionsAt + glm::vec2(0.0f, 4.1f), {"Options", "Aukerak", "Opciones"}, TitleTextSize);

        // The screen column: the two fullscreen kinds, the window sizes and VSync.
        struct Screen
        {
            const char* name;
            Label label;
            // Chooses the script: a negative value adds a FullscreenButton with "kind", and the
            // rest add a ResolutionButton. VSync counts as a resolution here, since
            // ResolutionButton has a value for it.
            int resolution;   // -1: a fullscreen kind
            // Read only when "resolution" is negative; the other entries carry a 0 to fill the
            // place.
            int kind;
            int tick;
        };
        // The grid below takes these entries by position, column[0] to column[6]. Removing one
        // leaves the last index past the end of the vector, and reordering them changes which
        // entry shares a row with which sound or language.
        const Screen screens[] = {
            {"Fullscreen", {"Fullscreen", "Pantaila osoa", "Pantalla completa"}, -1, FullscreenButton::Original, TickButton::Fullscreen},
            {"FullscreenWindowed", {"Borderless", "Ertzik gabe", "Sin bordes"}, -1, FullscreenButton::Windowed, TickButton::FullscreenWindow},
            {"Resolution960", {"960 x 540", "960 x 540", "960 x 540"}, ResolutionButton::R960x540, 0, TickButton::R960x540},
            {"Resolution1280", {"1280 x 720", "1280 x 720", "1280 x 720"}, ResolutionButton::R1280x720, 0, TickButton::R1280x720},
            {"Resolution1600", {"1600 x 900", "1600 x 900", "1600 x 900"}, ResolutionButton::R1600x900, 0, TickButton::R1600x900},
            {"Resolution1920", {"1920 x 1080", "1920 x 1080", "1920 x 1080"}, ResolutionButton::R1920x1080, 0, TickButton::R1920x1080},
            {"VSync", {"VSync", "VSync", "VSync"}, ResolutionButton::VSync, 0, TickButton::VSync},
        };
        // The buttons are centred on x -45.6 and end at -43.4; the tick boxes, 2.9 further right,
        // run from -43.05 to -42.35 and so stay clear of the right column.
        const float left = OptionsAt.x - 5.6f;
        float y = OptionsAt.y + 2.9f;
        std::vector<GameObject*> column;
        for (const Screen& screen : screens)
        {
            GameObject* button = MenuButton(level, options, screen.name, {left, y}, screen.label, {4.4f, 0.95f});
            if (screen.resolution < 0)
                level.Add<FullscreenButton>(button).mState = screen.kind;
            else
                level.Add<ResolutionButton>(button).mResolution = screen.resolution;
            Tick(level, button, {left + 2.9f, y}, screen.tick);
            column.push_back(button);
            y -= 1.1f;
        }

        // The sound and language column.
        const float right = OptionsAt.x + 0.4f;
        const std::vector<GameObject*> master =
            SoundRow(level, options, {right, OptionsAt.y + 2.9f}, "Master", "MasterVolumeShow", {"Master", "Orokorra", "General"}, 0);
        const std::vector<GameObject*> music =
            SoundRow(level, options, {right, OptionsAt.y + 1.7f}, "Music", "MusicVolumeShow", {"Music", "Musika", "Música"}, 1);
        const std::vector<GameObject*> effects = SoundRow(level, options, {right, OptionsAt.y + 0.5f}, "SFX",
                                                          "SoundEffectVolumeShow", {"Effects", "Efektuak", "Efectos"}, 2);
        // A language is named in itself in all three slots, so the label reads the same whichever
        // language is set. The order matters: the position is passed to LanguageButton and is
        // added to TickButton::English, so it has to match both.
        const Label languages[3] = {{"English", "English", "English"}, {"Euskara", "Euskara", "Euskara"}, {"Español", "Español", "Español"}};
        std::vector<GameObject*> languageRow;
        for (int i = 0; i < 3; ++i)
        {
            // The centres are -39, -36.3 and -33.6. With buttons 2.5 wide, a step of 2.7 leaves
            // 0.2 between them.
            const float x = right + 0.6f + 2.7f * static_cast<float>(i);
            GameObject* button = MenuButton(level, options, std::string("Language") + languages[i].english, {x, OptionsAt.y - 0.8f},
                                            languages[i], {2.5f, 0.95f});
            level.Add<LanguageButton>(button).mLanguage = i;
            // The tick goes under the button here, as the 0.2 between two languages has no room
            // for a box 0.7 wide.
            Tick(level, button, {x, OptionsAt.y - 1.55f}, TickButton::English + i);
            languageRow.push_back(button);
        }
        GameObject* controls = WindowButton(level, options, "ControlsOptions", {right + 3.3f, OptionsAt.y - 2.6f},
                                            {"Controls", "Kontrolak", "Controles"}, CameraMenu::Controls);
        // Its hover shows small pictures of the two ways to play.
        GameObject* keys = level.Placed(controls, "KeyboardPreview", {right + 6.6f, OptionsAt.y - 2.6f}, {1.6f, 0.8f});
        // Hidden at the start, like the picture below. They stand on either side of the Controls
        // button, each 0.7 from its edge.
        level.Sprite(keys, "Assets/Sprites/Menu/ControlsKeyboard.png", Layer, LabelZ).mVisible = false;
        GameObject* pad = level.Placed(controls, "ControllerPreview", {right + 0.0f, OptionsAt.y - 2.6f}, {1.6f, 0.8f});
        level.Sprite(pad, "Assets/Sprites/Menu/ControlsController.png", Layer, LabelZ).mVisible = false;
        BackMoreSpriteButton& previews = level.Add<BackMoreSpriteButton>(controls);
        // The entries are the names of the two children above and must be changed with them.
        previews.mEntries = {{"KeyboardPreview"}, {"ControllerPreview"}};
        GameObject* back = WindowButton(level, options, "MenuFromOptions", {right + 3.3f, OptionsAt.y - 3.8f},
                                        {"Back", "Itzuli", "Volver"}, CameraMenu::Main);

        // Rows read across both columns; the screen column's last entries stand alone.
        MenuGrid grid = {
            {column[0], master[0], master[1], master[2]},
            {column[1], music[0], music[1], music[2]},
            {column[2], effects[0], effects[1], effects[2]},
            {column[3], languageRow[0], languageRow[1], languageRow[2]},
            {column[4], controls},
            {column[5], back},
            {column[6]},
        };
        // Rows differ in length, and a move into a shorter row lands on its last button. Down from
        // Español, fourth in its row, leads to Controls, second in the next; up from Controls
        // leads to English, so the way back is not the same. Up from the master's mute switch
        // wraps to the last row and lands on VSync.
        LinkMenuGrid(grid);
    }

    // A window of text lines under a title, with one way back.
    struct TextWindowSpec
    {
        const char* name;
        glm::vec2 at;
        // The window's own value, from ActivateWindowButton.
        int watched;
        glm::vec2 size;
        Label title;
        std::vector<Label> lines;
        float step;
        // The object name of the way back, different in each window; its label is the same in both
        // and is not part of the spec.
        const char* back;
        // The window the way back leads to, a CameraMenu value.
        int backTo;
    };

    // Places everything from the panel's centre and size, so a taller panel moves the title and
    // the button outwards by itself. The lines keep their step, so it is up to the caller that
    // they fit between the two.
    void AddTextWindow(LevelDraft& level, GameObject* menu, const TextWindowSpec& spec)
    {
        const std::string name = spec.name;
        GameObject* window = Window(level, menu, name, spec.at, spec.watched);
        PanelAt(level, window, name + "Panel", spec.at, spec.size);
        TextAt(level, window, name + "Title", spec.at + glm::vec2(0.0f, spec.size.y * 0.5f - 1.0f), spec.title, TitleTextSize);
        float y = spec.at.y + spec.step * 0.5f * static_cast<float>(spec.lines.size() - 1) + 0.3f;
        for (std::size_t i = 0; i < spec.lines.size(); ++i)
        {
            TextAt(level, window, name + "Line" + std::to_string(i + 1), {spec.at.x, y}, spec.lines[i], BodyTextSize);
            y -= spec.step;
        }
        GameObject* back = WindowButton(level, window, spec.back, {spec.at.x, spec.at.y - spec.size.y * 0.5f + 1.3f},
                                        {"Back", "Itzuli", "Volver"}, spec.backTo);
        // A grid of one button: up and down name the button itself, and left and right name
        // nothing.
        LinkMenuGrid({{back}});
    }

    void AddControlsWindow(LevelDraft& level, GameObject* menu)
    {
        // The way back leads to the options and not to the main window, because the options hold
        // the button that opens this window.
        AddTextWindow(level, menu,
                      {"Controls", ControlsAt, ActivateWindowButton::Controls, {17.0f, 10.0f},
                       {"Controls", "Kontrolak", "Controles"},
                       {
                           {"A / D: walk along the deck", "A / D: ibili bizkarrean zehar", "A / D: camina por la cubierta"},
                           {"W: jump, hold it to fly with the jetpack", "W: egin salto; eutsi, jetpackarekin hegan egiteko",
                            "W: salta; mantenlo para volar con la mochila propulsora"},
                           {"E: man a station, hold it to repair", "E: hartu postu bat; eutsi, konpontzeko",
                            "E: maneja un puesto; mantenlo para reparar"},
                           {"Space: attack      H: help      Esc: pause", "Zuriunea: eraso      H: laguntza      Esc: pausa",
                            "Espacio: atacar      H: ayuda      Esc: pausa"},
                           {"Controller: stick to move, A jump, X interact, B attack",
                            "Kontrolagailua: makila mugitzeko, A saltoa, X erabili, B erasoa",
                            "Mando: palanca para moverte, A salta, X usa, B ataca"},
                       },
                       1.1f, "OptionsFromControls", CameraMenu::Options});
    }

    void AddCreditsWindow(LevelDraft& level, GameObject* menu)
    {
        AddTextWindow(level, menu,
                      {"Credits", CreditsAt, ActivateWindowButton::Credits, {13.0f, 9.6f},
                       {"Credits", "Kredituak", "Créditos"},
                       {
                           {"Dorvelhaven", "Dorvelhaven", "Dorvelhaven"},
                           {"A game by the Dorvelhaven crew", "Dorvelhaven taldearen jokoa", "Un juego del equipo de Dorvelhaven"},
                           {"Code, pictures and sounds made in our own workshop",
                            "Kodea, irudiak eta soinuak geure tailerrean eginak",
                            "Código, imágenes y sonidos hechos en nuestro propio taller"},
                           {"Thank you for sailing with us!", "Eskerrik asko gurekin nabigatzeagatik!",
                            "¡Gracias por navegar con nosotros!"},
                       },
                       1.2f, "MenuFromCredits", CameraMenu::Main});
    }

    // Overwrites the three values of a shot the director already has. The z of the position is set
    // to 0.
    void SetShot(CameraState& shot, glm::vec2 position, float zoom, float time)
    {
        shot.mPos = glm::vec3(position, 0.0f);
        shot.mZoom = zoom;
        shot.mInterpolationTime = time;
    }

    // The director, with every shot's tuning; the menu shots' positions come from the
    // window objects when the level starts.
    void AddDirector(LevelDraft& level, GameObject* camera)
    {
        // The hub's camera is driven by the director; the shake adds its offset to the
        // director's position.
        camera->RemoveComponent<CameraLogic>();
        // Added once the gameplay camera's script is gone, so that two scripts don't both drive
        // the view. A shot that isn't set below would keep the director's default values.
        CameraForTutorial& director = level.Add<CameraForTutorial>(camera);
        using Shot = CameraForTutorial::Shot;
        SetShot(director.mShots[Shot::DeziraCamera], {0.0f, 0.0f}, TutorialZoom, TutorialShotTime);
        SetShot(director.mShots[Shot::BridgeCamera], BridgeShot, TutorialZoom, TutorialShotTime);
        SetShot(director.mShots[Shot::MarketCamera], MarketShot, TutorialZoom, TutorialShotTime);
        SetShot(director.mShots[Shot::DeziraXYCamera], {0.0f, 0.0f}, TutorialZoom, TutorialShotTime);
        SetShot(director.mShots[Shot::ShipCamera], {ShipShotOffset, 0.0f}, HangarZoom, TutorialShotTime);
        SetShot(director.mShots[Shot::ShopCamera], ShopShot, TutorialZoom, TutorialShotTime);
        // The menu shots use the same constants as the windows, so these positions agree with
        // where the windows are placed.
        SetShot(director.mShots[Shot::MainMenu], MainAt, MenuZoom, FirstGlideTime);
        SetShot(director.mShots[Shot::Play], {0.0f, 0.0f}, TutorialZoom, PlayGlideTime);
        SetShot(director.mShots[Shot::Levels], LevelsAt, MenuZoom, WindowGlideTime);
        SetShot(director.mShots[Shot::Options], OptionsAt, MenuZoom, WindowGlideTime);
        SetShot(director.mShots[Shot::Credits], CreditsAt, MenuZoom, WindowGlideTime);
        SetShot(director.mShots[Shot::Controls], ControlsAt, MenuZoom, WindowGlideTime);
        // The same place as the main window's shot, because the exit question opens over that
        // window.
        SetShot(director.mShots[Shot::Exit], MainAt, MenuZoom, WindowGlideTime);
        // Both walk shots have a time of 0, unlike Play and LevelSelector, the shots listed just
        // before each of them, which take 2.5 and 2 seconds.
        SetShot(director.mShots[Shot::WalkToPlay], {0.0f, 0.0f}, TutorialZoom, 0.0f);
        SetShot(director.mShots[Shot::LevelSelector], {0.0f, 0.0f}, TutorialZoom, LevelSpotGlideTime);
        SetShot(director.mShots[Shot::WalkToLevel], {0.0f, 0.0f}, TutorialZoom, 0.0f);
        director.mYDeziraCamera = DeziraCameraHeight;
        director.mSpeedX = FollowSpeed;
        director.mSpeedY = FollowSpeed;
    }
}

// Links are stored as object names, not pointers, so buttons must have their final names before
// this call. Up and down wrap from the last row to the first; left and right stop at the ends of a
// row. Each cell must be an object with a Button, and each row must hold at least one. An empty
// grid does nothing, and a second call overwrites the first one's links.
void LinkMenuGrid(const MenuGrid& grid)
{
    const std::size_t rows = grid.size();
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c)
        {
            Button* button = grid[r][c]->GetComponent<Button>();
            // Keeps the column where the other row is long enough, and takes that row's last
            // button where it isn't: from column 3 into a row of two it gives column 1.
            const auto cellIn = [&](std::size_t row) { return grid[row][std::min(c, grid[row].size() - 1)]->mName; };
            // The row number is unsigned, so "rows" is added before 1 is taken away: in a grid of
            // five, row 0 gives (0 + 5 - 1) % 5 = 4, the last row, with no step below zero.
            button->mButtonManagers[Button::Up].mName = cellIn((r + rows - 1) % rows);
            button->mButtonManagers[Button::Down].mName = cellIn((r + 1) % rows);
            // At the ends of a row the name is set to nothing, which also clears a link from an
            // earlier call.
            button->mButtonManagers[Button::Left].mName = c > 0 ? grid[r][c - 1]->mName : "";
            button->mButtonManagers[Button::Right].mName = c + 1 < grid[r].size() ? grid[r][c + 1]->mName : "";
        }
}

// The camera must exist already, as its components are changed here. The windows can be built in
// any order: each links just its own buttons, and the way from one window to another goes through
// the CameraMenu values on the buttons.
void AddHub(LevelDraft& level, GameObject* camera)
{
    AddDirector(level, camera);
    GameObject* menu = level.Object(nullptr, "Menu");
    // One manager serves the whole menu; the buttons of all windows hang under the same root.
    level.Add<ButtonManager>(level.Object(menu, "ButtonManager"));
    AddMainWindow(level, menu);
    AddLevelsWindow(level, menu);
    AddOptionsWindow(level, menu);
    AddControlsWindow(level, menu);
    AddCreditsWindow(level, menu);
    level.UseSound("sfx_move");
    level.UseSound("sfx_wrong");
    level.UseSound("sfx_click");
}
