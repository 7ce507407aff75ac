// The scenery of a sea level: sky, sun or moon, clouds, far and near strips of land, the sea
// and its foreground waves, spread over the x range the level covers. Everything hangs
// under one object "Scenery" with a child per band, so the game's parallax scripts can be
// added to a band in one place. Positions are in world units; the sea's surface is at
// SurfaceY, and the camera rig's view shows CameraRigZoom() above and below its centre.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "graphics/SpriteComponent.h"

#include <cmath>

namespace
{
    constexpr float SurfaceY = -2.0f;
    const char* const Rect = "Assets/Sprites/WhiteRect.png";
    const char* const Disc = "Assets/Sprites/WhiteCircle.png";

    struct Palette
    {
        Color skyTop, skyMid, skyLow, glow, sun, cloud, farLand, nearLand, sea, deepSea, wave;
    };

    Palette PaletteOf(SkyKind sky)
    {
        switch (sky)
        {
        case SkyKind::Dusk:
            return {{0.28f, 0.22f, 0.42f}, {0.78f, 0.42f, 0.40f}, {0.96f, 0.66f, 0.42f}, {1.0f, 0.82f, 0.52f},
                    {1.0f, 0.78f, 0.45f},  {0.92f, 0.70f, 0.66f}, {0.42f, 0.30f, 0.38f}, {0.30f, 0.22f, 0.26f},
                    {0.22f, 0.26f, 0.42f}, {0.12f, 0.14f, 0.28f}, {0.96f, 0.70f, 0.52f, 0.7f}};
        case SkyKind::Storm:
            return {{0.16f, 0.16f, 0.22f}, {0.30f, 0.28f, 0.34f}, {0.44f, 0.38f, 0.40f}, {0.70f, 0.44f, 0.28f},
                    {0.86f, 0.52f, 0.30f}, {0.36f, 0.34f, 0.40f}, {0.22f, 0.20f, 0.24f}, {0.16f, 0.14f, 0.17f},
                    {0.14f, 0.20f, 0.26f}, {0.07f, 0.10f, 0.14f}, {0.52f, 0.58f, 0.62f, 0.6f}};
        case SkyKind::Night:
            return {{0.05f, 0.06f, 0.16f}, {0.10f, 0.12f, 0.28f}, {0.20f, 0.20f, 0.38f}, {0.36f, 0.32f, 0.50f},
                    {0.95f, 0.93f, 0.82f}, {0.28f, 0.28f, 0.42f}, {0.12f, 0.13f, 0.24f}, {0.08f, 0.08f, 0.16f},
                    {0.08f, 0.12f, 0.26f}, {0.04f, 0.06f, 0.14f}, {0.50f, 0.54f, 0.76f, 0.5f}};
        case SkyKind::Day:
        default:
            return {{0.36f, 0.58f, 0.86f}, {0.56f, 0.74f, 0.92f}, {0.90f, 0.82f, 0.66f}, {1.0f, 0.90f, 0.66f},
                    {1.0f, 0.93f, 0.62f},  {0.98f, 0.95f, 0.92f}, {0.44f, 0.56f, 0.58f}, {0.34f, 0.46f, 0.34f},
                    {0.16f, 0.40f, 0.58f}, {0.08f, 0.24f, 0.40f}, {0.72f, 0.86f, 0.94f, 0.7f}};
        }
    }

    // The same scatter for the same level: a small linear congruential sequence.
    class Scatter
    {
    public:
        explicit Scatter(unsigned seed) : mState(seed) {}
        float Next(float low, float high)
        {
            mState = mState * 1664525u + 1013904223u;
            return low + (high - low) * static_cast<float>(mState >> 8) / static_cast<float>(1u << 24);
        }

    private:
        unsigned mState;
    };

    void Band(LevelDraft& level, GameObject* parent, const std::string& name, float centreX, float width, float y,
              float height, const std::string& layer, float z, const Color& tint)
    {
        GameObject* band = level.Object(parent, name, {centreX, y}, {width, height});
        level.Sprite(band, Rect, layer, z, tint);
    }

    void AddSky(LevelDraft& level, GameObject* scenery, const SeaSceneryOptions& options, const Palette& colours)
    {
        GameObject* sky = level.Object(scenery, "Sky");
        const float centre = (options.fromX + options.toX) * 0.5f;
        const float width = options.toX - options.fromX + 40.0f;
        // Bands from the top down, each a little lighter: a gradient without an image.
        const int bands = 8;
        for (int i = 0; i < bands; ++i)
        {
            const float t = static_cast<float>(i) / (bands - 1);
            const Color tint = t < 0.6f ? Mix(colours.skyTop, colours.skyMid, t / 0.6f)
                                        : Mix(colours.skyMid, colours.skyLow, (t - 0.6f) / 0.4f);
            const float top = 9.0f - i * 1.4f;
            Band(level, sky, "SkyBand" + std::to_string(i), centre, width, top - 0.7f, 1.45f, "Sky",
                 10.0f - i * 0.1f, tint);
        }
        Band(level, sky, "Glow", centre, width, SurfaceY + 0.35f, 0.7f, "Sky", 8.0f, colours.glow);
        GameObject* sun = level.Object(sky, "Sun", {options.fromX + 14.0f, 2.6f}, {1.8f, 1.8f});
        level.Sprite(sun, Disc, "Sky", 5.0f, colours.sun);
        GameObject* halo = level.Object(sky, "SunHalo", {options.fromX + 14.0f, 2.6f}, {2.6f, 2.6f});
        level.Sprite(halo, Disc, "Sky", 5.5f, Color(colours.sun.r, colours.sun.g, colours.sun.b, 0.25f));
    }

    void AddClouds(LevelDraft& level, GameObject* scenery, const SeaSceneryOptions& options, const Palette& colours)
    {
        GameObject* clouds = level.Object(scenery, "Clouds");
        Scatter scatter(7u);
        int index = 0;
        for (float x = options.fromX; x < options.toX; x += scatter.Next(6.0f, 11.0f))
        {
            const float y = scatter.Next(1.5f, 4.2f);
            const float size = scatter.Next(0.8f, 1.4f);
            GameObject* cloud = level.Object(clouds, "Cloud" + std::to_string(index++), {x, y});
            // A cloud is a shaded underside and three puffs of lighter tops.
            const Color shade = Mix(colours.cloud, colours.skyMid, 0.35f);
            level.Sprite(level.Object(cloud, "Base", {0.0f, -0.15f * size}, {3.2f * size, 0.8f * size}), Disc, "Clouds",
                         3.0f, shade);
            const float puffs[3][3] = {{-0.8f, 0.15f, 1.3f}, {0.1f, 0.4f, 1.7f}, {0.9f, 0.1f, 1.2f}};
            for (int p = 0; p < 3; ++p)
            {
                const float d = puffs[p][2] * size;
                level.Sprite(level.Object(cloud, "Puff" + std::to_string(p), {puffs[p][0] * size, puffs[p][1] * size}, {d, d * 0.85f}),
                             Disc, "Clouds", 2.0f - p * 0.1f, colours.cloud);
            }
        }
    }

    void AddLand(LevelDraft& level, GameObject* scenery, const SeaSceneryOptions& options, const Palette& colours)
    {
        GameObject* far = level.Object(scenery, "FarStrip");
        GameObject* near = level.Object(scenery, "NearStrip");
        Scatter scatter(11u);
        int index = 0;
        for (float x = options.fromX - 6.0f; x < options.toX + 6.0f; x += scatter.Next(4.0f, 7.0f))
        {
            const float width = scatter.Next(6.0f, 10.0f);
            const float height = scatter.Next(1.6f, 3.0f);
            level.Sprite(level.Object(far, "Hill" + std::to_string(index++), {x, SurfaceY + 0.1f}, {width, height}), Disc,
                         "FarStrip", 2.0f, colours.farLand);
        }
        index = 0;
        for (float x = options.fromX; x < options.toX; x += scatter.Next(12.0f, 20.0f))
        {
            const float width = scatter.Next(5.0f, 8.0f);
            GameObject* island = level.Object(near, "Island" + std::to_string(index++), {x, SurfaceY});
            level.Sprite(level.Object(island, "Land", {0.0f, 0.0f}, {width, 1.6f}), Disc, "NearStrip", 2.0f,
                         colours.nearLand);
            level.Sprite(level.Object(island, "Light", {-0.15f * width, 0.25f}, {width * 0.55f, 0.7f}), Disc,
                         "NearStrip", 1.9f, Mix(colours.nearLand, colours.glow, 0.3f));
            level.Sprite(level.Object(island, "Beach", {0.0f, -0.45f}, {width * 1.05f, 0.5f}), Disc, "NearStrip", 1.8f,
                         Mix(colours.nearLand, Color(0.92f, 0.82f, 0.6f), 0.6f));
        }
    }

    void AddSea(LevelDraft& level, GameObject* scenery, const SeaSceneryOptions& options, const Palette& colours)
    {
        GameObject* sea = level.Object(scenery, "Sea");
        const float centre = (options.fromX + options.toX) * 0.5f;
        const float width = options.toX - options.fromX + 40.0f;
        Band(level, sea, "Water", centre, width, SurfaceY - 4.0f, 8.0f, "Sea", 5.0f, colours.sea);
        Band(level, sea, "Deep", centre, width, SurfaceY - 6.0f, 4.0f, "Sea", 4.9f, Mix(colours.sea, colours.deepSea, 0.6f));
        Band(level, sea, "Horizon", centre, width, SurfaceY - 0.06f, 0.12f, "Sea", 4.0f, colours.wave);
        Scatter scatter(23u);
        int index = 0;
        for (float x = options.fromX; x < options.toX; x += scatter.Next(1.5f, 3.5f))
        {
            const float y = SurfaceY - scatter.Next(0.4f, 2.8f);
            const float length = scatter.Next(0.8f, 2.2f) * (1.0f - (SurfaceY - y) * 0.1f);
            Band(level, sea, "Glint" + std::to_string(index++), x, length, y, 0.06f, "Sea", 3.0f, colours.wave);
        }
        GameObject* front = level.Object(scenery, "SeaFront");
        index = 0;
        for (float x = options.fromX; x < options.toX + 4.0f; x += 2.4f)
        {
            GameObject* crest = level.Object(front, "Crest" + std::to_string(index++), {x, SurfaceY - 4.3f}, {3.0f, 0.9f});
            level.Sprite(crest, Disc, "SeaFront", 2.0f, Mix(colours.sea, colours.deepSea, 0.3f));
        }
        Band(level, front, "FrontWater", centre, width, SurfaceY - 5.6f, 2.8f, "SeaFront", 1.0f,
             Mix(colours.sea, colours.deepSea, 0.3f));
    }
}

GameObject* AddSeaScenery(LevelDraft& level, const SeaSceneryOptions& options)
{
    const Palette colours = PaletteOf(options.sky);
    GameObject* scenery = level.Object(nullptr, "Scenery");
    AddSky(level, scenery, options, colours);
    AddClouds(level, scenery, options, colours);
    if (options.hills)
        AddLand(level, scenery, options, colours);
    AddSea(level, scenery, options, colours);
    return scenery;
}
