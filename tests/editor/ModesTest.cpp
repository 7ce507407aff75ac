// The run modes: a fresh run saves and wakes the scripts, a resumed one does neither, stop
// and restart reload the level, and a pause taken while editing changes nothing.
#include "EditorSession.h"

#include "core/GameHooks.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/FileSystem.h"
#include "editor/ChangesCreateObject.h"
#include "level/TestProbe.h"

namespace
{
    bool LevelFileHolds(const std::string& text)
    {
        const auto file = FileSystem::ReadText("Assets/Levels/Alpha.json");
        return file && file->find(text) != std::string::npos;
    }

    void Rename(const char* from, const char* to)
    {
        Manager::FindObject(from)->mName = to;
    }
}

TEST(EditorModes, PlaySavesAndWakesOncePauseSuspendsStopReloads)
{
    TestProbe::Reset();
    EditorSession session;
    ASSERT_TRUE(session.Start());
    DorvelEditor* editor = &session.Editor();
    EXPECT_EQ(TestProbe::sAwakes, 0);

    // A pause while editing is no pause: saving still works.
    EditorPause();
    EXPECT_FALSE(editor->mRunPaused);
    EXPECT_TRUE(EditorMode);

    Rename("Backdrop", "Edited");
    EditorPlay();
    EXPECT_FALSE(EditorMode);
    EXPECT_TRUE(LevelFileHolds("\"Edited\""));
    EXPECT_EQ(TestProbe::sAwakes, 1);
    session.Frames(3);
    EXPECT_GT(TestProbe::sUpdates, 0);

    EditorPause();
    EXPECT_TRUE(EditorMode);
    EXPECT_TRUE(editor->mRunPaused);
    session.Frames(2);
    Rename("Edited", "DuringPause");
    EXPECT_FALSE(editor->SaveEverything());
    EditorPlay();
    EXPECT_FALSE(EditorMode);
    EXPECT_EQ(TestProbe::sAwakes, 1);
    EXPECT_FALSE(LevelFileHolds("DuringPause"));

    // A restart while playing keeps playing, with a fresh editor.
    editor->AddChange(new Changes::CreateObject(0));
    session.Chord(SDLK_F8);
    EXPECT_FALSE(EditorMode);
    EXPECT_EQ(TestProbe::sAwakes, 2);
    EXPECT_TRUE(session.Editor().mUndo.empty());

    session.Chord(SDLK_F7);
    EXPECT_TRUE(EditorMode);
    EXPECT_FALSE(session.Editor().mRunPaused);
    EXPECT_NE(Manager::FindObject("Edited"), nullptr);
    EXPECT_EQ(Manager::FindObject("DuringPause"), nullptr);
}

namespace
{
    std::vector<GameObject*> gPool;
    std::vector<GameObject*> gStored;
}

// A suspended run keeps the pooled objects near the view as stored objects and shows the
// spawns still to come; resuming turns both back into what the spawner holds.
TEST(EditorModes, PauseKeepsNearbyPooledObjectsAndPreviewsSpawns)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    Archetype* rock = RegisterArchetype("Rock");
    Manager::FindObject("Backdrop")->ToArchetypeJson(rock->mJson);
    GameObject* kept = rock->Instantiate(1.0f, 0.0f);
    GameObject* dropped = rock->Instantiate(1.0f, 0.0f);
    kept->GetComponent<Transform2D>()->mLocalTransform.mPosition.x = 144.9f;
    dropped->GetComponent<Transform2D>()->mLocalTransform.mPosition.x = 145.0f;
    kept->mTag.AddTag("DontSerialize");
    gPool = {kept, dropped};
    gStored.clear();
    GameHooks::SpawnPool = [](int index) { return index == 3 ? &gPool : nullptr; };
    GameHooks::PendingSpawns = [] {
        GameHooks::SpawnRecord record;
        record.kind = 0;
        record.x = 100.0f;
        record.y = 2.0f;
        return std::vector<GameHooks::SpawnRecord>{record, {99, 0, 0, 1, 1, 0}};
    };
    GameHooks::StoreObject = [](GameObject* object) { gStored.push_back(object); };

    EditorPlay();
    EditorPause();
    EXPECT_TRUE(kept->mTag.HasTag("Store"));
    EXPECT_FALSE(kept->mTag.HasTag("DontSerialize"));
    EXPECT_FALSE(dropped->mAlive);
    EXPECT_TRUE(gPool.empty());
    ASSERT_EQ(SpawnPreviews.size(), 1u);
    GameObject* preview = SpawnPreviews.front();
    EXPECT_FLOAT_EQ(preview->GetComponent<Transform2D>()->mLocalTransform.mPosition.x, 245.0f);
    session.Frames(2);

    EditorPlay();
    EXPECT_FALSE(preview->mAlive);
    EXPECT_TRUE(SpawnPreviews.empty());
    EXPECT_EQ(gStored, std::vector<GameObject*>{kept});
    EXPECT_FALSE(kept->mAlive);

    GameHooks::SpawnPool = [](int) -> std::vector<GameObject*>* { return nullptr; };
    GameHooks::PendingSpawns = [] { return std::vector<GameHooks::SpawnRecord>(); };
    GameHooks::StoreObject = [](GameObject*) {};
}
