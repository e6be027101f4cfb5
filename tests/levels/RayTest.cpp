/*
 * Checks the ray geometry helpers from PathTable. rayHitsCircle decides whether a beam from an
 * origin at a given angle passes within a radius of a centre, and on a hit writes the foot of the
 * perpendicular. isAhead decides whether a point lies in the beam's direction rather than behind
 * it. perpendicularFoot projects a point onto the infinite line through two points. The tables pin
 * down the boundaries: a tangent line hits, axis angles need an exact row or column, and negative
 * angles or angles past a full turn are expected to miss.
 */
#include <gtest/gtest.h>

#include "levels/PathTable.h"

namespace {

// Float-precision pi, because the functions take the angle as a float and 2 * kPi must land on the
// same value they treat as a full turn.
constexpr float kPi = 3.1415927f;
constexpr float kTiny = 1e-5f;  // just above 0 degrees: the beam line is still the row y0

// One row of the hit table: circle centre and radius, beam origin, angle in radians and the
// expected answer; the text in what is printed when the row fails.
struct RayCase {
    const char* what;
    int cx, cy, r, x0, y0;
    float angle;
    bool hit;
};

TEST(RayHitsCircleTest, LineDistanceAndDirectionDecideTheHit) {
    // Tangent row traced: the beam runs along row 0, the centre (500, 30) is 30 from that line and
    // the radius is 30, so it hits; at (500, 31) the gap is 31 > 30 and it misses.
    const RayCase cases[] = {
        {"tangent line still hits", 500, 30, 30, 0, 0, kTiny, true},
        {"one pixel beyond tangent misses", 500, 31, 30, 0, 0, kTiny, false},
        {"centre on the diagonal ahead", 100, 100, 5, 0, 0, kPi / 4, true},
        {"centre on the diagonal behind the origin", -100, -100, 5, 0, 0, kPi / 4, false},
        {"45 degrees with the centre left of the origin", -3, 100, 80, 0, 0, kPi / 4, false},
        {"angle 0 on the origin's row, to the right", 50, 0, 10, 0, 0, 0.0f, true},
        {"angle 0 needs the same row", 50, 3, 10, 0, 0, 0.0f, false},
        {"angle 0 excludes the origin itself", 0, 0, 10, 0, 0, 0.0f, false},
        {"360 degrees includes the origin", 0, 0, 10, 0, 0, 2 * kPi, true},
        {"straight up needs the same column", 0, 300, 10, 0, 0, kPi / 2, true},
        {"straight up, one column off", 1, 300, 10, 0, 0, kPi / 2, false},
        {"negative angles never hit", 100, -100, 5, 0, 0, -kPi / 4, false},
        {"angles past a full turn never hit", 100, 100, 5, 0, 0, 2 * kPi + kPi / 4, false},
        {"beam length does not limit the hit", 5000, 5000, 5, 0, 0, kPi / 4, true},
    };
    for (const RayCase& c : cases) {
        // The foot starts at -1 on every row; this test checks only the returned flag, not the
        // foot.
        double foot[2] = {-1.0, -1.0};
        EXPECT_EQ(rayHitsCircle(c.cx, c.cy, c.r, c.x0, c.y0, c.angle, foot), c.hit) << c.what;
    }
}

TEST(RayHitsCircleTest, HitWritesTheFootOfThePerpendicular) {
    double foot[2] = {0.0, 0.0};
    // The foot of (500, 30) on the row y = 0 is (500, 0).
    ASSERT_TRUE(rayHitsCircle(500, 30, 30, 0, 0, kTiny, foot));
    EXPECT_DOUBLE_EQ(foot[0], 500.0);
    EXPECT_DOUBLE_EQ(foot[1], 0.0);

    // On the 45 degree diagonal the centre (100, 100) lies on the line itself, so the foot is the
    // centre.
    ASSERT_TRUE(rayHitsCircle(100, 100, 5, 0, 0, kPi / 4, foot));
    EXPECT_DOUBLE_EQ(foot[0], 100.0);
    EXPECT_DOUBLE_EQ(foot[1], 100.0);

    // a miss leaves the out point alone
    foot[0] = foot[1] = 7.0;
    // (-100, -100) is on the same line but behind the origin, so the miss comes from direction
    // alone, and the foot must keep its 7s.
    EXPECT_FALSE(rayHitsCircle(-100, -100, 5, 0, 0, kPi / 4, foot));
    EXPECT_EQ(foot[0], 7.0);
    EXPECT_EQ(foot[1], 7.0);
}

// Angles are given in degrees and turned into radians; at 0 the origin itself is not ahead, yet at
// 135, 180 and 360 it is, and off-axis points one unit beside an axis line are not.
TEST(IsAheadTest, QuadrantsAxesAndUnwrappedAngles) {
    struct Case { float deg; int cx, cy; bool ahead; };
    const Case cases[] = {
        {0, 1, 0, true},      {0, 0, 0, false},    {0, 5, 1, false},
        {30, 0, 0, true},     {30, 4, 9, true},    {30, -1, 9, false},  {30, 4, -1, false},
        {90, 0, 9, true},     {90, 1, 9, false},   {90, 0, -1, false},
        {135, -4, 9, true},   {135, 0, 0, true},   {135, 1, 9, false},
        {180, -9, 0, true},   {180, 0, 0, true},   {180, -9, 1, false},
        {225, -4, -9, true},  {225, 4, -9, false},
        {270, 0, -9, true},   {270, 1, -9, false},
        {315, 4, -9, true},   {315, -4, -9, false}, {315, 4, 1, false},
        {360, 9, 0, true},    {360, 0, 0, true},   {360, 9, 1, false},
        {-30, 4, -9, false},  {400, 4, 9, false},
    };
    for (const Case& c : cases) {
        // The float conversion makes 360 degrees come out as 2 * kPi.
        const float angle = c.deg / 180.0f * kPi;
        EXPECT_EQ(isAhead(c.cx, c.cy, 0, 0, angle), c.ahead) << c.deg << " deg, (" << c.cx << ", " << c.cy << ")";
    }
    // measured from the origin, not from (0, 0)
    EXPECT_TRUE(isAhead(105, 207, 100, 200, kPi / 4));
    EXPECT_FALSE(isAhead(99, 207, 100, 200, kPi / 4));
}

// Second row traced: the line through (0, 0) and (2, 2), point (2, 0); t = (2 * 2 + 0 * 2) / (2 *
// 2 + 2 * 2) = 0.5, so the foot is (1, 1).
TEST(PerpendicularFootTest, ProjectsOntoTheLineNotTheSegment) {
    struct Case { double p0x, p0y, p1x, p1y, qx, qy, fx, fy; };
    const Case cases[] = {
        {0, 0, 10, 0, 3, 4, 3, 0},
        {0, 0, 2, 2, 2, 0, 1, 1},
        {0, 0, 10, 0, -5, 7, -5, 0},   // before the first point
        {1, 1, 1, 5, 9, 20, 1, 20},    // beyond the second point
    };
    // The last two rows project outside the segment, and the foot is still taken on the extended
    // line.
    for (const Case& c : cases) {
        double out[2];
        perpendicularFoot(c.p0x, c.p0y, c.p1x, c.p1y, c.qx, c.qy, out);
        EXPECT_DOUBLE_EQ(out[0], c.fx);
        EXPECT_DOUBLE_EQ(out[1], c.fy);
    }
}

}  // namespace
