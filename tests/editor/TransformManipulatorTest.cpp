// The transform manipulator pushes its object by the held keys or the left stick.
#include "core/DefaultLevel.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "editor/TransformManipulator.h"
#include "platform/InputManager.h"

#include <gtest/gtest.h>

namespace
{
    // Tests run a TransformManipulator on an object by writing key and axis states straight into
    // the program-wide input maps, calling Update() and reading the local position. The maps and
    // mode flags outlive a test, so they are set before it and put back after it.
    class Manipulated : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            mObject = Manager::CreateObject("Pushed", nullptr);
            mTransform = mObject->GetOrAddComponent<Transform2D>();
            mObject->GetOrAddComponent<TransformManipulator>();
            KeyboardStates.clear();
            ControllerAxisValues.clear();
            EditorMode = false;
            ManipulatorMode = false;
            // A fixed frame time makes a step predictable: 0.2 units in 0.02 seconds is a speed of
            // 10 units a second.
            DeltaTime = 0.02f;
        }
        void TearDown() override
        {
            delete mObject;
            KeyboardStates.clear();
            ControllerAxisValues.clear();
            EditorMode = true;
            ManipulatorMode = false;
        }
        glm::vec3 Step()
        {
            mObject->Update();
            return mTransform->mLocalTransform.mPosition;
        }

        // Owned by the fixture; mTransform points at a component of this object and is invalid
        // once it is deleted.
        GameObject* mObject = nullptr;
        Transform2D* mTransform = nullptr;
    };
}

TEST_F(Manipulated, HeldKeysMoveAndOppositeKeysCancel)
{
    KeyboardStates[SDLK_d] = KeyStates::Held;
    EXPECT_NEAR(Step().x, 0.2f, 1e-6f);
    KeyboardStates[SDLK_a] = KeyStates::Held;
    KeyboardStates[SDLK_w] = KeyStates::Pressed;
    // D is still held, so A cancels it and x stays at 0.2. W is Pressed, not Held, and therefore
    // leaves y at exactly zero.
    const glm::vec3 position = Step();
    EXPECT_NEAR(position.x, 0.2f, 1e-6f);
    EXPECT_EQ(position.y, 0.0f);
    // Turning and scaling act only in edit mode.
    KeyboardStates[SDLK_q] = KeyStates::Held;
    KeyboardStates[SDLK_l] = KeyStates::Held;
    Step();
    EXPECT_EQ(mTransform->mLocalTransform.mOrientation, 0.0f);
    EXPECT_EQ(mTransform->mLocalTransform.mScale.x, 1.0f);
}

TEST_F(Manipulated, TheStickPushedUpMovesUp)
{
    ManipulatorMode = true;
    // The axis is negative when the stick is pushed up while y grows upwards, so the sign has to
    // be flipped.
    ControllerAxisValues[1] = -1.0f;
    EXPECT_GT(Step().y, 0.0f);
}

TEST_F(Manipulated, NothingIsStoredAndAMissingTransformIsNoCrash)
{
    Json::Value map;
    mObject->GetComponent<TransformManipulator>()->ToJson(map);
    EXPECT_TRUE(map.isMember("TransformManipulator"));
    // The key alone records that the component is there; null means it has no data of its own.
    EXPECT_TRUE(map["TransformManipulator"].isNull());

    GameObject* bare = Manager::CreateObject("Bare", nullptr);
    bare->GetOrAddComponent<TransformManipulator>();
    // The held key gives Update() a reason to move an object that has no Transform2D.
    KeyboardStates[SDLK_d] = KeyStates::Held;
    bare->Update();
    delete bare;
}
