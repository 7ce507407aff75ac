// Dezira, the girl engineer: goggles on her forehead, a red scarf, a leather vest, a big
// wrench and a copper jetpack. She is drawn from a pose (joint angles of a small skeleton,
// found by forward kinematics from the hip), so each animation is a list of poses and its
// frames really move: legs swing through a run cycle, the wrench arcs through a slash, the
// jet flame flickers. Limb angles count from straight down, positive towards her front
// (screen right).
#include "tools/art/Families.h"
#include "tools/art/Sheet.h"
#include "tools/art/Style.h"

#include <algorithm>
#include <cmath>

namespace art
{
namespace
{
// Head() turns each value into a shape of its own in a switch without a default, so a new value
// compiles and simply draws no eye, or no mouth, until a case is added there.
enum class Eyes { Open, Closed, Crossed, Wide };
enum class Mouth { Smile, Open, Flat, Grin };

// One frame's worth of input for DeziraPainter, with angles in radians and offsets in pixels, y
// growing downwards. The defaults are a relaxed stance and the pose lists override just what
// differs, so changing a default also shifts the animations that leave that field alone.
struct Pose
{
    float x = 0, y = 0;   // hip offset from its standing place
    // Leaning moves the shoulders and turns the torso, head and jetpack, but not the limbs: their
    // angles count from the screen's vertical, so an arm keeps its direction when the lean
    // changes.
    float lean = 0.08f;   // torso angle, positive leaning forward
    float head = 0;       // head tilt on top of the lean
    // A knee counts against its thigh and is subtracted, so a positive bend folds the shin
    // backwards: hip 1.35 with knee 2.0 gives a shin at -0.65.
    float nearHip = 0.12f, nearKnee = 0.08f, farHip = -0.12f, farKnee = 0.08f;
    // An elbow is added to its shoulder, the reverse of the knees, so a positive bend brings the
    // forearm towards her front. A negative one folds it back.
    float nearShoulder = 0.25f, nearElbow = 0.35f, farShoulder = -0.15f, farElbow = 0.4f;
    float wrench = 0.0f;  // the wrench's turn against the forearm
    float flame = 0;      // jet flame length; 0 for none
    float hair = 0;       // ponytail and scarf swing, positive lifting them
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    // Zero is a valid phase, which is why absence needs a negative value.
    float stars = -1;     // phase of the dizzy stars; negative for none
    // Measured like nearShoulder, but not wrapped: the trail runs straight from one number to the
    // other, so adding a full turn to an end chooses which way round the shoulder it goes.
    float smearFrom = 0, smearTo = 0;   // slash trail between two arm angles (equal: none)
    bool sparks = false;
};

struct Vec
{
    float x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }
// The direction of a limb at the given angle from straight down.
Vec Down(float angle) { return {std::sin(angle), std::cos(angle)}; }
// The direction of the spine at the given lean.
Vec Up(float angle) { return {std::sin(angle), -std::cos(angle)}; }

// The image row she stands on. The constructor works the hip back from it through both leg
// lengths, so longer legs raise the body instead of sinking the feet.
constexpr float Ground = 120.0f;
constexpr float Thigh = 15.0f, Shin = 15.0f;
// Arm() places the hand with these, and Effects() repeats the sum for the slash trail and the
// sparks.
constexpr float UpperArm = 10.5f, Forearm = 10.0f;

// Draws one pose on a canvas it does not own. The constructor fixes the hip and the two body axes,
// Body() places the joints from them, and each part method works out its own chain from there. It
// keeps references to both arguments, so the canvas and the pose must outlive it.
class DeziraPainter
{
public:
    DeziraPainter(Canvas& canvas, const Pose& pose) : c(canvas), p(pose)
    {
        // With no offset the hip lies at 120 - 15 - 15 - 3 = 87. The last 3 pixels leave room for
        // the boot, whose foot is 3.6 thick below the ankle.
        hip = {64 + p.x, Ground - Thigh - Shin - 3.0f + p.y};
        up = Up(p.lean);
        // At right angles to up: without a lean up is (0, -1) and front is (1, 0). A forward lean
        // tips front downwards, as y grows down the image.
        front = {std::cos(p.lean), std::sin(p.lean)};
    }

    // Back to front, since later parts cover earlier ones: the far limbs, the pack and the scarf's
    // tail go behind the torso, the near leg over it, and the near arm over the head so a raised
    // wrench passes in front of her face. Effects come last, on top of the figure.
    void Paint()
    {
        Arm(false);
        Leg(false);
        Jetpack();
        Scarf();
        Torso();
        Leg(true);
        Head();
        Arm(true);
        Effects();
    }

private:
    // A point in body axes: along runs up the spine from the hip, side towards her front. Upright
    // and unmoved, Body(19.5, 1.5) is (64 + 1.5, 87 - 19.5) = (65.5, 67.5), the near shoulder.
    Vec Body(float along, float side) const { return hip + up * along + front * side; }

    // Shared by the painter's Part calls, so the line weight stays equal over the figure. Small
    // details use a plain Fill and get no such outline.
    PartStyle Style() const
    {
        PartStyle s;
        s.outline = 1.5f;
        s.shade = 2.2f;
        return s;
    }

    // Builds hip, knee and ankle in turn. Nothing pins the foot to the ground, so a pose that
    // changes the hip's height must choose its hip and knee angles to match.
    void Leg(bool nearSide)
    {
        float hipAngle = nearSide ? p.nearHip : p.farHip, knee = nearSide ? p.nearKnee : p.farKnee;
        float tint = nearSide ? 0.0f : 0.25f;
        // The hips sit two pixels either side of the spine, so the legs do not coincide when their
        // angles are equal. The far leg is darkened as well, to tell them apart.
        Vec joint = Body(0, nearSide ? 2.0f : -2.0f);
        Vec kneeAt = joint + Down(hipAngle) * Thigh;
        float shinAngle = hipAngle - knee;
        Vec ankle = kneeAt + Down(shinAngle) * Shin;
        Rgba trousers = Darker(Hex(0x6e4a3c), tint), boot = Darker(Hex(0x3f2a22), tint);
        Part(c, Tapered(joint.x, joint.y, kneeAt.x, kneeAt.y, 4.6f, 3.8f), trousers, Style());
        Part(c, Tapered(kneeAt.x, kneeAt.y, ankle.x, ankle.y, 3.8f, 3.3f), trousers, Style());
        // The boot: a cuff up the shin and a foot pointing forward, toes down when the shin
        // trails behind.
        float toe = std::clamp(-shinAngle * 0.8f, -0.5f, 1.2f);
        // Six pixels back up the shin from the ankle, hence the negative factor.
        Vec cuff = ankle + Down(shinAngle) * -6.0f;
        // Zero points the foot level to the front and positive values tip it down. A shin at -1.5
        // gives a toe angle of 1.2, the upper limit; one kicked forward to 1.1 would give -0.88
        // and is held at -0.5.
        Vec tip = ankle + Vec{std::cos(toe), std::sin(toe)} * 8.0f;
        Shape bootShape = Union(Capsule(cuff.x, cuff.y, ankle.x, ankle.y, 4.3f), Capsule(ankle.x, ankle.y, tip.x, tip.y, 3.6f));
        Part(c, bootShape, boot, Style());
        c.Fill(Circle(cuff.x + 0.5f, cuff.y + 1.0f, 1.2f), Solid(Darker(palette::Brass(), tint)));
    }

    // Works like Leg(), but with the elbow added. The near hand carries the wrench. Effects()
    // recomputes the near hand from the same shoulder offset and lengths, so a change here has to
    // be made there too.
    void Arm(bool nearSide)
    {
        float shoulderAngle = nearSide ? p.nearShoulder : p.farShoulder, elbow = nearSide ? p.nearElbow : p.farElbow;
        float tint = nearSide ? 0.0f : 0.28f;
        Vec shoulder = Body(19.5f, nearSide ? 1.5f : -1.5f);
        Vec elbowAt = shoulder + Down(shoulderAngle) * UpperArm;
        float forearmAngle = shoulderAngle + elbow;
        Vec hand = elbowAt + Down(forearmAngle) * Forearm;
        Rgba sleeve = Darker(palette::Mustard(), tint);
        Part(c, Tapered(shoulder.x, shoulder.y, elbowAt.x, elbowAt.y, 4.0f, 3.3f), sleeve, Style());
        Part(c, Tapered(elbowAt.x, elbowAt.y, hand.x, hand.y, 3.3f, 3.0f), sleeve, Style());
        // Drawn between the sleeve and the glove, so that the glove closes over the handle.
        if (nearSide)
            Wrench(hand, forearmAngle + p.wrench);
        Vec cuff = elbowAt + Down(forearmAngle) * (Forearm * 0.55f);
        Part(c, Union(Capsule(cuff.x, cuff.y, hand.x, hand.y, 3.4f), Circle(hand.x, hand.y, 3.8f)), Darker(palette::Leather(), tint),
             Style());
    }

    // The angle is again from straight down, already including the forearm's, so a wrench turn of
    // 0 continues the line of the forearm.
    void Wrench(Vec hand, float angle)
    {
        Vec dir = Down(angle);
        Vec end = hand + dir * 15.0f, head = hand + dir * 19.0f;
        // The handle starts 3 pixels behind the hand, so its end shows past the fist.
        Shape handle = Capsule(hand.x - dir.x * 3, hand.y - dir.y * 3, end.x, end.y, 2.3f);
        // An open jaw: a disc with a notch cut along the handle's line.
        Shape jawCut = Rotate(Box(head.x - 2.2f, head.y, head.x + 2.2f, head.y + 8), head.x, head.y, -angle);
        // The notch is built pointing straight down from the head's centre, then turned by the
        // negated angle. Rotate turns the other way from the limb angles: a lean is passed to it
        // as it is, a limb angle with its sign changed.
        Shape headShape = Subtract(Circle(head.x, head.y, 5.2f), jawCut);
        Part(c, Union(handle, headShape), palette::Steel(), Style());
        c.Fill(Capsule(hand.x + dir.x * 3, hand.y + dir.y * 3, hand.x + dir.x * 10, hand.y + dir.y * 10, 1.0f),
               Solid(Hex(0xffffff, 0.45f)));
    }

    // Both tanks sit at negative side offsets, behind her back, and turn with the lean about their
    // own centres.
    void Jetpack()
    {
        Vec tank = Body(12.0f, -11.5f);
        Shape body = Rotate(RoundedBox(tank.x, tank.y, 5.4f, 13.0f, 4.5f), tank.x, tank.y, p.lean);
        Vec second = Body(13.0f, -6.0f);
        Shape backTank = Rotate(RoundedBox(second.x, second.y, 4.8f, 12.5f, 4.5f), second.x, second.y, p.lean);
        Vec nozzle = Body(-3.0f, -11.0f);
        // The flame comes before the tanks and the nozzle so that they hide its blunt root.
        if (p.flame > 0.0f)
        {
            // Against the spine, not straight down: in the flying pose's lean of 0.3 the jet
            // trails down and backwards. The bright core below covers 0.6 of the length, so a
            // flame of 30 has a core of 18.
            Vec tip = nozzle + up * -p.flame;
            c.Fill(Tapered(nozzle.x, nozzle.y, tip.x, tip.y, 7.0f, 2.0f), Solid(Hex(0xff7a1a, 0.5f)), 4.0f);
            c.Fill(Tapered(nozzle.x, nozzle.y, tip.x, tip.y, 4.8f, 1.0f), Solid(palette::Fire()));
            Vec core = nozzle + up * (-p.flame * 0.6f);
            c.Fill(Tapered(nozzle.x, nozzle.y, core.x, core.y, 3.0f, 0.6f), Solid(palette::Glow()));
        }
        Part(c, backTank, Darker(palette::Copper(), 0.2f), Style());
        Part(c, body, palette::Copper(), Style());
        // Ten pixels below and above the tank's centre at 12, inside its half height of 13.
        for (float along : {2.0f, 22.0f})
        {
            Vec band = Body(along, -11.5f);
            Shape strap = Rotate(Box(band.x - 6.0f, band.y - 1.4f, band.x + 6.0f, band.y + 1.4f), band.x, band.y, p.lean);
            c.Fill(strap, Solid(palette::Brass()));
        }
        Shape nozzleShape = Rotate(Polygon({{nozzle.x - 3, nozzle.y - 2}, {nozzle.x + 3, nozzle.y - 2}, {nozzle.x + 4, nozzle.y + 2},
                                            {nozzle.x - 4, nozzle.y + 2}}),
                                   nozzle.x, nozzle.y, p.lean);
        Part(c, nozzleShape, palette::Iron(), Style());
        Vec gauge = Body(15.0f, -11.5f);
        c.Fill(Circle(gauge.x, gauge.y, 2.2f), Solid(palette::Cream()));
        c.Fill(Ring(gauge.x, gauge.y, 2.2f, 0.6f), Solid(palette::Ink()));
    }

    // Just the loose tail; Torso() draws the wrap round the neck later and covers its root.
    void Scarf()
    {
        Vec neck = Body(24.0f, -1.0f);
        float lift = p.hair;
        // The offsets are in screen directions, so the tail follows the neck's position but not
        // the lean. Points further out rise more with the lift: at 1 the corner furthest back goes
        // from 5 below the neck to 1 above it.
        std::vector<Point> tail = {{neck.x, neck.y - 2},
                                   {neck.x - 8, neck.y - 1 - lift * 2},
                                   {neck.x - 16, neck.y + 1 - lift * 5 + std::sin(lift * 3) * 1.5f},
                                   {neck.x - 19, neck.y + 5 - lift * 6},
                                   {neck.x - 12, neck.y + 4 - lift * 3},
                                   {neck.x - 4, neck.y + 4}};
        Part(c, Polygon(tail), Darker(palette::Scarlet(), 0.15f), Style());
    }

    // Layers from the shirt outwards: vest, belt, buckle and scarf. The vest and belt are cut from
    // the torso's own shape, so they follow its lean and size.
    void Torso()
    {
        Vec chest = Body(19.0f, 0.5f);
        Shape torso = Tapered(hip.x, hip.y, chest.x, chest.y, 8.0f, 9.5f);
        Part(c, torso, palette::Mustard(), Style());
        // The leather vest over the shirt, open at the front.
        Shape vest = Subtract(torso, Rotate(Box(chest.x + 3.0f, chest.y - 12, chest.x + 12, chest.y + 30), chest.x, chest.y, p.lean));
        // Shrinking the torso by half a pixel keeps the vest inside the shirt's edge; the belt
        // below does the opposite and stands 0.8 proud.
        Part(c, Intersect(vest, Grow(torso, -0.5f)), palette::Leather(), Style());
        Vec belt = Body(2.5f, 0);
        Shape beltShape = Intersect(Grow(torso, 0.8f), Rotate(Box(belt.x - 12, belt.y - 2.3f, belt.x + 12, belt.y + 2.3f), belt.x, belt.y, p.lean));
        Part(c, beltShape, palette::DarkLeather(), Style());
        Vec buckle = Body(2.5f, 5.5f);
        Part(c, Rotate(Box(buckle.x - 2.2f, buckle.y - 2.6f, buckle.x + 2.2f, buckle.y + 2.6f), buckle.x, buckle.y, p.lean),
             palette::Brass(), Style());
        Vec neck = Body(24.0f, 0.5f);
        Part(c, Capsule(neck.x - 5, neck.y + 1, neck.x + 4, neck.y, 3.6f), palette::Scarlet(), Style());
    }

    // Draws ponytail, face, hair, goggles and features in that order, each over the last. Larger
    // shapes are built upright around the centre and rotated whole with turned(), while small
    // features just have their position turned with at() and stay upright themselves.
    void Head()
    {
        // The head takes half of the torso's lean, so she keeps looking ahead: running at a lean
        // of 0.24 tilts it by 0.12.
        const float turn = p.lean * 0.5f + p.head;
        const Vec neck = Body(24.0f, 1.0f);
        // The distance equals the radius of the face, so its circle touches the neck point
        // whatever the tilt.
        const Vec centre = neck + Up(turn) * 14.5f;
        // Head-local offsets: x to the front, y down, turned with the head.
        auto at = [&](float lx, float ly)
        {
            return Vec{centre.x + lx * std::cos(turn) - ly * std::sin(turn), centre.y + lx * std::sin(turn) + ly * std::cos(turn)};
        };
        auto turned = [&](const Shape& s) { return Rotate(s, centre.x, centre.y, turn); };
        const float cx = centre.x, cy = centre.y;

        // The ponytail swings behind the head.
        Vec root = at(-13, -3), mid = at(-20, 5 - p.hair * 6), end = at(-22 - p.hair * 8, 16 - p.hair * 14);
        Part(c, Union(Tapered(root.x, root.y, mid.x, mid.y, 5.0f, 4.6f), Tapered(mid.x, mid.y, end.x, end.y, 4.6f, 1.6f)), palette::Hair(),
             Style());
        Part(c, Circle(root.x, root.y, 2.6f), palette::Teal(), Style());

        Shape face = Union(Circle(cx, cy, 14.5f), turned(Circle(cx + 14.0f, cy + 3.0f, 1.8f)));
        Part(c, face, palette::Skin(), Style());
        // Hair: a cap over the top and back, the face cut out of it, and a fringe.
        Shape cap = Subtract(turned(Circle(cx - 2.0f, cy - 3.0f, 15.5f)), turned(Circle(cx + 5.5f, cy + 5.0f, 14.5f)));
        Shape fringe = Union(turned(Capsule(cx + 2, cy - 12, cx + 9, cy - 5, 3.2f)), turned(Capsule(cx + 7, cy - 12, cx + 13, cy - 6, 2.6f)));
        Part(c, Union(cap, fringe), palette::Hair(), Style());

        // Goggles: a strap round the forehead and two brass-rimmed lenses.
        Shape strap = Intersect(Grow(face, 1.0f), turned(Box(cx - 16, cy - 11.5f, cx + 16, cy - 7.5f)));
        c.Fill(strap, Solid(palette::DarkLeather()));
        for (auto [lx, ly, r] : {std::tuple{0.5f, -10.5f, 4.8f}, std::tuple{8.5f, -10.0f, 5.4f}})
        {
            Vec lens = at(lx, ly);
            Part(c, Circle(lens.x, lens.y, r), palette::Brass(), Style());
            c.Fill(Circle(lens.x, lens.y, r - 1.8f), RadialGradient(lens.x - 1, lens.y - 1, r, Hex(0x8fe0d4), palette::DeepTeal()));
            Glint(c, lens.x - 1.2f, lens.y - 1.2f, 1.1f);
        }

        Vec eye = at(7.5f, 1.5f);
        Rgba dark = Hex(0x2a1a2a);
        switch (p.eyes)
        {
        case Eyes::Open:
        case Eyes::Wide:
        {
            float r = p.eyes == Eyes::Wide ? 4.0f : 3.5f;
            c.Fill(Ellipse(eye.x, eye.y, 2.6f, r), Solid(dark));
            Glint(c, eye.x - 0.7f, eye.y - 1.2f, 0.9f, 1.0f);
            Vec brow = at(8.0f, -3.6f);
            c.Fill(Capsule(brow.x - 2.5f, brow.y + 0.3f, brow.x + 2.0f, brow.y - 0.4f, 0.7f), Solid(Darker(palette::Hair(), 0.3f)));
            break;
        }
        case Eyes::Closed:
            // With y downwards the angles from Pi to 2 Pi are the upper half of a circle, so the
            // closed lid arches up. The smile below uses angles between 0 and Pi and curves the
            // other way.
            c.Fill(Arc(eye.x, eye.y + 1.5f, 2.6f, 0.75f, Pi * 1.15f, Pi * 1.85f), Solid(dark));
            break;
        case Eyes::Crossed:
            c.Fill(Capsule(eye.x - 2, eye.y - 2, eye.x + 2, eye.y + 2, 0.75f), Solid(dark));
            c.Fill(Capsule(eye.x - 2, eye.y + 2, eye.x + 2, eye.y - 2, 0.75f), Solid(dark));
            break;
        }
        Vec cheek = at(8.5f, 6.5f);
        c.Fill(Circle(cheek.x, cheek.y, 2.4f), Solid(Hex(0xff7a6a, 0.45f)), 2.0f);
        Vec mouth = at(11.0f, 8.5f);
        switch (p.mouth)
        {
        case Mouth::Smile:
            c.Fill(Arc(mouth.x, mouth.y - 1.5f, 2.4f, 0.65f, Pi * 0.2f, Pi * 0.8f), Solid(dark));
            break;
        case Mouth::Grin:
            // The box keeps the lower half of the circle, giving a flat upper lip.
            c.Fill(Intersect(Circle(mouth.x, mouth.y - 1.2f, 3.0f), Box(mouth.x - 4, mouth.y - 1.2f, mouth.x + 4, mouth.y + 3)), Solid(dark));
            c.Fill(Circle(mouth.x, mouth.y + 0.9f, 1.2f), Solid(Hex(0xe0605a)));
            break;
        case Mouth::Open:
            c.Fill(Ellipse(mouth.x, mouth.y, 1.7f, 2.3f), Solid(dark));
            break;
        case Mouth::Flat:
            c.Fill(Capsule(mouth.x - 1.8f, mouth.y, mouth.x + 1.8f, mouth.y + 0.3f, 0.6f), Solid(dark));
            break;
        }
        if (p.stars >= 0)
            for (int i = 0; i < 3; ++i)
            {
                // Three stars a third of a turn apart, on a flattened ellipse 19 wide and 5 high
                // to either side of a point above the head. The angle also spins each star.
                float a = p.stars + i * 2 * Pi / 3;
                float sx = cx + std::cos(a) * 19, sy = cy - 19 + std::sin(a) * 5;
                Part(c, Star(sx, sy, 4.2f, a), palette::Glow(), Style());
            }
    }

    // The extras that belong to a blow, each switched on by its pose. Both start from the near
    // shoulder as Arm(true) places it.
    void Effects()
    {
        // Equal ends mean no trail, and the test also keeps the fade below from dividing by zero.
        if (p.smearFrom != p.smearTo)
        {
            // The trail of the wrench head round the shoulder, fading towards where it began.
            Vec shoulder = Body(19.5f, 1.5f);
            // Changes an angle from straight down into the one atan2 gives, which counts from the
            // right. A trail from 3.4 to 1.2 becomes -1.83 to 0.37.
            float a0 = Pi / 2 - p.smearFrom, a1 = Pi / 2 - p.smearTo;
            float radius = UpperArm + Forearm + 14.0f;
            // The ends are sorted because a swing may run either way; a0 still remembers where it
            // began, for the fade.
            Shape band = Arc(shoulder.x, shoulder.y, radius, 4.5f, std::min(a0, a1), std::max(a0, a1));
            c.Fill(band,
                   [=](float x, float y)
                   {
                       float a = std::atan2(y - shoulder.y, x - shoulder.x);
                       // The remainder brings the difference into -Pi to Pi, so the jump in atan2
                       // behind her does not break the fade. That also means a trail should span
                       // no more than half a turn. Opacity runs from 0.15 at the start to 0.85
                       // where the swing ends.
                       float t = std::clamp(std::fabs(std::remainder(a - a0, 2 * Pi)) / std::fabs(a1 - a0), 0.0f, 1.0f);
                       return Hex(0xfff6d8, 0.15f + 0.7f * t);
                   },
                   2.0f);
        }
        if (p.sparks)
        {
            Vec shoulder = Body(19.5f, 1.5f);
            // The same chain as Arm(true), carried on by 21 pixels along the wrench to reach its
            // jaw.
            Vec hand = shoulder + Down(p.nearShoulder) * UpperArm + Down(p.nearShoulder + p.nearElbow) * Forearm;
            Vec head = hand + Down(p.nearShoulder + p.nearElbow + p.wrench) * 21.0f;
            // A fixed seed, started afresh on each call, so the spray has the same pattern
            // whenever the art is generated.
            Rng rng(7);
            for (int i = 0; i < 7; ++i)
            {
                // From -Pi to 0 is the half circle above the point, as y grows downwards, so the
                // sparks fly up from the blow.
                float a = rng.Range(-Pi, 0.0f), d = rng.Range(4.0f, 11.0f);
                float sx = head.x + std::cos(a) * d, sy = head.y + std::sin(a) * d;
                c.Fill(Capsule(head.x + std::cos(a) * 3, head.y + std::sin(a) * 3, sx, sy, 0.8f), Solid(palette::Glow()));
                c.Fill(Circle(sx, sy, 2.0f), Solid(Hex(0xffb040, 0.6f)), 2.0f);
            }
        }
    }

    Canvas& c;
    // A reference, not a copy: the pose passed in must stay alive while painting.
    const Pose& p;
    Vec hip{}, up{}, front{};
};

// The cell must match the 128 x 128 frame size MakeDezira() gives its sheet, and the painter's hip
// and ground positions assume it too.
Canvas DrawPose(const Pose& pose)
{
    Canvas cell(128, 128);
    DeziraPainter(cell, pose).Paint();
    return cell;
}

// ---- the animations' poses ----------------------------------------------------------

std::vector<Pose> IdlePoses()
{
    std::vector<Pose> poses;
    for (int i = 0; i < 4; ++i)
    {
        // Runs 0, 1, 0, -1 over the four frames, so the last leads smoothly back into the first.
        // The hip rises on the in-breath, from 0.6 to -0.2, as negative y is up.
        float breath = std::sin(i * Pi / 2);
        Pose p;
        p.y = 0.6f - 0.8f * breath;
        p.lean = 0.05f + 0.02f * breath;
        p.nearShoulder = 0.12f + 0.04f * breath;
        p.nearElbow = 0.5f;
        p.wrench = -0.4f;
        p.farShoulder = -0.1f - 0.04f * breath;
        p.hair = 0.1f * breath;
        p.eyes = i == 3 ? Eyes::Closed : Eyes::Open;   // a blink
        poses.push_back(p);
    }
    return poses;
}

std::vector<Pose> RunPoses()
{
    std::vector<Pose> poses;
    for (int i = 0; i < 8; ++i)
    {
        // Eight even steps that stop short of a full turn; including it would show the first pose
        // twice in a row.
        float phase = i * 2 * Pi / 8;
        Pose p;
        p.lean = 0.24f;
        // Twice the leg's rate, since a cycle holds two strides. The body is highest, at -2, when
        // the legs pass each other and lowest, at 3, when they are furthest apart.
        p.y = -2.5f * std::cos(2 * phase) + 0.5f;
        p.nearHip = 0.75f * std::sin(phase);
        p.farHip = 0.75f * std::sin(phase + Pi);
        // A knee bends most while its leg swings forward under the body.
        p.nearKnee = 0.2f + 1.3f * std::max(0.0f, std::cos(phase));
        p.farKnee = 0.2f + 1.3f * std::max(0.0f, std::cos(phase + Pi));
        // Each arm swings against the leg on its own side.
        p.nearShoulder = -0.8f * std::sin(phase);
        p.farShoulder = 0.8f * std::sin(phase);
        p.nearElbow = 1.3f;
        p.farElbow = 1.3f;
        p.wrench = -1.0f;
        p.hair = 0.5f + 0.25f * std::sin(2 * phase);
        p.mouth = Mouth::Grin;
        poses.push_back(p);
    }
    return poses;
}

std::vector<Pose> RepairPoses()
{
    // Kneeling at a station, hammering with the wrench; sparks fly on the blow.
    const float arm[4] = {1.0f, 2.4f, 2.9f, 1.3f};
    std::vector<Pose> poses;
    for (int i = 0; i < 4; ++i)
    {
        Pose p;
        // The lowered hip puts the far knee at about row 114, near the ground, with its shin
        // folded back. Change this together with the leg angles or she hovers or sinks.
        p.y = 13.0f;
        p.lean = 0.32f;
        p.head = 0.15f;
        p.nearHip = 1.35f;
        p.nearKnee = 2.0f;
        p.farHip = 0.25f;
        p.farKnee = 2.05f;
        p.nearShoulder = arm[i];
        p.nearElbow = i == 2 ? 0.3f : 0.8f;
        p.wrench = -0.2f;
        p.farShoulder = 0.9f;
        p.farElbow = 0.6f;
        p.mouth = i == 0 ? Mouth::Open : Mouth::Flat;
        p.eyes = i == 0 ? Eyes::Closed : Eyes::Open;
        p.sparks = i == 0;
        poses.push_back(p);
    }
    return poses;
}

std::vector<Pose> FlyPoses()
{
    // Alternates short and long so that the jet flickers instead of growing steadily.
    const float flame[4] = {24, 32, 26, 34};
    std::vector<Pose> poses;
    for (int i = 0; i < 4; ++i)
    {
        float sway = std::sin(i * Pi / 2);
        Pose p;
        p.y = -10.0f + sway;
        p.lean = 0.3f;
        p.nearHip = -0.15f + 0.1f * sway;
        p.farHip = 0.2f - 0.1f * sway;
        p.nearKnee = 0.6f;
        p.farKnee = 0.9f;
        p.nearShoulder = 1.0f + 0.1f * sway;
        p.nearElbow = 0.6f;
        p.wrench = -0.6f;
        p.farShoulder = 0.6f;
        p.farElbow = 0.9f;
        p.flame = flame[i];
        p.hair = 1.0f + 0.2f * sway;
        p.mouth = Mouth::Grin;
        poses.push_back(p);
    }
    return poses;
}

std::vector<Pose> LandingPoses()
{
    // Hip drop and knee bend shrink together, which keeps the near foot planted. In frame 0 the
    // ankle lies at 96 + 7.2 + 12.9 + 0.7, about 117, where it is when she stands, and the other
    // two frames stay within a pixel of that.
    const float drop[3] = {9.0f, 5.0f, 1.5f};
    const float bend[3] = {1.6f, 1.0f, 0.4f};
    std::vector<Pose> poses;
    for (int i = 0; i < 3; ++i)
    {
        Pose p;
        p.y = drop[i];
        p.lean = 0.35f - i * 0.1f;
        p.nearHip = 0.35f + bend[i] * 0.45f;
        p.nearKnee = bend[i];
        p.farHip = -0.1f + bend[i] * 0.4f;
        p.farKnee = bend[i];
        p.nearShoulder = 1.6f - i * 0.5f;
        p.nearElbow = 0.4f;
        p.farShoulder = 1.3f - i * 0.5f;
        p.farElbow = 0.4f;
        p.wrench = -0.3f;
        p.hair = 0.8f - i * 0.3f;
        p.eyes = i == 0 ? Eyes::Closed : Eyes::Open;
        p.mouth = i == 0 ? Mouth::Open : Mouth::Smile;
        poses.push_back(p);
    }
    return poses;
}

std::vector<Pose> AttackPoses()
{
    // Wind-up behind the head, the swing down in front, the follow-through.
    const float arm[5] = {-2.3f, -2.9f, 1.2f, 1.7f, 1.0f};
    const float lean[5] = {-0.05f, -0.1f, 0.35f, 0.4f, 0.25f};
    std::vector<Pose> poses;
    for (int i = 0; i < 5; ++i)
    {
        Pose p;
        p.lean = lean[i];
        p.y = i >= 2 ? 3.0f : 0.5f;
        p.nearHip = i >= 2 ? 0.65f : 0.35f;
        p.nearKnee = i >= 2 ? 0.7f : 0.3f;
        p.farHip = -0.45f;
        p.farKnee = 0.25f;
        p.nearShoulder = arm[i];
        p.nearElbow = i < 2 ? -0.5f : 0.1f;
        p.wrench = 0.0f;
        p.farShoulder = i >= 2 ? -0.7f : 0.5f;
        p.farElbow = 0.8f;
        p.mouth = i == 2 || i == 3 ? Mouth::Open : Mouth::Flat;
        p.hair = i >= 2 ? 0.6f : 0.1f;
        if (i == 2)
        {
            // The wind-up angle -2.9 plus a full turn, about 3.4. Written as -2.9 the trail would
            // run down behind her back; as 3.4 it passes overhead and comes down in front to 1.2,
            // this frame's arm angle.
            p.smearFrom = 3.4f;
            p.smearTo = 1.2f;
        }
        if (i == 3)
        {
            // This trail climbs instead, from almost straight down to the arm's 1.7, just above
            // level.
            p.smearFrom = 0.2f;
            p.smearTo = 1.7f;
        }
        poses.push_back(p);
    }
    return poses;
}

std::vector<Pose> JumpAttackPoses()
{
    // In the air, knees tucked, an overhead swing that ends pointing down in front.
    const float arm[5] = {-2.6f, 3.0f, 2.0f, 1.0f, 0.6f};
    std::vector<Pose> poses;
    for (int i = 0; i < 5; ++i)
    {
        Pose p;
        p.y = -16.0f + i * 1.5f;
        p.lean = 0.1f + i * 0.08f;
        p.nearHip = 1.1f;
        p.nearKnee = 1.9f;
        p.farHip = 0.6f;
        p.farKnee = 1.6f;
        p.nearShoulder = arm[i];
        p.nearElbow = 0.1f;
        p.farShoulder = -0.6f;
        p.farElbow = 1.0f;
        p.flame = i % 2 == 0 ? 9.0f : 12.0f;
        p.hair = 0.9f;
        p.mouth = Mouth::Open;
        if (i == 2)
        {
            // Each trail starts where the arm was two frames earlier, here -2.6 plus a full turn,
            // and ends at the current angle.
            p.smearFrom = 3.7f;
            p.smearTo = 2.0f;
        }
        if (i == 3)
        {
            p.smearFrom = 3.0f;
            p.smearTo = 1.0f;
        }
        poses.push_back(p);
    }
    return poses;
}

std::vector<Pose> DeathPoses()
{
    std::vector<Pose> poses;
    // Knocked back off her feet...
    Pose hit;
    hit.y = -3.0f;
    hit.x = -2.0f;
    hit.lean = -0.45f;
    hit.head = -0.3f;
    hit.nearHip = 0.5f;
    hit.farHip = 0.2f;
    hit.nearKnee = 0.6f;
    hit.farKnee = 0.8f;
    hit.nearShoulder = 2.5f;
    hit.farShoulder = 2.2f;
    hit.nearElbow = 0.4f;
    hit.wrench = 0.8f;
    hit.eyes = Eyes::Wide;
    hit.mouth = Mouth::Open;
    hit.hair = 1.2f;
    poses.push_back(hit);
    // Starts as a copy, so the arms, knees, head tilt, wrench and open mouth carry over from the
    // hit; editing those there changes both frames.
    Pose falling = hit;
    falling.y = 10.0f;
    falling.x = -5.0f;
    falling.lean = -0.75f;
    falling.nearHip = 1.1f;
    falling.farHip = 0.9f;
    falling.eyes = Eyes::Crossed;
    falling.hair = 0.8f;
    poses.push_back(falling);
    // ... then sitting dazed while stars circle her head.
    for (int i = 0; i < 4; ++i)
    {
        Pose p;
        p.x = -6.0f;
        // Puts the hip at row 113. With the torso's radius of 8 there, her seat meets the ground
        // line, and the thighs lie nearly level.
        p.y = 26.0f;
        p.lean = -0.15f;
        p.head = 0.12f * std::sin(i * Pi / 2);
        p.nearHip = 1.45f;
        p.nearKnee = 0.35f;
        p.farHip = 1.3f;
        p.farKnee = 0.55f;
        p.nearShoulder = 0.55f;
        p.nearElbow = 0.3f;
        p.wrench = 1.2f;
        p.farShoulder = -0.5f;
        p.farElbow = 0.2f;
        p.eyes = Eyes::Crossed;
        p.mouth = Mouth::Flat;
        // Steps of 30 degrees. Four of them make the 120 degrees between two stars, so going back
        // to the first of these frames shows no jump.
        p.stars = i * Pi / 6;
        poses.push_back(p);
    }
    return poses;
}

std::vector<Pose> CheerPoses()
{
    const float hop[4] = {0.0f, -4.0f, -6.0f, -3.0f};
    std::vector<Pose> poses;
    for (int i = 0; i < 4; ++i)
    {
        Pose p;
        p.y = hop[i];
        p.lean = -0.05f;
        p.head = -0.15f;
        p.nearHip = 0.25f;
        p.farHip = -0.2f;
        // Knees bend in the grounded frame and straighten during the hop.
        p.nearKnee = i == 0 ? 0.5f : 0.15f;
        p.farKnee = i == 0 ? 0.5f : 0.15f;
        p.nearShoulder = 2.9f + 0.08f * std::sin(i * Pi / 2);
        p.nearElbow = 0.2f;
        p.wrench = 0.2f;
        p.farShoulder = -0.35f;
        // The large negative bend folds the far forearm up and behind her.
        p.farElbow = -1.9f;
        p.eyes = i >= 2 ? Eyes::Closed : Eyes::Open;
        p.mouth = Mouth::Grin;
        p.hair = 0.3f + 0.1f * i;
        poses.push_back(p);
    }
    return poses;
}

// ---- the slash and the shadow -------------------------------------------------------

// The "Attack" object's own sprite: a crescent of light swept by the wrench.
Canvas Slash()
{
    Canvas c(128, 128);
    const float cx = 40, cy = 64;
    // The second circle is smaller and shifted left, which leaves a crescent open to the left. On
    // the middle line it reaches from x = 74 to 96, 22 pixels thick.
    Shape crescent = Subtract(Circle(cx, cy, 56), Circle(cx - 16, cy, 50));
    crescent = Intersect(crescent, Box(0, 0, 128, 128));
    c.Fill(Grow(crescent, 3), Solid(Hex(0xffc870, 0.35f)), 6.0f);
    c.Fill(crescent, [=](float, float y)
           {
               // Grows with the height above or below the middle, so the light fades from 0.95
               // there to 0.15 at the top and bottom of the circle.
               float t = std::fabs(y - cy) / 56;
               return Hex(0xfff3d6, 0.95f - 0.8f * t);
           });
    c.Fill(Subtract(Circle(cx, cy, 53), Circle(cx - 8, cy, 50)), Solid(Hex(0xffffff, 0.8f)), 1.5f);
    return c;
}

Canvas ShadowBlob()
{
    Canvas c(128, 32);
    c.Fill(Ellipse(64, 16, 52, 10), Solid(Hex(0x1a0e14, 0.55f)), 12.0f);
    return c;
}
} // namespace

// Each pose list becomes one animation: its poses are drawn in turn, stored as numbered frames of
// one shared sheet, and the frame names are then grouped under the animation's name. The sheet is
// written after the last animation has been added; the slash and the shadow are separate images.
void MakeDezira(GeneratedFiles& out)
{
    SheetBuilder sheet("Assets/Sprites/Dezira/Dezira.png", 128, 128, 8);
    struct Animation
    {
        const char* name;
        // The index is appended to this, so prefixes must differ between animations to keep frame
        // names unique in the shared sheet. It is listed apart from the name because one cannot be
        // derived from the other: DeziraRun uses dezira_run_.
        const char* framePrefix;
        std::vector<Pose> poses;
        float delay;
    };
    const std::vector<Animation> animations = {
        {"a_dezira_idle", "dezira_idle_", IdlePoses(), 0.18f},
        {"DeziraRun", "dezira_run_", RunPoses(), 0.07f},
        {"a_dezira_repairing", "dezira_repairing_", RepairPoses(), 0.1f},
        {"a_dezira_fly", "dezira_fly_", FlyPoses(), 0.08f},
        {"a_dezira_landing", "dezira_landing_", LandingPoses(), 0.08f},
        {"a_dezira_attack", "dezira_attack_", AttackPoses(), 0.06f},
        {"a_dezira_jump_attack", "dezira_jump_attack_", JumpAttackPoses(), 0.06f},
        {"a_dezira_death", "dezira_death_", DeathPoses(), 0.12f},
        {"a_dezira_pose", "dezira_pose_", CheerPoses(), 0.15f},
    };
    for (const Animation& animation : animations)
    {
        std::vector<std::string> frames;
        for (size_t i = 0; i < animation.poses.size(); ++i)
        {
            frames.push_back(animation.framePrefix + std::to_string(i));
            sheet.AddFrame(frames.back(), DrawPose(animation.poses[i]));
        }
        sheet.AddAnimation(animation.name, frames, animation.delay);
    }
    sheet.Write(out);
    out.Put("Assets/Sprites/Dezira/Slash.png", Slash().EncodePng());
    out.Put("Assets/Sprites/Dezira/Shadow.png", ShadowBlob().EncodePng());
}
} // namespace art
