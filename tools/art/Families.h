#pragma once
// One drawing routine per family of images; each writes (or checks) its files.
#include "tools/art/GeneratedFiles.h"

namespace art
{
void MakeBuiltins(GeneratedFiles& out);    // white rectangle and circle, toolbar, loading screen
void MakeDezira(GeneratedFiles& out);      // the player's sheet, slash and shadow
void MakeCreatures(GeneratedFiles& out);   // chicken and sonar figure sheets, sonar device
void MakeHud(GeneratedFiles& out);
void MakeMenu(GeneratedFiles& out);
void MakeDialogue(GeneratedFiles& out);
void MakeScenery(GeneratedFiles& out);     // skies, sea, clouds, parallax strips
void MakeBuildings(GeneratedFiles& out);   // castle, forge, city, hub, hangar, market
void MakeProps(GeneratedFiles& out);       // rocks, mine, balloon, power-ups, bullets, particles
void MakeLogos(GeneratedFiles& out);
void MakeIntro(GeneratedFiles& out);      // story panels from images drawn before them
} // namespace art
