/*
 * Builds a small playable level as JSON and writes it out with the files it refers to. The
 * builders return plain JSON values that a test may change or extend; ShipLevel puts a camera, a
 * ship with its deck and the player together from them. Write then turns the level into a level
 * list, an object file, an asset list and the tables named there, which must be on disk before the
 * engine starts. The files find each other by path and name, so a name changed in one place has to
 * change in the others.
 */
#include "game/GameFixture.h"

#include <json/writer.h>

#include <tuple>

namespace
{
    Json::Value Vec(float x, float y, float z)
    {
        Json::Value v;
        v["x"] = x;
        v["y"] = y;
        v["z"] = z;
        return v;
    }

    std::string Text(const Json::Value& value)
    {
        Json::StreamWriterBuilder builder;
        return Json::writeString(builder, value);
    }

    // A group's position in this list is the index written into the collision table, so a new
    // group shifts the numbers of those after it.
    const char* const Groups[] = {"!default", "attack", "enemy", "platform", "player", "station"};
    // Which groups meet: the player stands on platforms and enters stations; the attack and
    // the blasts meet enemies.
    const std::pair<const char*, const char*> Pairs[] = {
        {"player", "platform"}, {"player", "station"}, {"player", "enemy"}, {"attack", "enemy"},
        {"station", "enemy"},   {"enemy", "platform"}};

    // Dezira's animations: name, frames, seconds per frame.
    const std::tuple<const char*, int, float> Animations[] = {
        {"a_dezira_idle", 2, 0.2f},     {"DeziraRun", 4, 0.1f},         {"a_dezira_repairing", 2, 0.2f},
        {"a_dezira_fly", 2, 0.1f},      {"a_dezira_landing", 2, 0.05f}, {"a_dezira_attack", 4, 0.1f},
        {"a_dezira_jump_attack", 4, 0.1f}, {"a_dezira_death", 3, 0.2f}, {"a_dezira_pose", 1, 0.5f}};

    int GroupIndex(const std::string& name)
    {
        for (int i = 0; i < static_cast<int>(std::size(Groups)); ++i)
            if (name == Groups[i])
                return i;
        // A name that is not in the list counts as "!default", the group at index 0.
        return 0;
    }
}

namespace GameFixture
{
    Json::Value Object(const std::string& name, glm::vec2 position, glm::vec2 scale)
    {
        Json::Value object;
        object["mName"] = name;
        object["mLocked"] = false;
        object["mTag"] = Json::Value(Json::arrayValue);
        object["mArchetype"] = "";
        // Indexing a JSON value makes the missing levels on the way, so this one line creates the
        // component map, the transform and its local part.
        Json::Value& local = object["mComponentMap"]["Transform2D"]["mLocalTransform"];
        local["mPosition"] = Vec(position.x, position.y, 0.0f);
        local["mOrientation"] = 0.0f;
        local["mScale"] = Vec(scale.x, scale.y, 1.0f);
        return object;
    }

    Json::Value Sprite(bool visible)
    {
        Json::Value sprite;
        sprite["mZ"] = 0.0f;
        sprite["mRenderLayer"] = "Default";
        Json::Value colour;
        colour["r"] = colour["g"] = colour["b"] = colour["a"] = 1.0f;
        sprite["mColor"] = colour;
        sprite["mFlip"] = false;
        sprite["mFlipY"] = false;
        sprite["mVisible"] = visible;
        // The asset list names the same image with forward slashes; animations use the backslash
        // form as well.
        sprite["mNameOfSprite"] = "Assets\\Sprites\\WhiteRect.png";
        sprite["mOffsetActive"] = false;
        sprite["mOffset"] = Vec(0.0f, 0.0f, 0.0f);
        return sprite;
    }

    // A ghost box is there for groups to meet without blocking each other; the player's attack and
    // the enemies use one.
    Json::Value Box(const std::string& group, bool ghost, glm::vec2 size)
    {
        Json::Value box;
        box["mOffset"]["x"] = 0.0f;
        box["mOffset"]["y"] = 0.0f;
        box["mSizeMultiplier"]["x"] = size.x;
        box["mSizeMultiplier"]["y"] = size.y;
        box["mActive"] = true;
        box["mGhost"] = ghost;
        box["mCollisionGroup"] = group;
        return box;
    }

    Json::Value Body(bool isStatic, bool gravity, float gravityY)
    {
        Json::Value body;
        body["mInvMass"] = 1.0f;
        body["mDrag"] = 0.99f;
        body["mBounciness"] = 0.0f;
        body["mGravity"] = Vec(0.0f, gravityY, 0.0f);
        body["mIsStatic"] = isStatic;
        body["mHasGrav"] = gravity;
        return body;
    }

    void AddChild(Json::Value& parent, Json::Value child)
    {
        // The first append turns the missing list into an array. The child goes in by value, so
        // finish it before the call: later changes to the caller's own variable do not reach the
        // parent.
        parent["mChildList"].append(std::move(child));
    }

    void AddTag(Json::Value& object, const std::string& tag)
    {
        object["mTag"].append(tag);
    }

    Json::Value& Level::Find(const std::string& name)
    {
        // Looks through the top-level objects only and gives the first of that name; children such
        // as "Deck" are not found.
        for (Json::Value& object : objects)
            if (object["mName"].asString() == name)
                return object;
        // An unknown name yields this one null value, shared by all calls. It is no part of the
        // level, so whatever is set on it never reaches the written files.
        static Json::Value none;
        return none;
    }

    Level ShipLevel()
    {
        Level level;

        // 30 by 16.875 is a 16:9 view.
        Json::Value camera = Object("Camera", {0.0f, 0.0f}, {30.0f, 16.875f});
        camera["mComponentMap"]["Camera"]["mActive"] = true;
        camera["mComponentMap"]["Camera"]["mClearBack"] = true;
        // A reference into the local camera value. All settings go in before the push_back below,
        // which stores a copy.
        Json::Value& logic = camera["mComponentMap"]["CameraLogic"];
        const auto vec2 = [](float x, float y) {
            Json::Value v;
            v["x"] = x;
            v["y"] = y;
            return v;
        };
        logic["mOutsideOffset"] = vec2(4.0f, 2.0f);
        logic["mInsideOffset"] = vec2(2.0f, 3.0f);
        logic["mDrivingOffset"] = vec2(6.0f, 4.0f);
        logic["mDashingOffset"] = vec2(10.0f, 3.0f);
        logic["mFlamingOffset"] = vec2(8.0f, 2.0f);
        logic["mPlayerLimit"] = vec2(14.0f, 10.0f);
        logic["mSizeMultiplier"] = vec2(0.5f, 0.5f);
        logic["mPlayerLimitLeft"] = -10.0f;
        logic["mOutsideMultiplier"] = 30.0f;
        logic["mInsideMultiplier"] = 26.0f;
        logic["mDrivingMultiplier"] = 34.0f;
        logic["mDashingMultiplier"] = 40.0f;
        logic["mFlamingMultiplier"] = 36.0f;
        logic["mNoShipMultiplier"] = 30.0f;
        logic["mTransMultiplier"] = 0.5f;
        logic["mReNormalMultiplier"] = 2.0f;
        logic["mReDashMultiplier"] = 4.0f;
        logic["mReFlamerMultiplier"] = 3.0f;
        logic["mReNoShipMultiplier"] = 2.0f;
        logic["mNoShipTransMultiplier"] = 1.0f;
        logic["mActive"] = true;
        logic["mShipActive"] = true;
        camera["mComponentMap"]["CameraShake"] = Json::Value(Json::nullValue);
        level.objects.push_back(camera);

        Json::Value ship = Object("Ship", {0.0f, 0.0f});
        // The deck is 1 high and its centre lies 0.5 under DeckTop, so its upper face is exactly
        // at DeckTop. With a width of 24 it reaches from x = -12 to 12.
        Json::Value deck = Object("Deck", {0.0f, DeckTop - 0.5f}, {24.0f, 1.0f});
        AddTag(deck, "Platform");
        deck["mComponentMap"]["BoxCollider"] = Box("platform");
        // The deck has to be added before the ship is pushed, because the level keeps a copy.
        // Later additions go through Level::Find.
        AddChild(ship, deck);
        level.objects.push_back(ship);

        // Half a unit above the deck, so that a box one unit high starts with its lower edge on
        // the surface.
        Json::Value player = Object("Player", {0.0f, DeckTop + 0.5f});
        Json::Value& components = player["mComponentMap"];
        components["PlayerMovement"]["mMoveNormalSpeed"] = 6.0f;
        components["PlayerMovement"]["mJumpVel"] = 8.0f;
        components["PlayerMovement"]["mDownRespawn"] = 25.0f;
        components["PlayerMovement"]["mStunTime"] = 1.0f;
        components["PlayerMovement"]["mInvincibleTime"] = 2.0f;
        components["StationInterface"]["mShipNormalSpeed"] = 5.0f;
        components["StationInterface"]["mBleedMagnifier"] = 0.0f;
        components["JetPack"]["mFlySpeed"] = 40.0f;
        components["JetPack"]["mFlySpeedLimit"] = 6.0f;
        components["JetPack"]["mFlyTime"] = 1.0f;
        // Unlike the enemies in the tests, she is a moving body with gravity and a solid box, and
        // so is held up by the deck.
        components["RigidBody"] = Body(false, true);
        components["BoxCollider"] = Box("player");
        components["SpriteComponent"] = Sprite();
        // Must be one of the names in the Animations table, whose files Write puts out.
        components["SpriteAnimation"]["mAnimationName"] = "a_dezira_idle";
        components["SpriteAnimation"]["mAnimSpeed"] = 1.0f;
        components["SpriteAnimation"]["mbAnimLoop"] = true;
        components["SpriteAnimation"]["mbAnimPingPong"] = false;
        components["SpriteAnimation"]["mbAnimPlaying"] = true;
        // The attack is a child, so its place counts from the player: centred at 0.58 and 0.8
        // wide, it covers 0.18 to 0.98 to her right. Its sprite starts hidden.
        Json::Value attack = Object("Attack", {0.58f, 0.0f}, {0.8f, 0.8f});
        attack["mComponentMap"]["PlayerAttack"]["mAttackTime"] = 0.4f;
        attack["mComponentMap"]["PlayerAttack"]["mRecoilTime"] = 0.3f;
        attack["mComponentMap"]["PlayerAttack"]["mDashSpeed"] = 4.0f;
        attack["mComponentMap"]["PlayerAttack"]["mShakeTime"] = 0.3f;
        attack["mComponentMap"]["PlayerAttack"]["mShakeMagnitude"] = 1.5f;
        attack["mComponentMap"]["BoxCollider"] = Box("attack", true);
        attack["mComponentMap"]["SpriteComponent"] = Sprite(false);
        AddChild(player, attack);
        level.objects.push_back(player);
        return level;
    }

    void Write(WorkingFolder& folder, const Level& level, const std::vector<std::string>& archetypes)
    {
        // The list has a single level, so FirstLevel 0 starts it. The two paths must be those
        // under which the objects and the assets are written further down.
        Json::Value list;
        list["Levels"][0]["Assets"] = "Assets/Levels/SeaAssets.json";
        list["Levels"][0]["Objects"] = "Assets/Levels/Sea.json";
        list["FirstLevel"] = 0;
        folder.Write("Assets/Levels/Levels.json", Text(list));

        Json::Value world;
        // The level's objects become children of one root named "World", in the order in which
        // they were pushed.
        world["mName"] = "World";
        world["mChildList"] = Json::Value(Json::arrayValue);
        for (const Json::Value& object : level.objects)
            world["mChildList"].append(object);
        folder.Write("Assets/Levels/Sea.json", Text(world));

        Json::Value assets;
        assets["OtherAssets"][0]["fullpath"] = "Assets/OtherAssets/SeaOtherAssets.json";
        assets["OtherAssets"][0]["meta"] = "";
        assets["Textures"][0]["fullpath"] = "Assets/Sprites/WhiteRect.png";
        assets["Textures"][0]["meta"] = "";
        // Set to an array outright, so that a level without archetypes still writes an empty list
        // and not a missing key.
        assets["Archetype"] = Json::Value(Json::arrayValue);
        assets["Animations"] = Json::Value(Json::arrayValue);
        for (const auto& [name, frames, delay] : Animations)
        {
            Json::Value animation;
            animation["mName"] = name;
            animation["mSpriteSheet"] = "Assets\\Sprites\\WhiteRect.png";
            for (int i = 0; i < frames; ++i)
            {
                Json::Value frame;
                frame["delay"] = delay;
                // Every frame shows the whole image, so the animations differ only in name, frame
                // count and timing. "DeziraRun" with 4 frames of 0.1 seconds lasts 0.4 seconds.
                frame["x"] = frame["y"] = 0;
                frame["z"] = frame["w"] = 1;
                animation["mFrames"].append(frame);
            }
            const std::string path = std::string("Assets/Animations/") + name + ".json";
            folder.Write(path, Text(animation));
            Json::Value entry;
            entry["fullpath"] = path;
            entry["meta"] = "";
            assets["Animations"].append(entry);
        }
        // Only the entries are made here. Each name needs a WriteArchetype call with the same
        // name, which builds the same path.
        for (const std::string& name : archetypes)
        {
            Json::Value entry;
            entry["fullpath"] = "Assets/Archetypes/" + name + ".json";
            entry["meta"] = "";
            assets["Archetype"].append(entry);
        }
        folder.Write("Assets/Levels/SeaAssets.json", Text(assets));

        Json::Value other;
        // These three paths are the ones used for the collision table, the level settings and the
        // render layers below.
        other["Collision Table"]["fullpath"] = "Assets/Collision Tables/Sea_CollTable.json";
        other["Level Settings"]["fullpath"] = "Assets/Settings/LvlSettings/Sea_LvlSetts.json";
        other["Render Layers"]["fullpath"] = "Assets/RenderLayers/Sea_RL.json";
        folder.Write("Assets/OtherAssets/SeaOtherAssets.json", Text(other));

        Json::Value table(Json::objectValue);
        // Each group gets an entry, even one that meets nothing, as "!default" does here.
        for (const char* group : Groups)
            table[group] = Json::Value(Json::objectValue);
        for (const auto& [a, b] : Pairs)
        {
            // Each pair is stored from both sides, and the value is the index of the other group:
            // "player" holds "platform" as 3, and "platform" holds "player" as 4.
            table[a][b] = GroupIndex(b);
            table[b][a] = GroupIndex(a);
        }
        folder.Write("Assets/Collision Tables/Sea_CollTable.json", Text(table));

        Json::Value settings;
        // Limits far beyond the 24 units of the deck, wide enough for objects waiting beside the
        // ship.
        settings["LvlSettings"]["mXDrawLimLeft"] = -1000.0f;
        settings["LvlSettings"]["mXDrawLimRigth"] = 1000.0f;
        folder.Write("Assets/Settings/LvlSettings/Sea_LvlSetts.json", Text(settings));

        Json::Value layers;
        Json::Value layer;
        layer["mLayer"] = 10.0f;
        // Sprite() puts its sprites on the layer of this name, so the two must stay the same.
        layer["mName"] = "Default";
        layer["mVisible"] = true;
        layer["mLocked"] = false;
        layer["mColor"]["r"] = layer["mColor"]["g"] = layer["mColor"]["b"] = layer["mColor"]["a"] = 1.0f;
        layer["mRenderToTextureActive"] = false;
        layer["mBlurRadius"] = 0.0f;
        layer["mShaderType"] = "Blur";
        layer["mFirstRenderLayer"] = false;
        layer["mLastRenderLayer"] = false;
        layers["RenderLayer"].append(layer);
        folder.Write("Assets/RenderLayers/Sea_RL.json", Text(layers));
    }

    void WriteArchetype(WorkingFolder& folder, const std::string& name, Json::Value object)
    {
        // The record takes the archetype's name whatever the caller called it, so that file and
        // record agree. The parameter is a copy, and the caller's object keeps its own name.
        object["mName"] = name;
        folder.Write("Assets/Archetypes/" + name + ".json", Text(object));
    }
}
