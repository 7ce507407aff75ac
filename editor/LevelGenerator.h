#pragma once
// Fills the loaded level with obstacles along a random wavy line: a sum of sine waves with
// random amplitudes, periods and phases, sampled at random steps along x and kept inside a
// height band and a slope limit. Each sample gets a marker ("debugSprite" under "DEBUG")
// and a random obstacle archetype above or below the line (under "OBSTACLES").
//
// The parameters live for the whole run of the program, not per level, so a designer can
// generate, clear and generate again in several levels with the same settings. Planning the
// samples is separate from building objects, so the line can be checked without a level.
// A generation records nothing for undo; "clear" kills the two parent objects. The window
// is LevelGeneratorWindow.
#include <glm/vec2.hpp>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

class Archetype;

class LevelGenerator
{
public:
    struct Parameters
    {
        glm::vec2 amplitudeRange{30.0f, 50.0f};
        glm::vec2 periodRange{400.0f, 600.0f};
        uint8_t terms = 3;
        float maxX = 1000.0f;
        float yLim = 50.0f;
        glm::vec2 heightRange{20.0f, 40.0f};
        glm::vec2 separationRange{10.0f, 10.0f};
    };

    // One sample of the line and the obstacle placed at it.
    struct Sample
    {
        glm::vec2 point{0.0f};
        int obstacle = 0;        // index into the obstacle archetypes
        float height = 0.0f;     // signed distance of the obstacle from the line
    };

    // Where the sampling starts along x.
    static constexpr float StartX = 60.0f;
    static constexpr float MaxSlope = 0.25f;
    static constexpr const char* MarkerArchetype = "debugSprite";
    static constexpr const char* ObstaclesParent = "OBSTACLES";
    static constexpr const char* MarkersParent = "DEBUG";
    static constexpr const char* ParameterFile = "Assets/LvlGen/LvlGen.json";

    // Why these parameters cannot make a line (empty when they can): no waves, nothing to
    // sample, or steps and periods that never move along x.
    static std::string Refusal(const Parameters& parameters, size_t obstacleCount);

    // The samples of one generation, drawing from Random in the order: per wave amplitude,
    // period, phase; per sample separation, obstacle index, height, sign. lastPoint is the
    // previous sample (kept from one generation to the next) and ends as the last one.
    // The parameters must pass Refusal.
    static std::vector<Sample> Plan(const Parameters& parameters, size_t obstacleCount, glm::vec2& lastPoint);

    // The obstacle line's y before the height band: the sum of the waves at x.
    static float WaveSum(const std::vector<float>& amplitudes, const std::vector<float>& frequencies,
                         const std::vector<float>& phases, float x);
    // Keeps y inside the band and within the slope limit from the previous point.
    static float LimitY(float y, float x, const glm::vec2& previous, float yLim);

    // The registered archetypes of those names, in order; every other name is reported.
    static std::vector<Archetype*> GetObstacleArchetypes(const std::vector<std::string>& names);

    // One generation into the live level ("generate"); false with one log line when nothing
    // could be made.
    static bool GenerateLvl();
    // Kills the two parent objects with everything under them ("clear").
    static void Clear();
    // Writes the parameter file (the editor's save); false with one log line on failure.
    static bool Save();
    // The file's JSON form of the parameters and obstacle names.
    static void ToJson(const Parameters& parameters, const std::vector<std::string>& names, Json::Value& out);

    // The names of registered archetypes not yet in the list, in name order ("Add").
    static std::vector<std::string> AddableArchetypes();

    static Parameters mParameters;
    static std::vector<std::string> mObstacleNames;
    static glm::vec2 mLastPoint;
    static bool mShowWindow;
};
