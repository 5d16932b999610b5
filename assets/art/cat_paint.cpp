// The shared pose geometry and the painter that turns a pose and a kind into a cell.
#include <cairo.h>

#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "cat.h"

namespace art {
namespace {

// Draws one cat picture as hard-edged pixels: a column number gives a pose, built of ellipses,
// limbs and a tail curve in cell coordinates, and a kind gives the colours and markings laid on
// it. Cairo renders each body group and each marking into an on/off mask, and the painter combines
// them in one shared cell. A later group overwrites what lies under it, so the order of calls is
// the depth order, from the tail to the paw raised before the face. A last pass tidies the
// silhouette and rings it. The icon face uses the same head steps without a body.
constexpr double Pi = 3.14159265358979323846;

// A point or a vector in cell pixels. As in cairo, y grows downward, so a smaller y is higher on
// the cat.
struct Pt {
    double x = 0;
    double y = 0;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
Pt Lerp(Pt a, Pt b, double t) { return a + (b - a) * t; }
double Lerp(double a, double b, double t) { return a + (b - a) * t; }
// A vector of zero length comes back as zero instead of dividing by zero.
Pt Unit(Pt a)
{
    const double n = std::hypot(a.x, a.y);
    return n > 0 ? a * (1 / n) : Pt{0, 0};
}

// With y downward, a positive angle turns clockwise on the screen. The seated torso's -62
// therefore points its +x axis, the head end, up and to the right.
struct Ellipse {
    Pt c;
    double rx, ry;
    double angle;  // degrees; the +x axis of the unit frame points this way
};

// Which group a limb merges into, in drawing order.
enum class Layer { Behind, Body, BeforeHead, OverHead };

// One stroke from top through joint to paw, with an ellipse for the paw. Depth and colour are
// separate choices: the stretched hind leg in Seated is drawn Behind, yet is not far and so keeps
// the coat colour.
struct Limb {
    Pt top, joint, paw;
    double width;
    double pawRx, pawRy;
    Layer layer;
    bool far;  // the far side: drawn in the shade colour
};

// Control points of a cubic Bezier curve: it starts at base and ends at tip, while c1 and c2 only
// pull it towards them. width is the full thickness.
struct Tail {
    Pt base, c1, c2, tip;
    double width;
};

// The radius r is also the unit for ears, cheeks, eyes and markings, so they move, grow and turn
// with the head.
struct Head {
    Pt c;
    double r;
    double tilt;  // degrees, positive nods the face down
};

// Torso, haunch and chest are filled as one shape together with the Body limbs. Markings find
// their place through these ellipses, so a changed pose carries them along.
struct Pose {
    Ellipse torso, haunch, chest;
    Head head;
    Tail tail;
    std::vector<Limb> limbs;
    bool eyesOpen = true;
};

// ---- The poses ----------------------------------------------------------------------------

Limb Leg(Pt top, Pt joint, Pt paw, Layer layer, bool far)
{
    return {top, joint, paw, far ? 5.2 : 5.8, 3.6, 2.3, layer, far};
}

// Differs from Leg in its thicker stroke and nearly round paw, 3.6 by 3.4 against 3.6 by 2.3,
// because the paw is held up and not flattened on the ground.
Limb Arm(Pt top, Pt joint, Pt paw, Layer layer, bool far)
{
    return {top, joint, paw, far ? 5.8 : 6.6, 3.6, 3.4, layer, far};
}

// Tail from the rump out to an end in the cell's left-most columns; rise 0 hangs low, 1 stands high.
Tail WalkingTail(double rise)
{
    // The two extremes, blended point by point. With rise 1/3 the tip's y goes from 60 towards 11
    // by a third, to about 43.7, while its x stays between 2.6 and 3.
    const Tail low{{12, 40}, {5, 42}, {2, 50}, {2.6, 60}, 4.6};
    const Tail high{{12, 38}, {3, 36}, {0.5, 26}, {3.0, 11}, 4.6};
    return {Lerp(low.base, high.base, rise), Lerp(low.c1, high.c1, rise), Lerp(low.c2, high.c2, rise),
            Lerp(low.tip, high.tip, rise), low.width};
}

// Standing and walking: `stride` 0 stands square, 1 is the longest step of the cycle.
Pose Walking(double stride, double rise)
{
    Pose p;
    // Rounded to whole pixels, so the body moves without changing its pixel shape. Strides 0 and 1
    // give 0; 1/3 and 2/3 give sin 60 degrees, 0.87, which rounds to 1 pixel up.
    const double bob = std::round(std::sin(stride * Pi) * 1.0);
    p.torso = {{26, 44 - bob}, 15, 9.5, -3};
    p.haunch = {{16, 45 - bob}, 8, 9, 0};
    p.chest = {{37, 43 - bob}, 8, 9.5, 0};
    p.head = {{45, 31 - bob}, 10.5, 0};
    p.tail = WalkingTail(rise);
    // Only the root follows the body up, so the tail stays attached while its free end is placed
    // by rise alone.
    p.tail.base.y -= bob;

    // Diagonal pairs move together: near front with far hind, far front with near hind.
    const double reach = 6.5 * stride;
    // The factor 0.85 keeps the foot slightly off the ground at the longest step: stride 1 gives
    // about 1.45 pixels, where a full half-wave would give 0.
    const double lift = 3.2 * std::sin(stride * Pi * 0.85);
    auto swing = [&](Pt top, Pt joint, Pt paw, double dir, bool hind) {
        // The leg that reaches forward is lifted while it travels; the other pushes back.
        Pt j = joint + Pt{dir * reach * 0.5, 0};
        // The paw travels the whole reach, the joint half of it and the top none, so the leg
        // swings from the body.
        Pt f = paw + Pt{dir * reach, 0};
        if (dir > 0) {
            f.y -= lift;
            // The lifted leg also bends: a hind joint is drawn back and a front joint pushed
            // forward, in proportion to the lift, by 1.5 and 1.2 pixels at a lift of 3.2.
            j = j + Pt{hind ? -1.5 * lift / 3.2 : 1.2 * lift / 3.2, -lift * 0.4};
        }
        top.y -= bob;
        return std::array<Pt, 3>{top, j, f};
    };
    // At stride 1 this far front paw moves back from x 35 to 28.5, while the near front paw moves
    // forward from 41 to 47.5 and is lifted.
    const auto ff = swing({34, 47}, {34.5, 56}, {35, 64.5}, -1, false);
    const auto fh = swing({22, 49}, {20, 57.5}, {22, 64.5}, +1, true);
    const auto nf = swing({39, 46}, {40, 56}, {41, 64.5}, +1, false);
    const auto nh = swing({16, 49}, {12.5, 57.5}, {15, 64.5}, -1, true);
    p.limbs.push_back(Leg(ff[0], ff[1], ff[2], Layer::Behind, true));
    p.limbs.push_back(Leg(fh[0], fh[1], fh[2], Layer::Behind, true));
    p.limbs.push_back(Leg(nf[0], nf[1], nf[2], Layer::Body, false));
    p.limbs.push_back(Leg(nh[0], nh[1], nh[2], Layer::Body, false));
    return p;
}

// The parts that all seated poses share. It holds just the far front leg; the callers add the
// other limbs, or clear the list first when both front paws are raised.
Pose SeatedBase()
{
    Pose p;
    p.haunch = {{21, 55}, 12, 11, 0};
    p.torso = {{29, 46}, 13, 9, -62};
    p.chest = {{36, 44}, 8, 11, 0};
    p.head = {{39, 25}, 10.5, 0};
    p.tail = {{12, 60}, {4, 65}, {0.5, 62.5}, {2.6, 54}, 4.6};
    p.limbs.push_back(Leg({33, 50}, {34, 57}, {34.5, 64.5}, Layer::Behind, true));
    return p;
}

// Seated with the near hind paw stretched out in front.
Pose Seated(bool eyesOpen)
{
    Pose p = SeatedBase();
    // Behind makes this leg a group of its own, painted before the body, so the body covers its
    // upper end and the paw shows in front with its own outline.
    p.limbs.push_back(Leg({24, 61}, {37, 63}, {49, 64.5}, Layer::Behind, false));
    p.limbs.push_back(Leg({38, 48}, {39, 57}, {40.5, 64.5}, Layer::Body, false));
    p.eyesOpen = eyesOpen;
    return p;
}

// Seated on folded hind legs, both front paws lifted to the face.
Pose Washing(bool overFace)
{
    Pose p = SeatedBase();
    // Removes the standing front leg of the base pose; otherwise the cat would have three front
    // legs.
    p.limbs.clear();
    p.limbs.push_back(Leg({30, 60}, {31, 63}, {32, 64.5}, Layer::Body, false));
    p.eyesOpen = false;
    if (!overFace) {
        // Licking: the near paw at the mouth, the far one tucked under the chin.
        p.head = {{40, 26}, 10.5, 12};
        p.limbs.push_back(Arm({34, 48}, {42, 53}, {48, 41}, Layer::BeforeHead, true));
        p.limbs.push_back(Arm({37, 47}, {46, 52}, {47.5, 35.5}, Layer::OverHead, false));
    } else {
        // Wiping: the near paw drawn up over the eye, the far one at the cheek.
        p.head = {{39, 28}, 10.5, 18};
        p.limbs.push_back(Arm({34, 48}, {45, 48}, {49, 33}, Layer::BeforeHead, true));
        // OverHead is painted after the eyes and nose, so this paw hides whatever part of the face
        // it crosses.
        p.limbs.push_back(Arm({37, 47}, {47, 46}, {44, 24}, Layer::OverHead, false));
    }
    return p;
}

// Columns 1 to 4 raise the tail in step with the stride. Column 5 is column 0 with closed eyes, so
// the two can alternate as a blink without anything else moving.
Pose PoseOf(int column)
{
    switch (column) {
    case 0: return Seated(true);
    case 1: return Walking(0, 0);
    case 2: return Walking(1.0 / 3, 1.0 / 3);
    case 3: return Walking(2.0 / 3, 2.0 / 3);
    case 4: return Walking(1, 1);
    case 5: return Seated(false);
    case 6: return Washing(false);
    case 7: return Washing(true);
    }
    throw std::out_of_range("no such column");
}

// ---- Shapes, filled with antialiasing off ----------------------------------------------------

// Zig-zag of period 1, 0 at whole numbers and 1 half-way: the tufts of a long coat.
double Tuft(double x) { return 1 - 2 * std::abs(x - std::floor(x) - 0.5); }

void EllipsePath(cairo_t* cr, const Ellipse& e, double fluff)
{
    const double a = e.angle * Pi / 180;
    // About one tuft for each 4.5 pixels of the approximate perimeter, and at least six. The whole
    // number matters: the zig-zag then closes without a jump. Radii 15 and 9.5 give 17 tufts.
    const int tufts = std::max(6, static_cast<int>(std::lround(Pi * (e.rx + e.ry) / 4.5)));
    // Eight points for each tuft, so the fourth lands exactly on its peak and the eighth in the
    // next valley. A smooth ellipse is a polygon of 64 points.
    const int n = fluff > 0 ? tufts * 8 : 64;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * Pi * i / n;
        const double grow = fluff * Tuft(static_cast<double>(i) * tufts / n);
        // The point is found on the upright ellipse, pushed outward by the tuft, then turned by
        // the angle and moved to the centre.
        const double lx = (e.rx + grow) * std::cos(t);
        const double ly = (e.ry + grow) * std::sin(t);
        const double x = e.c.x + lx * std::cos(a) - ly * std::sin(a);
        const double y = e.c.y + lx * std::sin(a) + ly * std::cos(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void FillEllipse(cairo_t* cr, const Ellipse& e, double fluff = 0)
{
    EllipsePath(cr, e, fluff);
    cairo_fill(cr);
}

void FillCircle(cairo_t* cr, Pt c, double r) { FillEllipse(cr, {c, r, r, 0}); }

void FillPolygon(cairo_t* cr, std::initializer_list<Pt> pts)
{
    bool first = true;
    for (Pt p : pts) {
        if (first) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The round caps reach half the width beyond both ends. The width is measured in the current cairo
// frame.
void StrokeCapsule(cairo_t* cr, Pt a, Pt b, double width)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
}

// The paw's pad: flat on the ground for a standing leg, round for a raised one.
Ellipse PawOf(const Limb& l) { return {l.paw + Pt{l.layer == Layer::OverHead || l.layer == Layer::BeforeHead ? 0.0 : 0.9, 0.0}, l.pawRx, l.pawRy, 0}; }

void FillLimb(cairo_t* cr, const Limb& l, double extra)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, l.width + extra);
    cairo_move_to(cr, l.top.x, l.top.y);
    cairo_line_to(cr, l.joint.x, l.joint.y);
    cairo_line_to(cr, l.paw.x, l.paw.y);
    cairo_stroke(cr);
    Ellipse paw = PawOf(l);
    // The paw widens by half the extra on each side, as the stroke does, but grows only a quarter
    // in height, so a fluffy paw does not sink far below the ground line.
    paw.rx += extra / 2;
    paw.ry += extra / 4;
    FillEllipse(cr, paw);
}

// The sock or point: the paw and the lower part of the leg below the joint.
void FillSock(cairo_t* cr, const Limb& l, double from, double extra)
{
    // Slightly wider than the limb so that no rim of plain fur is left at its sides; Group cuts
    // off whatever lies outside the limb. from is the share of the way from joint to paw: 0.55
    // starts just past the middle.
    StrokeCapsule(cr, Lerp(l.joint, l.paw, from), l.paw, l.width + extra + 0.6);
    Ellipse paw = PawOf(l);
    paw.rx += extra / 2 + 0.5;
    paw.ry += extra / 4 + 0.5;
    FillEllipse(cr, paw);
}

// s is the curve's parameter, not a distance, so equal steps of s need not be equally long on the
// tail.
Pt Bezier(const Tail& t, double s)
{
    const double u = 1 - s;
    return t.base * (u * u * u) + t.c1 * (3 * u * u * s) + t.c2 * (3 * u * s * s) + t.tip * (s * s * s);
}

Pt TailNormal(const Tail& t, double s)
{
    // The direction is taken between two nearby points. At the ends one of them is clamped to the
    // curve, which leaves a one-sided difference instead of a point beyond the tail.
    const Pt d = Unit(Bezier(t, std::min(1.0, s + 0.01)) - Bezier(t, std::max(0.0, s - 0.01)));
    return {-d.y, d.x};
}

// The tail between s0 and s1 of its length, as a band with a rounded end.
void FillTailSpan(cairo_t* cr, const Tail& t, double s0, double s1, double width, double fluff)
{
    const int n = 40;
    std::vector<Pt> left, right;
    for (int i = 0; i <= n; ++i) {
        const double s = Lerp(s0, s1, static_cast<double>(i) / n);
        // Half the width, plus seven tufts over the whole tail, plus a swelling that is greatest
        // in the middle and gone at both ends. With no fluff it is a plain band.
        const double half = width / 2 + fluff * 0.7 * Tuft(s * 7) + fluff * 0.4 * std::sin(s * Pi);
        const Pt c = Bezier(t, s);
        const Pt nrm = TailNormal(t, s);
        left.push_back(c + nrm * half);
        // Half a period out of step with the other side, so tufts do not stand exactly opposite
        // each other.
        right.push_back(c - nrm * (half + fluff * 0.4 * Tuft(s * 7 + 0.5)));
    }
    cairo_move_to(cr, left[0].x, left[0].y);
    for (const Pt& p : left) cairo_line_to(cr, p.x, p.y);
    // The second side is walked backwards, which makes the two sides one closed outline instead of
    // a crossed one.
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Only a span that reaches the tip is rounded. Rings end square, and the base needs no cap
    // because the body is painted over it.
    if (s1 >= 1) FillCircle(cr, t.tip, width / 2 + fluff * 0.5);
}

// Head-frame point: (a, b) in head radii, turned by the head's tilt.
Pt HeadPoint(const Head& h, double a, double b)
{
    // a runs towards the face and b downward. With the head at (45, 31), r 10.5 and no tilt,
    // (-0.3, -0.08) gives (41.85, 30.16). A positive tilt turns the face side down.
    const double t = h.tilt * Pi / 180;
    return {h.c.x + h.r * (a * std::cos(t) - b * std::sin(t)), h.c.y + h.r * (a * std::sin(t) + b * std::cos(t))};
}

// Polar form of HeadPoint: 0 degrees points to the face side and negative angles lie above the
// centre, so -90 is the crown.
Pt OnHead(const Head& h, double degrees, double dist)
{
    const double t = degrees * Pi / 180;
    return HeadPoint(h, dist * std::cos(t), dist * std::sin(t));
}

struct Ear {
    Pt a, tip, b;
};

std::array<Ear, 2> EarsOf(const Head& h)
{
    // The base corners lie at 0.85 to 0.9 radii, inside the head's ellipse, so the ears overlap
    // the head and no gap opens between them.
    return {Ear{OnHead(h, -170, 0.85), OnHead(h, -127, 1.95), OnHead(h, -97, 0.9)},
            Ear{OnHead(h, -76, 0.9), OnHead(h, -47, 1.85), OnHead(h, -10, 0.85)}};
}

Ear Inner(const Ear& e)
{
    // Each corner moves towards the triangle's centre, the tip by less than the base corners,
    // which leaves a rim of fur and keeps the inner ear pointed.
    const Pt c = (e.a + e.b + e.tip) * (1.0 / 3);
    return {Lerp(e.a, c, 0.5), Lerp(e.tip, c, 0.38), Lerp(e.b, c, 0.5)};
}

void FillEar(cairo_t* cr, const Ear& e) { FillPolygon(cr, {e.a, e.tip, e.b}); }

// A round head a little wider than tall, fuller at the cheeks, turned three-quarters to the right.
void FillHead(cairo_t* cr, const Head& h, double fluff)
{
    FillEllipse(cr, {h.c, h.r * 1.02, h.r * 0.93, h.tilt}, fluff);
    FillEllipse(cr, {HeadPoint(h, -0.5, 0.38), h.r * 0.48, h.r * 0.45, h.tilt}, fluff);
    FillEllipse(cr, {HeadPoint(h, 0.55, 0.36), h.r * 0.45, h.r * 0.45, h.tilt}, fluff * 0.5);
    for (const Ear& e : EarsOf(h)) FillEar(cr, e);
}

// ---- The painter -----------------------------------------------------------------------------

Mask Render(int size, const std::function<void(cairo_t*)>& draw)
{
    // One byte of alpha for each pixel. With antialiasing off a pixel is either covered or not, so
    // masks have no half-tones to blend.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    draw(cr);
    cairo_destroy(cr);
    // Cairo must finish its pending drawing before the bytes are read directly.
    cairo_surface_flush(s);
    Mask m(size, size);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) m.set(x, y, data[y * stride + x] >= 128);
    cairo_surface_destroy(s);
    return m;
}

// Both masks must have the same size, since one index runs through both. a is a copy, so the
// caller's mask is unchanged.
Mask Minus(Mask a, const Mask& b)
{
    for (size_t i = 0; i < a.on.size(); ++i) a.on[i] = a.on[i] && !b.on[i];
    return a;
}

struct Mark {
    Mask where;
    Rgb colour;
};

// Lays groups back to front: each is filled, marked, and outlined where it meets anything else.
class Painter {
public:
    Painter(int size, Rgb outline) : cell_{Image(size, size), Mask(size, size)}, outline_(outline) {}

    // Shape and marks must be squares of the cell's size. Marks colour only pixels of the shape,
    // so they may be drawn generously beyond its edge.
    void Group(const Mask& shape, Rgb fill, const std::vector<Mark>& marks)
    {
        const int n = shape.width;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                if (!shape.get(x, y)) continue;
                Rgb c = fill;
                // The last mark that covers a pixel wins, so the order of the list is the order of
                // the layers.
                for (const Mark& m : marks)
                    if (m.where.get(x, y)) c = m.colour;
                // The outline is the shape's own edge pixels, so it does not enlarge the figure,
                // and it beats every mark. Edge pixels look up neighbours one step outside the
                // grid, so Mask::get has to accept those coordinates.
                if (!shape.get(x - 1, y) || !shape.get(x + 1, y) || !shape.get(x, y - 1) || !shape.get(x, y + 1))
                    c = outline_;
                cell_.colour.at(x, y) = c;
                cell_.figure.set(x, y, true);
            }
    }

    // A stencil of characters: '.' leaves the cell alone, others pick a colour from `ink`.
    void Stamp(int left, int top, std::initializer_list<const char*> rows, const std::function<Rgb(char)>& ink)
    {
        int y = top;
        for (const char* row : rows) {
            for (int x = left; *row; ++row, ++x)
                if (*row != '.' && cell_.figure.get(x, y)) cell_.colour.at(x, y) = ink(*row);
            ++y;
        }
    }

    Rgb At(int x, int y) const { return cell_.colour.at(x, y); }

    // Closes one-pixel notches, drops lone pixels, and rings the silhouette in the outline colour.
    Cell Finish()
    {
        Mask& f = cell_.figure;
        const int n = f.width;
        auto neighbours = [&](int x, int y) {
            return int{f.get(x - 1, y)} + f.get(x + 1, y) + f.get(x, y - 1) + f.get(x, y + 1);
        };
        // Repeats because one change can make the next pixel qualify, as when a thin spur is eaten
        // from its end. Each change lowers the number of neighbouring on/off pairs, from at least
        // three around the pixel to at most one, so the loop ends.
        for (bool changed = true; changed;) {
            changed = false;
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    if (!f.get(x, y) && neighbours(x, y) >= 3) {
                        f.set(x, y, true);
                        cell_.colour.at(x, y) = outline_;
                        changed = true;
                    } else if (f.get(x, y) && neighbours(x, y) <= 1) {
                        f.set(x, y, false);
                        // The colour goes back to the background along with the mask, or the
                        // removed pixel would stay visible in the image.
                        cell_.colour.at(x, y) = White;
                        changed = true;
                    }
                }
        }
        // Must follow the clean-up, which moves the silhouette: pixels that have become edge
        // pixels would otherwise keep their fur colour.
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (f.get(x, y) && neighbours(x, y) < 4) cell_.colour.at(x, y) = outline_;
        return cell_;
    }

private:
    Cell cell_;
    Rgb outline_;
};

// ---- Markings, placed in the frames of the pose's parts ----------------------------------------

// Draws in the unit frame of an ellipse: the ellipse itself is the unit circle there.
void InFrame(cairo_t* cr, const Ellipse& e, const std::function<void()>& draw)
{
    // Points are scaled, then turned, then moved: cairo applies the last call first. Line widths
    // are scaled too, so a width of 0.2 on a haunch of radii 8 and 9 becomes 1.6 to 1.8 pixels.
    cairo_save(cr);
    cairo_translate(cr, e.c.x, e.c.y);
    cairo_rotate(cr, e.angle * Pi / 180);
    cairo_scale(cr, e.rx, e.ry);
    draw();
    cairo_restore(cr);
}

// Tabby bands across the back, from the spine down the flank; u runs from tail to head.
void FillBands(cairo_t* cr, const Ellipse& e, std::initializer_list<double> us, double half, double depth)
{
    InFrame(cr, e, [&] {
        // Each band starts above the back, at -1.3, and is cut by the body's edge. It narrows and
        // leans towards the tail: with half 0.11 it is 0.22 wide at the top and 0.108 at the lower
        // end.
        for (double u : us) FillPolygon(cr, {{u - half, -1.3}, {u + half, -1.3}, {u + half * 0.4 - 0.08, depth}, {u - half * 0.4 - 0.1, depth}});
    });
}

// len is a length in the curve's parameter. The added width lets a ring cross a short-haired tail
// from edge to edge before Group clips it.
void FillTailRings(cairo_t* cr, const Tail& t, std::initializer_list<double> ss, double len, double fluff)
{
    for (double s : ss) FillTailSpan(cr, t, s, std::min(1.0, s + len), t.width + 2 * fluff + 3, 0);
}

// One mask for each matching patch, in the kind's order, so a later patch covers an earlier one.
// fill decides how the patch's u and v are placed on the part.
std::vector<Mark> PatchMarks(const Kind& k, Part part, int size, const std::function<void(cairo_t*, const Patch&)>& fill)
{
    std::vector<Mark> marks;
    for (const Patch& p : k.patches)
        if (p.part == part) marks.push_back({Render(size, [&](cairo_t* cr) { fill(cr, p); }), p.colour});
    return marks;
}

void Append(std::vector<Mark>& to, std::vector<Mark> more)
{
    for (Mark& m : more) to.push_back(std::move(m));
}

bool IsTabby(const Kind& k) { return k.stripes != Stripes::None; }

// Bars across the lower leg of a tabby.
void FillLegBars(cairo_t* cr, const Kind& k, const Limb& l)
{
    // The bars follow the normal of the lower leg, so they stay square to it in any pose. They
    // reach 4 pixels to each side, beyond the leg, and are clipped.
    const Pt d = Unit(l.paw - l.joint);
    const Pt nrm{-d.y, d.x};
    const double w = k.stripes == Stripes::Tiger ? 2.0 : 1.5;
    for (double s : {0.25, 0.62}) {
        const Pt c = Lerp(l.joint, l.paw, s);
        StrokeCapsule(cr, c - nrm * 4, c + nrm * 4, w);
    }
}

// Colour-point kinds have dark feet almost up to the joint; others have short socks.
double SockFrom(const Kind& k) { return k.points ? 0.1 : 0.55; }

// For limbs with an outline of their own; Body limbs are merged in PaintBody instead. The sock is
// added after the bars and so hides the stripes on the foot.
void PaintLimbGroup(Painter& painter, const Kind& k, const Limb& l, int size)
{
    const Rgb fur = l.far ? k.shade : k.coat;
    std::vector<Mark> marks;
    if (IsTabby(k)) marks.push_back({Render(size, [&](cairo_t* cr) { FillLegBars(cr, k, l); }), k.stripe});
    if (k.paws) marks.push_back({Render(size, [&](cairo_t* cr) { FillSock(cr, l, SockFrom(k), k.fluff); }), *k.paws});
    painter.Group(Render(size, [&](cairo_t* cr) { FillLimb(cr, l, k.fluff * 0.8); }), fur, marks);
}

void PaintTail(Painter& painter, const Kind& k, const Pose& p, int size)
{
    // A bushy tail moves right by its extra fur, so that its end is not cut off at the cell's edge.
    Tail t = p.tail;
    // The base stays put so that the tail remains joined to the rump. With a fluff of 2 the other
    // three points move 2.4 pixels right.
    for (Pt* q : {&t.c1, &t.c2, &t.tip}) q->x += k.fluff * 1.2;
    std::vector<Mark> marks;
    if (IsTabby(k))
        marks.push_back({Render(size, [&](cairo_t* cr) {
                             if (k.stripes == Stripes::Tiger) FillTailRings(cr, t, {0.18, 0.38, 0.58, 0.78}, 0.08, k.fluff);
                             else FillTailRings(cr, t, {0.25, 0.5, 0.75}, 0.06, k.fluff);
                         }),
                         k.stripe});
    Append(marks, PatchMarks(k, Part::Tail, size, [&](cairo_t* cr, const Patch& pa) {
        // On the tail only u and ru count: u 0.9 with ru 0.2 colours from 0.7 to the tip, since
        // the end is clamped at 1. Rounding then includes the tip's cap.
        FillTailSpan(cr, t, std::max(0.0, pa.u - pa.ru), std::min(1.0, pa.u + pa.ru), t.width + 2 * k.fluff + 3, 0);
    }));
    if (k.tailTip) marks.push_back({Render(size, [&](cairo_t* cr) { FillTailSpan(cr, t, 0.82, 1, t.width + 2 * k.fluff + 3, 0); }), *k.tailTip});
    const Rgb fur = k.points ? *k.points : k.coat;
    painter.Group(Render(size, [&](cairo_t* cr) { FillTailSpan(cr, t, 0, 1, t.width + k.fluff, k.fluff); }), fur, marks);
}

// Merges trunk and near legs into one shape, so no outline runs between them. Marks are listed
// from bottom to top: gloss, patches, stripes, belly, bib, then leg bars and socks, so white
// undersides cover the stripes.
void PaintBody(Painter& painter, const Kind& k, const Pose& p, int size)
{
    const double f = k.fluff;
    std::vector<Mark> marks;
    if (k.sheen)
        marks.push_back({Minus(Render(size, [&](cairo_t* cr) { InFrame(cr, p.torso, [&] { FillEllipse(cr, {{0.1, -0.3}, 0.6, 0.5, 0}); }); }),
                               Render(size, [&](cairo_t* cr) { InFrame(cr, p.torso, [&] { FillEllipse(cr, {{0.1, 0.0}, 0.7, 0.55, 0}); }); })),
                         *k.sheen});
    Append(marks, PatchMarks(k, Part::Torso, size, [&](cairo_t* cr, const Patch& pa) {
        InFrame(cr, p.torso, [&] { FillEllipse(cr, {{pa.u, pa.v}, pa.ru, pa.rv, 0}); });
    }));
    Append(marks, PatchMarks(k, Part::Haunch, size, [&](cairo_t* cr, const Patch& pa) {
        InFrame(cr, p.haunch, [&] { FillEllipse(cr, {{pa.u, pa.v}, pa.ru, pa.rv, 0}); });
    }));
    if (IsTabby(k)) {
        const bool tiger = k.stripes == Stripes::Tiger;
        marks.push_back({Render(size, [&](cairo_t* cr) {
                             if (tiger) FillBands(cr, p.torso, {-0.62, -0.3, 0.02, 0.34, 0.66}, 0.11, 0.45);
                             else FillBands(cr, p.torso, {-0.5, -0.12, 0.26, 0.62}, 0.075, 0.2);
                             // Rings round the thigh.
                             InFrame(cr, p.haunch, [&] {
                                 cairo_set_line_width(cr, tiger ? 0.2 : 0.15);
                                 // With y downward, angles between pi and two pi lie above the
                                 // centre, so this arc passes over the top of the thigh.
                                 cairo_arc(cr, 0.1, 0.1, 0.55, Pi * 0.9, Pi * 1.75);
                                 cairo_stroke(cr);
                             });
                         }),
                         k.stripe});
    }
    if (k.belly)
        marks.push_back({Render(size, [&](cairo_t* cr) {
                             InFrame(cr, p.torso, [&] { FillEllipse(cr, {{0.2, 0.95}, 0.8, 0.5, 0}); });
                             InFrame(cr, p.chest, [&] { FillEllipse(cr, {{0.25, 0.35}, 0.8, 0.8, 0}); });
                         }),
                         *k.belly});
    if (k.bib)
        marks.push_back({Render(size, [&](cairo_t* cr) { InFrame(cr, p.chest, [&] { FillEllipse(cr, {{0.45, -0.05}, 0.62, 0.95, 0}); }); }), *k.bib});
    for (const Limb& l : p.limbs) {
        // Limbs of other layers are painted as separate groups before or after the body; marking
        // them here would put their bars and socks on the trunk.
        if (l.layer != Layer::Body) continue;
        if (IsTabby(k)) marks.push_back({Render(size, [&](cairo_t* cr) { FillLegBars(cr, k, l); }), k.stripe});
        if (k.paws) marks.push_back({Render(size, [&](cairo_t* cr) { FillSock(cr, l, SockFrom(k), f); }), *k.paws});
    }

    painter.Group(Render(size,
                         [&](cairo_t* cr) {
                             FillEllipse(cr, p.torso, f);
                             FillEllipse(cr, p.haunch, f);
                             FillEllipse(cr, p.chest, f);
                             for (const Limb& l : p.limbs)
                                 if (l.layer == Layer::Body) FillLimb(cr, l, f * 0.8);
                         }),
                  k.coat, marks);
}

// The marks are ordered as on the body: a colour-point mask covers patches and stripes, and the
// muzzle lies on the mask.
void PaintHead(Painter& painter, const Kind& k, const Head& h, int size)
{
    const auto ears = EarsOf(h);
    std::vector<Mark> marks;
    if (k.sheen)
        marks.push_back({Minus(Render(size, [&](cairo_t* cr) { FillEllipse(cr, {HeadPoint(h, -0.2, -0.35), h.r * 0.55, h.r * 0.4, h.tilt}); }),
                               Render(size, [&](cairo_t* cr) { FillEllipse(cr, {HeadPoint(h, -0.05, -0.1), h.r * 0.62, h.r * 0.45, h.tilt}); })),
                         *k.sheen});
    Append(marks, PatchMarks(k, Part::Head, size, [&](cairo_t* cr, const Patch& pa) {
        // Patch positions and radii are in head radii and turn with the tilt, so a patch stays on
        // the same spot of the face in each pose.
        FillEllipse(cr, {HeadPoint(h, pa.u, pa.v), pa.ru * h.r, pa.rv * h.r, h.tilt});
    }));
    if (IsTabby(k))
        marks.push_back({Render(size, [&](cairo_t* cr) {
                             // The forehead's M and a stroke on the cheek.
                             const double w = k.stripes == Stripes::Tiger ? 1.5 : 1.1;
                             for (double a : {-0.28, 0.1, 0.46}) StrokeCapsule(cr, HeadPoint(h, a, -0.9), HeadPoint(h, a + 0.03, -0.52), w);
                             StrokeCapsule(cr, HeadPoint(h, -0.95, 0.18), HeadPoint(h, -0.55, 0.26), w);
                             if (k.stripes == Stripes::Tiger) StrokeCapsule(cr, HeadPoint(h, -0.9, 0.5), HeadPoint(h, -0.55, 0.5), w);
                         }),
                         k.stripe});
    if (k.points) {
        marks.push_back({Render(size, [&](cairo_t* cr) {
                             FillEllipse(cr, {HeadPoint(h, 0.33, 0.22), h.r * 0.62, h.r * 0.58, h.tilt});
                             FillCircle(cr, HeadPoint(h, 0.66, 0.34), h.r * 0.42);
                             for (const Ear& e : ears) FillEar(cr, e);
                         }),
                         *k.points});
    }
    if (k.muzzle)
        marks.push_back({Render(size, [&](cairo_t* cr) {
                             FillCircle(cr, HeadPoint(h, 0.22, 0.52), h.r * 0.32);
                             FillCircle(cr, HeadPoint(h, 0.58, 0.45), h.r * 0.34);
                         }),
                         *k.muzzle});
    // Comes last because the colour points fill the whole ears and would hide the inner part.
    marks.push_back({Render(size, [&](cairo_t* cr) { for (const Ear& e : ears) FillEar(cr, Inner(e)); }), k.innerEar});
    painter.Group(Render(size, [&](cairo_t* cr) { FillHead(cr, h, k.fluff); }), k.coat, marks);
}

// Eyes, nose and mouth, as pixel stencils on the painted head.
void PaintFace(Painter& painter, const Kind& k, const Head& h, bool eyesOpen)
{
    auto ink = [&](Rgb iris) {
        // The iris is captured by value because the returned function outlives this call's
        // parameter. A letter without a colour throws, so a mistyped stencil is noticed when such
        // a pixel is painted.
        return [&k, iris](char c) {
            switch (c) {
            case 'r': return k.eyeRim;
            case 'i': return iris;
            case 'p': return Black;
            case 'g': return White;
            case 'n': return k.nose;
            }
            throw std::logic_error("unknown stencil ink");
        };
    };
    const Pt nearEye = HeadPoint(h, -0.3, -0.08);
    const Pt farEye = HeadPoint(h, 0.4, -0.1);
    // Rounds the centre to a pixel and steps back to the stencil's corner. An eye at (41.85,
    // 30.16) rounds to (42, 30) and starts at (40, 27). Tilt moves the stencils but does not turn
    // them.
    const int nx = static_cast<int>(std::lround(nearEye.x)) - 2;
    const int ny = static_cast<int>(std::lround(nearEye.y)) - 3;
    const int fx = static_cast<int>(std::lround(farEye.x)) - 2;
    const int fy = static_cast<int>(std::lround(farEye.y)) - 3;
    if (eyesOpen) {
        painter.Stamp(nx, ny, {".rrr.", "riiir", "rgpir", "ripir", "riiir", ".rrr."}, ink(k.nearIris));
        painter.Stamp(fx, fy, {".rr.", "riir", "rgpr", "ripr", "riir", ".rr."}, ink(k.farIris));
    } else {
        // Only the lids: the fur around them is what column 0 shows around its open eyes.
        painter.Stamp(nx, ny + 3, {"r...r", ".rrr."}, ink(k.nearIris));
        painter.Stamp(fx, fy + 3, {"r..r", ".rr."}, ink(k.farIris));
    }
    const Pt nose = HeadPoint(h, 0.1, 0.36);
    const int mx = static_cast<int>(std::lround(nose.x)) - 2;
    const int my = static_cast<int>(std::lround(nose.y)) - 1;
    // This stencil has no iris letter, so either eye colour would do here.
    painter.Stamp(mx, my, {".nnn.", "r.n.r", ".r.r."}, ink(k.nearIris));
}

}  // namespace

// The steps run from back to front and must keep this order: the body hides the roots of tail and
// rear limbs, the head covers the neck, and the eyes need a painted head to be stamped on.
Cell PaintCell(const Kind& kind, int column)
{
    const Pose p = PoseOf(column);
    Painter painter(CellSize, kind.outline);
    PaintTail(painter, kind, p, CellSize);
    for (const Limb& l : p.limbs)
        if (l.layer == Layer::Behind) PaintLimbGroup(painter, kind, l, CellSize);
    PaintBody(painter, kind, p, CellSize);
    for (const Limb& l : p.limbs)
        if (l.layer == Layer::BeforeHead) PaintLimbGroup(painter, kind, l, CellSize);
    PaintHead(painter, kind, p.head, CellSize);
    PaintFace(painter, kind, p.head, p.eyesOpen);
    for (const Limb& l : p.limbs)
        if (l.layer == Layer::OverHead) PaintLimbGroup(painter, kind, l, CellSize);
    // Runs once, after the last group, because only then is the whole silhouette known.
    return painter.Finish();
}

Cell PaintFace(const Kind& kind, int size)
{
    // The factors leave room for the ears: the near tip lies 0.59 of the size above the centre at
    // 0.62, so about 0.03 remains at the top. Eyes and nose keep their fixed pixel size and look
    // smaller on a larger icon.
    const Head h{{size * 0.48, size * 0.62}, size * 0.38, 0};
    Painter painter(size, kind.outline);
    PaintHead(painter, kind, h, size);
    PaintFace(painter, kind, h, true);
    return painter.Finish();
}

}  // namespace art
