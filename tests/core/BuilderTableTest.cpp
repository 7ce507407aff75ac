/*
 * Checks the table that maps plain class names to functions building components, and the fixed
 * order in which type records are listed. The registration macros fill the table before the tests
 * run, so the tests read it through ComponentBuilders and BuildComponent without filling it first.
 * Record positions are a separate matter: a class can have a builder and still be outside the
 * listed order.
 */
#include "CoreTestFixture.h"

#include "data/Factory.h"

#include <algorithm>
#include <memory>
#include <set>

namespace coretest
{
    // The one listed class whose name starts with a lower-case letter.
    class checkingActivate : public Script
    {
        DORVEL_COMPONENT(checkingActivate)
        void Initialize() override {}
    };
    DORVEL_REGISTER_COMPONENT(checkingActivate, Script)
}

using BuilderTable = CoreTest;

TEST_F(BuilderTable, EveryKeyBuildsItsOwnClass)
{
    ASSERT_FALSE(ComponentBuilders().empty());
    for (const auto& [key, builder] : ComponentBuilders())
    {
        SCOPED_TRACE(key);
        // The builder hands over a raw pointer that the caller owns, so it goes straight into a
        // unique_ptr.
        std::unique_ptr<Component> component(builder());
        ASSERT_NE(component, nullptr);
        // Keys are plain names such as "Transform2D", while GetName returns "class Transform2D".
        EXPECT_EQ(component->GetTypeRecord()->GetPlainName(), key);
        EXPECT_EQ(component->GetType().GetName(), component->GetTypeRecord()->GetName());
        EXPECT_TRUE(component->mActive && component->mKeep);
        EXPECT_EQ(component->mOwnerObj, nullptr);
    }
    EXPECT_NE(ComponentBuilders().count("Transform2D"), 0u);
    EXPECT_EQ(ComponentBuilders().count("ColliderComponent"), 0u) << "abstract bases have no key";
    // Look-up is case-sensitive, and an unknown key gives null.
    EXPECT_EQ(BuildComponent("transform2D"), nullptr);
}

TEST_F(BuilderTable, KeysIterateInByteOrder)
{
    std::vector<std::string> keys;
    for (const auto& entry : ComponentBuilders())
        keys.push_back(entry.first);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // In byte order all upper-case letters precede the lower-case ones ('Z' is 90, 'c' is 99), so
    // this key comes last.
    EXPECT_EQ(keys.back(), "checkingActivate");
}

TEST_F(BuilderTable, SecondRegistrationOfAKeyChangesNothing)
{
    const ComponentBuilder before = ComponentBuilders().at("Bomb");
    // The second builder makes a different class, so overwriting the entry would show up as a
    // changed function.
    RegisterComponentBuilder("Bomb", []() -> Component* { return new coretest::Shadow(); });
    EXPECT_EQ(ComponentBuilders().at("Bomb"), before);
}

TEST_F(BuilderTable, StartUpStepNamesClassesOutsideTheRecordOrder)
{
    RegisterBuilders();
    // AlphaProbe has a builder but no place in the record order, so start-up names it; the two
    // classes below have a place.
    EXPECT_TRUE(Logged("AlphaProbe"));
    EXPECT_FALSE(Logged("Transform2D"));
    EXPECT_FALSE(Logged("Bomb"));
}

TEST(TypeRecordOrder, ListsTheClassesOnceInTheirFixedPlaces)
{
    std::set<std::string> names;
    for (std::size_t i = 0; i < TypeRecord::ListedCount(); ++i)
        names.insert(TypeRecord::ListedName(i));
    // The set folds repeats, so this counts distinct names.
    EXPECT_EQ(names.size(), 150u);
    EXPECT_EQ(TypeRecord::PositionOf("AudioComponent"), 0u);
    EXPECT_EQ(TypeRecord::PositionOf("TickButton"), 148u);
    EXPECT_LT(TypeRecord::PositionOf("RigidBody"), TypeRecord::PositionOf("SpriteComponent"));
    EXPECT_LT(TypeRecord::PositionOf("SpriteComponent"), TypeRecord::PositionOf("Transform2D"));
    EXPECT_LT(TypeRecord::PositionOf("PlayerMovement"), TypeRecord::PositionOf("Shadow"));
    EXPECT_LT(TypeRecord::PositionOf("CameraLogic"), TypeRecord::PositionOf("CameraShake"));
    EXPECT_EQ(TypeRecord::PositionOf("Nothing"), TypeRecord::UnlistedPosition());

    EXPECT_EQ(Transform2D::StaticTypeRecord().GetName(), "class Transform2D");
    EXPECT_EQ(Transform2D::StaticTypeRecord().GetParent(), &Component::StaticTypeRecord());
    EXPECT_EQ(Component::StaticTypeRecord().GetParent(), nullptr);
    EXPECT_EQ(GameObject::StaticTypeRecord().GetParent(), nullptr);
    EXPECT_TRUE(coretest::LineCollider::StaticTypeRecord().HasParent("class ColliderComponent"));
    // HasParent compares full names, so the one without "class " does not match.
    EXPECT_FALSE(coretest::LineCollider::StaticTypeRecord().HasParent("ColliderComponent"));
}
