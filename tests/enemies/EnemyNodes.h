#pragma once
// Route nodes for the enemy tests' small ship levels.
#include "game/GameFixture.h"

#include <string>

namespace EnemyNodes
{
    // A waypoint (or station) box whose foot stands at y.
    inline Json::Value Node(const std::string& name, float x, float y, float size = 0.6f)
    {
        Json::Value node = GameFixture::Object(name, {x, y + size * 0.5f}, {size, size});
        node["mComponentMap"]["BoxCollider"] = GameFixture::Box("!default", true);
        return node;
    }
}
