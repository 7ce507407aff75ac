// Draws every image of the game (sprites, sheets, HUD, menus, scenery, props and logos) with
// the raster library in tools/art/, and writes them under <root>/Assets/Sprites with the
// sheets' descriptions beside them and their frame animations under Assets/Animations.
// Nothing depends on time or chance, so a second run writes the same bytes; with --check
// the files are compared with the committed ones instead of written.
//
// Usage: generate_art [--check] [repository root]   (default: the working directory)
#include "tools/art/Families.h"

int main(int argc, char** argv)
{
    const art::ToolArguments arguments = art::ParseToolArguments(argc, argv);
    art::GeneratedFiles out(arguments.root, arguments.check);
    out.Own("Assets/Sprites");
    out.Own("Assets/Animations");
    art::MakeBuiltins(out);
    art::MakeDezira(out);
    art::MakeCreatures(out);
    art::MakeScenery(out);
    art::MakeBuildings(out);
    art::MakeProps(out);
    art::MakeHud(out);
    art::MakeMenu(out);
    art::MakeDialogue(out);
    art::MakeLogos(out);
    art::MakeIntro(out);
    return out.Finish() ? 0 : 1;
}
