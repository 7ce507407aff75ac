/*
 * Follows game objects through their life: creation and ids, the update walk, deferred deletion,
 * searches, moves between parents, cloning, component lookup, and the link between scripts and
 * colliders. The tests build a small named tree, call into Manager or GameObject, and compare the
 * tree or the lines that components wrote to the Journal. Small components defined here change the
 * tree from inside Update or inspect the shared lists while being deleted. Setting mAlive to false
 * only marks an object; Manager::Refresh deletes marked objects with their subtrees, and
 * Manager::ClearWorld deletes the whole level. Adding components can write Journal lines too, so
 * tests that care about later calls clear it after their setup.
 */
#include "CoreTestFixture.h"

#include "core/StateMachine.h"

#include <algorithm>
#include <functional>
#include <utility>

using coretest::Journal;

namespace
{
    std::vector<std::string> Names(const std::vector<GameObject*>& objects)
    {
        std::vector<std::string> names;
        for (const GameObject* object : objects)
            names.push_back(object->mName);
        return names;
    }
}

// Checks, as it is deleted with its object, that the tag and instance lists name only
// objects that still exist.
class ListWatcher : public Component
{
    DORVEL_COMPONENT(ListWatcher)
    ~ListWatcher() override
    {
        // An entry may already have been deleted, so it is only passed to IsLive as an address and
        // never dereferenced here.
        for (const GameObject* object : Tags::ObjectsWithTag("Cargo"))
            sStale += GameObject::IsLive(object) ? 0 : 1;
        if (Archetype* crate = FindArchetype("Crate"))
        {
            for (const GameObject* object : crate->mInstances)
                sStale += GameObject::IsLive(object) ? 0 : 1;
            // True only if exactly one instance was still listed when this watcher was deleted:
            // the one object that does not belong to the level.
            sSurvivorListed = crate->mInstances.size() == 1;
        }
    }
    // Static, because the watcher itself is gone when the test reads the results. The test has to
    // reset both values before it clears the world.
    static inline int sStale = 0;
    static inline bool sSurvivorListed = false;
};
DORVEL_ABSTRACT_COMPONENT(ListWatcher, Component)

using ObjectTree = CoreTest;

TEST_F(ObjectTree, CreationHandsOutConsecutiveIdsAndOnlyAddChildLinks)
{
    GameObject* world = MakeWorld();
    // CreateObject sets the parent and uses up an id but does not enter the object in the parent's
    // child list, so Loose is absent from the names below.
    GameObject* loose = Manager::CreateObject("Loose", world);
    GameObject* a = world->AddChild("A");
    GameObject* b = world->AddChild("B");
    EXPECT_EQ(world->mId, 0u);
    EXPECT_EQ(loose->mId, 1u);
    EXPECT_EQ(a->mId, 2u);
    EXPECT_EQ(b->mId, 3u);
    EXPECT_EQ(loose->mParent, world);
    EXPECT_EQ(Names(world->mChildList), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(a->mAlive && a->mActive && !a->mLocked);
    // In no child list, so it can be deleted directly without leaving a dangling entry behind.
    delete loose;
}

// Children update before their parent and siblings in list order. Within one object the order of
// components is fixed by their class, not by when they were added.
TEST_F(ObjectTree, UpdateIsPostOrderWithComponentsInRecordOrder)
{
    GameObject* world = MakeWorld();
    GameObject* parent = world->AddChild("P");
    GameObject* child = parent->AddChild("C");
    GameObject* sibling = world->AddChild("S");
    // Added against the record order: Shadow comes after ParallaxIsland, which comes after Bomb;
    // the probes are outside the order and come last, by name.
    parent->GetOrAddComponent<coretest::ZetaProbe>();
    parent->GetOrAddComponent<coretest::Shadow>();
    parent->GetOrAddComponent<coretest::AlphaProbe>();
    parent->GetOrAddComponent<coretest::ParallaxIsland>();
    parent->GetOrAddComponent<coretest::Bomb>();
    child->GetOrAddComponent<coretest::Bomb>();
    sibling->GetOrAddComponent<coretest::Bomb>();
    // World gets a Bomb too, yet no line for it is expected: the walk updates what lies below the
    // world and not the world itself.
    world->GetOrAddComponent<coretest::Bomb>();
    // Drops the lines written while the components were initialised, leaving only updates to
    // compare.
    Journal().clear();

    Manager::UpdateObjects();
    EXPECT_EQ(Journal(), (std::vector<std::string>{
        "C:Bomb:Update", "P:Bomb:Update", "P:ParallaxIsland:Update", "P:Shadow:Update",
        "P:AlphaProbe:Update", "P:ZetaProbe:Update", "S:Bomb:Update"}));
}

// mActive is looked at for each object and each component separately. P is inactive but its child
// is still walked, and C skips only its inactive ParallaxIsland.
TEST_F(ObjectTree, InactiveObjectsAndComponentsSkipOnlyTheirOwnUpdate)
{
    GameObject* world = MakeWorld();
    GameObject* parent = world->AddChild("P");
    GameObject* child = parent->AddChild("C");
    parent->GetOrAddComponent<coretest::Bomb>();
    child->GetOrAddComponent<coretest::Bomb>();
    child->GetOrAddComponent<coretest::ParallaxIsland>()->mActive = false;
    parent->mActive = false;
    Journal().clear();

    Manager::UpdateObjects();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C:Bomb:Update"}));
}

namespace
{
    // Appends a sibling to its owner's parent during its first update.
    class Spawner : public Component
    {
        DORVEL_COMPONENT(Spawner)
        void Update() override
        {
            // This appends to the very list that is being walked. The vector may move its storage
            // at that point, so the walk cannot rely on iterators into it.
            if (!mDone)
                mOwnerObj->mParent->AddChild("Spawned")->GetOrAddComponent<coretest::Bomb>();
            // Set after the first update, so later passes do not add another sibling.
            mDone = true;
        }
        bool mDone = false;
    };
    DORVEL_REGISTER_COMPONENT(Spawner, Component)

    // Kills its owner when it updates.
    class Killer : public Component
    {
        // Only the mark is set. Deleting the owner here would destroy this component while its own
        // Update is still running.
        DORVEL_COMPONENT(Killer)
        void Update() override { mOwnerObj->mAlive = false; }
    };
    DORVEL_REGISTER_COMPONENT(Killer, Component)
}

TEST_F(ObjectTree, ChildAppendedDuringTheWalkUpdatesInTheSamePass)
{
    GameObject* world = MakeWorld();
    world->AddChild("First")->GetOrAddComponent<Spawner>();
    Journal().clear();
    Manager::UpdateObjects();
    // Spawned lands behind First in the list, so the walk reaches it next: it is initialised when
    // added and updated before the pass ends.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Spawned:Bomb:Init", "Spawned:Bomb:Update"}));
}

// A marked object is still a full member of the tree, so code running later in the same frame may
// go on using it. Only Refresh removes it.
TEST_F(ObjectTree, KilledObjectKeepsUpdatingUntilRefreshDeletesItsSubtree)
{
    GameObject* world = MakeWorld();
    GameObject* doomed = world->AddChild("Doomed");
    doomed->GetOrAddComponent<Killer>();
    doomed->GetOrAddComponent<coretest::Bomb>();
    GameObject* child = doomed->AddChild("Child");
    child->GetOrAddComponent<coretest::Bomb>();
    child->mTag.AddTag("Store");
    GameObject* keeper = world->AddChild("Keeper");
    Journal().clear();

    Manager::UpdateObjects();
    Manager::UpdateObjects();
    // Doomed is marked during the first pass, and the second pass still updates both it and its
    // child: two lines each.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Child:Bomb:Update"), 2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Doomed:Bomb:Update"), 2);

    Manager::Refresh();
    EXPECT_EQ(world->mChildList, (std::vector<GameObject*>{keeper}));
    EXPECT_EQ(Manager::FindObject("Child"), nullptr);
    // Child was never marked, but it goes with its parent and must leave the tag list as it is
    // deleted.
    EXPECT_TRUE(Tags::ObjectsWithTag("Store").empty());
}

namespace
{
    // Runs its move on the tree once, at its first update.
    class Mover : public Component
    {
        DORVEL_COMPONENT(Mover)
        void Update() override
        {
            // The function is taken out of the member before it is called. It therefore runs once,
            // and nothing it does to this component can destroy the function while it is running.
            if (mMove)
                std::exchange(mMove, nullptr)();
        }

    public:
        std::function<void()> mMove;
    };
    DORVEL_REGISTER_COMPONENT(Mover, Component)
}

// Each move shifts the lists that the walk is in the middle of. An object must not be updated
// again where it reappears, and a neighbour that slides into its old place must not be skipped.
TEST_F(ObjectTree, ObjectsMovedDuringTheWalkUpdateExactlyOncePerPass)
{
    GameObject* world = MakeWorld();
    GameObject* deck = world->AddChild("Deck");
    GameObject* boarder = deck->AddChild("Boarder");
    // When Boarder leaves, this sibling moves from index 1 to index 0. A walk that simply counted
    // on would pass it by.
    deck->AddChild("NextToBoarder");
    GameObject* hold = world->AddChild("Hold");
    GameObject* diver = hold->AddChild("Diver");
    GameObject* well = hold->AddChild("Well");
    GameObject* runner = hold->AddChild("Runner");
    hold->AddChild("NextToRunner");
    GameObject* crane = world->AddChild("Crane");
    GameObject* ship = world->AddChild("Ship");
    GameObject* cargo = ship->AddChild("Cargo");
    GameObject* jumper = ship->AddChild("Jumper");
    ship->AddChild("Last");

    // Up to World's end; down into a sibling not walked yet; across into a walked subtree;
    // another object, not updated yet, lifted into a walked subtree; itself moved before
    // its own siblings.
    boarder->GetOrAddComponent<Mover>()->mMove = [=] { world->AttachChild(boarder); };
    // Well comes after Diver and is still to be walked, so Diver turns up again inside it.
    diver->GetOrAddComponent<Mover>()->mMove = [=] { well->AttachChild(diver); };
    // Deck has already been walked, so Runner will not be met again; the risk here is to
    // NextToRunner, which takes over its place.
    runner->GetOrAddComponent<Mover>()->mMove = [=] { deck->AttachChild(runner); };
    // Cargo has not been updated when it is put under Deck, where the walk has already been. It
    // must still get its update in this pass.
    crane->GetOrAddComponent<Mover>()->mMove = [=] { deck->MoveChildAfter(cargo, nullptr); };
    jumper->GetOrAddComponent<Mover>()->mMove = [=] { ship->MoveChildAfter(jumper, cargo); };

    std::vector<GameObject*> everyone;
    // Collected before anything moves, so each object is counted wherever it ends up.
    Manager::CollectObjects(everyone);
    for (GameObject* object : everyone)
        object->GetOrAddComponent<coretest::Bomb>();
    Journal().clear();

    // The moves happen in pass 1 and the tree stays still in pass 2, so the total for each object
    // must equal the pass number both times.
    for (int pass = 1; pass <= 2; ++pass)
    {
        Manager::UpdateObjects();
        for (GameObject* object : everyone)
            EXPECT_EQ(std::count(Journal().begin(), Journal().end(), object->mName + ":Bomb:Update"), pass)
                << object->mName << " in pass " << pass;
    }
    EXPECT_EQ(boarder->mParent, world);
    EXPECT_EQ(diver->mParent, well);
    EXPECT_EQ(runner->mParent, deck);
    EXPECT_EQ(cargo->mParent, deck);
}

// The opposite of a move: objects taken out of the tree by an earlier sibling must not be updated,
// and a deleted one must not be touched at all.
TEST_F(ObjectTree, ObjectsDeletedOrUnlinkedDuringTheWalkAreNotUpdated)
{
    GameObject* world = MakeWorld();
    GameObject* first = world->AddChild("First");
    GameObject* doomed = world->AddChild("Doomed");
    doomed->AddChild("DoomedChild")->GetOrAddComponent<coretest::Bomb>();
    doomed->GetOrAddComponent<coretest::Bomb>();
    GameObject* unlinked = world->AddChild("Unlinked");
    unlinked->GetOrAddComponent<coretest::Bomb>();
    world->AddChild("Kept")->GetOrAddComponent<coretest::Bomb>();
    first->GetOrAddComponent<Mover>()->mMove = [=] {
        // Unlinked is only taken out of the list and stays allocated, so it is its absence from
        // the tree that has to keep it from being updated.
        world->mChildList.erase(std::find(world->mChildList.begin(), world->mChildList.end(), unlinked));
        // Removed from the list before it is deleted, so that the walk never finds a dangling
        // pointer there.
        world->mChildList.erase(std::find(world->mChildList.begin(), world->mChildList.end(), doomed));
        doomed->mParent = nullptr;
        doomed->DestroyChildren();
        delete doomed;
    };
    Journal().clear();
    Manager::UpdateObjects();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Kept:Bomb:Update"}));
}

// A and B are dead neighbours: when A is erased, B moves into its index and must still be
// examined. A1 is dead inside a dead parent, so it must not be deleted twice, and B2 lies two
// levels below B. Only C is left.
TEST_F(ObjectTree, RefreshReachesDeadObjectsDeepDownAndBetweenDeadSiblings)
{
    GameObject* world = MakeWorld();
    GameObject* a = world->AddChild("A");
    GameObject* b = world->AddChild("B");
    world->AddChild("C");
    a->AddChild("A1")->mAlive = false;
    a->mAlive = false;
    b->mAlive = false;
    b->AddChild("B1")->AddChild("B2")->mAlive = false;
    Manager::Refresh();
    EXPECT_EQ(Names(world->mChildList), (std::vector<std::string>{"C"}));
}

TEST_F(ObjectTree, WithoutWorldManagerFunctionsLogAndDoNothing)
{
    Manager::Refresh();
    Manager::UpdateWorldTransforms();
    Manager::UpdateObjects();
    std::vector<coretest::Bomb*> bombs;
    Manager::CollectComponents(bombs);
    EXPECT_EQ(Manager::FindObject("World"), nullptr);
    EXPECT_EQ(Manager::FindObjectById(0), nullptr);
    // Six calls leave three lines: some of the functions report a missing world, and others just
    // return null or leave their output empty.
    EXPECT_EQ(mLog, (std::vector<std::string>{
        "ERROR: in file Manager in function Refresh: World == nullptr!!",
        "ERROR: in file Manager in function UpdateWorldTransforms: World is nullptr!",
        "ERROR: in file Manager in function Refresh: World == nullptr!!"}));
}

// A subtree is searched before its own root, so of two objects with the same name the deeper one
// on the first branch is found.
TEST_F(ObjectTree, SearchesAreDepthFirstWithEachSubtreeBeforeItsRoot)
{
    GameObject* world = MakeWorld();
    GameObject* first = world->AddChild("Camera");
    GameObject* nested = first->AddChild("Box")->AddChild("Camera");
    GameObject* later = world->AddChild("Later");
    GameObject* later2 = later->AddChild("Inner");

    EXPECT_EQ(Manager::FindObject("Camera"), nested);
    // Names are compared with their case.
    EXPECT_EQ(Manager::FindObject("camera"), nullptr);
    EXPECT_EQ(Manager::FindObject("Inner", later), later2);
    EXPECT_EQ(Manager::FindObject("Later", later), nullptr) << "the start node is never tested";
    EXPECT_EQ(first->FindChild("Camera"), nested);
    EXPECT_EQ(Manager::FindObjectById(later2->mId), later2);
    // Id 0 belongs to the world and is answered even though the search was told to start at Later,
    // which does not contain it.
    EXPECT_EQ(Manager::FindObjectById(0, later), world);
    // FindChildById stays inside the object's own subtree, and Later is a sibling.
    EXPECT_EQ(first->FindChildById(later->mId), nullptr);

    std::vector<GameObject*> all;
    Manager::CollectObjects(all);
    // The list has the same order as the searches and the update walk: nested Camera, Box, outer
    // Camera, then Inner before Later. The world is not in it.
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Camera", "Box", "Camera", "Inner", "Later"}));
}

TEST_F(ObjectTree, CollectComponentsFindsEveryInstanceBelowTheStart)
{
    GameObject* world = MakeWorld();
    GameObject* a = world->AddChild("A");
    GameObject* a1 = a->AddChild("A1");
    world->AddChild("B");
    a->GetOrAddComponent<coretest::Bomb>();
    a1->GetOrAddComponent<coretest::Bomb>();
    std::vector<coretest::Bomb*> bombs;
    // The element type of the vector decides which component class is collected.
    Manager::CollectComponents(bombs);
    ASSERT_EQ(bombs.size(), 2u);
    // The child's component comes before its parent's, as in the other walks.
    EXPECT_EQ(bombs[0]->mOwnerObj, a1);
    EXPECT_EQ(bombs[1]->mOwnerObj, a);
}

// World transforms need the opposite order to updates: a parent's world values must be ready
// before a child uses them, or the child would lag one pass behind.
TEST_F(ObjectTree, WorldTransformsAreComputedParentsFirstInOnePass)
{
    GameObject* world = MakeWorld();
    GameObject* parent = world->AddChild("Parent");
    GameObject* child = parent->AddChild("Child");
    GameObject* grandchild = child->AddChild("Grandchild");
    parent->GetOrAddComponent<Transform2D>()->mLocalTransform.mPosition = {10.0f, 0.0f, 0.0f};
    parent->GetComponent<Transform2D>()->mLocalTransform.mScale = {2.0f, 2.0f, 1.0f};
    child->GetOrAddComponent<Transform2D>()->mLocalTransform.mPosition = {1.0f, 0.0f, 0.0f};
    grandchild->GetOrAddComponent<Transform2D>()->mLocalTransform.mPosition = {1.0f, 0.0f, 0.0f};
    Manager::UpdateWorldTransforms();
    // Parent position 10 plus the local 1 scaled by 2 gives 12. The grandchild inherits that scale
    // through Child, so it lies at 12 + 2 * 1 = 14.
    EXPECT_FLOAT_EQ(child->GetComponent<Transform2D>()->mWorldTransform.mPosition.x, 12.0f);
    EXPECT_FLOAT_EQ(grandchild->GetComponent<Transform2D>()->mWorldTransform.mPosition.x, 14.0f);
}

TEST_F(ObjectTree, ReparentingMovesTheObjectBetweenLists)
{
    GameObject* world = MakeWorld();
    GameObject* a = world->AddChild("A");
    GameObject* b = world->AddChild("B");
    GameObject* c = world->AddChild("C");
    GameObject* x = a->AddChild("X");

    // Attaching also removes the object from its old parent's list, so it is never listed in two
    // places.
    b->AttachChild(x);
    EXPECT_TRUE(a->mChildList.empty());
    EXPECT_EQ(x->mParent, b);

    world->MoveChildAfter(c, a);
    EXPECT_EQ(Names(world->mChildList), (std::vector<std::string>{"A", "C", "B"}));
    // Moving an object behind itself must leave the order alone; taking it out first would remove
    // the very sibling that marks the position.
    world->MoveChildAfter(c, c);
    EXPECT_EQ(Names(world->mChildList), (std::vector<std::string>{"A", "C", "B"}));

    // A sibling that is not a child here: the object is appended rather than lost.
    world->MoveChildAfter(x, x->mParent->AddChild("Y"));
    // Y was added under B, so World cannot find it as a position. X still leaves B and ends up
    // last in World's list.
    EXPECT_EQ(x->mParent, world);
    EXPECT_EQ(world->mChildList.back(), x);
}

// Such a move would close a loop cut off from the world, and anything following parents or
// children inside it would never end. Each attempt is refused with one log line and changes
// nothing.
TEST_F(ObjectTree, ObjectsMovedBelowThemselvesStayWhereTheyAre)
{
    GameObject* world = MakeWorld();
    GameObject* a = world->AddChild("A");
    GameObject* b = a->AddChild("B");
    b->AttachChild(a);
    b->MoveChildAfter(a, nullptr);
    // The object itself counts as being below itself.
    a->AttachChild(a);
    EXPECT_EQ(a->mParent, world);
    EXPECT_EQ(b->mParent, a);
    EXPECT_EQ(mLog, (std::vector<std::string>{
        "ERROR: in file GameObject in function AttachChild: A cannot move below itself",
        "ERROR: in file GameObject in function MoveChildAfter: A cannot move below itself",
        "ERROR: in file GameObject in function AttachChild: A cannot move below itself"}));
}

// An object taken out of mChildList cannot be reached by any walk, yet it must not outlive the
// level.
TEST_F(ObjectTree, ObjectsUnlinkedByScriptsAreDeletedWithTheLevel)
{
    const std::size_t before = GameObject::LiveCount();
    GameObject* world = MakeWorld();
    GameObject* parent = world->AddChild("Parent");
    GameObject* loose = parent->AddChild("Loose");
    loose->AddChild("LooseChild")->GetOrAddComponent<coretest::Bomb>();
    GameObject* holder = world->AddChild("Holder");
    holder->AddChild("Kept");
    // Scripts may take children out of the list without deleting them.
    parent->mChildList.clear();
    holder->mChildList.clear();
    // Loose is still allocated, but searches follow the child lists and no longer see it.
    EXPECT_EQ(Manager::FindObject("Loose"), nullptr);

    // Covers two situations for ClearWorld: Loose, whose former parent has already been deleted by
    // Refresh, and Kept, whose parent is still in the tree.
    parent->mAlive = false;
    Manager::Refresh();
    EXPECT_NE(GameObject::LiveCount(), before);

    Manager::ClearWorld();
    // Loose, its child and Kept must be gone along with the linked objects, or the count would
    // stay above the starting value.
    EXPECT_EQ(GameObject::LiveCount(), before);
}

TEST_F(ObjectTree, DestroyChildrenAndClearWorldDeleteEverything)
{
    GameObject* world = MakeWorld();
    GameObject* a = world->AddChild("A");
    a->AddChild("A1")->mTag.AddTag("Platform");
    a->AddChild("A2")->AddChild("A21");
    // Deletes the whole subtree below A, A21 included, but keeps A itself, which is tagged and
    // used again below.
    a->DestroyChildren();
    EXPECT_TRUE(a->mChildList.empty());
    EXPECT_TRUE(Tags::ObjectsWithTag("Platform").empty());

    a->mTag.AddTag("Platform");
    Manager::ClearWorld();
    EXPECT_EQ(World, nullptr);
    // Not only must the tagged object leave its list; no entry for the tag may remain in the
    // registry.
    EXPECT_TRUE(TagRegistry.empty());
}

// Clearing a level has to take its objects out of the shared lists without disturbing objects that
// live outside the level, and no list may name a deleted object while the deletion is still going
// on.
TEST_F(ObjectTree, ClearingTakesTheLevelOutOfTagAndInstanceListsAndKeepsOtherObjectsListed)
{
    const std::size_t before = GameObject::LiveCount();
    Archetype* crate = RegisterArchetype("Crate");
    // Has no parent and belongs to no world, so ClearWorld must leave it alive and still listed as
    // an instance.
    GameObject* outside = Manager::CreateObject("Outside", nullptr);
    crate->AddInstance(outside);
    GameObject* world = MakeWorld();
    for (int i = 0; i < 20; ++i)
    {
        GameObject* group = world->AddChild("Group");
        group->mTag.AddTag("Cargo");
        crate->AddInstance(group);
        group->AddChild("Item")->mTag.AddTag("Cargo");
    }
    // One unlinked by a script, still tagged and listed.
    GameObject* loose = world->mChildList[3];
    world->mChildList.erase(world->mChildList.begin() + 3);
    loose->AddChild("Below")->mTag.AddTag("Cargo");
    // Sits on the last group, so its destructor looks at the lists from the middle of the
    // clearing.
    world->mChildList.back()->AttachComponent(new ListWatcher());
    // These values outlast a test run, so earlier results are wiped first.
    ListWatcher::sStale = 0;
    ListWatcher::sSurvivorListed = false;

    Manager::ClearWorld();
    EXPECT_EQ(ListWatcher::sStale, 0);
    EXPECT_TRUE(ListWatcher::sSurvivorListed);
    EXPECT_EQ(crate->mInstances, std::vector<GameObject*>{outside});
    // The one object above the starting count is Outside.
    EXPECT_EQ(GameObject::LiveCount(), before + 1);
    delete outside;
    // Deleting an object on its own takes it out of its archetype's instance list as well.
    EXPECT_TRUE(crate->mInstances.empty());
}

TEST_F(ObjectTree, ActivateAndDeactivateSetObjectComponentsAndDrawablesOnly)
{
    GameObject* world = MakeWorld();
    GameObject* object = world->AddChild("O");
    GameObject* child = object->AddChild("Child");
    object->GetOrAddComponent<coretest::Bomb>();
    object->GetOrAddComponent<coretest::ParallaxIsland>();
    // Static, because the hook below is a lambda without captures and could not use an ordinary
    // local variable.
    static std::vector<std::pair<std::string, bool>> visibility;
    visibility.clear();
    EngineHooks::SetDrawableVisible = [](Component& component, bool visible) {
        visibility.emplace_back(component.GetTypeRecord()->GetPlainName(), visible);
    };

    object->Deactivate();
    EXPECT_FALSE(object->mActive);
    EXPECT_FALSE(object->GetComponent<coretest::Bomb>()->mActive);
    EXPECT_FALSE(object->GetComponent<coretest::ParallaxIsland>()->mActive);
    // Deactivation does not spread to children; Child keeps its own flag.
    EXPECT_TRUE(child->mActive);
    object->Activate();
    EXPECT_TRUE(object->GetComponent<coretest::Bomb>()->mActive);
    // The hook runs once for each component in record order, first for hiding and then for
    // showing.
    EXPECT_EQ(visibility, (std::vector<std::pair<std::string, bool>>{
        {"Bomb", false}, {"ParallaxIsland", false}, {"Bomb", true}, {"ParallaxIsland", true}}));
}

TEST_F(ObjectTree, StartScriptsWakesEveryScriptOnceParentsFirstIncludingChildrenItAdds)
{
    GameObject* world = MakeWorld();
    GameObject* a = world->AddChild("A");
    GameObject* b = world->AddChild("B");
    a->AddChild("A1")->GetOrAddComponent<coretest::Shadow>();
    // Neither this inactive script nor the inactive object B below is left out: StartScripts wakes
    // scripts whatever mActive says.
    a->GetOrAddComponent<coretest::Shadow>()->mActive = false;
    a->GetOrAddComponent<coretest::Bomb>();
    b->GetOrAddComponent<coretest::Lever>();
    b->mActive = false;
    Journal().clear();

    StartScripts(world);
    // Last child first; Lever's OnAwake adds "LeverChild", which is reached too (it has no
    // script, so the journal shows the parents only).
    EXPECT_EQ(Journal(), (std::vector<std::string>{"B:Lever:OnAwake", "A:Shadow:OnAwake", "A1:Shadow:OnAwake"}));
    EXPECT_NE(b->FindChild("LeverChild"), nullptr);
}

TEST_F(ObjectTree, PlayModeCloneCopiesTheLiveTreeWakesEachScriptOnceWithFreshIds)
{
    // Clone wakes scripts only outside the editor; the next test covers the other case.
    EditorMode = false;
    GameObject* world = MakeWorld();
    GameObject* root = world->AddChild("Root");
    GameObject* mid = root->AddChild("Mid");
    GameObject* leaf = mid->AddChild("Leaf");
    root->AddChild("Hidden")->mTag.AddTag("DontSerialize");
    root->GetOrAddComponent<coretest::Shadow>();
    mid->GetOrAddComponent<coretest::Shadow>();
    leaf->GetOrAddComponent<coretest::Shadow>();
    leaf->GetOrAddComponent<coretest::Bomb>()->mValue = 7;
    root->mLocked = true;
    // Static for the captureless hook, and set to 0 separately because a static is initialised
    // only once even if the test is repeated.
    static int buttonCalls = 0;
    buttonCalls = 0;
    EngineHooks::InitButtons = [](GameObject*) { ++buttonCalls; };
    // The originals wrote their own Initialize lines during setup. Without this the counts below
    // would include them.
    Journal().clear();

    // With no parent given, the copy is placed beside the original, under the same parent.
    GameObject* copy = root->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mParent, world);
    EXPECT_TRUE(copy->mLocked);
    // Hidden is copied although it is tagged DontSerialize: that tag keeps an object out of saved
    // records, not out of clones of the live tree.
    EXPECT_EQ(Names(copy->mChildList), (std::vector<std::string>{"Mid", "Hidden"}));
    EXPECT_TRUE(copy->FindChild("Hidden")->mTag.HasTag("DontSerialize"));
    GameObject* leafCopy = copy->FindChild("Leaf");
    ASSERT_NE(leafCopy, nullptr);
    EXPECT_EQ(leafCopy->GetComponent<coretest::Bomb>()->mValue, 7);
    // Scripts sit at three depths, so waking the scripts once for each cloned level would give
    // Leaf more than one line.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Leaf:Shadow:OnAwake"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Mid:Shadow:OnAwake"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Root:Shadow:OnAwake"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Leaf:Shadow:Initialize"), 1);
    // The button hook runs once for the whole clone, not once for each of the four copied objects.
    EXPECT_EQ(buttonCalls, 1);
    EXPECT_TRUE(IdsAreUnique(world));
}

TEST_F(ObjectTree, CloneInEditModeWakesNothingAndCloneIntoItselfEnds)
{
    GameObject* world = MakeWorld();
    GameObject* root = world->AddChild("Root");
    root->AddChild("Child")->GetOrAddComponent<coretest::Shadow>();
    Journal().clear();
    // The copy goes into the child list of the object being copied. If that list were read while
    // it grows, the copy would contain itself without end.
    GameObject* copy = root->Clone(root);
    EXPECT_EQ(copy->mParent, root);
    EXPECT_EQ(Names(root->mChildList), (std::vector<std::string>{"Child", "Root"}));
    // The copy holds only what Root had before the call.
    EXPECT_EQ(Names(copy->mChildList), (std::vector<std::string>{"Child"}));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Child:Shadow:OnAwake"), 0);
    // The world cannot be cloned without a parent; the result is null.
    EXPECT_EQ(world->Clone(nullptr), nullptr);
}

TEST_F(ObjectTree, IdsRestartAtZeroForTheNextLevel)
{
    MakeWorld()->AddChild("A");
    Manager::ClearWorld();
    // The counter is set back by hand here, and the new world simply takes the next id, which has
    // to be 0.
    NextObjectId = 0;
    EXPECT_EQ(MakeWorld()->mId, 0u);
}

// --- Component lookups ---------------------------------------------------------------------

using ComponentLookup = CoreTest;

TEST_F(ComponentLookup, GetOrAddInitialisesOnlyWhatItCreates)
{
    GameObject* object = MakeWorld()->AddChild("O");
    coretest::Bomb* bomb = object->GetOrAddComponent<coretest::Bomb>();
    EXPECT_EQ(bomb->mOwnerObj, object);
    EXPECT_EQ(object->GetOrAddComponent<coretest::Bomb>(), bomb);
    // One line for two calls: the second call returns the existing component and does not
    // initialise it again.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"O:Bomb:Init"}));
    EXPECT_EQ(object->GetComponent<coretest::Bomb>(), bomb);
    // GetComponent never creates anything, so a class that was not added gives null.
    EXPECT_EQ(object->GetComponent<coretest::Shadow>(), nullptr);
}

// Lookups compare type records. Script has none of its own and answers with Component's, so asking
// for Script does not find a Shadow even though Shadow derives from it.
TEST_F(ComponentLookup, ScriptSharesComponentsRecordSoLookingItUpFindsNothing)
{
    GameObject* object = MakeWorld()->AddChild("O");
    object->GetOrAddComponent<coretest::Shadow>();
    EXPECT_EQ(object->GetComponent<Script>(), nullptr);
    EXPECT_EQ(&Script::StaticTypeRecord(), &Component::StaticTypeRecord());
    // For the same reason the record chain leads from Shadow straight to Component.
    EXPECT_EQ(coretest::Shadow::StaticTypeRecord().GetParent(), &Component::StaticTypeRecord());
}

// GetDerivedComponent compares the requested class with the direct parent of each component's
// class. LineCollider matches as a child of ColliderComponent, but not when it is asked for
// itself.
TEST_F(ComponentLookup, DerivedLookupFindsAShapeByItsDirectBase)
{
    GameObject* object = MakeWorld()->AddChild("O");
    EXPECT_EQ(object->GetDerivedComponent<coretest::ColliderComponent>(), nullptr);
    object->GetOrAddComponent<coretest::Bomb>();
    coretest::LineCollider* circle = object->GetOrAddComponent<coretest::LineCollider>();
    EXPECT_EQ(object->GetDerivedComponent<coretest::ColliderComponent>(), circle);
    EXPECT_EQ(object->GetDerivedComponent<coretest::LineCollider>(), nullptr) << "a class itself does not count";
}

// Type names carry their keyword. Dropping six characters turns "class Bomb" into "Bomb", but
// "struct" is one letter longer than "class", so "struct PowerUps" becomes " PowerUps" with a
// leading space.
TEST_F(ComponentLookup, TypeNameLookupDropsTheFirstSixCharacters)
{
    GameObject* object = MakeWorld()->AddChild("O");
    coretest::Bomb* bomb = object->GetOrAddComponent<coretest::Bomb>();
    coretest::PowerUps* powerUps = object->GetOrAddComponent<coretest::PowerUps>();
    EXPECT_EQ(coretest::PowerUps::StaticTypeRecord().GetName(), "struct PowerUps");
    EXPECT_EQ(object->GetComponentByTypeName("Bomb"), bomb);
    EXPECT_EQ(object->GetComponentByTypeName("PowerUps"), nullptr);
    EXPECT_EQ(object->GetComponentByTypeName(" PowerUps"), powerUps);
    EXPECT_EQ(object->GetComponentByTypeName("Nothing"), nullptr);
}

TEST_F(ComponentLookup, RemoveComponentDeletesOnlyThatClass)
{
    GameObject* object = MakeWorld()->AddChild("O");
    object->GetOrAddComponent<coretest::Bomb>();
    object->GetOrAddComponent<coretest::ParallaxIsland>();
    object->RemoveComponent<coretest::Bomb>();
    // The object has no Shadow; removing an absent class must do nothing.
    object->RemoveComponent<coretest::Shadow>();
    EXPECT_EQ(object->GetComponent<coretest::Bomb>(), nullptr);
    EXPECT_NE(object->GetComponent<coretest::ParallaxIsland>(), nullptr);
    EXPECT_EQ(object->mComponentMap.size(), 1u);
}

TEST_F(ComponentLookup, AttachKeepsTheEarlierComponentOfAClass)
{
    GameObject* object = MakeWorld()->AddChild("O");
    coretest::Bomb* first = object->GetOrAddComponent<coretest::Bomb>();
    // Null tells the caller that the class was already present and the new component was not taken
    // in.
    EXPECT_EQ(object->AttachComponent(new coretest::Bomb()), nullptr);
    EXPECT_EQ(object->GetComponent<coretest::Bomb>(), first);
}

// --- Scripts and their collider --------------------------------------------------------------

namespace
{
    // Plays the part of the colliders' own script lists: one pair for each script that has joined
    // a collider. The hooks below add and remove the pairs.
    std::vector<std::pair<Component*, Script*>> gColliderLists;
}

using ScriptCollider = CoreTest;

TEST_F(ScriptCollider, InitJoinsTheOwnersColliderAndDeletionLeavesIt)
{
    gColliderLists.clear();
    EngineHooks::AttachScriptToCollider = [](Component& collider, Script& script) {
        gColliderLists.emplace_back(&collider, &script);
    };
    EngineHooks::DetachScriptFromCollider = [](Component& collider, Script& script) {
        gColliderLists.erase(std::remove(gColliderLists.begin(), gColliderLists.end(), std::make_pair(&collider, &script)),
                             gColliderLists.end());
    };
    GameObject* world = MakeWorld();
    GameObject* object = world->AddChild("O");
    // Its script has no collider on the same object to join, so the hook must not be called for
    // it; the size of 1 below depends on that.
    world->AddChild("NoCollider")->GetOrAddComponent<coretest::Shadow>();
    // Added before the script, because the script looks for a collider on its owner while it is
    // being initialised.
    coretest::LineCollider* circle = object->GetOrAddComponent<coretest::LineCollider>();
    coretest::Shadow* shadow = object->GetOrAddComponent<coretest::Shadow>();
    ASSERT_EQ(gColliderLists.size(), 1u);
    EXPECT_EQ(gColliderLists[0], std::make_pair(static_cast<Component*>(circle), static_cast<Script*>(shadow)));
    EXPECT_EQ(Journal().back(), "O:Shadow:Initialize");

    object->RemoveComponent<coretest::Shadow>();
    // Removing a script while its collider still exists must take it out of that collider's list.
    EXPECT_TRUE(gColliderLists.empty());

    // Destroying the whole object: the collider goes first (record order), so nothing is
    // detached from a deleted collider.
    object->GetOrAddComponent<coretest::Shadow>();
    object->mAlive = false;
    Manager::Refresh();
    // The pair from the second Shadow is still there, which shows that the detach hook was not
    // called once the collider had been deleted.
    EXPECT_EQ(gColliderLists.size(), 1u);
}

// mActive stops updates only. Collision events reach a script through its handlers, and these do
// not look at the flag.
TEST_F(ScriptCollider, InactiveScriptStillReceivesCollisionCallbacks)
{
    GameObject* object = MakeWorld()->AddChild("O");
    coretest::Shadow* shadow = object->GetOrAddComponent<coretest::Shadow>();
    shadow->mActive = false;
    Journal().clear();
    EventSystem::OnCollisionStartedEvent started;
    EventSystem::OnCollisionEndedEvent ended;
    // Dispatch picks the handler by the kind of event. The ended event is delivered as well, but
    // leaves no line in the Journal.
    shadow->mHandlers.Dispatch(&started);
    shadow->mHandlers.Dispatch(&ended);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"O:Shadow:Started"}));
    EXPECT_EQ(started.mKind, 1);
    EXPECT_EQ(ended.mKind, 2);
    // Each event class sets its own kind when constructed; started and ended use 1 and 2, and
    // persisted uses 0.
    EXPECT_EQ(EventSystem::OnCollisionPersistedEvent().mKind, 0);
}
