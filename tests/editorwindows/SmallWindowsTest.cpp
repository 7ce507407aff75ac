// The rules of the import window, the file picker, the camera control, the FPS graph, the
// frame preview, the sprite template and the menu bar.
#include "WindowsFixture.h"

#include "data/FileSystem.h"
#include "data/Settings.h"
#include "editor/AssetImportWindow.h"
#include "editor/EditorCameraControl.h"
#include "editor/EditorMenuBar.h"
#include "editor/FileBrowser.h"
#include "editor/FpsGraph.h"
#include "editor/SpriteComponentWindow.h"
#include "graphics/AnimationFrame.h"
#include "graphics/SpriteComponent.h"

#include <imgui.h>

// Goes through the import rules as a table. A row that breaks two rules shows which is checked
// first: "boat.png" as Spine without meta has the wrong extension as well, yet gets the meta text.
TEST(ImportRules, AnyAssetChecksMetaFirstThenTheExtensionAnywhereInThePath)
{
    struct Case
    {
        AssetCategory category;
        const char* path;
        const char* meta;
        // Empty when the asset is accepted.
        const char* refusal;
    };
    // "boat.png.bak" is accepted because ".png" is looked for anywhere in the path, not only at
    // its end. "Rock.json" has the right extension and is still refused, because an archetype may
    // not come with a meta file.
    const Case cases[] = {
        {AssetCategory::Spine, "Assets/SpineAtlas/boat.png", "", "Spine must have meta (.json)"},
        {AssetCategory::Archetype, "Assets/Archetypes/Rock.json", "x.json", "Archetype must NOT have meta"},
        {AssetCategory::Animations, "Assets/Animations/Run.json", "x.json", "Animation must NOT have meta"},
        {AssetCategory::Textures, "Assets/Sprites/boat.jpg", "", "Texture asset must be a .png"},
        {AssetCategory::Archetype, "Assets/Archetypes/Rock.txt", "", "Archetype asset must be a .json"},
        {AssetCategory::Audio, "Assets/Audio/horn.ogg", "", "Audio asset must be a .wav"},
        {AssetCategory::Spine, "Assets/SpineAtlas/boat.txt", "boat.json", "Spine asset must be a .atlas"},
        {AssetCategory::Textures, "Assets/Sprites/boat.png.bak", "", ""},
        {AssetCategory::Spine, "Assets/SpineAtlas/boat.atlas", "Assets/SpineAtlas/boat.json", ""},
        {AssetCategory::Audio, "Assets/Audio/horn.wav", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetImportWindow::AssetRefusal(c.category, c.path, c.meta), c.refusal) << c.path;

    // Each refused call lacks one thing: a folder path has no file name, the next path is empty,
    // and the third has no category. The test creates no "horn.wav", so the accepted call doesn't
    // depend on the file being there.
    EXPECT_FALSE(AssetImportWindow::OffersAdd(static_cast<int>(AssetCategory::Audio), "Assets/Audio"));
    EXPECT_FALSE(AssetImportWindow::OffersAdd(static_cast<int>(AssetCategory::Audio), ""));
    EXPECT_FALSE(AssetImportWindow::OffersAdd(AssetImportWindow::NoCategory, "Assets/Audio/horn.wav"));
    EXPECT_TRUE(AssetImportWindow::OffersAdd(static_cast<int>(AssetCategory::Audio), "Assets/Audio/horn.wav"));
}

TEST(ImportRules, SpriteSheetCountsFitTheGridAndASingleFrameIsNotMade)
{
    EXPECT_EQ(AssetImportWindow::SpriteSheetRefusal("Assets/Sprites/sea.jpg", 2, 2), "Image must be a .png");
    // One count over the limit is enough for a refusal, here 300 against 256, although the other
    // is 2.
    EXPECT_EQ(AssetImportWindow::SpriteSheetRefusal("Assets/Sprites/sea.png", 300, 2), "framesX and framesY must be below 256");
    EXPECT_EQ(AssetImportWindow::SpriteSheetRefusal("Assets/Sprites/sea.png", 4, 2), "");
    EXPECT_TRUE(AssetImportWindow::MakesSpriteSheet(4, 2));
    EXPECT_FALSE(AssetImportWindow::MakesSpriteSheet(1, 1));
    EXPECT_FALSE(AssetImportWindow::MakesSpriteSheet(0, 5));
    // The product of -3 and -2 is 6, so a check of the frame total alone would let this through;
    // each count has to be looked at.
    EXPECT_FALSE(AssetImportWindow::MakesSpriteSheet(-3, -2));
}

TEST_F(WindowsTest, FileBrowserListsFoldersThenMatchingFilesWithSlashPaths)
{
    // The content is a plain "x", so the listing can only go by names. The write also makes
    // missing folders, which is how "Harbour" comes to exist.
    ASSERT_TRUE(FileSystem::WriteTextAtomically("Assets/Sprites/Boat.png", "x"));
    ASSERT_TRUE(FileSystem::WriteTextAtomically("Assets/Sprites/Anchor.PNG", "x"));
    ASSERT_TRUE(FileSystem::WriteTextAtomically("Assets/Sprites/notes.txt", "x"));
    ASSERT_TRUE(FileSystem::WriteTextAtomically("Assets/Sprites/Harbour/Crane.png", "x"));

    // The filter ignores case: ".png" also finds "Anchor.PNG", while "notes.txt" drops out.
    const auto entries = FileBrowser::List("Assets/Sprites", {".png"});
    std::vector<std::string> paths;
    for (const auto& entry : entries)
        paths.push_back(entry.path + (entry.folder ? "/" : ""));
    // The folder comes first although "Harbour" sorts after both files, and the files follow by
    // name, not in the order they were written. "Crane.png" is absent because the listing doesn't
    // go into subfolders.
    EXPECT_EQ(paths, (std::vector<std::string>{"Assets/Sprites/Harbour/", "Assets/Sprites/Anchor.PNG", "Assets/Sprites/Boat.png"}));

    // Never above the game's Assets folder.
    EXPECT_TRUE(FileBrowser::List("Assets/..", {}).empty());
    EXPECT_TRUE(FileBrowser::List("/", {}).empty());
    EXPECT_EQ(FileBrowser::Parent("Assets/Sprites/Harbour"), "Assets/Sprites");
    // Going up stops at "Assets", which is its own parent.
    EXPECT_EQ(FileBrowser::Parent("Assets"), "Assets");

    EXPECT_EQ(FileBrowser::CutAtAssets("/home/me/game/Assets/Sprites/Boat.png"), "Assets/Sprites/Boat.png");
    // With two "Assets" folders in a path the cut is at the first one, and backslashes turn into
    // slashes.
    EXPECT_EQ(FileBrowser::CutAtAssets("C:\\Game\\Assets\\Old\\Assets\\x.png"), "Assets/Old/Assets/x.png");
    // A path with no "Assets" folder has no game path, which is told apart from an empty one.
    EXPECT_EQ(FileBrowser::CutAtAssets("/tmp/x.png"), std::nullopt);
}

TEST(CameraControl, WheelBurstsNeverCollapseTheViewAndKeepItsAspect)
{
    const glm::vec3 scale(8.0f, 4.0f, 1.0f);
    const glm::vec3 in = EditorCameraControl::Zoomed(scale, 1);
    // One wheel step in multiplies by 0.9: 8 becomes 7.2 and 4 becomes 3.6. A step out divides by
    // 0.9, so that the two cancel out.
    EXPECT_FLOAT_EQ(in.x, 7.2f);
    EXPECT_FLOAT_EQ(in.y, 3.6f);
    EXPECT_FLOAT_EQ(EditorCameraControl::Zoomed(scale, -1).x, 8.0f / 0.9f);
    // A burst that a linear step would take past zero.
    for (int wheel : {10, 12, 500})
    {
        const glm::vec3 burst = EditorCameraControl::Zoomed(scale, wheel);
        // Ten steps give 8 * 0.9^10, about 2.79. For 500 steps the power is almost zero and the
        // lower limit takes over.
        EXPECT_GE(burst.x, EditorCameraControl::MinScale) << wheel;
        // The 2:1 shape has to hold at the limit too, so both sides must be limited together;
        // limiting each alone would make the view square.
        EXPECT_FLOAT_EQ(burst.y, burst.x * 0.5f) << wheel;
    }
    // A 100-pixel drag to the right with a scale of 8 moves the view 2 units left.
    const glm::vec3 moved = EditorCameraControl::Panned(glm::vec3(1, 1, 0), glm::ivec2(100, -40), 8.0f);
    EXPECT_FLOAT_EQ(moved.x, -1.0f);
    // Vertically the sign is the other way round: -40 pixels at scale 8 is 0.8 units, taken off y,
    // while a positive x drag lowers x.
    EXPECT_FLOAT_EQ(moved.y, 1.0f - 0.8f);
}

TEST(FpsGraphRules, HistoryKeepsTheLastFramesAndTheLineColourFollowsTheAverage)
{
    std::deque<float> history;
    // Fifty slow frames of 0.5 s, then 200 of 0.02 s. The average of 50 below (1 / 0.02) comes out
    // only if all the slow ones have been dropped.
    for (int frame = 0; frame < 250; ++frame)
        FpsGraph::AddFrame(history, frame < 50 ? 0.5f : 0.02f);
    ASSERT_EQ(history.size(), FpsGraph::HistorySize);
    EXPECT_FLOAT_EQ(FpsGraph::Average(history), 50.0f);

    // Halfway between the red of a low average and the green of a high one. Half of 255 is 127.5,
    // which becomes the whole step 127 in both channels.
    const ImVec4 middle = FpsGraph::LineColor(42.5f);
    EXPECT_FLOAT_EQ(middle.x, 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(middle.y, 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(FpsGraph::LineColor(10.0f).x, 1.0f);
    EXPECT_FLOAT_EQ(FpsGraph::LineColor(90.0f).y, 1.0f);
}

TEST(FramePreview, KeepsTheFramesShapeAndAFrameWithoutAreaShowsAtTheSmallestSize)
{
    const PreviewSize tall = FramePreviewSize(20.0f, 80.0f);
    EXPECT_FLOAT_EQ(tall.width, 40.0f);
    EXPECT_FLOAT_EQ(tall.height, 300.0f);
    // A zero side leaves no usable ratio, and two zeros would divide 0 by 0; all three cases must
    // give the same finite size.
    for (const auto& [w, h] : {std::pair{32.0f, 0.0f}, std::pair{0.0f, 32.0f}, std::pair{0.0f, 0.0f}})
    {
        const PreviewSize flat = FramePreviewSize(w, h);
        EXPECT_FLOAT_EQ(flat.width, 40.0f);
        EXPECT_FLOAT_EQ(flat.height, 40.0f);
    }
}

TEST_F(WindowsTest, SpriteTemplatePassesOnlyDepthAndLayerToTheSelectedSprites)
{
    GraphicSys::AddRenderLayer("Default", "", 0.0f, 0.0f, false, true, false, false, false, Color());
    GraphicSys::AddRenderLayer("Front", "", -1.0f, 0.0f, false, true, false, false, false, Color());
    GameObject* boat = World->AddChild("boat");
    // Has no sprite, so ApplyTemplate has to pass over it in a mixed selection.
    GameObject* plain = World->AddChild("plain");
    auto* sprite = static_cast<SpriteComponent*>(boat->AttachComponent(new SpriteComponent()));
    sprite->mRenderLayer = "Default";
    sprite->SetZ(0.0f);

    // The template is one shared object that outlives the test, so the fields changed here are
    // saved and restored at the end.
    SpriteComponent& model = SpriteComponent::Template();
    const float savedZ = model.mZ;
    const std::string savedLayer = model.mRenderLayer;
    const Color savedColor = model.mColor;

    // Only the colour changed: nothing passes on.
    model.mColor = Color(1, 0, 0, 1);
    // The last two arguments are the values before the edit. Passing the current ones means that
    // depth and layer count as unchanged.
    SpriteComponentWindow::ApplyTemplate({boat, plain}, model.mZ, model.mRenderLayer);
    EXPECT_EQ(sprite->mColor, Color());

    const float zBefore = model.mZ;
    const std::string layerBefore = model.mRenderLayer;
    model.mZ = 4.0f;
    model.mRenderLayer = "Front";
    SpriteComponentWindow::ApplyTemplate({boat, plain}, zBefore, layerBefore);
    EXPECT_FLOAT_EQ(sprite->mZ, 4.0f);
    EXPECT_EQ(sprite->mRenderLayer, "Front");
    // The sprite must really have moved into the layer's list; a changed name alone would not draw
    // it there.
    EXPECT_EQ(GraphicSys::FindRenderLayer("Front")->GetDrawables().size(), 1u);
    // The model is still red at this point, so a pass that copied the whole template would show
    // here.
    EXPECT_EQ(sprite->mColor, Color());

    model.mZ = savedZ;
    model.mRenderLayer = savedLayer;
    model.mColor = savedColor;
}

TEST_F(WindowsTest, MenuRulesForFpsAutosaveLockAndTheToolTitle)
{
    EXPECT_EQ(EditorMenuBar::StoredFps(60), std::optional<uint8_t>(60));
    EXPECT_EQ(EditorMenuBar::StoredFps(255), std::optional<uint8_t>(255));
    // Outside 1 to 255 the value is refused, not wrapped: in eight bits 256 would become 0, 300
    // would become 44 and -5 would become 251.
    for (int refused : {0, 256, 300, -5})
        EXPECT_EQ(EditorMenuBar::StoredFps(refused), std::nullopt) << refused;

    Settings& settings = *Settings::Instance();
    const Settings saved = settings;
    // Off to begin with, so that a zero or negative time which switched it on would be noticed.
    settings.AutoSave = false;
    EditorMenuBar::SetAutoSaveTime(0.0f);
    EXPECT_FALSE(settings.AutoSave);
    EditorMenuBar::SetAutoSaveTime(-3.0f);
    EXPECT_FALSE(settings.AutoSave);
    EditorMenuBar::SetAutoSaveTime(0.5f);
    EXPECT_TRUE(settings.AutoSave);
    EXPECT_FLOAT_EQ(settings.AutoSaveTime, 0.5f);
    // Settings are shared by the whole process; the full copy puts back every field at once.
    settings = saved;

    GameObject* locked = World->AddChild("locked");
    locked->mLocked = true;
    GameObject* inner = locked->AddChild("inner");
    World->AddChild("open");
    // Starts from a mix of one locked object and open ones. The toggle then locks everything,
    // nested objects and the camera included; only the next call unlocks.
    EditorMenuBar::ToggleLockEverything();
    for (GameObject* object : {sCamera, locked, inner, Manager::FindObject("open")})
        EXPECT_TRUE(object->mLocked) << object->mName;
    EditorMenuBar::ToggleLockEverything();
    EXPECT_FALSE(inner->mLocked);

    // The titles are padded with spaces to nine characters each, and the comparison includes them.
    // An unknown mode gives an empty string, not null.
    EXPECT_STREQ(EditorMenuBar::ToolModeTitle(1), "Moving   ");
    EXPECT_STREQ(EditorMenuBar::ToolModeTitle(2), "Scaling  ");
    EXPECT_STREQ(EditorMenuBar::ToolModeTitle(7), "");
}
