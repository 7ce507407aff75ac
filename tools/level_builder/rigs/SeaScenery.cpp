// The scenery of a sea level: sky, clouds, far and near strips of land, the sea and its
// foreground waves, tiled over the x range the level covers. Everything hangs under one
// object "Scenery" with a child per band ("Sky", "Clouds", "FarStrip", "NearStrip", "Sea",
// "SeaFront"), so the game's parallax scripts can be given to a band in one place. Sizes
// are in world units, the images' pixels at 64 to the unit; the sea's surface is at
// SurfaceY, and the camera rig shows CameraRigZoom() units above and below its centre.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "game/levels/Cloud.h"
#include "game/levels/LoopingBG.h"
#include "game/levels/Parallax.h"

#include <string>

namespace
{
    constexpr float SurfaceY = -2.0f;
    constexpr float PixelsPerUnit = 64.0f;
    constexpr float SeaFrontBottomY = SurfaceY - 6.1f;
    // Tiles overlap a little so that no seam of the clear colour shows between them.
    constexpr float Overlap = 0.04f;
    // Shares of the ship's travel the land strips slide by (the world itself moves by 1),
    // and the clouds' own drift in units per second.
    constexpr float FarStripParallax = 0.05f;
    constexpr float NearStripParallax = 0.15f;
    constexpr float CloudSpeedLow = 0.2f;
    constexpr float CloudSpeedHigh = 0.6f;

    struct Image
    {
        const char* path = nullptr;
        float width = 0.0f, height = 0.0f; // pixels
    };

    struct Look
    {
        Image sky, farLand, nearLand, altNearLand, sea, seaFront;
        Image clouds[3];
        Color deepWater{0.07f, 0.22f, 0.31f, 1.0f};
    };

    Look LookOf(SkyKind sky)
    {
        const Image sea{"Assets/Sprites/Scenery/Sea.png", 1024, 256};
        const Image front{"Assets/Sprites/Scenery/SeaFront.png", 1024, 160};
        const Image far{"Assets/Sprites/Scenery/Hills_Far.png", 1024, 320};
        const Image near{"Assets/Sprites/Scenery/Hills_Near.png", 1024, 384};
        const Image coast{"Assets/Sprites/Scenery/Coast.png", 1024, 384};
        const Image cloud1{"Assets/Sprites/Scenery/Cloud1.png", 512, 256};
        const Image cloud2{"Assets/Sprites/Scenery/Cloud2.png", 384, 192};
        const Image cloud3{"Assets/Sprites/Scenery/Cloud3.png", 256, 128};
        switch (sky)
        {
        case SkyKind::Dusk:
            return {{"Assets/Sprites/Scenery/Sky_Dusk.png", 512, 512}, far, coast, near, sea, front, {cloud1, cloud2, cloud3}};
        case SkyKind::Storm:
        {
            const Image storm{"Assets/Sprites/Scenery/CloudStorm.png", 512, 256};
            const Image cliffs{"Assets/Sprites/Scenery/Cliffs_Storm.png", 1024, 384};
            return {{"Assets/Sprites/Scenery/Sky_Storm.png", 512, 512}, cliffs, {}, {},
                    {"Assets/Sprites/Scenery/SeaStorm.png", 1024, 256}, front, {storm, storm, storm}};
        }
        case SkyKind::Night:
            return {{"Assets/Sprites/Scenery/Sky_Night.png", 512, 512}, far, coast, near, sea, front, {cloud2, cloud3, cloud2}};
        case SkyKind::Day:
        default:
            return {{"Assets/Sprites/Scenery/Sky_Sea.png", 512, 512}, far, near, coast, sea, front, {cloud1, cloud2, cloud3}};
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

    GameObject* Piece(LevelDraft& level, GameObject* band, const std::string& name, const Image& image, glm::vec2 centre,
                      float scale, const std::string& layer, float z, Color tint = Color(1, 1, 1, 1))
    {
        GameObject* piece = level.Object(band, name, centre,
                                         {image.width / PixelsPerUnit * scale + Overlap, image.height / PixelsPerUnit * scale});
        level.Sprite(piece, image.path, layer, z, tint);
        return piece;
    }

    // Tiles the image along x from the range's start to a tile past its end, its bottom edge
    // at bottomY. With a parallax share the tiles slide by it, and each goes round behind the
    // last once its right edge is past the range's start: the strip never runs out, and never
    // reaches left of where the sea begins (in the tutorial, the hangar's gate).
    void Strip(LevelDraft& level, GameObject* band, const std::string& name, const Image& image, const SeaSceneryOptions& options,
               float bottomY, float scale, const std::string& layer, float z, const Image* alternate = nullptr,
               float parallax = 0.0f)
    {
        const float width = image.width / PixelsPerUnit * scale;
        const float height = image.height / PixelsPerUnit * scale;
        const float firstX = options.fromX + width * 0.5f;
        int count = 0;
        for (float left = options.fromX; left < options.toX + width; left += width)
            ++count;
        for (int index = 0; index < count; ++index)
        {
            const Image& shown = alternate != nullptr && index % 2 == 1 ? *alternate : image;
            GameObject* piece = Piece(level, band, name + std::to_string(index), shown,
                                      {firstX + width * index, bottomY + height * 0.5f}, scale, layer, z);
            if (!options.moving || parallax == 0.0f)
                continue;
            Parallax& slide = level.Add<Parallax>(piece);
            slide.mParallaxlevelX = parallax;
            slide.mActive = true;
            LoopingBG& loop = level.Add<LoopingBG>(piece);
            loop.mLeftlimit = firstX - width;
            loop.mRightlimit = loop.mLeftlimit + width * count;
        }
    }
}

float SeaSurfaceY()
{
    return SurfaceY;
}

GameObject* AddSeaScenery(LevelDraft& level, const SeaSceneryOptions& options)
{
    const Look look = LookOf(options.sky);
    GameObject* scenery = level.Object(nullptr, "Scenery");

    // The sky is a backdrop: under the camera it fills the view (in the camera's units, one
    // unit a zoom's worth); without a camera it spans the level.
    if (options.camera != nullptr)
    {
        GameObject* sky = level.Object(options.camera, "Sky", {0.0f, 0.0f}, {3.8f, 2.1f});
        level.Sprite(sky, look.sky.path, "Sky", 10.0f);
    }
    else
    {
        GameObject* sky = level.Object(scenery, "Sky", {(options.fromX + options.toX) * 0.5f, SurfaceY + 6.0f},
                                       {options.toX - options.fromX + 40.0f, 16.0f});
        level.Sprite(sky, look.sky.path, "Sky", 10.0f);
    }

    GameObject* clouds = level.Object(scenery, "Clouds");
    Scatter scatter(7u);
    int index = 0;
    for (float x = options.fromX; x < options.toX; x += scatter.Next(5.0f, 9.0f), ++index)
    {
        GameObject* cloud = Piece(level, clouds, "Cloud" + std::to_string(index), look.clouds[index % 3],
                                  {x, scatter.Next(1.8f, 4.2f)}, scatter.Next(0.7f, 1.0f), "Clouds", 2.0f + 0.01f * index);
        if (options.moving)
            level.Add<Cloud>(cloud).mSpeed = scatter.Next(CloudSpeedLow, CloudSpeedHigh);
    }

    if (options.hills)
    {
        Strip(level, level.Object(scenery, "FarStrip"), "Far", look.farLand, options, SurfaceY - 0.3f, 0.9f, "FarStrip", 2.0f,
              nullptr, FarStripParallax);
        if (look.nearLand.path != nullptr)
            Strip(level, level.Object(scenery, "NearStrip"), "Near", look.nearLand, options, SurfaceY - 0.4f, 0.8f,
                  "NearStrip", 2.0f, &look.altNearLand, NearStripParallax);
    }

    GameObject* sea = level.Object(scenery, "Sea");
    Strip(level, sea, "Water", look.sea, options, SurfaceY - 4.6f, 1.15f, "Sea", 2.0f);
    // Deep water below the strip, the colour of its lowest row, for views that reach down;
    // like the strip it begins where the sea does.
    GameObject* deep = level.Object(sea, "Deep", {(options.fromX + options.toX) * 0.5f + 20.0f, SurfaceY - 14.5f},
                                    {options.toX - options.fromX + 40.0f, 20.0f});
    level.Sprite(deep, "Assets/Sprites/WhiteRect.png", "Sea", 3.0f, look.deepWater);
    // The foreground crests stay below the ship's hold floor, so the hold reads as the
    // ship's inside and Dezira stays in sight down there.
    Strip(level, level.Object(scenery, "SeaFront"), "Crest", look.seaFront, options, SeaFrontBottomY, 1.0f, "SeaFront", 2.0f);
    return scenery;
}
