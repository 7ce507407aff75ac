#include "graphics/AnimationFrame.h"

#include "data/JsonHelpers.h"

void AnimationFrame::OnEditor(const std::string&)
{
}

void JsonWrite(const AnimationFrame& frame, Json::Value& slot)
{
    JsonWriteFrame(frame.x, frame.y, frame.width, frame.height, frame.mDelay, slot);
}
