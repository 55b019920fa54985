#include "view/YuvMatrix.h"

YuvMatrix YuvMatrix::of(bool fullRange, bool bt709)
{
    // Kr and Kb of the two matrices; the rest follows from them.
    const double kr = bt709 ? 0.2126 : 0.299;
    const double kb = bt709 ? 0.0722 : 0.114;
    const double kg = 1.0 - kr - kb;
    // Limited range spreads 219 (luma) and 224 (chroma) steps over the
    // whole scale; full range takes the samples as they are.
    const double ys = fullRange ? 1.0 : 255.0 / 219.0;
    const double cs = fullRange ? 1.0 : 255.0 / 224.0;
    const double rv = 2.0 * (1.0 - kr) * cs;
    const double bu = 2.0 * (1.0 - kb) * cs;
    return YuvMatrix{ys, rv, -bu * kb / kg, -rv * kr / kg, bu, fullRange ? 0.0 : 16.0};
}
