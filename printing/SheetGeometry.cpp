#include "SheetGeometry.h"

#include <cfloat>
#include <climits>
#include <cmath>

// The sheet's coordinates are defined by arithmetic in the 80-bit extended
// format; another format rounds some half-way cases the other way.
static_assert(LDBL_MANT_DIG == 64,
              "The printed sheet needs long double to be the 80-bit extended format "
              "(x86 or x86-64 with GCC or Clang); this compiler's long double is another format");
#if defined(__FAST_MATH__)
#error "The printed sheet's coordinates need strict floating point: build it without -ffast-math"
#endif

namespace drevanto {

namespace {

using Extended = long double;

// One operation each. Every result is an Extended value, rounded to nearest
// even before the next step reads it; being separate calls, no two steps can
// be fused or regrouped (the target is also built with -ffp-contract=off).
Extended Add(Extended a, Extended b) { return a + b; }
Extended Mul(Extended a, Extended b) { return a * b; }
Extended Div(Extended a, Extended b) { return a / b; }

// Nearest integer, halves to the even neighbour, whatever rounding mode the
// floating-point unit happens to be in.
int Rnd(Extended value) {
    Extended whole = std::floor(value);
    const Extended fraction = value - whole;  // exact: taking away the integer part loses no bit
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
    if (whole >= static_cast<Extended>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<Extended>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

}  // namespace

int CellWidthOf(int pageWidth) { return Rnd(Div(pageWidth, 44)); }

// 29.7 / 21 is the ratio of an A4 sheet's sides: on A4 with equal
// resolutions both ways the cells come out square.
int CellHeightOf(int pageHeight) { return Rnd(Div(Div(Mul(pageHeight, 29.7L), 21), 44)); }

int UpperGridTop(int cellHeight) { return Rnd(Mul(1.5L, cellHeight)); }

int LowerGridOffset(int rows, int cellHeight) { return Rnd(Mul(Add(rows, 0.8L), cellHeight)); }

// Not T + LowerGridOffset: 1.5 x H is added unrounded, so for an odd H the
// origin can lie one unit off the lower grid's top line.
int DerivedRoadTop(int rows, int cellHeight) {
    return Rnd(Add(LowerGridOffset(rows, cellHeight), Mul(1.5L, cellHeight)));
}

// The product of two integers is exact (a 64-bit significand holds it).
int HalfStep(int index, int cellSize) {
    return Rnd(Div(static_cast<Extended>(static_cast<long long>(index) * cellSize), 2));
}

int RingPenWidth(int cellHeight) { return Rnd(Div(cellHeight, 6)); }

int FinePenWidth(int cellHeight) { return Rnd(Div(cellHeight, 12)); }

// The bottom edge rounds y + 0.9 x H as a whole, unlike the other three.
SheetBox RingBox(int x, int y, int cellWidth, int cellHeight) {
    return {x + Rnd(Mul(0.1L, cellWidth)), y + Rnd(Mul(0.1L, cellHeight)), x + Rnd(Mul(0.9L, cellWidth)),
            Rnd(Add(y, Mul(0.9L, cellHeight)))};
}

// Slash t rises from (t x 0.1 + 0.3) to (t x 0.1 + 0.1) of the cell height.
SheetBox TieSlash(int x, int y, int cellWidth, int cellHeight, int t) {
    const Extended step = Mul(t, 0.1L);
    return {x + Rnd(Mul(0.15L, cellWidth)), y + Rnd(Mul(Add(step, 0.3L), cellHeight)),
            x + Rnd(Mul(0.85L, cellWidth)), y + Rnd(Mul(Add(step, 0.1L), cellHeight))};
}

SheetBox DiscBox(int x, int y, int cellWidth, int cellHeight) {
    return {x + Rnd(Mul(0.1L, cellWidth)), y + Rnd(Mul(0.1L, cellHeight)), x + Rnd(Mul(0.4L, cellWidth)),
            Rnd(Add(y, Mul(0.4L, cellHeight)))};
}

SheetGeometry ComputeSheetGeometry(int pageWidth, int pageHeight) {
    SheetGeometry g;
    g.W = CellWidthOf(pageWidth);
    g.H = CellHeightOf(pageHeight);
    g.Left = g.W;
    g.T = UpperGridTop(g.H);
    g.LowerTop = g.T + LowerGridOffset(kSheetRows, g.H);
    g.D = DerivedRoadTop(kSheetRows, g.H);
    // The small road starts half the rows (three cells) further down.
    g.SmallTop = g.D + Rnd(Mul(Div(kSheetRows, 2), g.H));
    return g;
}

}  // namespace drevanto
