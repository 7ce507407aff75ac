#pragma once
// A timed path: straight and quadratic Bezier segments, each taking a set time, evaluated
// by time to move an object (enemies keep one as a member, the boss a table of them).
// The real segments are followed by one open end segment whose start time and start
// distance are the path's totals; adding a segment fills that open end and appends a new
// one, so a built path is either empty or holds at least two segments. The path is stored
// inside its owner's JSON and drawn and edited from its owner's panel.
#include <glm/vec3.hpp>
#include <json/json.h>

#include <vector>

struct PathSegment
{
    enum Type : int { Straight = 0, Bezier = 1 };

    // The point at u in [0, 1]: straight segments keep z 0, Bezier ones all three axes.
    glm::vec3 PointAt(float u) const;
    // Bezier point at t from start, control and end.
    glm::vec3 BezierAt(float t) const;
    // Arc length (100000 chords for a Bezier) and velocity = length / time.
    void Measure();
    // Length with 50 chords; the velocity becomes the one given and the time follows from it.
    void MeasureCoarse(float velocity);

    int mType = Straight;
    float SegmentTime = 0.0f;
    float StartTime = 0.0f;
    float SegmentDistance = 0.0f;
    float StartDistance = 0.0f;
    float SegmentVelocity = 0.0f;
    float SegmentFinalVelocity = 0.0f;
    glm::vec3 pos[3]{glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)};   // start, end, control
    float mUpdateTimeBOSS = -1.0f;
    bool mEditSegment = false;
};

class Path
{
public:
    void AddLinearSegment(float time, const glm::vec3& start, const glm::vec3& end);
    void AddBezierSegment(const glm::vec3& start, const glm::vec3& end, const glm::vec3& control, float time);
    // The open end segment: start time and distance are the sums of all segments before it.
    void AppendEndSegment();
    // Start times and distances from the segment times and distances, and each segment's
    // final velocity from the next one.
    void RecomputeStarts();

    // The position at time t; the out value (when given) receives the segment's boss time.
    glm::vec3 GetPositionAtTime(float t, float* bossTime = nullptr) const;

    void ToJson(Json::Value& object) const;
    // Replaces the path with the one stored; a damaged record leaves the path empty.
    void FromJson(const Json::Value& object);

    // The panel's path editor; start: the owner's position, where a first segment begins.
    void OnEditor(const glm::vec3& start, bool bossFields);
    void DebugDraw() const;

    // Real segments, the open end not counted.
    size_t RealCount() const { return mSegments.size() < 2 ? 0 : mSegments.size() - 1; }

    std::vector<PathSegment> mSegments;
    bool mEditing = false;
    bool mLinearMode = true;
    bool mControlPending = false;
    bool mUpdateCurvePoint = false;
    float mBossTime = 0.0f;
    glm::vec3 mPendingControl{0.0f};

private:
    void AddSegment(PathSegment segment);
    void AddClickedPoint(const glm::vec3& start, const glm::vec3& clicked);
    void SegmentPanel(size_t index, bool bossFields);
};
