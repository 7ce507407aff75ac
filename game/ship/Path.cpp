/*
 * Builds, measures, evaluates, stores and edits a path made of timed segments. New segments pass
 * through AddSegment, which fills the open end, measures the piece and appends a new open end, so
 * start times stay cumulative. GetPositionAtTime depends on those start times to find the segment
 * for a moment and turns the rest into a fraction of it. The editor changes segments in place and
 * calls RecomputeStarts after altering a duration.
 */
#include "game/ship/Path.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "graphics/Camera.h"
#include "graphics/Color.h"
#include "graphics/GraphicSys.h"
#include "graphics/LineRender.h"
#include "platform/InputManager.h"

#include <glm/geometric.hpp>
#include <imgui.h>

#include <SDL_mouse.h>

#include <string>

namespace
{
    // A fine measurement of a Bezier evaluates the curve 100000 times, which is too costly to
    // repeat every frame; the coarse count serves velocity edits.
    constexpr int FineChords = 100000;
    constexpr int CoarseChords = 50;
    constexpr float NewLinearTime = 2.0f;
    constexpr float NewBezierTime = 0.8f;
    const Color EditedColour(0.0f, 0.5f, 1.0f, 1.0f);

    float ChordLength(const PathSegment& segment, int chords)
    {
        // A straight segment is its own single chord, so the chord count matters only for curves.
        if (segment.mType != PathSegment::Bezier)
            return glm::length(segment.pos[1] - segment.pos[0]);
        float length = 0.0f;
        glm::vec3 previous = segment.BezierAt(0.0f);
        for (int i = 1; i <= chords; ++i)
        {
            // Dividing the index each time avoids the rounding that a summed step would gather,
            // and the last chord ends exactly at t = 1.
            const glm::vec3 next = segment.BezierAt(static_cast<float>(i) / chords);
            length += glm::length(next - previous);
            previous = next;
        }
        return length;
    }

    // A segment that takes no time has no velocity, rather than an infinite one.
    float Velocity(float distance, float time)
    {
        return time > 0.0f ? distance / time : 0.0f;
    }

    bool RightClick()
    {
        const auto found = MouseButtonStates.find(SDL_BUTTON_RIGHT);
        return found != MouseButtonStates.end() && found->second == KeyStates::Pressed;
    }

    // The world point under the mouse, through the camera of "Camera"; false without one.
    bool ClickedWorldPoint(glm::vec3& point)
    {
        GameObject* cameraObject = Manager::FindObject("Camera");
        Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
        if (!camera)
            return false;
        point = camera->ScreenToWorld(glm::vec2(MousePosition));
        point.z = 0.0f;
        return true;
    }

    bool EditPoint(const std::string& label, glm::vec3& point)
    {
        // The field edits a copy of x and y, so z stays as it was and the point is written only
        // when a value changed.
        float xy[2] = {point.x, point.y};
        if (!ImGui::InputFloat2(label.c_str(), xy, "%.3f"))
            return false;
        point.x = xy[0];
        point.y = xy[1];
        return true;
    }
}

glm::vec3 PathSegment::BezierAt(float t) const
{
    const float s = 1.0f - t;
    // The control point is pos[2] and the end is pos[1], so the indices do not follow the curve's
    // order. At t = 0.5 the weights are 0.25 for the start, 0.5 for the control and 0.25 for the
    // end; the curve is pulled towards the control without normally reaching it.
    return s * s * pos[0] + 2.0f * s * t * pos[2] + t * t * pos[1];
}

glm::vec3 PathSegment::PointAt(float u) const
{
    if (mType == Bezier)
        return BezierAt(u);
    const glm::vec3 point = pos[0] + (pos[1] - pos[0]) * u;
    return glm::vec3(point.x, point.y, 0.0f);
}

void PathSegment::Measure()
{
    // The distance must be set first because the velocity is derived from it. The time is kept, so
    // moving a point makes the segment faster or slower, not longer in time.
    SegmentDistance = ChordLength(*this, FineChords);
    SegmentVelocity = Velocity(SegmentDistance, SegmentTime);
}

void PathSegment::MeasureCoarse(float velocity)
{
    // A zero or negative velocity would give an infinite or negative time, so the segment is left
    // unchanged.
    if (velocity <= 0.0f)
        return;
    SegmentVelocity = velocity;
    // A length of 12 at velocity 4 gives 3 seconds. SegmentDistance is not written here, and the
    // start times of later segments need RecomputeStarts afterwards.
    SegmentTime = ChordLength(*this, CoarseChords) / velocity;
}

// Adding segments of 2 and 0.8 seconds to an empty path gives starts of 0 and 2, with the open end
// at 2.8.
void Path::AddSegment(PathSegment segment)
{
    if (mSegments.empty())
        mSegments.emplace_back();
    // The open end already holds the totals of everything before it, so its start values are taken
    // over before it is overwritten.
    segment.StartTime = mSegments.back().StartTime;
    segment.StartDistance = mSegments.back().StartDistance;
    segment.Measure();
    mSegments.back() = segment;
    // The segment before the new one ends at the velocity with which the new one begins.
    if (mSegments.size() >= 2)
        mSegments[mSegments.size() - 2].SegmentFinalVelocity = segment.SegmentVelocity;
    AppendEndSegment();
}

void Path::AddLinearSegment(float time, const glm::vec3& start, const glm::vec3& end)
{
    PathSegment segment;
    segment.mType = PathSegment::Straight;
    segment.SegmentTime = time;
    segment.pos[0] = start;
    segment.pos[1] = end;
    AddSegment(segment);
}

void Path::AddBezierSegment(const glm::vec3& start, const glm::vec3& end, const glm::vec3& control, float time)
{
    PathSegment segment;
    segment.mType = PathSegment::Bezier;
    segment.SegmentTime = time;
    segment.pos[0] = start;
    segment.pos[1] = end;
    segment.pos[2] = control;
    AddSegment(segment);
}

void Path::AppendEndSegment()
{
    PathSegment end;
    // The sum runs over the whole list, so this must be called when no open end is in it;
    // AddSegment has just replaced the old one with a real segment.
    for (const PathSegment& segment : mSegments)
    {
        end.StartTime += segment.SegmentTime;
        end.StartDistance += segment.SegmentDistance;
    }
    mSegments.push_back(end);
}

void Path::RecomputeStarts()
{
    float time = 0.0f;
    float distance = 0.0f;
    // The open end is included, so its start values become the path's new totals. Without that,
    // GetPositionAtTime would judge the last segment by an outdated end time.
    for (size_t i = 0; i < mSegments.size(); ++i)
    {
        PathSegment& segment = mSegments[i];
        segment.StartTime = time;
        segment.StartDistance = distance;
        time += segment.SegmentTime;
        distance += segment.SegmentDistance;
        if (i + 1 < mSegments.size())
            segment.SegmentFinalVelocity = mSegments[i + 1].SegmentVelocity;
    }
}

glm::vec3 Path::GetPositionAtTime(float t, float* bossTime) const
{
    if (Settings::Instance()->Debug)
        DebugDraw();
    if (mSegments.size() < 2)
        return glm::vec3(0.0f);
    // The path's start also answers for negative times, so the search below deals only with times
    // after it.
    if (t <= 0.0f)
    {
        if (bossTime)
            *bossTime = mSegments.front().mUpdateTimeBOSS;
        return mSegments.front().pos[0];
    }
    for (size_t i = 1; i < mSegments.size(); ++i)
    {
        // The first start time not before t belongs to the segment after the wanted one. With
        // starts 0, 2 and 2.8, t = 2.4 stops at the third entry and gives the second segment at u
        // = 0.4 / 0.8 = 0.5. A time exactly on a border, such as 2, gives the end of the earlier
        // segment.
        if (t > mSegments[i].StartTime)
            continue;
        const PathSegment& segment = mSegments[i - 1];
        if (segment.mType != PathSegment::Straight && segment.mType != PathSegment::Bezier)
            continue;
        // A segment without time is passed at once: it stands for its end point.
        const float u = segment.SegmentTime > 0.0f ? (t - segment.StartTime) / segment.SegmentTime : 1.0f;
        if (bossTime)
            *bossTime = segment.mUpdateTimeBOSS;
        return segment.PointAt(u);
    }
    // Past the total time the object rests at the end of the last real segment, which is the last
    // but one entry because the open end follows it.
    const PathSegment& last = mSegments[mSegments.size() - 2];
    if (bossTime)
        *bossTime = last.mUpdateTimeBOSS;
    return last.pos[1];
}

void Path::ToJson(Json::Value& object) const
{
    object = Json::Value(Json::objectValue);
    // The count includes the open end, which is stored like the other segments so that loading
    // restores the same layout.
    JsonWrite(static_cast<int32_t>(mSegments.size()), object["mSize"]);
    Json::Value& points = object["pos"];
    points = Json::Value(Json::arrayValue);
    // The path is stored as parallel arrays, one per field, where index i is segment i. The order
    // of these keys must match that of the values below, and FromJson relies on the same pairing.
    const char* const floatKeys[] = {"SegmentTime", "StartTime", "SegmentDistance", "StartDistance",
                                     "mUpdateTimeBOSS", "SegmentVelocity", "SegmentFinalVelocity"};
    for (const char* key : floatKeys)
        object[key] = Json::Value(Json::arrayValue);
    object["mType"] = Json::Value(Json::arrayValue);
    for (const PathSegment& segment : mSegments)
    {
        Json::Value triple(Json::arrayValue);
        for (const glm::vec3& point : segment.pos)
        {
            Json::Value slot;
            JsonWrite(point, slot);
            triple.append(slot);
        }
        points.append(triple);
        const float values[] = {segment.SegmentTime, segment.StartTime, segment.SegmentDistance, segment.StartDistance,
                                segment.mUpdateTimeBOSS, segment.SegmentVelocity, segment.SegmentFinalVelocity};
        for (size_t k = 0; k < std::size(floatKeys); ++k)
            object[floatKeys[k]].append(values[k]);
        object["mType"].append(segment.mType);
    }
}

void Path::FromJson(const Json::Value& object)
{
    // Clearing comes first so that each early return below leaves an empty path instead of the old
    // one.
    mSegments.clear();
    if (!object.isObject() || !object["mSize"].isInt())
        return;
    const int size = object["mSize"].asInt();
    const Json::Value& points = object["pos"];
    const char* const floatKeys[] = {"SegmentTime", "StartTime", "SegmentDistance", "StartDistance",
                                     "mUpdateTimeBOSS", "SegmentVelocity", "SegmentFinalVelocity"};
    // A count the arrays do not back is a damaged record: read nothing rather than guess.
    bool complete = size >= 0 && points.isArray() && static_cast<int>(points.size()) >= size &&
                    object["mType"].isArray() && static_cast<int>(object["mType"].size()) >= size;
    // Every array must hold at least the counted number of entries, because the loop below indexes
    // them all with the same i.
    for (const char* key : floatKeys)
        complete = complete && object[key].isArray() && static_cast<int>(object[key].size()) >= size;
    if (!complete)
        return;
    for (int i = 0; i < size; ++i)
    {
        PathSegment segment;
        for (int p = 0; p < 3; ++p)
            JsonRead(segment.pos[p], points[i][p]);
        float* const values[] = {&segment.SegmentTime, &segment.StartTime, &segment.SegmentDistance,
                                 &segment.StartDistance, &segment.mUpdateTimeBOSS, &segment.SegmentVelocity,
                                 &segment.SegmentFinalVelocity};
        // Start times and distances are taken as stored and not computed again, so they have to
        // agree with the segment times in the record.
        for (size_t k = 0; k < std::size(floatKeys); ++k)
            JsonRead(*values[k], object[floatKeys[k]][i]);
        JsonRead(segment.mType, object["mType"][i]);
        mSegments.push_back(segment);
    }
}

void Path::DebugDraw() const
{
    LineRender* lines = GraphicSys::mLineRender;
    if (!lines)
        return;
    const size_t count = RealCount();
    for (size_t i = 0; i < count; ++i)
    {
        const PathSegment& segment = mSegments[i];
        // Green rises with the index, so the path runs from red towards yellow: four segments get
        // 0, 0.25, 0.5 and 0.75. The floating-point cast keeps the division from truncating to 0.
        const Color colour = segment.mEditSegment ? EditedColour
                                                  : Color(1.0f, static_cast<float>(i) / count, 0.0f, 1.0f);
        if (segment.mType == PathSegment::Bezier)
        {
            for (int k = 0; k < 20; ++k)
                lines->AddLine(glm::vec2(segment.BezierAt(k / 20.0f)), glm::vec2(segment.BezierAt((k + 1) / 20.0f)), colour);
        }
        else
        {
            lines->AddLine(glm::vec2(segment.pos[0]), glm::vec2(segment.pos[1]), colour);
        }
        lines->AddCircle(glm::vec2(segment.pos[1]), 1.0f, colour);
    }
}

void Path::AddClickedPoint(const glm::vec3& start, const glm::vec3& clicked)
{
    // A new segment begins where the last real one ends, which keeps the path connected.
    const glm::vec3 from = RealCount() > 0 ? mSegments[RealCount() - 1].pos[1] : start;
    if (mLinearMode)
    {
        AddLinearSegment(NewLinearTime, from, clicked);
    }
    else if (!mControlPending)
    {
        // A curve takes two clicks: the first is kept as the control point and the second becomes
        // the end and adds the segment.
        mPendingControl = clicked;
        mControlPending = true;
    }
    else
    {
        AddBezierSegment(from, clicked, mPendingControl, NewBezierTime);
        mControlPending = false;
    }
}

void Path::OnEditor(const glm::vec3& start, bool bossFields)
{
    ImGui::Checkbox("Edit Path", &mEditing);
    DebugDraw();
    if (bossFields)
    {
        ImGui::InputFloat("Boss Time ", &mBossTime, 1.0f, 10.0f, "%.3f");
        if (ImGui::Button("Change It! "))
            for (PathSegment& segment : mSegments)
                segment.mUpdateTimeBOSS = mBossTime;
    }
    if (mEditing)
    {
        // Changing the mode drops a control point still waiting for its end, so it cannot slip
        // into a later curve.
        if (ImGui::Checkbox("Linear Mode", &mLinearMode))
            mControlPending = false;
        glm::vec3 clicked;
        // Clicks that the panel itself captures are ignored, or using the editor would also place
        // points in the world.
        if (RightClick() && !ImGui::GetIO().WantCaptureMouse && ClickedWorldPoint(clicked))
            AddClickedPoint(start, clicked);
    }
    else
    {
        mControlPending = false;
        // Deleting is offered only while path editing is off. It removes the open end too, and
        // AddSegment starts a new one when the list is empty.
        if (ImGui::Button("Delete"))
            mSegments.clear();
    }
    if (mSegments.size() > 1 && ImGui::TreeNode("Segments"))
    {
        for (size_t i = 0; i < RealCount(); ++i)
        {
            const std::string node = "Segment " + std::to_string(i);
            if (ImGui::TreeNode(node.c_str()))
            {
                SegmentPanel(i, bossFields);
                ImGui::TreePop();
            }
            else
            {
                // A collapsed segment gives up its edit mode, since its panel no longer runs to
                // handle clicks.
                mSegments[i].mEditSegment = false;
            }
        }
        ImGui::TreePop();
    }
}

void Path::SegmentPanel(size_t i, bool bossFields)
{
    PathSegment& segment = mSegments[i];
    const std::string n = std::to_string(i);
    bool moved = EditPoint("Start of " + n, segment.pos[0]);
    // The combined assignment always calls EditPoint, so the remaining fields are still drawn in
    // the frame in which an earlier one changed.
    if (segment.mType == PathSegment::Bezier)
        moved |= EditPoint("Curve pos of " + n, segment.pos[2]);
    moved |= EditPoint("End of " + n, segment.pos[1]);
    if (moved)
        segment.Measure();

    // The field works on a copy, so a time of zero or less never reaches the segment. An accepted
    // time keeps the length and changes the velocity.
    float time = segment.SegmentTime;
    if (ImGui::InputFloat(("Time " + n).c_str(), &time, 1.0f, 10.0f, "%.3f") && time > 0.0f)
    {
        segment.SegmentTime = time;
        segment.Measure();
        RecomputeStarts();
    }
    float velocity = segment.SegmentVelocity;
    // Here the time follows from the velocity, the reverse of the field above, so later segments
    // shift.
    if (ImGui::InputFloat(("Velocity " + n).c_str(), &velocity, 1.0f, 10.0f, "%.3f") && velocity > 0.0f)
    {
        segment.MeasureCoarse(velocity);
        if (i > 0)
            mSegments[i - 1].SegmentFinalVelocity = segment.SegmentVelocity;
        RecomputeStarts();
    }
    if (bossFields)
        ImGui::InputFloat(("BOSS TIME " + n).c_str(), &segment.mUpdateTimeBOSS, 1.0f, 10.0f, "%.3f");
    // Switching one segment on switches the others off, so a right click moves a point of one
    // segment only.
    if (ImGui::Checkbox("Edit Segment", &segment.mEditSegment) && segment.mEditSegment)
        for (size_t k = 0; k < mSegments.size(); ++k)
            if (k != i)
                mSegments[k].mEditSegment = false;
    if (!segment.mEditSegment)
        return;

    // Path editing uses the right click too; leaving it on would let a click that moves a point
    // also add a segment.
    mEditing = false;
    if (segment.mType == PathSegment::Bezier)
    {
        ImGui::Checkbox("Update curve point", &mUpdateCurvePoint);
        if (GraphicSys::mLineRender)
            GraphicSys::mLineRender->AddCircle(glm::vec2(segment.pos[2]), 0.5f, EditedColour);
    }
    glm::vec3 clicked;
    if (!RightClick() || ImGui::GetIO().WantCaptureMouse || !ClickedWorldPoint(clicked))
        return;
    if (segment.mType == PathSegment::Bezier && mUpdateCurvePoint)
    {
        segment.pos[2] = clicked;
    }
    else
    {
        segment.pos[1] = clicked;
        // The next segment's start moves along with this end so that the two stay joined, and its
        // length and velocity are measured again. The open end is excluded because it has no shape
        // of its own.
        if (i + 1 < RealCount())
        {
            mSegments[i + 1].pos[0] = clicked;
            mSegments[i + 1].Measure();
        }
    }
    segment.Measure();
    if (i > 0)
        mSegments[i - 1].SegmentFinalVelocity = segment.SegmentVelocity;
}
