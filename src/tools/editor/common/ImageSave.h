#pragma once

#include <QString>

// Writes a planar YUV 4:2:0 picture (layout of VideoFrame) as an image file
// whose format follows the path's suffix, its colours by the picture's range
// (full or limited) and matrix (BT.709 or BT.601). A failed save leaves no
// file and reports nothing.
void saveYuv420pToImage(const unsigned char* yuv, int width, int height, bool fullRange, bool bt709, QString path);
