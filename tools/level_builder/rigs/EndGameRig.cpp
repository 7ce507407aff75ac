// The credits roll, shared by the end level and the main menu's credits window: the team
// that made the game and the tools it was made with, in the game's three languages.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "game/presentation/Credits.h"
#include "graphics/TextComponent.h"

namespace
{
    // Line heights the roll climbs per second: slow enough to read each line twice.
    constexpr float LinesPerSecond = 0.55f;
    // The title and the headings stand out from the lines below them.
    constexpr float TitleScale = 1.8f;
    constexpr float HeadingScale = 1.25f;
    const Color TitleColor{1.0f, 0.82f, 0.45f};
    const Color HeadingColor{0.95f, 0.75f, 0.5f};
    const Color LineColor{1.0f, 0.94f, 0.82f};
    const Color HintColor{1.0f, 0.9f, 0.7f};
    // The hints are smaller than the lines, to stand aside in a corner of the view.
    constexpr float HintScale = 0.7f;
    constexpr const char* RollFont = "Cella";

    enum class Kind
    {
        Title,
        Heading,
        Line,
        Gap
    };
    struct CreditLine
    {
        Kind kind;
        Words words;
    };
    const CreditLine Lines[] = {
        {Kind::Title, {"Dorvelhaven", "Dorvelhaven", "Dorvelhaven"}},
        {Kind::Gap, {"", "", ""}},
        {Kind::Heading, {"The team", "Taldea", "El equipo"}},
        {Kind::Line,
         {"Lead - engine, editor and level builder", "Lead - motorra, editorea eta maila-eraikitzailea",
          "Lead - motor, editor y constructor de niveles"}},
        {Kind::Line,
         {"Ship - Dezira, the steamer and its stations", "Ship - Dezira, lurrun-ontzia eta haren postuak",
          "Ship - Dezira, el vapor y sus puestos"}},
        {Kind::Line,
         {"Enemies - grunts, bombers, kamikazes, archers and mines",
          "Enemies - gruntak, bonbariak, kamikazeak, arkulariak eta minak",
          "Enemies - grunts, bombarderos, kamikazes, arqueros y minas"}},
        {Kind::Line, {"Boss - the sea serpent", "Boss - itsas sugea", "Boss - la serpiente marina"}},
        {Kind::Line,
         {"Menus - harbour menu, options and level choice", "Menus - portuko menua, aukerak eta maila-hautaketa",
          "Menus - menú del puerto, opciones y selección de niveles"}},
        {Kind::Line,
         {"Tutorial - the harbour and its folk", "Tutorial - portua eta bertako jendea", "Tutorial - el puerto y su gente"}},
        {Kind::Line,
         {"Levels - the voyage, the castle, the forge and the city", "Levels - bidaia, gaztelua, burdinola eta hiria",
          "Levels - el viaje, el castillo, la forja y la ciudad"}},
        {Kind::Line,
         {"Cinema - HUD, cutscenes, intro and credits", "Cinema - HUDa, eszenak, sarrera eta kredituak",
          "Cinema - HUD, cinemáticas, introducción y créditos"}},
        {Kind::Line, {"Perf - speed and memory", "Perf - abiadura eta memoria", "Perf - velocidad y memoria"}},
        {Kind::Gap, {"", "", ""}},
        {Kind::Heading, {"Tools", "Tresnak", "Herramientas"}},
        {Kind::Line,
         {"Our own engine, editor and level builder, in C++20", "Geure motorra, editorea eta maila-eraikitzailea, C++20n",
          "Motor, editor y constructor de niveles propios, en C++20"}},
        {Kind::Line,
         {"Every picture drawn by our own art generator", "Irudi guztiak geure marrazki-sortzaileak eginak",
          "Todas las imágenes, dibujadas por nuestro propio generador"}},
        {Kind::Line,
         {"Skeletons and sounds from our own generators", "Hezurdurak eta soinuak, geure sortzaileenak",
          "Esqueletos y sonidos de nuestros propios generadores"}},
        {Kind::Line,
         {"Built on SDL2, OpenGL, GLEW and GLM,", "SDL2, OpenGL, GLEW, GLM, FreeType,", "Hecho con SDL2, OpenGL, GLEW, GLM,"}},
        {Kind::Line,
         {"FreeType, JsonCpp, Dear ImGui and stb", "JsonCpp, Dear ImGui eta stb-ren gainean eraikia",
          "FreeType, JsonCpp, Dear ImGui y stb"}},
        {Kind::Gap, {"", "", ""}},
        {Kind::Title, {"Thank you for playing!", "Eskerrik asko jokatzeagatik!", "¡Gracias por jugar!"}},
    };
    const Words FasterKeyboard{"Hold W to go faster", "Eutsi W sakatuta azkarrago joateko", "Mantén pulsada la W para ir más rápido"};
    const Words FasterController{"Hold up on the D-pad to go faster", "Eutsi gurutzean gora azkarrago joateko",
                                 "Mantén arriba en la cruceta para ir más rápido"};

    // Text sizes are thousandths of a unit per glyph pixel; a glyph is 100 pixels high.
    float TextSize(float lineHeight, float scale) { return lineHeight * 6.0f * scale; }
}

GameObject* AddCreditsRoll(LevelDraft& level, GameObject* parent, glm::vec2 at, float top, float lineHeight, glm::vec2 hintAt)
{
    GameObject* roll = level.Object(parent, "CreditsRoll", at);
    float y = 0.0f;
    int number = 0;
    for (const CreditLine& line : Lines)
    {
        const float scale = line.kind == Kind::Title ? TitleScale : line.kind == Kind::Heading ? HeadingScale : 1.0f;
        y -= lineHeight * scale;
        if (line.kind == Kind::Gap)
            continue;
        GameObject* object = level.Object(roll, "Line" + std::to_string(++number), {0.0f, y});
        const Color& color = line.kind == Kind::Title ? TitleColor : line.kind == Kind::Heading ? HeadingColor : LineColor;
        AddWords(level, object, line.words, "HUD", 1.0f, TextSize(lineHeight, scale), color, RollFont).mVisible = false;
    }
    // The roll ends when its last line has climbed past the top.
    Credits& credits = level.Add<Credits>(roll);
    credits.mVelocity = lineHeight * LinesPerSecond;
    credits.mFinishY = top - y + lineHeight;

    // The hints leave the roll when it starts and stay where they are: placed from the roll.
    GameObject* key = level.Object(roll, "GoFasterKey", hintAt - at);
    AddWords(level, key, FasterKeyboard, "HUD", 1.0f, TextSize(lineHeight, HintScale), HintColor).mVisible = false;
    GameObject* pad = level.Object(roll, "GoFasterCon", hintAt - at);
    AddWords(level, pad, FasterController, "HUD", 1.0f, TextSize(lineHeight, HintScale), HintColor).mVisible = false;
    return roll;
}
