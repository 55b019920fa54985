#pragma once

#include <QString>

#include <memory>

// One picture in planar YUV 4:2:0 (I420). The chroma planes are
// ((width + 1) / 2) x ((height + 1) / 2), so odd sizes keep their last
// column and row. Either its own buffer holds the picture (the Y plane, then
// U, then V, each row right after the previous one), or it shows planes kept
// elsewhere (a decoder's frame), each with its own stride. Used through a
// std::shared_ptr: filled completely by one thread before it is handed on,
// then never changed.
class VideoFrame
{
public:
    VideoFrame() = default;
    ~VideoFrame();
    VideoFrame(const VideoFrame&) = delete;
    VideoFrame& operator=(const VideoFrame&) = delete;

    // Frees the old buffer and allocates one for a picture of this size
    // (contents undefined).
    void initBuffer(const int& width, const int& height);
    // Copies a whole picture in the layout above.
    void setYUVbuf(const unsigned char* buf);
    void setYbuf(const unsigned char* buf);
    void setUbuf(const unsigned char* buf);
    void setVbuf(const unsigned char* buf);
    // Shows planes kept alive by owner instead of a buffer of its own: a
    // decoded picture goes on to the view without a copy. Frees any buffer
    // of its own; nothing is shown unless all three planes are given.
    void wrapPlanes(int width, int height, const unsigned char* const planes[3], const int strides[3],
                    std::shared_ptr<const void> owner);
    // Writes the picture as an image file, its format from the suffix;
    // nothing without a picture.
    void SaveAs(const QString& path) const;

    // How the samples map to colours: the range of the luma and chroma
    // (limited 16-235/240 or full 0-255) and the matrix. A picture told
    // nothing is limited range, BT.709 from 720 lines up and BT.601 below,
    // as video is made where its stream says nothing.
    enum Matrix { MatrixBySize, MatrixBt601, MatrixBt709 };
    void setColor(bool fullRange, Matrix matrix)
    {
        m_fullRange = fullRange;
        m_matrix = matrix;
    }
    bool isFullRange() const { return m_fullRange; }
    bool isBt709() const { return m_matrix == MatrixBt709 || (m_matrix == MatrixBySize && m_height >= 720); }
    // Where the picture lies in its stream, in microseconds (-1: unknown).
    void setTimeUs(long long us) { m_timeUs = us; }
    long long timeUs() const { return m_timeUs; }

    // The buffer of its own, in the layout above; null for wrapped planes.
    unsigned char* buffer() const { return m_buffer; }
    bool hasPicture() const { return m_planes[0] != nullptr; }
    // Plane 0 is Y, 1 is U, 2 is V, whether its own or wrapped.
    const unsigned char* plane(int i) const { return m_planes[i]; }
    int stride(int i) const { return m_strides[i]; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    static int chromaWidth(int width) { return (width + 1) / 2; }
    static int chromaHeight(int height) { return (height + 1) / 2; }
    static int bufferSize(int width, int height)
    {
        return width * height + 2 * chromaWidth(width) * chromaHeight(height);
    }

private:
    int planeYSize() const { return m_width * m_height; }
    int planeCSize() const { return chromaWidth(m_width) * chromaHeight(m_height); }

    void clear();

    unsigned char* m_buffer = nullptr;
    const unsigned char* m_planes[3] = {nullptr, nullptr, nullptr};
    int m_strides[3] = {0, 0, 0};
    std::shared_ptr<const void> m_owner;
    int m_width = 0;
    int m_height = 0;
    bool m_fullRange = false;
    Matrix m_matrix = MatrixBySize;
    long long m_timeUs = -1;
};
