// Skeleton files, read against the shipped test atlas, then posed by every animation at
// its start, middle and end.
#include "FuzzSupport.h"

#include "graphics/spine/Atlas.h"
#include "graphics/spine/Clip.h"
#include "graphics/spine/PoseBuffer.h"
#include "graphics/spine/Skeleton.h"
#include "graphics/spine/SkeletonReader.h"
#include "graphics/spine/SkeletonSetup.h"

#include <cstdio>
#include <cstdlib>

static std::shared_ptr<const Rig::Atlas> TestAtlas()
{
    // Read at the first call and shared by all later inputs. Without the atlas no skeleton could
    // be tested, so a failed read stops the run.
    static std::shared_ptr<const Rig::Atlas> atlas = [] {
        std::string error;
        std::shared_ptr<const Rig::Atlas> read(Rig::Atlas::FromFile(DORVEL_TEST_DATA "/spine/tiny.atlas", nullptr, error));
        if (!read)
        {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        return read;
    }();
    return atlas;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    Rig::SkeletonReader reader(TestAtlas());
    const std::shared_ptr<Rig::SkeletonSetup> setup = reader.ReadText(Fuzz::Bytes(data, size));
    if (!setup)
        return 0;
    Rig::Skeleton skeleton(setup);
    skeleton.UpdateWorldTransform();
    Rig::PoseBuffer pose;
    // Each clip is applied at full weight to a pose reset beforehand, so nothing carries over from
    // the time before. A clip of 2 seconds is posed at 0, 1 and 2. There is no result to compare:
    // the target looks for crashes on the way.
    for (const auto& clip : setup->Clips())
        for (const float t : {0.0f, clip->Duration() * 0.5f, clip->Duration()})
        {
            pose.Reset(*setup);
            pose.BeginLayer(1.0f);
            clip->Apply(t, pose);
            pose.EndLayer();
            pose.WriteTo(skeleton);
            skeleton.UpdateWorldTransform();
        }
    return 0;
}
