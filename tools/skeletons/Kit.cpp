/*
 * Paints parts onto atlas pages under names prefixed with their skeleton's, and collects the
 * builders that register during static initialisation, handing them out in name order because the
 * order of initialisation between source files is not fixed.
 */
#include "Kit.h"

#include <algorithm>

Part Kit::Draw(const std::string& page, const Skeleton& skeleton, const std::string& name, int w, int h, float pivotX,
               float pivotY, const std::function<void(Canvas&)>& painter)
{
    Canvas image(w, h);
    painter(image);
    return mPages.Add(page, skeleton.Name() + "/" + name, image, pivotX, pivotY);
}

void OneBoneEffect(Kit& kit, Skeleton& s, const std::string& page, const std::string& animation, int w, int h,
                   const std::function<void(Canvas&)>& painter, std::vector<Key> scale, std::vector<Key> colour)
{
    s.Bone("root", "", 0, 0);
    s.Bone("effect", "root", 0, 0);
    s.Slot("effect", "effect", "effect");
    s.Attach("default", "effect", "effect", kit.Draw(page, s, "effect", w, h, w * 0.5f, h * 0.5f, painter));
    s.Scale(animation, "effect", std::move(scale));
    s.Colour(animation, "effect", std::move(colour));
}

namespace
{
    // A static inside a function is built on the first call, so a builder registering from another
    // source file finds the list ready however early it runs.
    std::vector<SkeletonEntry>& Entries()
    {
        static std::vector<SkeletonEntry> entries;
        return entries;
    }
}

bool RegisterSkeleton(const char* name, SkeletonBuildFunction build)
{
    Entries().push_back({name, build});
    return true;
}

std::vector<SkeletonEntry> RegisteredSkeletons()
{
    // Sorts a copy, which leaves the registry itself in order of registration.
    std::vector<SkeletonEntry> skeletons = Entries();
    std::sort(skeletons.begin(), skeletons.end(),
              [](const SkeletonEntry& a, const SkeletonEntry& b) { return a.name < b.name; });
    return skeletons;
}
