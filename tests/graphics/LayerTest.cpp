// Render layers: list and depth order, the render-layers file, and compositing of a
// render-to-texture range (plain fades, the two-pass blur, hidden layers).
#include "RenderFixture.h"

#include "graphics/GraphicSys.h"
#include "graphics/IDrawable.h"
#include "graphics/RenderLayer.h"
#include "graphics/Shader.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <imgui.h>

namespace
{
    // Paints a rectangle of whatever framebuffer is bound (a scissored clear, so no program
    // is needed) and notes its name in the draw order.
    class FakeDrawable : public IDrawable
    {
    public:
        // A new drawable belongs to no layer until SetRenderLayer is called. The order list is
        // borrowed, so it must outlive every Draw; the tests declare it before their drawables.
        FakeDrawable(std::string name, float z, std::vector<std::string>* order = nullptr)
            : mName(std::move(name)), mZ(z), mOrder(order)
        {
        }

        // The name is noted before the paint check, so ordering tests work without a GL context:
        // unless Paint was called, Draw returns before its first GL call.
        void Draw() override
        {
            if (mOrder)
                mOrder->push_back(mName);
            if (!mPaint)
                return;
            // glClear obeys the scissor box but ignores blending, so the area is overwritten
            // outright, alpha included. The test is switched off again because it would clip every
            // later clear and draw to this rectangle.
            glEnable(GL_SCISSOR_TEST);
            glScissor(mArea.x, mArea.y, mArea.z, mArea.w);
            glClearColor(mColor.r, mColor.g, mColor.b, mColor.a);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        }
        float GetZ() const override { return mZ; }
        // The new depth is stored before the drawable enters its layer again, so its place in the
        // list is found with the new value. Writing mZ alone would leave the old draw order.
        void SetZ(float z) override
        {
            mZ = z;
            ReenterLayer();
        }
        // The base class can change mLayerName only through this reference; nothing in
        // FakeDrawable writes it. The fallback to "Default" becomes visible to the tests this way.
        std::string& GetRenderLayer() override { return mLayerName; }
        void SetRenderLayer(const std::string& name) override { MoveToLayer(name); }

        // The area is x, y, width and height in pixels from the lower left corner, as glScissor
        // takes it. From this call on, Draw needs a current GL context.
        void Paint(const Color& color, glm::ivec4 area)
        {
            mPaint = true;
            mColor = color;
            mArea = area;
        }

        std::string mName;
        float mZ = 0.0f;
        std::string mLayerName;
        std::vector<std::string>* mOrder = nullptr;
        bool mPaint = false;
        glm::ivec4 mArea{0, 0, 0, 0};
    };

    const Color White(1, 1, 1, 1);

    // Fills in the two arguments most tests don't vary (not locked, visible) and puts the position
    // ahead of the shader. Tests of those two flags call AddRenderLayer directly.
    void AddLayer(const std::string& name, float position, const std::string& shader = "", bool rtt = false,
                  bool first = false, bool last = false, const Color& color = White, float radius = 0.0f)
    {
        GraphicSys::AddRenderLayer(name, shader, position, radius, false, true, rtt, first, last, color);
    }

    // The names come in list order, which is also the drawing order: the furthest layer first, the
    // nearest last.
    std::vector<std::string> LayerNames()
    {
        std::vector<std::string> names;
        for (RenderLayer* layer : GraphicSys::mRenderLayers)
            names.push_back(layer->mName);
        return names;
    }

    // The layers and the render-to-texture state are static members of GraphicSys, so whatever one
    // test leaves there would be found by the next. The file tests also call this between saving
    // and loading, since names still in the list would make the loaded layers count as duplicates.
    void ResetLayers()
    {
        GraphicSys::DeleteRenderLayers();
        GraphicSys::RenderToTextureEnabled = false;
        GraphicSys::RenderToTextureSource = nullptr;
    }

    // For tests of lists, files and panels that need no GL: they never call InitGL and never give
    // a drawable something to paint. TearDown runs after the test body's own drawables are
    // destroyed, so the layers are deleted last.
    class LayerTest : public ::testing::Test
    {
    protected:
        void TearDown() override { ResetLayers(); }
    };
}

// Each layer is placed as it is added: "Front" (-3) goes after "Middle" (0), "Back" (5) before
// both, and "SecondMiddle" (0) just behind its equal "Middle". Adding "Middle" again at 99 changes
// nothing: the count stays 4, the position 0 and the type "Blur".
TEST_F(LayerTest, HigherPositionsLieFurtherBackAndNewLayersGoBehindEqualOnes)
{
    AddLayer("Middle", 0.0f);
    AddLayer("Front", -3.0f);
    AddLayer("Back", 5.0f);
    AddLayer("SecondMiddle", 0.0f);
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"Back", "SecondMiddle", "Middle", "Front"}));
    GraphicSys::AddRenderLayer("Middle", "FadeIn", 99.0f, 3.0f, true, false, true, true, true, Color());
    EXPECT_EQ(LayerNames().size(), 4u);
    EXPECT_EQ(GraphicSys::FindRenderLayer("Middle")->mLayer, 0.0f);
    EXPECT_EQ(GraphicSys::FindRenderLayer("Middle")->mShaderType, "Blur");
    EXPECT_EQ(GraphicSys::FindRenderLayer("Nowhere"), nullptr);
}

// Equal depths follow the opposite rule to equal layers: the newcomer goes in front. Entering as
// a(1), 0(0), 2(2), b(1), the list grows to 2, a, b, 0 and is drawn in that order, so later names
// cover earlier ones.
TEST_F(LayerTest, DrawablesAreOrderedByDepthAndEqualDepthsGoInFront)
{
    AddLayer("Default", 0.0f);
    RenderLayer* layer = GraphicSys::FindRenderLayer("Default");
    std::vector<std::string> order;
    FakeDrawable a("a", 1, &order), zero("0", 0, &order), two("2", 2, &order), b("b", 1, &order);
    for (FakeDrawable* drawable : {&a, &zero, &two, &b})
        drawable->SetRenderLayer("Default");
    layer->Draw(glm::mat4(1.0f));
    EXPECT_EQ(order, (std::vector<std::string>{"2", "a", "b", "0"}));

    // Setting the same depth again moves a drawable in front of its equals.
    order.clear();
    // The depth doesn't change, yet the re-entry moves "a" behind "b" in the list, giving 2, b, a,
    // 0. The hidden "0" keeps its place but is not drawn, so three names are noted.
    a.SetZ(1);
    zero.mVisible = false;
    layer->Draw(glm::mat4(1.0f));
    EXPECT_EQ(order, (std::vector<std::string>{"2", "b", "a"}));
}

TEST_F(LayerTest, UnknownLayerNamesFallBackToDefault)
{
    AddLayer("Default", 0.0f);
    LogCapture log;
    FakeDrawable drawable("d", 0);
    drawable.SetRenderLayer("Missing");
    EXPECT_EQ(drawable.mLayerName, "Default");
    EXPECT_EQ(GraphicSys::FindRenderLayer("Default")->GetDrawables().size(), 1u);
    ASSERT_EQ(log.mLines.size(), 1u);
    EXPECT_EQ(log.mLines[0], "Missinglayer not found, introducing in default one ");
    // Entering the layer it is already in must not list the drawable twice, or it would be drawn
    // twice a frame.
    drawable.SetRenderLayer("Default");
    EXPECT_EQ(GraphicSys::FindRenderLayer("Default")->GetDrawables().size(), 1u);
}

// The moved drawable has depth 2 and must be sorted in before "kept" at 1. Simply appending it
// would give the order kept, moved. Its own layer name has to change too, as later moves start
// from that name.
TEST_F(LayerTest, MovingToDefaultRenamesTheDrawablesAtTheirDepth)
{
    AddLayer("Default", 0.0f);
    AddLayer("Doomed", 1.0f);
    std::vector<std::string> order;
    FakeDrawable kept("kept", 1, &order), moved("moved", 2, &order);
    kept.SetRenderLayer("Default");
    moved.SetRenderLayer("Doomed");
    GraphicSys::FindRenderLayer("Doomed")->MoveDrawablesToDefault();
    EXPECT_EQ(moved.mLayerName, "Default");
    GraphicSys::FindRenderLayer("Default")->Draw(glm::mat4(1.0f));
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "kept"}));
}

// The flags differ between the layers, so that two keys swapped in saving or loading would show
// up. The list is emptied in between, so what is checked can come only from the file.
TEST_F(LayerTest, RenderLayersFileRoundTripsEveryKey)
{
    TempFolder folder;
    const std::string path = folder.File("Level_RL.json");
    GraphicSys::AddRenderLayer("Back", "FadeOut", 5.0f, 2.5f, true, false, true, true, false, Color(0.5f, 0.25f, 1, 0.75f));
    GraphicSys::AddRenderLayer("Default", "Blur", 0.0f, 0.0f, false, true, false, false, false, White);
    GraphicSys::AddRenderLayer("Front", "RivazUziv", -2.0f, 0.0f, false, true, false, false, true, White);
    GraphicSys::SaveRenderLayer(path);
    ResetLayers();
    GraphicSys::LoadRenderLayers(path);
    // A fatal check, because the lines below index the list up to element 2.
    ASSERT_EQ(LayerNames(), (std::vector<std::string>{"Back", "Default", "Front"}));
    const RenderLayer* back = GraphicSys::mRenderLayers[0];
    EXPECT_EQ(back->mShaderType, "FadeOut");
    EXPECT_EQ(back->mLayer, 5.0f);
    EXPECT_EQ(back->mBlurRadius, 2.5f);
    EXPECT_TRUE(back->mLocked);
    EXPECT_FALSE(back->mVisible);
    EXPECT_TRUE(back->mRenderToTextureActive);
    EXPECT_TRUE(back->mFirstRenderLayer);
    EXPECT_FALSE(back->mLastRenderLayer);
    EXPECT_EQ(back->mColor, Color(0.5f, 0.25f, 1, 0.75f));
    EXPECT_TRUE(GraphicSys::mRenderLayers[2]->mLastRenderLayer);
    EXPECT_EQ(GraphicSys::mRenderLayers[2]->mShaderType, "RivazUziv");

    Json::Value saved;
    std::ifstream(path) >> saved;
    // The position has to be stored as a number, not as text. The ten members match the ten
    // arguments of AddRenderLayer, so a key added to the file needs this count raised.
    EXPECT_TRUE(saved["RenderLayer"][0]["mLayer"].isDouble());
    EXPECT_EQ(saved["RenderLayer"][0].size(), 10u);
}

// AddRenderLayer puts a new layer behind its equals, so adding One, Two and Three plainly in file
// order would give Three, Two, One. Loading has to make up for that. The second "One" at 7 is
// dropped; if it were taken, it would stand at the head of the list.
TEST_F(LayerTest, EqualPositionsKeepTheFilesOrderThroughSaveAndReload)
{
    TempFolder folder;
    const std::string path = folder.File("Equal_RL.json");
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the load reads it.
    std::ofstream(path) << R"({"RenderLayer": [{"mName": "Back", "mLayer": 2}, {"mName": "One", "mLayer": 1},
        {"mName": "Two", "mLayer": 1}, {"mName": "One", "mLayer": 7}, {"mName": "Three", "mLayer": 1}]})";
    GraphicSys::LoadRenderLayers(path);
    const std::vector<std::string> order{"Back", "One", "Two", "Three"};
    EXPECT_EQ(LayerNames(), order);
    EXPECT_EQ(GraphicSys::FindRenderLayer("One")->mLayer, 1.0f); // the first of a name counts
    // A missing shader type reads as "Blur"; missing flags as false.
    EXPECT_EQ(GraphicSys::mRenderLayers[0]->mShaderType, "Blur");
    EXPECT_FALSE(GraphicSys::mRenderLayers[0]->mVisible);

    // The order is checked after each of two rounds: a reload that reversed equal layers would
    // fail the first, even though a second reversal would restore the order.
    for (int round = 0; round < 2; ++round)
    {
        GraphicSys::SaveRenderLayer(path);
        ResetLayers();
        GraphicSys::LoadRenderLayers(path);
        EXPECT_EQ(LayerNames(), order) << "round " << round;
    }
}

// Four kinds of bad file: one that doesn't exist (its path is only named), one cut off in the
// middle of the array, one whose "RenderLayer" is a number, and one with wrongly typed values. The
// first three must leave the list empty, which is checked before the fourth adds its one layer.
TEST_F(LayerTest, BadRenderLayersFilesAddNothing)
{
    TempFolder folder;
    const std::string missing = folder.File("Missing_RL.json");
    const std::string broken = folder.File("Broken_RL.json");
    const std::string noArray = folder.File("NoArray_RL.json");
    const std::string wrongTypes = folder.File("Typed_RL.json");
    std::ofstream(broken) << "{\"RenderLayer\": [";
    std::ofstream(noArray) << R"({"RenderLayer": 5})";
    std::ofstream(wrongTypes) << R"({"RenderLayer": [{"mName": 3, "mLayer": "far", "mColor": [1], "mVisible": {}}, 7]})";
    LogCapture log;
    GraphicSys::LoadRenderLayers(missing);
    GraphicSys::LoadRenderLayers(broken);
    GraphicSys::LoadRenderLayers(noArray);
    EXPECT_TRUE(GraphicSys::mRenderLayers.empty());
    EXPECT_EQ(log.Count("ERROR: in file GraphicSyst in function LoadRenderLayers: error can't open file " + missing), 1);
    EXPECT_EQ(log.Count("ERROR: in file GraphicSys in function LoadRenderLayers: malformed render-layers file " + broken), 1);
    EXPECT_EQ(log.Count("no \"RenderLayer\" array in " + noArray), 1);
    // Wrongly typed values read as absent ones instead of stopping the program; an element
    // that is no object at all is skipped with its line.
    GraphicSys::LoadRenderLayers(wrongTypes);
    // The number 3 given as a name is read as the text "3", and the position "far" as 0. The
    // second element, a bare 7, adds no layer.
    ASSERT_EQ(LayerNames(), (std::vector<std::string>{"3"}));
    EXPECT_EQ(GraphicSys::mRenderLayers[0]->mLayer, 0.0f);
    EXPECT_EQ(log.Count("a render layer that is no object is skipped in " + wrongTypes), 1);
}

TEST_F(LayerTest, ASaveThatCannotBeWrittenSaysSo)
{
    TempFolder folder;
    AddLayer("Default", 0.0f);
    LogCapture log;
    // A folder holds the file's name: the finished file cannot take its place.
    const std::string taken = folder.File("Taken_RL.json");
    std::filesystem::create_directory(taken);
    GraphicSys::SaveRenderLayer(taken);
    // The whole log is compared, so the failed save has to report exactly once.
    EXPECT_EQ(log.mLines, (std::vector<std::string>{"ERROR: in file GraphicSys in function SaveRenderLayer: error can't open file "}));
}

// The 40 letters are more than the edit buffer holds. The buffer keeps NameBufferSize - 1 of them,
// leaving room for the terminating zero that the std::string conversion here relies on, while
// mName keeps the full name.
TEST_F(LayerTest, LongNamesFromFilesStayInsideTheNameBuffer)
{
    const std::string name(40, 'n');
    AddLayer(name, 0.0f);
    const RenderLayer* layer = GraphicSys::mRenderLayers[0];
    EXPECT_EQ(layer->mName, name);
    EXPECT_EQ(std::string(layer->mNameBuffer), std::string(RenderLayer::NameBufferSize - 1, 'n'));
}

// --- With GL ------------------------------------------------------------------------------

namespace
{
    class LayerGLTest : public RenderSystemFixture
    {
    protected:
        void TearDown() override
        {
            // The layers go first, while the base fixture is still set up: those that ran InitGL
            // own GL objects, and deleting these needs the context.
            ResetLayers();
            RenderSystemFixture::TearDown();
        }

        // Sets up only the layers that exist at the time of the call, so it has to come after the
        // last AddLayer.
        static void InitAll()
        {
            for (RenderLayer* layer : GraphicSys::mRenderLayers)
                layer->InitGL();
        }

        // A fade range: "Back" opens it, "Middle" holds the painted drawable, "Front" closes it.
        FakeDrawable& MakeFadeRange(const std::string& shader, const Color& color)
        {
            // The colour goes to the opening layer, which is the source of the composite. Only the
            // left half of the range gets painted; the right half of the target stays empty and
            // shows what the composite does where nothing was drawn.
            AddLayer("Back", 5.0f, shader, true, true, false, color);
            AddLayer("Middle", 0.0f);
            AddLayer("Front", -5.0f, shader, false, false, true);
            InitAll();
            mPainted.Paint(Color(1, 0, 0, 1), {0, 0, Width / 2, Height});
            mPainted.SetRenderLayer("Middle");
            return mPainted;
        }

        // glUniform calls act on the program in use, hence Use first. The values stay in the
        // program until they are set again, so one call serves all following DrawLayers calls. An
        // unknown shader name throws from at().
        static void SetFade(const std::string& shader, float time)
        {
            Shader* program = GraphicSys::mShaders.at(shader);
            program->Use();
            program->SetFloat("time", time);
            program->SetFloat("intensityStart", 1.0f);
            program->SetFloat("intensityEnd", 1.0f);
        }

        static GLint BoundFramebuffer()
        {
            // GL reports no negative binding, so a query that failed can't be mistaken for 0, the
            // window's framebuffer.
            GLint bound = -1;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            return bound;
        }

        // As a member it outlives the test body and is still alive when TearDown deletes the
        // layers.
        FakeDrawable mPainted{"painted", 0};
    };
}

// Each area is narrower than the one behind it, so every probe has a different topmost colour: x =
// 5 lies under all four, 15 beyond "front", 30 beyond "near" and 50 beyond "far". "near" enters
// its layer before "far", so the depth must decide and not the order of entry.
TEST_F(LayerGLTest, FrontLayersAndSmallerDepthsCoverTheOthers)
{
    AddLayer("Back", 5.0f);
    AddLayer("Default", 0.0f);
    AddLayer("Front", -3.0f);
    InitAll();
    FakeDrawable back("back", 0), far("far", 2), near("near", 1), front("front", 0);
    back.Paint(Color(1, 0, 0, 1), {0, 0, Width, Height});
    far.Paint(Color(0, 1, 0, 1), {0, 0, 40, Height});
    near.Paint(Color(0, 0, 1, 1), {0, 0, 20, Height});
    front.Paint(Color(1, 1, 0, 1), {0, 0, 10, Height});
    back.SetRenderLayer("Back");
    near.SetRenderLayer("Default");
    far.SetRenderLayer("Default");
    front.SetRenderLayer("Front");
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(NearColor(WindowPixel(5, 5), 255, 255, 0));
    EXPECT_TRUE(NearColor(WindowPixel(15, 5), 0, 0, 255));
    EXPECT_TRUE(NearColor(WindowPixel(30, 5), 0, 255, 0));
    EXPECT_TRUE(NearColor(WindowPixel(50, 5), 255, 0, 0));
}

// Only the opening layer with render-to-texture gets targets; the plain one has GL objects but no
// targets, even after a resize. A second InitGL must keep the same ids, since making new ones
// would lose the old objects.
TEST_F(LayerGLTest, SetUpTwiceMakesTheGLObjectsOnce)
{
    AddLayer("Back", 0.0f, "", true, true, false);
    AddLayer("Plain", -1.0f);
    RenderLayer* layer = GraphicSys::mRenderLayers[0];
    RenderLayer* plain = GraphicSys::mRenderLayers[1];
    plain->InitGL();
    EXPECT_TRUE(plain->HasGLObjects());
    EXPECT_FALSE(plain->HasTargets());
    layer->InitGL();
    const GLuint framebuffer = layer->mFramebufferA;
    const GLuint target = layer->mTargetA.mTextureId;
    const GLuint quad = layer->mScreenQuad.mVertexArray;
    layer->InitGL();
    EXPECT_EQ(layer->mFramebufferA, framebuffer);
    EXPECT_EQ(layer->mTargetA.mTextureId, target);
    EXPECT_EQ(layer->mScreenQuad.mVertexArray, quad);
    EXPECT_EQ(layer->mTargetA.mWidth, Width);
    EXPECT_EQ(layer->mTargetB.mHeight, Height);
    EXPECT_EQ(layer->mShader, GraphicSys::mShaders.at("Blur"));

    WindowManager::Instance()->SetStoredSize(32, 16);
    GraphicSys::ResizeRenderTargets();
    EXPECT_EQ(layer->mTargetA.mWidth, 32);
    EXPECT_EQ(layer->mTargetB.mHeight, 16);
    // Resized targets must still be attached and usable, which the completeness check shows. The
    // window's framebuffer is bound again afterwards so that later GL calls don't land in the
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, layer->mFramebufferB);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EXPECT_FALSE(plain->HasTargets());
}

// At time 0 the range appears as painted: red on the left, black where nothing was drawn. At 1 the
// source's blue covers both halves. At 0.5 red and blue each come to about 255 * 0.5 = 128, with a
// tolerance of 6 for rounding.
TEST_F(LayerGLTest, FadeOutCoversTheRangeWithTheSourceColour)
{
    MakeFadeRange("FadeOut", Color(0, 0, 1, 1));
    SetFade("FadeOut", 0.0f);
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(NearColor(WindowPixel(5, 5), 255, 0, 0));
    EXPECT_TRUE(NearColor(WindowPixel(50, 5), 0, 0, 0));

    SetFade("FadeOut", 1.0f);
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(NearColor(WindowPixel(5, 5), 0, 0, 255));
    EXPECT_TRUE(NearColor(WindowPixel(50, 5), 0, 0, 255));

    SetFade("FadeOut", 0.5f);
    // The composite blends over what the window already holds, so the full blue of the last frame
    // is removed before the half-way mix is measured.
    ClearWindow();
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(NearColor(WindowPixel(5, 5), 128, 0, 128, 6));
    EXPECT_EQ(BoundFramebuffer(), 0);
}

// Column 2 and column Width - 3 lie far from the edge and must keep their colours; samples
// wrapping round the target's border would mix the other side in. Column Width / 2 is the first
// unpainted one and would be 0 without a blur, so a value between 20 and 235 proves the softening.
TEST_F(LayerGLTest, BlurRangeSoftensEdgesThroughTwoPasses)
{
    AddLayer("Back", 5.0f, "Blur", true, true, false, White, 6.0f);
    AddLayer("Middle", 0.0f);
    AddLayer("Front", -5.0f, "Blur", false, false, true);
    InitAll();
    mPainted.Paint(Color(1, 1, 1, 1), {0, 0, Width / 2, Height});
    mPainted.SetRenderLayer("Middle");
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(NearColor(WindowPixel(2, Height / 2), 255, 255, 255, 8));
    EXPECT_TRUE(NearColor(WindowPixel(Width - 3, Height / 2), 0, 0, 0, 8));
    const int edge = WindowPixel(Width / 2, Height / 2)[0];
    EXPECT_GT(edge, 20);
    EXPECT_LT(edge, 235);
    EXPECT_EQ(BoundFramebuffer(), 0);
}

TEST_F(LayerGLTest, TheCompositeBlendsAlphaWhateverTheLastDrawableLeft)
{
    // Green behind the range; the range holds red on its left half.
    AddLayer("Sky", 10.0f);
    FakeDrawable sky("sky", 0);
    sky.Paint(Color(0, 1, 0, 1), {0, 0, Width, Height});
    sky.SetRenderLayer("Sky");
    MakeFadeRange("FadeOut", Color(0, 0, 1, 1));
    GraphicSys::FindRenderLayer("Sky")->InitGL();
    SetFade("FadeOut", 0.0f);
    // An additive drawable (a spark system) is the last one the closing layer draws.
    class Additive : public FakeDrawable
    {
    public:
        Additive() : FakeDrawable("sparks", 0) {}
        // Paints nothing and leaves only its blend function behind. If the composite kept GL_ONE,
        // GL_ONE, red added to the green sky would read 255, 255, 0 at x = 5, so it has to set its
        // own.
        void Draw() override { glBlendFunc(GL_ONE, GL_ONE); }
    } sparks;
    sparks.SetRenderLayer("Front");
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(NearColor(WindowPixel(5, 5), 255, 0, 0));
    EXPECT_TRUE(NearColor(WindowPixel(50, 5), 0, 255, 0));
}

// Alpha has to survive both blur passes: if the untouched part of the range came out as opaque
// black, it would hide the green sky at the right. The left probe sits in the middle of the
// painted quarter, away from its blurred edge.
TEST_F(LayerGLTest, ABlurredRangeLiesOverTheLayersBehindIt)
{
    AddLayer("Sky", 10.0f);
    FakeDrawable sky("sky", 0);
    sky.Paint(Color(0, 1, 0, 1), {0, 0, Width, Height});
    sky.SetRenderLayer("Sky");
    AddLayer("Back", 5.0f, "Blur", true, true, false, White, 4.0f);
    AddLayer("Middle", 0.0f);
    AddLayer("Front", -5.0f, "Blur", false, false, true);
    InitAll();
    mPainted.Paint(Color(1, 0, 0, 1), {0, 0, Width / 4, Height});
    mPainted.SetRenderLayer("Middle");
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(NearColor(WindowPixel(Width / 8, Height / 2), 255, 0, 0, 8));
    EXPECT_TRUE(NearColor(WindowPixel(Width - 3, Height / 2), 0, 255, 0));
}

// "Stray" has the flags of an opening layer but is not the source, so it must not draw into a
// target of its own: nothing would composite that target, and the green at x = 50 would be
// missing.
TEST_F(LayerGLTest, AnOpeningLayerThatIsNotTheSourceDrawsToTheScreen)
{
    // A file marks two layers as opening; the source is the later one in list order.
    AddLayer("Stray", 8.0f, "FadeOut", true, true, false);
    FakeDrawable stray("stray", 0);
    stray.Paint(Color(0, 1, 0, 1), {Width / 2, 0, Width / 2, Height});
    stray.SetRenderLayer("Stray");
    MakeFadeRange("FadeOut", Color(0, 0, 1, 1));
    ASSERT_EQ(GraphicSys::RenderToTextureSource, GraphicSys::FindRenderLayer("Back"));
    SetFade("FadeOut", 0.0f);
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(NearColor(WindowPixel(5, 5), 255, 0, 0));
    EXPECT_TRUE(NearColor(WindowPixel(50, 5), 0, 255, 0));
}

// The two probes are the last painted and the first unpainted column. A two-pass blur of radius 6
// would mix them, while here white times the layer colour (1, 0, 1) gives 255, 0, 255 right beside
// pure black.
TEST_F(LayerGLTest, TheClosingLayersOwnTypeChoosesTheSinglePassOverTheSourcesBlur)
{
    AddLayer("Back", 5.0f, "Blur", true, true, false, Color(1, 0, 1, 1), 6.0f);
    AddLayer("Middle", 0.0f);
    AddLayer("Front", -5.0f, "FadeOut", false, false, true);
    InitAll();
    mPainted.Paint(Color(1, 1, 1, 1), {0, 0, Width / 2, Height});
    mPainted.SetRenderLayer("Middle");
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    // One pass along no more than one axis: the vertical edge stays sharp, and the layer
    // colour is applied.
    EXPECT_TRUE(NearColor(WindowPixel(Width / 2 - 1, Height / 2), 255, 0, 255));
    EXPECT_TRUE(NearColor(WindowPixel(Width / 2, Height / 2), 0, 0, 0));
}

// The time is set to 1 on purpose: had the range been composited, both probes would be blue. Red
// and black show that the layers were drawn straight to the window.
TEST_F(LayerGLTest, SourceWithRenderToTextureOffDrawsTheRangeDirectly)
{
    MakeFadeRange("FadeOut", Color(0, 0, 1, 1));
    SetFade("FadeOut", 1.0f);
    GraphicSys::FindRenderLayer("Back")->mRenderToTextureActive = false;
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(NearColor(WindowPixel(5, 5), 255, 0, 0));
    EXPECT_TRUE(NearColor(WindowPixel(50, 5), 0, 0, 0));
}

// The closing layer has two jobs, drawing its own drawables and ending the range. Hiding it may
// stop only the first; if the second were skipped as well, the target would stay bound and the
// window would miss the range.
TEST_F(LayerGLTest, HiddenClosingLayerStillCompositesItsRange)
{
    MakeFadeRange("FadeOut", Color(0, 0, 1, 1));
    SetFade("FadeOut", 0.0f);
    FakeDrawable hidden("hidden", 0);
    hidden.Paint(Color(1, 1, 0, 1), {0, 0, Width, Height});
    hidden.SetRenderLayer("Front");
    GraphicSys::FindRenderLayer("Front")->mVisible = false;
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_EQ(BoundFramebuffer(), 0);
    // The range's layers reach the window; the hidden layer's own drawable does not.
    EXPECT_TRUE(NearColor(WindowPixel(5, 5), 255, 0, 0));
    EXPECT_TRUE(NearColor(WindowPixel(50, 5), 0, 0, 0));
    // What is drawn after the layers (debug lines, the editor) reaches the window.
    FakeDrawable after("after", 0);
    after.Paint(Color(0, 1, 0, 1), {0, 0, 4, 4});
    after.Draw();
    EXPECT_TRUE(NearColor(WindowPixel(1, 1), 0, 255, 0));
}

// The first frame fills the source's target with a fully blue result. With the source hidden, the
// second frame must draw the other layers directly; compositing the old target again would turn
// both probes blue.
TEST_F(LayerGLTest, HiddenSourceDoesNotCompositeAStaleTarget)
{
    MakeFadeRange("FadeOut", Color(0, 0, 1, 1));
    SetFade("FadeOut", 1.0f);
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    ASSERT_TRUE(NearColor(WindowPixel(50, 5), 0, 0, 255));
    // Without this the blue of the first frame would still be in the window at x = 50, where
    // nothing is drawn in the second.
    ClearWindow();
    GraphicSys::FindRenderLayer("Back")->mVisible = false;
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(NearColor(WindowPixel(5, 5), 255, 0, 0));
    EXPECT_TRUE(NearColor(WindowPixel(50, 5), 0, 0, 0));
}

// A failed SetShader leaves the old type in place and only switches render-to-texture off. The
// test turns the flag on again by hand before choosing a valid shader, and checks that a
// successful change keeps it.
TEST_F(LayerGLTest, UnknownShaderSwitchesRenderToTextureOff)
{
    AddLayer("Back", 5.0f, "FadeIn", true, true, false);
    RenderLayer* layer = GraphicSys::mRenderLayers[0];
    layer->InitGL();
    LogCapture log;
    layer->SetShader("Sparkle");
    EXPECT_FALSE(layer->mRenderToTextureActive);
    EXPECT_EQ(layer->mShaderType, "FadeIn");
    EXPECT_EQ(log.mLines, (std::vector<std::string>{"ERROR: in file RenderLayer in function SetShader: Sparkleis not a valid shader"}));
    layer->mRenderToTextureActive = true;
    layer->SetShader("Blur");
    EXPECT_TRUE(layer->IsBlur());
    EXPECT_EQ(layer->mShader, GraphicSys::mShaders.at("Blur"));
    EXPECT_TRUE(layer->mRenderToTextureActive);
}

// Adding the layers is enough to switch render-to-texture on and find the source.
// DeleteRenderLayers is called directly here, because ResetLayers also clears the pointer and
// would hide a source left pointing at a deleted layer.
TEST_F(LayerGLTest, ClosingLayerFindsItsSourceAndDeletingTheSourceForgetsIt)
{
    MakeFadeRange("FadeIn", White);
    EXPECT_TRUE(GraphicSys::RenderToTextureEnabled);
    EXPECT_EQ(GraphicSys::RenderToTextureSource, GraphicSys::FindRenderLayer("Back"));
    GraphicSys::DeleteRenderLayers();
    EXPECT_EQ(GraphicSys::RenderToTextureSource, nullptr);
}

// --- Editor panel ---------------------------------------------------------------------------

namespace
{
    // Runs one GUI frame of the "Render Layers" panels, with the given layers' tree nodes open.
    bool ShowPanels(const std::vector<std::string>& open)
    {
        ImGuiIO& io = ImGui::GetIO();
        // No platform backend runs here to fill these in, and NewFrame needs a valid display size
        // and a positive time step.
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        ImGui::Begin("Render Layers");
        for (size_t i = 0; i < GraphicSys::mRenderLayers.size(); ++i)
        {
            // ImGui keeps a tree node's open state in the current window's storage, under an id
            // hashed from the id stack. So this runs after Begin, and the pushed index and
            // "##layer" must match the ids OnEditor uses for the same layer.
            const bool wanted = std::find(open.begin(), open.end(), GraphicSys::mRenderLayers[i]->mName) != open.end();
            ImGui::PushID(int(i));
            ImGui::GetStateStorage()->SetInt(ImGui::GetID("##layer"), wanted ? 1 : 0);
            ImGui::PopID();
        }
        bool deleted = false;
        // OnEditor stands to the left of the || so that each panel is drawn even after an earlier
        // one has returned true.
        for (size_t i = 0; i < GraphicSys::mRenderLayers.size(); ++i)
            deleted = GraphicSys::mRenderLayers[i]->OnEditor(int(i)) || deleted;
        ImGui::End();
        ImGui::Render();
        return deleted;
    }
}

TEST_F(LayerTest, PanelsDrawOpenAndClosedWithoutPressingDelete)
{
    ImGui::CreateContext();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Asking for the pixels builds the font atlas, which NewFrame needs and which a renderer
    // backend would otherwise see to. The pixels themselves are not used.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    AddLayer("Default", 0.0f);
    AddLayer("Back", 5.0f, "Blur", true, true, false);
    RenderLayer* back = GraphicSys::FindRenderLayer("Back");
    std::strcpy(back->mNameBuffer, "typed");
    EXPECT_FALSE(ShowPanels({}));
    // A closed panel shows the layer's own name again.
    EXPECT_STREQ(back->mNameBuffer, "Back");
    // Both nodes are open for two frames in a row, since ImGui carries widget state from one frame
    // to the next. Neither frame may report a delete or rename the layer.
    EXPECT_FALSE(ShowPanels({"Default", "Back"}));
    EXPECT_FALSE(ShowPanels({"Default", "Back"}));
    EXPECT_EQ(back->mName, "Back");
    // The checks above are all non-fatal, so this line is reached and the context freed even when
    // one of them fails.
    ImGui::DestroyContext();
}

// "Back" is not an opening layer when InitAll runs, so it gets no targets then. DrawLayers has to
// make them once it is the source. No drawable exists, so the blue at time 1 can come only from
// the composite.
TEST_F(LayerGLTest, ALayerMadeTheOpeningOneLaterGetsItsTargetsOnFirstUse)
{
    AddLayer("Back", 5.0f, "FadeOut", true, false, false, Color(0, 0, 1, 1));
    AddLayer("Front", -5.0f, "FadeOut", false, false, true);
    InitAll();
    RenderLayer* back = GraphicSys::FindRenderLayer("Back");
    ASSERT_FALSE(back->HasTargets());
    // What the editor's "First Render Layer" checkbox does.
    back->mFirstRenderLayer = true;
    GraphicSys::RenderToTextureSource = back;
    SetFade("FadeOut", 1.0f);
    GraphicSys::DrawLayers(glm::mat4(1.0f));
    EXPECT_TRUE(back->HasTargets());
    EXPECT_TRUE(NearColor(WindowPixel(10, 10), 0, 0, 255));
}
