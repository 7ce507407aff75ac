#pragma once
// Small ship levels for the game's tests, written into the harness's working folder: a
// player on a deck over the ship, a camera with the gameplay camera and its shake, and
// whatever a test adds. Objects are plain JSON records, so a test sets exactly the
// components and values it needs.
#include "level/WorkingFolder.h"

#include <glm/vec2.hpp>
#include <json/json.h>

#include <string>
#include <vector>

namespace GameFixture
{
    // An object record with a transform and no components yet.
    Json::Value Object(const std::string& name, glm::vec2 position, glm::vec2 scale = {1.0f, 1.0f});
    Json::Value Sprite(bool visible = true);
    Json::Value Box(const std::string& group, bool ghost = false, glm::vec2 size = {1.0f, 1.0f});
    Json::Value Body(bool isStatic, bool gravity, float gravityY = -20.0f);
    void AddChild(Json::Value& parent, Json::Value child);
    void AddTag(Json::Value& object, const std::string& tag);

    // The top of the fixture ship's deck, below the ship's origin as on the real ship.
    constexpr float DeckTop = -3.0f;

    // Player (with "Attack"), Ship (with a deck 24 wide whose top is at DeckTop) and Camera, tuned
    // as the tests expect; returns the world's child list for the test to extend.
    struct Level
    {
        std::vector<Json::Value> objects;
        Json::Value& Find(const std::string& name);
    };
    Level ShipLevel();

    // Writes the level (and everything a level needs) as the only level of the list.
    void Write(WorkingFolder& folder, const Level& level, const std::vector<std::string>& archetypes = {});
    // An archetype file built from an object record.
    void WriteArchetype(WorkingFolder& folder, const std::string& name, Json::Value object);
}
