/*
 * Plans a bounded, wavy line of points and builds a marker and an obstacle for each of them in the
 * loaded level. A generation first resolves the archetype names and checks the parameters, then
 * plans all samples, and only then instantiates objects under two parent objects. The settings,
 * the obstacle names and the last planned point are static, so they outlast a level. The last
 * point is fed back into the next plan as the start of its slope limit.
 */
#include "editor/LevelGenerator.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "data/Archetype.h"
#include "data/JsonFile.h"
#include "data/JsonHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

LevelGenerator::Parameters LevelGenerator::mParameters;
std::vector<std::string> LevelGenerator::mObstacleNames;
// Before the first generation this is the origin. With the default step of 10 the first sample
// lies at x = 70, so its y is limited to 70 * 0.25 = 17.5 either way.
glm::vec2 LevelGenerator::mLastPoint{0.0f};
bool LevelGenerator::mShowWindow = false;

namespace
{
    // Maps one random draw onto the range. Equal ends give that exact value but still use up a
    // draw, so the random sequence keeps its order; reversed ends work as well.
    float Draw(const glm::vec2& range)
    {
        return range.x + (range.y - range.x) * Random::Unit();
    }

    void ReportGeneration(const std::string& text)
    {
        Log::Error("LevelGenerator", "GenerateLvl", text);
    }

    // The parent of that name, made under World when the level has none.
    GameObject* FindOrAddParent(const char* name)
    {
        GameObject* parent = Manager::FindObject(name);
        return parent != nullptr ? parent : World->AddChild(name);
    }
}

// Returns the reason for the first check that fails. Plan relies on these checks: it divides by
// terms and by the drawn period, and takes a remainder by the obstacle count.
std::string LevelGenerator::Refusal(const Parameters& parameters, size_t obstacleCount)
{
    if (obstacleCount == 0)
        return "no obstacle archetype to place, nothing generated";
    if (parameters.terms == 0)
        return "terms is 0, the line has no waves, nothing generated";
    // Written as a negated comparison so that a NaN is refused too.
    if (!(parameters.maxX > StartX))
        return "max X is not beyond " + std::to_string(static_cast<int>(StartX)) + ", nothing generated";
    // A step that may be 0 or less would never carry x past max X.
    if (!(std::min(parameters.separationRange.x, parameters.separationRange.y) > 0.0f))
        return "the separation range reaches 0 or below, nothing generated";
    if (!(std::min(parameters.periodRange.x, parameters.periodRange.y) > 0.0f))
        return "the period range reaches 0 or below, nothing generated";
    return {};
}

float LevelGenerator::WaveSum(const std::vector<float>& amplitudes, const std::vector<float>& frequencies,
                              const std::vector<float>& phases, float x)
{
    float y = 0.0f;
    for (size_t wave = 0; wave < amplitudes.size(); ++wave)
        y += amplitudes[wave] * std::sin(frequencies[wave] * x + phases[wave]);
    return y;
}

// Applies the band first and the slope second. The slope step only pulls y back towards the
// previous point, so the result stays in the band if the previous y was in it. From (100, 10) to x
// = 110 with y = 30 the slope would be 2, so y becomes 10 + 10 * 0.25 = 12.5.
float LevelGenerator::LimitY(float y, float x, const glm::vec2& previous, float yLim)
{
    if (std::fabs(y) > yLim)
        y = std::copysign(yLim, y);
    // Negative for the first sample of a repeated generation, which starts again near StartX while
    // the previous point is far to the right. The slope test and the correction therefore use
    // absolute values.
    const float dx = x - previous.x;
    if (dx == 0.0f)
        return previous.y;
    if (std::fabs((y - previous.y) / dx) > MaxSlope)
        y = previous.y + std::copysign(std::fabs(dx) * MaxSlope, y - previous.y);
    return y;
}

std::vector<LevelGenerator::Sample> LevelGenerator::Plan(const Parameters& parameters, size_t obstacleCount,
                                                         glm::vec2& lastPoint)
{
    constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
    std::vector<float> amplitudes;
    std::vector<float> frequencies;
    std::vector<float> phases;
    for (int wave = 0; wave < parameters.terms; ++wave)
    {
        // Dividing by the number of waves bounds their sum by the largest amplitude in the range:
        // three waves of at most 50 each contribute at most 16.7.
        amplitudes.push_back(Draw(parameters.amplitudeRange) / parameters.terms);
        frequencies.push_back(TwoPi / Draw(parameters.periodRange));
        phases.push_back(TwoPi * Random::Unit() - std::numbers::pi_v<float>);
    }
    std::vector<Sample> samples;
    float x = StartX;
    while (parameters.maxX > x)
    {
        // The step comes before the sample, so StartX itself gets none and the last sample may lie
        // beyond max X by less than one step. With the defaults the samples run from 70 to 1000,
        // 94 in all.
        x += Draw(parameters.separationRange);
        const float y = LimitY(WaveSum(amplitudes, frequencies, phases, x), x, lastPoint, parameters.yLim);
        lastPoint = glm::vec2(x, y);
        Sample sample;
        sample.point = lastPoint;
        sample.obstacle = Random::Next() % static_cast<int>(obstacleCount);
        sample.height = Draw(parameters.heightRange);
        if (Random::Next() % 2 == 1)
            sample.height = -sample.height;
        samples.push_back(sample);
    }
    return samples;
}

// A name listed twice is returned twice, which makes that obstacle twice as likely to be picked.
std::vector<Archetype*> LevelGenerator::GetObstacleArchetypes(const std::vector<std::string>& names)
{
    std::vector<Archetype*> archetypes;
    for (const std::string& name : names)
    {
        if (Archetype* archetype = FindArchetype(name))
            archetypes.push_back(archetype);
        else
            ReportGeneration(name + " is not a valid archetype");
    }
    return archetypes;
}

bool LevelGenerator::GenerateLvl()
{
    Archetype* marker = FindArchetype(MarkerArchetype);
    if (marker == nullptr)
    {
        ReportGeneration(std::string(MarkerArchetype) + " is not a valid archetype");
        return false;
    }
    // Unknown names are dropped here, so sample indexes refer to this list and not to
    // mObstacleNames.
    const std::vector<Archetype*> obstacles = GetObstacleArchetypes(mObstacleNames);
    const std::string refusal = Refusal(mParameters, obstacles.size());
    if (!refusal.empty())
    {
        ReportGeneration(refusal);
        return false;
    }
    // Archetypes are made at the camera's place; without one every sample would fail alike.
    if (World == nullptr || Manager::FindObject("Camera") == nullptr)
    {
        ReportGeneration("the level has no object \"Camera\", nothing generated");
        return false;
    }
    // Reached only after every check has passed, so a refused generation adds nothing to the
    // level. An existing parent is reused, and repeated generations pile up under it until
    // cleared.
    GameObject* obstaclesParent = FindOrAddParent(ObstaclesParent);
    GameObject* markersParent = FindOrAddParent(MarkersParent);
    for (const Sample& sample : Plan(mParameters, obstacles.size(), mLastPoint))
    {
        // A failed instantiation is skipped and does not change the result.
        if (GameObject* made = marker->Instantiate(sample.point.x, sample.point.y))
            markersParent->AttachChild(made);
        if (GameObject* made = obstacles[sample.obstacle]->Instantiate(sample.point.x, sample.point.y + sample.height))
            obstaclesParent->AttachChild(made);
    }
    return true;
}

// Only marks the parents as no longer alive. The last point is kept, so the next generation still
// starts its slope limit from it.
void LevelGenerator::Clear()
{
    for (const char* name : {MarkersParent, ObstaclesParent})
    {
        if (GameObject* parent = Manager::FindObject(name))
            parent->mAlive = false;
    }
}

void LevelGenerator::ToJson(const Parameters& parameters, const std::vector<std::string>& names, Json::Value& out)
{
    out = Json::Value(Json::objectValue);
    JsonWrite(parameters.amplitudeRange, out["amplitudeRange"]);
    JsonWrite(parameters.periodRange, out["periodRange"]);
    out["terms"] = static_cast<int>(parameters.terms);
    JsonWrite(parameters.maxX, out["maxX"]);
    JsonWrite(parameters.yLim, out["yLim"]);
    JsonWrite(parameters.heightRange, out["heightRange"]);
    JsonWrite(parameters.separationRange, out["separationRange"]);
    // With no names the "Obstacles" key is left out altogether, since append is what creates the
    // array.
    for (const std::string& name : names)
        out["Obstacles"].append(name);
}

bool LevelGenerator::Save()
{
    Json::Value file;
    ToJson(mParameters, mObstacleNames, file);
    return JsonFile::Save(ParameterFile, file, "LevelGenerator", "Save");
}

std::vector<std::string> LevelGenerator::AddableArchetypes()
{
    std::vector<std::string> names;
    for (const auto& [name, archetype] : ArchetypeRegistry)
    {
        if (std::find(mObstacleNames.begin(), mObstacleNames.end(), name) == mObstacleNames.end())
            names.push_back(name);
    }
    return names;
}
