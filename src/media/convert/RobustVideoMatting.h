#pragma once

#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace am {

// What detect gives for a BGR picture.
struct MattingContentType
{
    cv::Mat foreground;   // 8-bit BGR, the model's foreground colours
    cv::Mat alpha;        // 32-bit float, 0 to 1, owned by the result
    cv::Mat merged;       // 8-bit BGR, the foreground over a constant green
    bool valid = false;   // set once detect has filled the result
};

// Person matting with a recurrent video-matting model in ONNX form, run on
// the CPU by OpenCV's dnn module. Inputs "src" (1x3xHxW, RGB in 0..1), the
// four recurrent states "r1i".."r4i" and "downsample_ratio"; outputs "fgr",
// "pha" and the states "r1o".."r4o", which are fed back as the next call's
// inputs so the matte stays steady from frame to frame.
//
// One thread at a time: the state and input buffers are shared by all
// calls. The frame converter's detection thread is the only caller.
class RobustVideoMatting
{
public:
    // Loads the model. A missing or unreadable file, or a graph the dnn
    // module cannot import, leaves as cv::Exception: no object exists then.
    explicit RobustVideoMatting(const std::string& model_path);
    ~RobustVideoMatting();

    RobustVideoMatting(const RobustVideoMatting&) = delete;
    RobustVideoMatting& operator=(const RobustVideoMatting&) = delete;

    // mat: a planar YUV 4:2:0 frame seen as one 8-bit image W wide and
    // H + H/2 rows high. On success mask becomes an 8-bit H x W image, 0
    // background to 255 person. Errors are written to the debug output and
    // leave mask untouched; nothing is thrown.
    void detect_yuv(cv::Mat& mat, cv::Mat& mask, float downsample_ratio);

    // mat: an 8-bit BGR picture. Errors leave as exceptions.
    void detect(cv::Mat& mat, MattingContentType& content, float downsample_ratio);

    // The shape given with input index (0 "src", 1..4 the states, 5 the ratio).
    const std::vector<int64_t>& input_shape(size_t index) const { return input_shapes.at(index); }

    // The values of recurrent state index (1..4) that the next call feeds.
    const std::vector<float>& state_values(size_t index) const;

    // The product of the dimensions, 0 for an empty shape.
    static int64_t value_size_of(const std::vector<int64_t>& dims);

private:
    std::vector<cv::Mat> transform_yuv(const cv::Mat& mat);
    std::vector<cv::Mat> transform(const cv::Mat& mat);
    std::vector<cv::Mat> run(const std::vector<cv::Mat>& inputs);
    void generate_matting_yuv(std::vector<cv::Mat>& outputs, cv::Mat& mask);
    void generate_matting(std::vector<cv::Mat>& outputs, MattingContentType& content);
    void update_context(std::vector<cv::Mat>& outputs);
    // Writes an 8-bit BGR image into values (3 x rows x columns) as planar
    // red, green, blue over 255.
    static void normalize_(const cv::Mat& img, std::vector<float>& values);
    static cv::Mat tensor_over(const std::vector<int64_t>& shape, std::vector<float>& values);

    cv::dnn::Net net;

    const unsigned int input_count = 6;
    std::vector<const char*> input_names{"src", "r1i", "r2i", "r3i", "r4i", "downsample_ratio"};
    std::vector<std::vector<int64_t>> input_shapes{{1, 3, 1280, 720}, {1, 1, 1, 1}, {1, 1, 1, 1},
                                                   {1, 1, 1, 1}, {1, 1, 1, 1}, {1}};
    const unsigned int output_count = 6;
    std::vector<const char*> output_names{"fgr", "pha", "r1o", "r2o", "r3o", "r4o"};
    std::vector<cv::String> output_strings;

    std::vector<float> src_values;
    std::vector<float> r1_values{0.0f};
    std::vector<float> r2_values{0.0f};
    std::vector<float> r3_values{0.0f};
    std::vector<float> r4_values{0.0f};
    std::vector<float> ratio_values{0.25f};
};

} // namespace am
