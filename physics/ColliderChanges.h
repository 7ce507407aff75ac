#pragma once
// Which colliders may have changed their bounds since the broad phase last asked. A
// collider's bounds follow its transform's world value and its own shape fields; the
// collider watches its transform (which then lists itself whenever its world value
// changes), and a writer of shape fields calls ColliderComponent::ShapeChanged, which
// lists the transform too. So a pass reads only the colliders that moved, never the
// standing crowd.
//
// A writer that forgets to tell would leave stale bounds behind and a collision missed.
// The checking mode (for tests) recomputes every listed collider's bounds at every use,
// logs each stale one as an error, counts it and mends it.
#include "core/Transform2D.h"

#include <cstddef>
#include <vector>

class ColliderComponent;

namespace ColliderChanges
{
    // The collider watches its current transform (and leaves the one it watched before).
    void Watch(ColliderComponent* collider);
    // The collider watches nothing any more (it is being destroyed).
    void Unwatch(ColliderComponent* collider);
    // Whether anything changed since the last Take (asked after every pair of a pass).
    inline bool Pending()
    {
        return Transform2D::AnyMoved();
    }
    // Appends every collider that may have changed since the last call, each once.
    void Take(std::vector<ColliderComponent*>& changed);

    // The checking mode, off by default.
    void SetChecking(bool on);
    bool Checking();
    // Stale bounds the checking mode found (and mended) since it was turned on.
    std::size_t StaleFound();
    // Reports one stale collider (a line in the log) and counts it.
    void ReportStale(const ColliderComponent* collider);
}
