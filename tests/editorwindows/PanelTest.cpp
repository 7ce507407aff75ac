// The sprite and skeleton panels record an edit for undo before they write it, and only
// for the fields that the undo history covers.
#include "WindowsFixture.h"

#include "core/EditorHooks.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"

#include "support/PanelFrames.h"

#include <functional>

namespace
{
    // Counts the records and keeps the depth each one saw, so a test can tell that the
    // record came before the change.
    struct Recorder
    {
        static inline int sCount = 0;
        static inline float sDepthSeen = 0.0f;
        static void Record(Component& component)
        {
            ++sCount;
            if (auto* drawable = dynamic_cast<IDrawable*>(&component))
                sDepthSeen = drawable->GetZ();
        }
    };

    // The keyboard's order of the panels' fields: the check boxes above take the first places.
    constexpr int DepthField = 1;
    constexpr int SpeedField = 2;

    class PanelTest : public WindowsTest
    {
    protected:
        void SetUp() override
        {
            WindowsTest::SetUp();
            GraphicSys::AddRenderLayer("Default", "", 0.0f, 0.0f, false, true, false, false, false, Color());
            mSavedHook = EditorHooks::RecordComponentEdit;
            EditorHooks::RecordComponentEdit = &Recorder::Record;
            Recorder::sCount = 0;
        }
        void TearDown() override
        {
            EditorHooks::RecordComponentEdit = mSavedHook;
            WindowsTest::TearDown();
        }

        template <class T>
        T* Add(const char* name)
        {
            auto* component = static_cast<T*>(World->AddChild(name)->AttachComponent(new T()));
            component->mRenderLayer = "Default";
            component->SetZ(1.0f);
            return component;
        }

        // Puts the keyboard into the panel's field and types, a frame for each step.
        void TypeInto(const std::function<void()>& panel, int field, const char* text)
        {
            mFrames.Draw(panel, field);
            mFrames.Draw(panel);
            PanelFrames::Type(text);
            mFrames.Draw(panel);
            mFrames.Draw(panel);
        }

        void (*mSavedHook)(Component&) = nullptr;
        PanelFrames mFrames;
    };
}

TEST_F(PanelTest, SpriteDepthTypedInThePanelIsRecordedOnceBeforeItIsWritten)
{
    SpriteComponent* sprite = Add<SpriteComponent>("boat");
    const auto panel = [sprite] { sprite->OnEditor(); };
    mFrames.Draw(panel);
    EXPECT_EQ(Recorder::sCount, 0) << "showing the panel records nothing";
    TypeInto(panel, DepthField, "7");
    EXPECT_EQ(Recorder::sCount, 1);
    EXPECT_FLOAT_EQ(Recorder::sDepthSeen, 1.0f);
    EXPECT_FLOAT_EQ(sprite->mZ, 7.0f);
}

TEST_F(PanelTest, TheTemplateSpriteHasNoOwnerAndRecordsNothing)
{
    SpriteComponent& model = SpriteComponent::Template();
    const float saved = model.mZ;
    TypeInto([&model] { model.OnEditor(); }, DepthField, "4");
    EXPECT_FLOAT_EQ(model.mZ, 4.0f);
    EXPECT_EQ(Recorder::sCount, 0);
    model.mZ = saved;
}

TEST_F(PanelTest, SkeletonSpeedIsNotRecordedButItsDepthIs)
{
    SpineAnimation* skeleton = Add<SpineAnimation>("gull");
    const auto panel = [skeleton] { skeleton->OnEditor(); };
    TypeInto(panel, SpeedField, "2");
    EXPECT_FLOAT_EQ(skeleton->mAnimSpeed, 2.0f);
    EXPECT_EQ(Recorder::sCount, 0);
    TypeInto(panel, SpeedField + 1, "5");
    EXPECT_EQ(Recorder::sCount, 1);
    EXPECT_FLOAT_EQ(Recorder::sDepthSeen, 1.0f);
    EXPECT_FLOAT_EQ(skeleton->mZ, 5.0f);
}
