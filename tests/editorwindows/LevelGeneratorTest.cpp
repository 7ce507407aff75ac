/*
 * Checks the generator at two levels: Plan(), which returns sample points, heights and obstacle
 * indices, and GenerateLvl(), which puts markers and obstacles into the world. Further tests cover
 * refused input, clearing and the parameter file. The parameters, obstacle names and last point
 * are static, so the fixture resets them before and after each test. Random numbers come from one
 * shared sequence, so tests seed it before generating.
 */
#include "WindowsFixture.h"

#include "core/Random.h"
#include "data/JsonFile.h"
#include "editor/LevelGenerator.h"

#include <cmath>
#include <numbers>

namespace
{
    // Puts the generator's program-wide state back to its start values around each test.
    class LevelGeneratorTest : public WindowsTest
    {
    protected:
        void SetUp() override
        {
            // The base fixture is set up first and torn down last, so Reset() runs while it is in
            // place.
            WindowsTest::SetUp();
            Reset();
        }
        void TearDown() override
        {
            Reset();
            WindowsTest::TearDown();
        }
        static void Reset()
        {
            // The start values are the defaults of a newly built Parameters.
            LevelGenerator::mParameters = LevelGenerator::Parameters();
            LevelGenerator::mObstacleNames.clear();
            LevelGenerator::mLastPoint = glm::vec2(0.0f);
        }
    };
}

TEST_F(LevelGeneratorTest, SamplesFollowTheSumOfSinesForAFixedSeed)
{
    // One gentle wave, so neither the band nor the slope limit touches the line.
    LevelGenerator::Parameters line;
    line.terms = 1;
    // Equal ends fix the amplitude at 2 and, below, the period at 400, whatever is drawn.
    line.amplitudeRange = {2.0f, 2.0f};
    line.periodRange = {400.0f, 400.0f};
    // This first pass repeats the draws that Plan() makes for one term, in the same order:
    // amplitude, period, phase. The first two results are thrown away but must still be drawn, or
    // the phase would come from the wrong place in the sequence.
    Random::Seed(1234);
    Random::Unit();                                                      // amplitude
    Random::Unit();                                                      // period
    // Maps the unit draw onto a range from minus pi to pi; a draw of 0.5 gives phase 0.
    const float phase = 2.0f * std::numbers::pi_v<float> * Random::Unit() - std::numbers::pi_v<float>;
    // About 0.0157, so the steepest slope of the wave is 2 * 0.0157 = 0.031, well below the limit
    // of 0.25.
    const float frequency = 2.0f * std::numbers::pi_v<float> / 400.0f;

    // Seeding again rewinds the sequence, so Plan() draws the same numbers as above.
    Random::Seed(1234);
    glm::vec2 last(0.0f);
    const auto samples = LevelGenerator::Plan(line, 3, last);

    // Steps of 10 from 60 until the first sample at or past 1000: 70, 80, ..., 1000.
    ASSERT_EQ(samples.size(), 94u);
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const auto& sample = samples[i];
        // i = 0 gives 70 and i = 93 gives 1000, which makes the 94 samples.
        EXPECT_FLOAT_EQ(sample.point.x, 70.0f + 10.0f * i);
        EXPECT_NEAR(sample.point.y, 2.0f * std::sin(frequency * sample.point.x + phase), 1e-4f);
        // Only the size of the height is bounded; its sign is left open, so an obstacle may lie on
        // either side of the line.
        EXPECT_GE(std::fabs(sample.height), 20.0f);
        EXPECT_LE(std::fabs(sample.height), 40.0f);
        EXPECT_GE(sample.obstacle, 0);
        // The index stays below the count of 3 passed to Plan().
        EXPECT_LT(sample.obstacle, 3);
    }
    // Plan() hands back its final point, from which a later generation can carry on.
    EXPECT_EQ(last, samples.back().point);
}

TEST_F(LevelGeneratorTest, LineStaysInsideTheBandAndTheSlopeLimit)
{
    LevelGenerator::Parameters steep;
    // Far beyond both limits: a wave of amplitude 300 and period 80 already reaches a slope of 2 *
    // pi * 300 / 80, about 23.6.
    steep.amplitudeRange = {300.0f, 400.0f};
    steep.periodRange = {50.0f, 80.0f};
    Random::Seed(99);
    // The previous generation ended high: the first sample may only come down slowly.
    glm::vec2 previous(0.0f, 50.0f);
    const auto samples = LevelGenerator::Plan(steep, 1, previous);
    ASSERT_FALSE(samples.empty());
    for (const auto& sample : samples)
    {
        // The band reaches 50 to either side of zero; the small extra allows for float rounding.
        EXPECT_LE(std::fabs(sample.point.y), 50.0f + 1e-3f);
        const float slope = (sample.point.y - previous.y) / (sample.point.x - previous.x);
        EXPECT_LE(std::fabs(slope), 0.25f + 1e-4f);
        previous = sample.point;
    }
}

TEST_F(LevelGeneratorTest, DegenerateInputWritesNothingAndSaysWhy)
{
    // Both archetypes exist, so each case fails through its own defect and not for lack of one.
    MakeArchetype("debugSprite");
    MakeArchetype("Rock");
    struct Case
    {
        const char* what;
        void (*spoil)(LevelGenerator::Parameters&, std::vector<std::string>&);
    };
    // Each entry spoils one thing in an otherwise valid setup. A maxX of 60 equals the starting x
    // and leaves no length to fill. The camera case must stay last, because the loop does not
    // restore the camera's name.
    const Case cases[] = {
        {"no obstacles", [](LevelGenerator::Parameters&, std::vector<std::string>& names) { names.clear(); }},
        {"unknown obstacles only", [](LevelGenerator::Parameters&, std::vector<std::string>& names) { names = {"Ghost"}; }},
        {"zero length", [](LevelGenerator::Parameters& p, std::vector<std::string>&) { p.maxX = 60.0f; }},
        {"no sine", [](LevelGenerator::Parameters& p, std::vector<std::string>&) { p.terms = 0; }},
        {"no step", [](LevelGenerator::Parameters& p, std::vector<std::string>&) { p.separationRange = {0.0f, 5.0f}; }},
        {"no period", [](LevelGenerator::Parameters& p, std::vector<std::string>&) { p.periodRange = {0.0f, 0.0f}; }},
        {"no camera", [](LevelGenerator::Parameters&, std::vector<std::string>&) { sCamera->mName = "Lens"; }},
    };
    for (const Case& c : cases)
    {
        // Back to valid input, so nothing spoiled in the previous case carries over.
        LevelGenerator::mParameters = LevelGenerator::Parameters();
        LevelGenerator::mObstacleNames = {"Rock"};
        c.spoil(LevelGenerator::mParameters, LevelGenerator::mObstacleNames);
        // Emptied for each case, so that the last line read below belongs to this one.
        mLog.clear();
        const size_t children = World->mChildList.size();

        EXPECT_FALSE(LevelGenerator::GenerateLvl()) << c.what;
        EXPECT_EQ(World->mChildList.size(), children) << c.what;
        EXPECT_EQ(Manager::FindObject("DEBUG"), nullptr) << c.what;
        ASSERT_FALSE(mLog.empty()) << c.what;
        EXPECT_EQ(mLog.back().rfind("ERROR: in file LevelGenerator in function GenerateLvl: ", 0), 0u) << mLog.back();
    }
}

TEST_F(LevelGeneratorTest, GenerationPlacesMarkersAndObstaclesUnderTheirParents)
{
    MakeArchetype("debugSprite");
    MakeArchetype("Rock");
    // An unknown name beside a valid one is reported but does not stop the generation; the case
    // with only "Ghost" above does.
    LevelGenerator::mObstacleNames = {"Rock", "Missing"};
    LevelGenerator::mParameters.maxX = 100.0f; // samples at 70, 80, 90, 100
    Random::Seed(5);

    ASSERT_TRUE(LevelGenerator::GenerateLvl());

    EXPECT_EQ(mLog, std::vector<std::string>{"ERROR: in file LevelGenerator in function GenerateLvl: Missing is not a valid archetype"});
    GameObject* markers = Manager::FindObject("DEBUG");
    GameObject* obstacles = Manager::FindObject("OBSTACLES");
    ASSERT_NE(markers, nullptr);
    ASSERT_NE(obstacles, nullptr);
    ASSERT_EQ(markers->mChildList.size(), 4u);
    ASSERT_EQ(obstacles->mChildList.size(), 4u);
    // No frame runs here, so the world transforms are brought up to date by hand before positions
    // are read.
    Manager::UpdateWorldTransforms();
    // Marker i and obstacle i come from the same sample: they share x, and their y differs by that
    // sample's height of 20 to 40.
    for (size_t i = 0; i < 4; ++i)
    {
        const glm::vec3 marker = WorldPosition(markers->mChildList[i]);
        const glm::vec3 obstacle = WorldPosition(obstacles->mChildList[i]);
        EXPECT_FLOAT_EQ(marker.x, 70.0f + 10.0f * i);
        EXPECT_FLOAT_EQ(obstacle.x, marker.x);
        EXPECT_GE(std::fabs(obstacle.y - marker.y), 20.0f - 1e-3f);
        EXPECT_LE(std::fabs(obstacle.y - marker.y), 40.0f + 1e-3f);
    }

    // "clear" takes both parents with everything under them, hand-placed objects too.
    obstacles->AddChild("placed by hand");
    LevelGenerator::Clear();
    // Refresh() runs before the lookups, so the removal has been carried out by the time they
    // search.
    Manager::Refresh();
    EXPECT_EQ(Manager::FindObject("DEBUG"), nullptr);
    EXPECT_EQ(Manager::FindObject("placed by hand"), nullptr);
}

TEST_F(LevelGeneratorTest, SaveWritesTheParametersAndOmitsAnEmptyObstacleList)
{
    // Writes the values that Reset() left, hence 3 terms and an upper period of 600, stored under
    // "y".
    ASSERT_TRUE(LevelGenerator::Save());
    Json::Value file;
    ASSERT_TRUE(JsonFile::Load(LevelGenerator::ParameterFile, file, "Test", "Save"));
    EXPECT_EQ(file["terms"].asInt(), 3);
    EXPECT_FLOAT_EQ(file["periodRange"]["y"].asFloat(), 600.0f);
    EXPECT_FALSE(file.isMember("Obstacles"));

    // No archetype is made in this test: saving writes the names as they are.
    LevelGenerator::mObstacleNames = {"Rock", "Rock_1"};
    ASSERT_TRUE(LevelGenerator::Save());
    ASSERT_TRUE(JsonFile::Load(LevelGenerator::ParameterFile, file, "Test", "Save"));
    ASSERT_EQ(file["Obstacles"].size(), 2u);
    EXPECT_EQ(file["Obstacles"][1].asString(), "Rock_1");
}
