/*
 * Checks Bezier paths by building them from points and measuring the sampled result: length,
 * position, direction, normal, rotation and closest point. A straight line and a near-circle are
 * the main shapes, because their true values can be worked out by hand and compared within a
 * tolerance. Further tests feed in extreme points, count change notifications and read paths from
 * JSON, where a wrong number of points has to be reported as an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/tween/BezierPath.h"

namespace {

using engine::BezierControlMode;
using engine::BezierPath;
using engine::EndOfPathInstruction;

constexpr float Pi = std::numbers::pi_v<float>;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A straight open path along +Z, ten units long.
void MakeStraight(BezierPath& path) {
    path.spacing = 0.5f;
    path.SetPoints({{0, 0, 0}, {0, 0, 10}}, false, BezierControlMode::Automatic);
}

TEST(BezierPathTest, AStraightPathHasItsLengthAndPointsAlongIt) {
    BezierPath path;
    MakeStraight(path);
    EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
    ExpectNear(path.Path().GetPointAtDistance(2.5f), {0, 0, 2.5f}, 1e-3f);
    ExpectNear(path.Path().GetPointAtTime(0.5f), {0, 0, 5}, 1e-3f);
    ExpectNear(path.Path().GetDirectionAtDistance(3.0f), {0, 0, 1}, 1e-4f);
    // Flat path: the normal is level, to the right; the rotation looks along the path, upright.
    ExpectNear(path.Path().GetNormalAtDistance(3.0f), {1, 0, 0}, 1e-4f);
    const glm::quat rotation = path.Path().GetRotationAtDistance(3.0f);
    ExpectNear(rotation * glm::vec3(0, 0, 1), {0, 0, 1}, 1e-4f);
    ExpectNear(rotation * glm::vec3(0, 1, 0), {0, 1, 0}, 1e-4f);
}

TEST(BezierPathTest, DistancesPastTheEndsLoopReverseOrStop) {
    BezierPath path;
    MakeStraight(path);
    struct Case {
        float distance;
        EndOfPathInstruction end;
        float z;
    };
    // The path is ten units long and runs along Z, so z equals the distance travelled. Loop wraps:
    // 12 gives 2 and -1 gives 9. Reverse bounces between the ends: 12 is 2 back from the far end,
    // giving 8, and 23 is a full return trip of 20 plus 3. Stop clamps to 0 or 10.
    const Case cases[] = {
        {12.0f, EndOfPathInstruction::Loop, 2.0f},    {-1.0f, EndOfPathInstruction::Loop, 9.0f},
        {12.0f, EndOfPathInstruction::Reverse, 8.0f}, {23.0f, EndOfPathInstruction::Reverse, 3.0f},
        {-2.0f, EndOfPathInstruction::Reverse, 2.0f}, {12.0f, EndOfPathInstruction::Stop, 10.0f},
        {-3.0f, EndOfPathInstruction::Stop, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " rule " << static_cast<int>(c.end));
        EXPECT_NEAR(path.Path().GetPointAtDistance(c.distance, c.end).z, c.z, 1e-3f);
    }
}

// Four arcs with the usual circle handles: a closed path of radius 5 round the origin in the ground plane.
void MakeCircle(BezierPath& path) {
    constexpr float r = 5.0f;
    // The handle length for a quarter circle, about 2.76 here. Twelve points make four anchors
    // with two handles between neighbours; as the path is closed, the last two handles lead back
    // to the first anchor, which is not repeated.
    constexpr float k = 0.5522847f * r;
    path.spacing = 0.05f;
    path.SetPoints({{r, 0, 0},
                    {r, 0, k},
                    {k, 0, r},
                    {0, 0, r},
                    {-k, 0, r},
                    {-r, 0, k},
                    {-r, 0, 0},
                    {-r, 0, -k},
                    {-k, 0, -r},
                    {0, 0, -r},
                    {k, 0, -r},
                    {r, 0, -k}},
                   true, BezierControlMode::Free);
}

TEST(BezierPathTest, AClosedCircleMeasuresItsCircumferenceAndFindsClosestPoints) {
    BezierPath path;
    MakeCircle(path);
    EXPECT_NEAR(path.Length(), 2.0f * Pi * 5.0f, 0.02f);
    EXPECT_TRUE(path.Path().IsClosed());
    // Outside the circle at 45 degrees: the nearest point is on the circle, an eighth of the way round.
    const glm::vec3 outside = glm::vec3(std::cos(Pi / 4), 0, std::sin(Pi / 4)) * 8.0f;
    ExpectNear(path.Path().GetClosestPointOnPath(outside), outside * (5.0f / 8.0f), 0.02f);
    EXPECT_NEAR(path.Path().GetClosestDistanceAlongPath(outside), path.Length() / 8.0f, 0.03f);
    // Looping past the start of a closed path is seamless.
    ExpectNear(path.Path().GetPointAtDistance(path.Length() + 0.01f), path.Path().GetPointAtDistance(0.01f),
               1e-3f);
    // The normal of a level ring stays level and points outwards on the right-hand side.
    const glm::vec3 normal = path.Path().GetNormalAtDistance(path.Length() / 4.0f);
    EXPECT_NEAR(normal.y, 0.0f, 1e-3f);
    // A quarter of the way round is (0, 0, 5), where the radial direction is Z. The absolute value
    // accepts a normal pointing either way along it.
    EXPECT_NEAR(std::abs(glm::dot(normal, glm::vec3(0, 0, 1))), 1.0f, 1e-2f);
}

TEST(BezierPathTest, AutomaticHandlesPassThroughEveryAnchor) {
    BezierPath path;
    path.spacing = 0.05f;
    const std::vector<glm::vec3> anchors{{0, 0, 0}, {4, 0, 3}, {8, 0, 0}, {12, 0, 3}};
    path.SetPoints(anchors, false, BezierControlMode::Automatic);
    for (const glm::vec3& anchor : anchors) {
        ExpectNear(path.Path().GetClosestPointOnPath(anchor), anchor, 0.01f);
    }
    // A curve through all four anchors in turn is at least 15 long, as each leg spans 5, while the
    // two ends are only about 12.37 apart.
    EXPECT_GT(path.Length(), glm::distance(anchors.front(), anchors.back()));
}

// However long the curve or fine the spacing, sampling ends with a bounded path; points too far apart to
// measure give the points themselves.
TEST(BezierPathTest, LongCurvesAndUnmeasurablePointsGiveABoundedPath) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> points;
        float spacing;
    };
    // At a spacing of 0.001 the first case would need over four thousand million samples, as its
    // legs alone add up to more than 4 million units. In the second, the difference between 3e38
    // and -3e38 already overflows a float to infinity.
    const Case cases[] = {
        {"a long curve at the finest spacing",
         {{0, 0, 0}, {1e6f, 0, 0}, {0, 1e6f, 0}, {-1e6f, 0, 1e6f}},
         0.001f},
        {"points near float's limit", {{0, 0, 0}, {3e38f, 0, 0}, {-3e38f, 3e38f, 0}}, 0.1f},
        {"a point at infinity", {{0, 0, 0}, {INFINITY, 0, 0}, {0, 0, 1}}, 0.1f},
    };
    for (const Case& c : cases) {
        BezierPath path;
        path.spacing = c.spacing;
        path.SetPoints(c.points, false, BezierControlMode::Automatic);
        EXPECT_LE(path.Path().VertexCount(), static_cast<std::size_t>(BezierPath::MaxVertices) + 2) << c.what;
        EXPECT_GE(path.Path().VertexCount(), 2u) << c.what;
    }
}

TEST(BezierPathTest, ChangedIsRaisedWhenThePointsAreReplaced) {
    BezierPath path;
    MakeStraight(path);
    int changes = 0;
    // Connected after MakeStraight, so the count covers only the second SetPoints.
    engine::ScopedConnection connection = path.Changed().Connect([&] { ++changes; });
    path.SetPoints({{0, 0, 0}, {0, 0, 4}}, false, BezierControlMode::Automatic);
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(path.Length(), 4.0f, 1e-3f);
}

// Collects the errors raised while reading, so that a test can ask whether there were any. Every
// object or asset lookup gives null, which is enough here because the JSON holds only numbers, a
// flag and a mode name.
class Reader : public engine::FieldReader {
public:
    std::vector<std::string> errors;
    void Error(const std::string& message) override { errors.push_back(message); }
    void Enter(std::string_view) override {}
    void Enter(std::size_t) override {}
    void Leave() override {}
    engine::SceneObject* ResolveObject(std::string_view) override { return nullptr; }
    engine::Asset* ResolveAsset(std::string_view) override { return nullptr; }
};

TEST(BezierPathTest, ContentWithTheWrongNumberOfPointsIsAnError) {
    struct Case {
        const char* json;
        bool ok;
    };
    // An open path with the default mode needs two points, and two are too few for a closed one.
    // In Free mode the handles are listed too: four points make one whole segment (anchor, two
    // handles, anchor), and three leave it incomplete.
    const Case cases[] = {
        {R"({"points": [[0,0,0],[1,0,0]]})", true},
        {R"({"points": [[0,0,0]]})", false},
        {R"({"closed": true, "points": [[0,0,0],[1,0,0]]})", false},
        {R"({"controlMode": "Free", "points": [[0,0,0],[1,0,0],[2,0,0],[3,0,0]]})", true},
        {R"({"controlMode": "Free", "points": [[0,0,0],[1,0,0],[2,0,0]]})", false},
        {R"({"spacing": 0, "points": [[0,0,0],[1,0,0]]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        BezierPath path;
        Reader reader;
        const nlohmann::json json = nlohmann::json::parse(c.json);
        engine::FieldJsonReader fields(json, reader);
        path.Reflect(fields);
        fields.ReportUnknown();
        // Covers ReportUnknown as well as Reflect, so a good case must also have no field left
        // over.
        EXPECT_EQ(reader.errors.empty(), c.ok);
        path.OnLoaded();  // never crashes, whatever was read
    }
}

}  // namespace
