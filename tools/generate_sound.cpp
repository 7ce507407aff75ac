// Synthesises the game's sound effects and music loops and writes them as 16-bit mono WAV
// files under <root>/Assets/Audio, named as the game plays them. The noise generators are
// seeded and nothing depends on time, so a second run writes the same bytes; with --check
// the files are compared with the committed ones instead of written.
//
// Usage: generate_sound [--check] [repository root]   (default: the working directory)
#include "tools/art/GeneratedFiles.h"
#include "tools/sound/Sounds.h"

int main(int argc, char** argv)
{
    const art::ToolArguments arguments = art::ParseToolArguments(argc, argv);
    art::GeneratedFiles out(arguments.root, arguments.check);
    out.Own("Assets/Audio");
    for (const auto& group : {sound::Effects(), sound::MusicLoops()})
        for (const sound::NamedSound& sound : group)
            out.Put("Assets/Audio/" + sound.name + ".wav", sound::EncodeWav(sound.samples));
    return out.Finish() ? 0 : 1;
}
