#pragma once

#include <QString>

// Which YUV matrix a picture's colours are to be read with, and how an
// output whose encoder writes no colour tags is made to read as its input
// did. Players read an untagged picture by its height (SDL, mpv, browsers:
// BT.709 from 720 lines up, BT.601 below), so a BT.601 HD picture (what
// the recorder writes, tagged) shows shifted colours there. Shared by the
// media engine and the tools; any thread.

enum class ColourMatrix { Unknown, Bt601, Bt709 };

// The matrix an AVColorSpace tag names; Unknown for none and for others.
ColourMatrix MatrixOfTag(int avColorSpace);

// The matrix players take an untagged picture of this height for.
ColourMatrix MatrixPlayersAssume(int height);

// Whether the ffmpeg program's own video encoder for this output suffix
// writes no colour tags (FLV's flv1, WMV's and ASF's msmpeg4v3, AVI's
// mpeg4, MPEG's mpeg1video).
bool SuffixWritesUntaggedVideo(const QString& suffix);

// The ffmpeg filter that turns pictures of the matrix `from` into the
// matrix an untagged picture of their height is read with, keeping their
// range (an AVColorRange; unspecified counts as limited); empty when
// nothing changes or a matrix is not known. The colorspace filter changes
// the matrix alone at the cost of a copy; swscale's exact path costs twenty
// times an encode, its fast one takes a level off every sample.
QString UntaggedOutputFilter(ColourMatrix from, int height, int avColorRange);
