// A room's modes: counted, listed in order and put in their bands (room_modes.h).
#include "room/room_modes.h"

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

// 10^(m / 10) and 10^(j / 20) for odd j, each the double nearest.
constexpr double kTenths[10] = {
    1.0,
    1.2589254117941673,
    1.5848931924611134,
    1.9952623149688795,
    2.51188643150958,
    3.1622776601683795,
    3.9810717055349727,
    5.011872336272723,
    6.3095734448019325,
    7.943282347242815,
};
constexpr double kOddTwentieths[10] = {
    1.1220184543019633, 1.4125375446227544, 1.7782794100389228, 2.2387211385683394,
    2.8183829312644537, 3.5481338923357546, 4.466835921509631,  5.623413251903491,
    7.0794578438413795, 8.912509381337456,
};
// The nominal centres of a decade's bands: digits, and how many of them
// follow the point.
struct Nominal {
    int digits;
    int decimals;
};
constexpr Nominal kNominals[10] = {{1, 0},   {125, 2}, {16, 1}, {2, 0},  {25, 1},
                                   {315, 2}, {4, 0},   {5, 0},  {63, 1}, {8, 0}};

int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// t * 10^e with one rounding: powers of ten up to 10^22 are exact doubles.
double scaled(double t, int e) {
    double power = 1;
    for (int i = 0; i < (e < 0 ? -e : e); ++i) {
        power *= 10;
    }
    return e < 0 ? t / power : t * power;
}

// Calls visit(mode) for every mode at or below upTo, in index order, until
// it returns false. Each index stops at the first mode past upTo: the
// frequency never falls as an index grows, rounding included.
template <typename Visit>
void forEachMode(const Room& room, double speed, double upTo, Visit visit) {
    const int top[kMaxRoomDimensions] = {room.dimensions > 0, room.dimensions > 1,
                                         room.dimensions > 2};
    std::int32_t order[kMaxRoomDimensions] = {};
    for (order[0] = 0;; ++order[0]) {
        order[1] = order[2] = 0;
        if (modeFrequency(room, speed, order) > upTo) {
            return;
        }
        for (order[1] = 0; order[1] == 0 || top[1]; ++order[1]) {
            order[2] = 0;
            if (modeFrequency(room, speed, order) > upTo) {
                break;
            }
            for (order[2] = 0; order[2] == 0 || top[2]; ++order[2]) {
                const double f = modeFrequency(room, speed, order);
                if (f > upTo) {
                    break;
                }
                if ((order[0] | order[1] | order[2]) != 0 &&
                    !visit(RoomMode{f, {order[0], order[1], order[2]}})) {
                    return;
                }
            }
        }
    }
}

bool before(const RoomMode& a, const RoomMode& b) {
    if (a.frequency != b.frequency) {
        return a.frequency < b.frequency;
    }
    return std::lexicographical_compare(a.order, a.order + kMaxRoomDimensions, b.order,
                                        b.order + kMaxRoomDimensions);
}

// The band that holds f: bandLow(n) <= f < bandLow(n + 1).
int bandHolding(double f) {
    int n = static_cast<int>(std::floor(10 * std::log10(f / 1000) + 0.5));
    while (bandLow(n) > f) {
        --n;
    }
    while (bandLow(n + 1) <= f) {
        ++n;
    }
    return n;
}

} // namespace

ModeKind kindOf(const RoomMode& mode) {
    int nonZero = 0;
    for (std::int32_t index : mode.order) {
        nonZero += index != 0;
    }
    return nonZero <= 1 ? ModeKind::axial : nonZero == 2 ? ModeKind::tangential : ModeKind::oblique;
}

double modeFrequency(const Room& room, double speed,
                     const std::int32_t (&order)[kMaxRoomDimensions]) {
    double sum = 0;
    for (int i = 0; i < room.dimensions; ++i) {
        const double a = order[i] / room.meters[i];
        sum += a * a;
    }
    return 0.5 * speed * std::sqrt(sum);
}

long countModes(const Room& room, double speed, double upTo, long limit) {
    long count = 0;
    forEachMode(room, speed, upTo, [&](const RoomMode&) { return ++count <= limit; });
    return count;
}

long highestWholeFitting(const Room& room, double speed, double upTo, long limit) {
    const auto fits = [&](long hertz) {
        return countModes(room, speed, static_cast<double>(hertz), limit) <= limit;
    };
    long low = 0, high = static_cast<long>(upTo) + 1; // low fits, high does not
    if (fits(high - 1)) {
        return high - 1;
    }
    while (high - low > 1) {
        const long middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

double estimatedModeCount(const Room& room, double speed, double upTo) {
    // The lattice points of the ellipsoid's positive part, with semi-axes
    // 2 f L / c: its volume, and half of each face's and a quarter of each
    // edge's (the 3-dimensional count: 4 pi V f^3 / 3 c^3 + pi S f^2 / 4 c^2
    // + L f / 8 c).
    double axes[kMaxRoomDimensions];
    for (int i = 0; i < room.dimensions; ++i) {
        axes[i] = 2 * upTo * room.meters[i] / speed;
    }
    const double pi = 3.141592653589793;
    const double quarter[] = {0, 1, pi / 4, pi / 6}; // a unit ball's part per dimension
    double estimate = 0;
    for (int subset = 1; subset < (1 << room.dimensions); ++subset) {
        double volume = 1;
        int size = 0;
        for (int i = 0; i < room.dimensions; ++i) {
            if (subset & (1 << i)) {
                volume *= axes[i];
                ++size;
            }
        }
        estimate += volume * quarter[size] / (1 << (room.dimensions - size));
    }
    return estimate;
}

long listModes(const Room& room, double speed, double upTo, RoomMode* modes, long capacity) {
    long count = 0;
    forEachMode(room, speed, upTo, [&](const RoomMode& mode) {
        if (count == capacity) {
            count = -1;
            return false;
        }
        modes[count++] = mode;
        return true;
    });
    if (count > 0) {
        std::sort(modes, modes + count,
                  [](const RoomMode& a, const RoomMode& b) { return before(a, b); });
    }
    return count;
}

double bandCentre(int number) {
    const int decade = floorDiv(number, 10);
    return scaled(kTenths[number - 10 * decade], decade + 3);
}

double bandLow(int number) {
    const int twentieths = 2 * number - 1; // odd
    const int decade = floorDiv(twentieths, 20);
    return scaled(kOddTwentieths[(twentieths - 20 * decade) / 2], decade + 3);
}

BandName bandName(int number) {
    const int decade = floorDiv(number, 10);
    const Nominal nominal = kNominals[number - 10 * decade];
    const int exponent = decade + 3 - nominal.decimals; // the name is digits * 10^exponent
    char digits[4]; // the nominal digits, most significant first
    int length = 0;
    for (int d = nominal.digits; d > 0; d /= 10) {
        digits[length++] = static_cast<char>('0' + d % 10);
    }
    BandName name{};
    int at = 0;
    const int whole = length + exponent; // digits before the point
    if (whole <= 0) {
        name.text[at++] = '0';
        name.text[at++] = '.';
        for (int i = 0; i < -whole; ++i) {
            name.text[at++] = '0';
        }
    }
    for (int i = 0; i < length; ++i) {
        if (i == whole && whole > 0) {
            name.text[at++] = '.';
        }
        name.text[at++] = digits[length - 1 - i];
    }
    for (int i = 0; i < exponent; ++i) {
        name.text[at++] = '0';
    }
    name.text[at] = '\0';
    return name;
}

int modeBands(const RoomMode* modes, long count, double upTo, ModeBand* bands, int capacity) {
    if (count <= 0) {
        return 0;
    }
    const int first = bandHolding(modes[0].frequency);
    int last = bandHolding(upTo);
    if (bandLow(last + 1) > upTo) {
        --last; // the band that holds upTo reaches past it
    }
    int made = 0;
    long at = 0;
    for (int n = first; n <= last && made < capacity; ++n) {
        ModeBand band{n, bandCentre(n), bandLow(n), bandLow(n + 1), 0, false};
        while (at < count && modes[at].frequency < band.low) {
            ++at;
        }
        while (at < count && modes[at].frequency < band.high) {
            ++band.modes;
            ++at;
        }
        band.fewerThanBelow = made > 0 && band.modes < bands[made - 1].modes;
        bands[made++] = band;
    }
    return made;
}

} // namespace wl
