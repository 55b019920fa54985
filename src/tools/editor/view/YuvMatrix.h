#pragma once

// How one picture's samples turn into RGB, by its range (limited 16-235/240
// or full 0-255) and matrix (BT.601 or BT.709): R = ys (Y - yOffset) + rv V,
// G = ys (Y - yOffset) + gu U + gv V, B = ys (Y - yOffset) + bu U, with U and
// V less 128 and every value in 0..255 steps. The view's shader and its
// scaled pictures convert alike through it.
struct YuvMatrix
{
    double ys;
    double rv;
    double gu;
    double gv;
    double bu;
    double yOffset;

    static YuvMatrix of(bool fullRange, bool bt709);
};
