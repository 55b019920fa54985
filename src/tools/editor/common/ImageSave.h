#pragma once

#include <QString>

// Writes a planar YUV 4:2:0 picture (layout of VideoFrame) as an image file
// whose format follows the path's suffix. A failed save leaves no file and
// reports nothing.
void saveYuv420pToImage(const unsigned char* yuv, int width, int height, QString path);
