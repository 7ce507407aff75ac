// The game components' inspector panels: they draw, and an edit is recorded for undo with
// the value from before it.
#include "core/EditorHooks.h"
#include "game/levels/WorldMovement.h"
#include "game/presentation/CameraLogic.h"
#include "game/ship/Interactable.h"
#include "game/ship/JetPack.h"
#include "game/ship/Path.h"
#include "game/ship/PlayerAttack.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationExplosion.h"
#include "game/ship/StationInterface.h"
#include "game/ship/StationOutlineControl.h"
#include "support/PanelFrames.h"

#include <gtest/gtest.h>

namespace
{
    // The recording lambda in the test below captures nothing, so it hands its results out through
    // these two variables.
    Json::Value sRecorded;
    int sRecords = 0;
}

// The hook stores the component's JSON at the moment it is called. The test then compares that
// copy (6) with the field after the edit (9), and the two can differ only if the hook ran before
// the write.
TEST(GamePanels, EditsAreRecordedBeforeTheyAreWritten)
{
    PanelFrames frames;
    sRecords = 0;
    const auto saved = EditorHooks::RecordComponentEdit;
    EditorHooks::RecordComponentEdit = [](Component& component) {
        ++sRecords;
        // Starts from an empty value, so nothing left by an earlier call can pass for this one's
        // output.
        sRecorded = Json::Value();
        component.ToJson(sRecorded);
    };
    PlayerMovement player;
    player.mMoveNormalSpeed = 6.0f;
    const auto panel = [&player] { player.OnEditor(); };
    frames.Draw(panel, 0);
    frames.Draw(panel);
    // Merely drawing the panel must not record anything.
    EXPECT_EQ(sRecords, 0);
    PanelFrames::Type("9");
    frames.Draw(panel);
    frames.Draw(panel);
    // Two frames were drawn after the typing, yet one edit makes one record, not one per frame.
    EXPECT_EQ(sRecords, 1);
    EXPECT_FLOAT_EQ(player.mMoveNormalSpeed, 9.0f);
    EXPECT_FLOAT_EQ(sRecorded["PlayerMovement"]["mMoveNormalSpeed"].asFloat(), 6.0f);
    // The hook is global, so it is put back for the tests that run after this one.
    EditorHooks::RecordComponentEdit = saved;
}

TEST(GamePanels, EveryPanelDraws)
{
    PanelFrames frames;
    CameraLogic camera;
    JetPack jetpack;
    PlayerAttack attack;
    StationInterface ship;
    WorldMovement movement;
    Interactable area;
    StationOutlineControl outline;
    StationExplosion explosion;
    Path path;
    path.AddLinearSegment(1.0f, glm::vec3(0.0f), glm::vec3(3.0f, 0.0f, 0.0f));
    Component* const components[] = {&camera, &jetpack, &attack, &ship, &movement, &area, &outline, &explosion};
    frames.Draw([&] {
        for (Component* component : components)
            component->OnEditor();
        path.OnEditor(glm::vec3(0.0f), true);
    });
    // Counts the one segment that was added, without the closing entry that a path keeps after its
    // last segment.
    EXPECT_EQ(path.RealCount(), 1u);
}
