#pragma once

#include <QString>

// One picture in planar YUV 4:2:0 (I420): the Y plane, then U, then V, each
// row right after the previous one. The chroma planes are
// ((width + 1) / 2) x ((height + 1) / 2), so odd sizes keep their last
// column and row. Used through a std::shared_ptr: filled completely by one
// thread before it is handed on, then never changed.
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
    // Writes the picture as an image file, its format from the suffix;
    // nothing without a buffer.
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

    unsigned char* buffer() const { return m_buffer; }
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

    unsigned char* m_buffer = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_fullRange = false;
    Matrix m_matrix = MatrixBySize;
    long long m_timeUs = -1;
};
