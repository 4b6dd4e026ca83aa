/*
 * Builds one house from a style, a lot and a random source, as boxes and flat panels handed to a
 * SceneryBuilder. Colours and options are drawn when the HouseBuilder is made; Build then adds the
 * plinth, a tower or a plain body with roof and windows, and last the shop fronts or a door. Wall
 * details are placed in a frame that ForEachWall sets for each wall, the body in the lot's own,
 * where the front is at z = 0 and the house runs back to -depth. Flat details are stacked in
 * multiples of one thin layer.
 */
#include "engine/landscape/House.h"

#include "engine/core/Random.h"
#include "engine/landscape/SceneryBuilder.h"

namespace brakvel {

namespace {

// Metres.
constexpr float groundStorey = 3.8f;
constexpr float storey = 3.1f;
constexpr float bayWidth = 3;
constexpr float plinthHeight = 0.45f;
constexpr float eaves = 0.55f;
constexpr float layer = 0.03f;  // between things that lie flat on a wall

constexpr Color lampLight{1, 0.85f, 0.5f};
constexpr Color roofFelt{0.55f, 0.56f, 0.6f};

Paint Inlay(const Color& color, Reach reach) { return {color, Finish::inlay, reach}; }
Paint Fitting(const Color& color, Reach reach) { return {color, Finish::solid, reach}; }

// Each draw from `random` shifts those after it, so adding, dropping or moving one changes the
// rest of this house and whatever is built next from the same source.
class HouseBuilder {
public:
    HouseBuilder(SceneryBuilder& builder, const HouseStyle& style, const Lot& lot, Random& random)
        : builder(builder), style(style), lot(lot), random(random) {}

    void Build() {
        AddPlinth();
        if (style.tower) {
            AddTower();
        } else {
            builder.Sides(Low(-lot.footing), High(height), {wall, Finish::solid, Reach::far, Hit::wall});
            builder.Occlude(Low(0), High(height));
            // A sloping roof leaves the builder in the roof's frame. The walls that follow set
            // their own frames and end by restoring the site's, so this must not come last.
            AddRoof();
            ForEachWall(0, [&](int side, float length) { AddWindows(side, length); });
        }
        ForEachWall(0, [&](int side, float length) {
            if (HasShop(side)) AddShopFront(length);
        });
        // The site's frame is also that of the front wall, so no wall frame is needed. AddWindows
        // leaves this bay free on the ground floor.
        if (!hasShop) AddDoor(BayMiddle(Bays(lot.width) / 2, lot.width));
    }

private:
    // In the order in which ForEachWall turns: front, left, back, right. The front is on a street
    // and the back is not.
    bool FacesStreet(int side) const { return std::array{true, lot.cornerLeft, false, lot.cornerRight}[side]; }
    bool HasShop(int side) const { return hasShop && FacesStreet(side); }
    // Bays stretch to fill the wall: 10 m gives 3 bays of 3.33 m, with middles at -3.33, 0 and
    // 3.33. A wall shorter than one bay still gets one.
    static int Bays(float length) { return std::max(1, static_cast<int>(length / bayWidth)); }
    static float BayMiddle(int bay, float length) { return ((bay + 0.5f) / Bays(length) - 0.5f) * length; }
    // The ground storey is higher than the rest, so floor 1 starts at 3.8 and floor 3 at 10. Given
    // the number of floors, it yields the height of the walls.
    static float FloorLevel(int floor) { return floor ? groundStorey + (floor - 1) * storey : 0; }
    // `grow` moves all four walls outwards, or inwards if negative, and leaves y alone.
    Vec3 Low(float y, float grow = 0) const { return {-lot.width / 2 - grow, y, -lot.depth - grow}; }
    Vec3 High(float y, float grow = 0) const { return {lot.width / 2 + grow, y, grow}; }

    /// Puts the builder on each wall in turn, the front first: x runs along it from its middle, and +z leaves it.
    template <class Visit>
    void ForEachWall(float grow, const Visit& visit) {
        for (int side = 0; side < 4; ++side) {
            const Quat turn = Euler(0, side * 90.f, 0);
            // x is the wall's length and y the distance to the wall opposite. With a width of 10
            // and a depth of 8, side 1 is 8 long and stands 5 from the middle.
            const Vec2 size = (side % 2 ? Vec2{lot.depth, lot.width} : Vec2{lot.width, lot.depth}) + 2 * grow;
            builder.frame = site * Pose{Vec3{0, 0, -lot.depth / 2} + turn * forwardAxis * (size.y / 2), turn};
            visit(side, size.x);
        }
        builder.frame = site;
    }

    Paint Pane(Reach reach) {
        if (lighting.Chance(lot.lights)) return {lampLight * lighting.Range(0.85f, 1.f), Finish::glow, reach};
        return Inlay(glass * lighting.Range(0.88f, 1.1f), reach);
    }

    void AddPlinth() {
        // Half a layer out, it covers the wall but stays behind the door and the shop front, which
        // start at a whole layer.
        builder.Sides(Low(-lot.footing, layer / 2), High(plinthHeight, layer / 2), Inlay(wall * 0.72f, Reach::near));
    }

    void AddWindows(int side, float length) {
        const bool front = FacesStreet(side);
        // A wall off the street has windows only in its middle four fifths: 10 m counts as 8 and
        // gets 2 bays instead of 3.
        const float glazed = length * (front ? 1 : 0.8f);
        if (front)
            builder.Panel({-length / 2, groundStorey - 0.25f}, {length / 2, groundStorey}, layer,
                          Inlay(style.trim, Reach::middle));
        const std::array hiddenFloors{0, lot.floorsLeft, 0, lot.floorsRight};
        // Floors below the number given for the left or right side get no windows. A wall with a
        // shop starts at floor 1 instead, above the shop front.
        for (int floor = HasShop(side) ? 1 : hiddenFloors[side]; floor < lot.floors; ++floor)
            for (int bay = 0; bay < Bays(glazed); ++bay) {
                const bool middleBay = side == 0 && bay == Bays(glazed) / 2;
                if (middleBay && floor == 0) continue;
                const Vec2 sill{BayMiddle(bay, glazed), FloorLevel(floor) + (floor ? 0.85f : 1.2f)};
                AddWindow(sill, side);
                if (middleBay && hasBalconies) AddBalcony({sill.x, FloorLevel(floor)});
            }
    }

    /// A front may close a long street; low windows round the back are seldom in sight.
    Reach WindowReach(int side, float level) const {
        if (side == 0 && lot.floors > 2) return Reach::far;
        // The limit is 6.2 m. Sills on floor 1 are at 4.65 and on floor 2 at 7.75, so the longer
        // reach starts at floor 2.
        return FacesStreet(side) || level > 2 * storey ? Reach::distant : Reach::middle;
    }

    // Shutters, frame, glass and bar lie on layers 1 to 4. The wider ones lie deeper, so each
    // shows as a border round the next.
    void AddWindow(const Vec2& sill, int side) {
        constexpr Vec2 size{1.15f, 1.55f};
        const auto panel = [&](const Vec2& grow, float z, const Paint& paint) {
            builder.Panel(sill - Vec2{size.x / 2, 0} - grow, sill + Vec2{size.x / 2, size.y} + grow, z, paint);
        };
        panel(Vec2{0}, 3 * layer, Pane(WindowReach(side, sill.y)));
        if (side != 2) panel(Vec2{0.13f}, 2 * layer, Inlay(style.trim, Reach::near));
        if (!FacesStreet(side)) return;
        // A negative grow narrows the panel to a bar: 1.15 - 2 * 0.535 leaves 0.08 m, at the full
        // height of the window.
        panel({0.04f - size.x / 2, 0}, 4 * layer, Inlay(style.trim, Reach::near));
        if (hasShutters) panel({0.6f, 0.05f}, layer, Inlay(accent, Reach::middle));
    }

    void AddBalcony(const Vec2& foot) {
        const Vec3 low{foot.x - 1.3f, foot.y - 0.1f, 0}, high{foot.x + 1.3f, foot.y + 0.8f, 0.9f};
        builder.Box(low, high, Fitting(style.trim, Reach::near));
        builder.Face({low, {high.x, low.y, 0}, {high.x, low.y, high.z}, {low.x, low.y, high.z}},
                     Inlay(wall * 0.8f, Reach::near));
        builder.Panel({low.x + 0.15f, low.y + 0.25f}, {high.x - 0.15f, high.y - 0.15f}, high.z + layer,
                      Inlay(accent, Reach::near));
    }

    /// A board on a bracket, read from along the street.
    void AddSign(float x) {
        const Vec3 corner{x, groundStorey + 0.2f, 0.25f};
        const Vec3 size = lot.floors > 3 ? Vec3{0.2f, 3.4f, 1} : Vec3{0.12f, 0.9f, 1.1f}, rim{-0.02f, 0.14f, 0.14f};
        builder.Box(corner, corner + size, Fitting(style.trim, Reach::near));
        // The rim is negative along x, so the glowing part stands 2 cm proud of the board's broad
        // faces, while 14 cm of board stay visible round it.
        builder.Sides(corner + rim, corner + size - rim, {random.Pick(style.accents), Finish::glow, Reach::middle});
    }

    void AddDoor(float x) {
        builder.Panel({x - 0.8f, 0}, {x + 0.8f, 2.6f}, layer, Inlay(style.trim, Reach::near));
        builder.Panel({x - 0.6f, 0}, {x + 0.6f, 2.4f}, 2 * layer, Inlay(accent * 0.85f, Reach::middle));
        builder.Panel({x - 0.35f, 1.3f}, {x + 0.35f, 2.15f}, 3 * layer, Pane(Reach::near));
    }

    void AddShopFront(float length) {
        // Leaves half a metre of wall at each end. A 10 m front gives a half of 4.5, 3 bays and a
        // reach of 1.3: panes 2.6 m wide with 0.4 m between them, and the door in the middle one.
        const float half = length / 2 - 0.5f;
        builder.Panel({-half, 0}, {half, 3.5f}, layer, Inlay(accent * 0.8f, Reach::distant));
        const int bays = Bays(2 * half);
        for (int bay = 0; bay < bays; ++bay) {
            const float x = BayMiddle(bay, 2 * half), reach = half / bays - 0.2f;
            // If the lot has lights at all, each shop pane glows; Pane would leave it to chance.
            const Paint pane = lot.lights > 0 ? Paint{lampLight, Finish::glow, Reach::middle} : Pane(Reach::middle);
            builder.Panel({x - reach, bay == bays / 2 ? 0.1f : 0.7f}, {x + reach, 2.7f}, 3 * layer, pane);
            bay == bays / 2 ? AddShopDoor(x) : AddDisplay(x, reach);
        }
        AddAwning(half);
        if (!style.tower && random.Chance(0.6f)) AddSign(0.2f - half);
    }

    void AddShopDoor(float x) {
        builder.Panel({x - 0.65f, 0}, {x + 0.65f, 2.4f}, 4 * layer, Inlay(style.trim, Reach::near));
        builder.Panel({x - 0.5f, 0.5f}, {x + 0.5f, 2.25f}, 5 * layer, Pane(Reach::near));
    }

    /// Wares on the sill of a shop window, and a streak of sky on its glass.
    void AddDisplay(float x, float reach) {
        const float z = 4 * layer;
        builder.Face({{x - 0.7f, 0.7f, z}, {x - 0.2f, 0.7f, z}, {x + 0.8f, 2.7f, z}, {x + 0.3f, 2.7f, z}},
                     lot.lights > 0 ? Paint{Lerp(lampLight, white, 0.4f), Finish::glow, Reach::near}
                                    : Inlay(Lerp(glass, white, 0.35f), Reach::near));
        // The limit keeps the last ware at least 0.1 m inside the pane: with a reach of 1.3, three
        // fit, starting at -1.15, -0.45 and 0.25 from the middle.
        for (float left = x - reach + 0.15f; left < x + reach - 0.6f; left += 0.7f)
            builder.Panel({left, 0.7f}, {left + 0.5f, random.Range(1.f, 1.5f)}, 5 * layer,
                          Inlay(random.Pick(random.Chance(0.5f) ? style.walls : style.accents), Reach::near));
    }

    void AddAwning(float half) {
        constexpr float top = 3.45f, hem = 2.85f, out = 1.3f, valance = 0.25f;
        const auto addCloth = [&](float from, float to, float lift, const Paint& paint) {
            builder.Floor({from, top + lift, 0}, {to, top + lift, 0}, {to, hem + lift, out}, {from, hem + lift, out},
                          paint);
            builder.Panel({from, hem - valance}, {to, hem + lift}, out + lift, paint);
        };
        addCloth(-half, half, 0, Fitting(accent, Reach::middle));
        // The underside is one darker sheet across the whole awning; the stripes below are added
        // only to the top and the valance.
        builder.Face({{-half, top, 0}, {half, top, 0}, {half, hem, out}, {-half, hem, out}},
                     Fitting(accent * 0.8f, Reach::middle));
        if (style.tower) return;
        // The number is odd and only odd stripes are laid, so both ends keep the accent colour. A
        // half of 4.5 gives 11 stripes, 5 of them in trim, raised by half a layer above the cloth.
        const int stripes = static_cast<int>(half * 1.3f) * 2 + 1;
        for (int stripe = 1; stripe < stripes; stripe += 2)
            addCloth(half * (2.f * stripe / stripes - 1), half * (2.f * (stripe + 1) / stripes - 1), layer / 2,
                     Inlay(style.trim, Reach::near));
    }

    void AddRoof() {
        const Roof roof = random.Pick(style.roofs);
        if (roof == Roof::flat) return AddFlatRoof(height, 0);
        // The ridge runs along x of the roof's frame. A front gable turns it towards the street,
        // and a hip roof turns to follow the longer side, so half.x is never less than half.y
        // there and the shortened ridge in AddHalfRoof keeps a positive length.
        const bool turned = roof == Roof::frontGable || (roof == Roof::hip && lot.depth > lot.width);
        const Vec2 half = (turned ? Vec2{lot.depth, lot.width} : Vec2{lot.width, lot.depth}) / 2.f;
        const float rise = half.y * random.Range(0.5f, 0.72f);
        const Paint tiles{random.Pick(style.tiles) * random.Range(0.92f, 1.05f), Finish::solid, Reach::far, Hit::wall};
        // Each pass adds one slope and one end; the second is the first turned by half a circle.
        for (const float yaw : {0.f, 180.f}) {
            builder.frame = site * Pose{{0, height, -lot.depth / 2}, Euler(0, yaw + (turned ? 90 : 0), 0)};
            AddHalfRoof(half, rise, roof == Roof::hip, tiles);
        }
        // Placed in the frame of the second half. It starts at the foot of the roof, so it meets
        // the slope at any pitch, and ends 0.7 m above the ridge.
        const Vec3 chimney{half.x * 0.3f, 0, half.y * 0.3f};
        builder.Box(chimney, chimney + Vec3{0.8f, rise + 0.7f, 0.8f}, Fitting(wall * 0.85f, Reach::middle));
    }

    /// The slope towards +z and the end towards +x of a roof whose ridge runs along x.
    void AddHalfRoof(const Vec2& half, float rise, bool hipped, const Paint& tiles) {
        constexpr Vec3 thickness{0, 0.28f, 0};
        const Vec2 edge = half + eaves;
        // The slope runs on past the wall at the same pitch, so its underside meets the wall's top
        // at y = 0. With a rise of 2 over a half of 4, the eaves hang 0.275 lower.
        const float ridge = hipped ? half.x - half.y * 0.8f : edge.x, drip = -eaves * rise / half.y;
        const Vec3 left{-edge.x, drip, edge.y}, right{edge.x, drip, edge.y}, back{edge.x, drip, -edge.y};
        const Vec3 peak{ridge, rise, 0}, farPeak{-ridge, rise, 0};
        const auto addFascia = [&](const Vec3& from, const Vec3& to) {
            builder.Face({from, to, to + thickness, from + thickness}, Inlay(style.trim, Reach::middle));
        };
        builder.Face({left + thickness, right + thickness, peak + thickness, farPeak + thickness}, tiles);
        builder.Face({farPeak, peak, right, left}, Fitting(style.trim * 0.8f, Reach::distant));
        addFascia(left, right);
        if (hipped) {
            builder.Face({right + thickness, back + thickness, peak + thickness}, tiles);
            builder.Face({peak, back, right}, Fitting(style.trim * 0.8f, Reach::distant));
            return addFascia(right, back);
        }
        // The gable wall stands in line with the wall below it, while the roof runs on over it by
        // the eaves. It keeps the rest of the tiles' paint and changes only the colour.
        builder.Face({{half.x, 0, half.y}, {half.x, 0, -half.y}, {half.x, rise, 0}}, tiles.Colored(wall));
        addFascia(right, peak);
        addFascia(peak, back);
    }

    // Used for a flat-roofed house and for the top of each tower shaft, whose `grow` it must share
    // so that the cornice stands out evenly.
    void AddFlatRoof(float level, float grow) {
        constexpr float cornice = 0.25f;
        const Vec3 low = Low(level, grow + cornice), high = High(level + 0.6f, grow + cornice);
        builder.Sides(low, high, {style.trim});
        builder.Floor({low.x, high.y, low.z}, {low.x, high.y, high.z}, high, {high.x, high.y, low.z},
                      {roofFelt, Finish::solid, Reach::far, Hit::wall});
        builder.Face({low, {high.x, level, low.z}, {high.x, level, high.z}, {low.x, level, high.z}},
                     Fitting(style.trim * 0.8f, Reach::distant));
        const Vec3 hut{random.Range(-0.2f, 0.1f) * lot.width, high.y, random.Range(-0.6f, -0.45f) * lot.depth};
        builder.Box(hut, hut + Vec3{2.6f, random.Range(1.4f, 2.6f), 2.6f}, Fitting(wall * 0.9f, Reach::distant));
    }

    void AddTower() {
        builder.Sides(Low(-lot.footing), High(groundStorey), {wall * 0.9f, Finish::solid, Reach::far, Hit::wall});
        // A tower may step back at two thirds of its floors: of 12, floors 1 to 7 keep the full
        // plan, and 8 to 11 stand in on each side by 14% of the lot's shorter side.
        const int shoulder = random.Chance(0.6f) ? lot.floors * 2 / 3 : lot.floors;
        AddShaft(1, shoulder, 0);
        if (shoulder < lot.floors) AddShaft(shoulder, lot.floors, -0.14f * std::min(lot.width, lot.depth));
        if (!random.Chance(0.4f)) return;
        const Vec3 mast{0, height, -lot.depth / 2};
        builder.Sides(mast - Vec3{0.25f, 0, 0.25f}, mast + Vec3{0.25f, 11, 0.25f}, {style.trim});
    }

    /// Bands of wall and glass lie side by side, not one upon the other, so they hold at any distance.
    void AddShaft(int firstFloor, int endFloor, float grow) {
        constexpr float spandrel = 1.1f, pier = 0.22f;
        const float bottom = FloorLevel(firstFloor), top = FloorLevel(endFloor);
        for (int floor = firstFloor; floor < endFloor; ++floor) {
            // The glass brightens with height: its factor is 1.05 halfway up and stays below 1.25,
            // as `floor` is less than the number of floors.
            const float level = FloorLevel(floor), sky = static_cast<float>(floor) / lot.floors;
            builder.Sides(Low(level, grow), High(level + spandrel, grow), {wall});
            builder.Sides(Low(level + spandrel, grow), High(level + storey, grow), {glass * (0.85f + 0.4f * sky)});
        }
        ForEachWall(grow, [&](int, float length) {
            // Bays are wider here than on a house: 20 m gives 5 of 4 m, not 6.
            const int bays = Bays(length * 0.75f);
            const float bay = length / bays;
            for (int index = 0; index <= bays; ++index) {
                // The clamp keeps the two outermost piers wholly on the wall; without it half of
                // each would stick out past the corner.
                const float x = Clamp(index * bay, pier, length - pier) - length / 2;
                builder.Panel({x - pier, bottom}, {x + pier, top}, 4 * layer, Inlay(wall, Reach::distant));
            }
            for (int floor = firstFloor; floor < endFloor; ++floor) {
                if (!lighting.Chance(lot.lights * 1.5f)) continue;
                const int first = lighting.Range(0, bays), end = std::min(bays, first + lighting.Range(1, 4));
                // A lit strip may span several bays; it lies one layer behind the piers, which
                // divide it into windows.
                builder.Panel({first * bay - length / 2, FloorLevel(floor) + spandrel},
                              {end * bay - length / 2, FloorLevel(floor) + storey}, 3 * layer,
                              {lampLight * lighting.Range(0.85f, 1.f), Finish::glow});
            }
        });
        // One unseen wall takes the hits for the whole shaft, as the bands name no hit of their
        // own.
        builder.Sides(Low(bottom, grow), High(top, grow), {.color = {}, .finish = Finish::hidden, .hit = Hit::wall});
        // Starts at the ground and not at `bottom`, so it also covers the ground storey, for which
        // AddTower adds no occluder.
        builder.Occlude(Low(0, grow), High(top, grow));
        AddFlatRoof(top, grow);
    }

    SceneryBuilder& builder;
    const HouseStyle& style;
    const Lot& lot;
    Random& random;
    // It is a copy, so however many lamps are drawn from it, `random` does not move on.
    Random lighting = random;  ///< apart, so that a town is the same by day and by night
    const Pose site = builder.frame;
    const float height = FloorLevel(lot.floors);
    // Members are initialised in the order they are declared, so these lines also fix the order of
    // the draws.
    const Color wall = random.Pick(style.walls);
    const Color accent = random.Pick(style.accents);
    const Color glass = random.Pick(style.glass);
    const bool hasShop = random.Chance(style.shops);
    const bool hasShutters = random.Chance(style.shutters);
    const bool hasBalconies = random.Chance(style.balconies);
};

}  // namespace

void HouseStyle::Describe(Fields& fields) {
    FIELD(width);
    FIELD(depth);
    FIELD(gap);
    FIELD(setback);
    FIELD(floors);
    FIELD(roofs);
    // Walls, accents and glass are picked from for each house, while tiles are needed only under a
    // sloping roof.
    REQUIRED(walls);
    FIELD(tiles);
    REQUIRED(accents);
    REQUIRED(glass);
    FIELD(trim);
    FIELD(tower);
    FIELD_IN(shops, 0, 1);
    FIELD_IN(shutters, 0, 1);
    FIELD_IN(balconies, 0, 1);
}

// The house goes where the builder's frame is on entry, and that frame is in place again on
// return.
void BuildHouse(SceneryBuilder& builder, const HouseStyle& style, const Lot& lot, Random& random) {
    HouseBuilder(builder, style, lot, random).Build();
}

}  // namespace brakvel
