/*
 * Separates a person from the background, frame by frame, with a recurrent network. A picture
 * becomes planar floats in a member buffer, goes through the network with the ratio and four
 * states, and comes out either as an 8-bit mask or as foreground, alpha and composite. The new
 * states are then copied into the members for the next call, so results depend on the order of
 * frames. Both entry points share these states and buffers. The input matrices only point into the
 * members, which must stay unchanged until the network has run.
 */
#include "convert/RobustVideoMatting.h"

#include <opencv2/imgproc.hpp>

#include <QDebug>

#include <exception>
#include <stdexcept>

namespace am {

RobustVideoMatting::RobustVideoMatting(const std::string& model_path)
{
    // The dnn module has no inter-operator pool of its own to size, and its
    // import already folds constants and fuses layers, the counterpart of
    // full graph optimisation; the default OpenCV backend runs on the CPU.
    net = cv::dnn::readNetFromONNX(model_path);
    if (net.empty())
        CV_Error(cv::Error::StsError, "the model file holds no network: " + model_path);
    net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    // The order of these names fixes the output indexes used below: 0 foreground, 1 alpha, 2 to 5
    // the states.
    for (const char* name : output_names)
        output_strings.emplace_back(name);
}

RobustVideoMatting::~RobustVideoMatting() = default;

const std::vector<float>& RobustVideoMatting::state_values(size_t index) const
{
    // States count from 1 to match input_shape, where 0 is the picture and 5 the ratio; those two
    // throw here.
    switch (index) {
    case 1: return r1_values;
    case 2: return r2_values;
    case 3: return r3_values;
    case 4: return r4_values;
    default: throw std::out_of_range("state index");
    }
}

int64_t RobustVideoMatting::value_size_of(const std::vector<int64_t>& dims)
{
    // Without this check the empty product would come out as 1.
    if (dims.empty())
        return 0;
    int64_t size = 1;
    for (int64_t d : dims)
        size *= d;
    return size;
}

void RobustVideoMatting::normalize_(const cv::Mat& img, std::vector<float>& values)
{
    if (img.rows == 0 || img.cols == 0)
        return;
    // The three colours lie one after another: for a 2 x 2 image plane is 4, with red at 0 to 3,
    // green at 4 to 7 and blue at 8 to 11.
    const size_t plane = static_cast<size_t>(img.rows) * img.cols;
    float* red = values.data();
    float* green = red + plane;
    float* blue = green + plane;
    size_t i = 0;
    for (int r = 0; r < img.rows; ++r) {
        // The pointer is fetched for each row because rows of a matrix may have padding between
        // them, while i runs on without gaps.
        const uint8_t* p = img.ptr<uint8_t>(r);
        for (int c = 0; c < img.cols; ++c, ++i, p += 3) {
            blue[i] = p[0] / 255.0f;
            green[i] = p[1] / 255.0f;
            red[i] = p[2] / 255.0f;
        }
    }
}

cv::Mat RobustVideoMatting::tensor_over(const std::vector<int64_t>& shape, std::vector<float>& values)
{
    std::vector<int> dims(shape.begin(), shape.end());
    // A one-dimensional tensor is a 1 x N matrix to OpenCV.
    if (dims.size() == 1)
        dims.insert(dims.begin(), 1);
    // This is a header without a copy, so values must hold as many floats as the shape multiplies
    // to, and must not be resized while the matrix is in use.
    return cv::Mat(static_cast<int>(dims.size()), dims.data(), CV_32F, values.data());
}

std::vector<cv::Mat> RobustVideoMatting::transform(const cv::Mat& mat)
{
    input_shapes[0] = {1, 3, mat.rows, mat.cols};
    // Resized before the headers are made, since a reallocation would leave them pointing at freed
    // memory.
    src_values.resize(static_cast<size_t>(value_size_of(input_shapes[0])));
    normalize_(mat, src_values);

    // The order must match input_names and input_shapes, which are read with the same index.
    std::vector<float>* buffers[] = {&src_values, &r1_values, &r2_values, &r3_values, &r4_values, &ratio_values};
    std::vector<cv::Mat> tensors;
    tensors.reserve(input_count);
    for (unsigned int i = 0; i < input_count; ++i)
        tensors.push_back(tensor_over(input_shapes[i], *buffers[i]));
    return tensors;
}

std::vector<cv::Mat> RobustVideoMatting::transform_yuv(const cv::Mat& mat)
{
    cv::Mat bgr;
    cv::cvtColor(mat, bgr, cv::COLOR_YUV2BGR_I420);
    return transform(bgr);
}

std::vector<cv::Mat> RobustVideoMatting::run(const std::vector<cv::Mat>& inputs)
{
    for (unsigned int i = 0; i < input_count; ++i)
        net.setInput(inputs[i], input_names[i]);
    std::vector<cv::Mat> outputs;
    net.forward(outputs, output_strings);
    if (outputs.size() < output_count)
        CV_Error(cv::Error::StsError, "the model gave fewer than six outputs");
    return outputs;
}

void RobustVideoMatting::generate_matting_yuv(std::vector<cv::Mat>& outputs, cv::Mat& mask)
{
    const cv::Mat& fgr = outputs[0];
    const cv::Mat& pha = outputs[1];
    // The picture size is taken from the foreground, so alpha must have exactly one value per
    // pixel before its memory is read as h x w.
    CV_Assert(fgr.dims == 4 && pha.total() == static_cast<size_t>(fgr.size[2]) * fgr.size[3]);
    const int h = fgr.size[2];
    const int w = fgr.size[3];
    // OpenCV's conversion rounds half to even: alpha 0.5 becomes 128.
    cv::Mat(h, w, CV_32F, const_cast<uchar*>(pha.ptr())).convertTo(mask, CV_8U, 255.0);
}

void RobustVideoMatting::generate_matting(std::vector<cv::Mat>& outputs, MattingContentType& content)
{
    const cv::Mat& fgr = outputs[0];
    const cv::Mat& pha = outputs[1];
    CV_Assert(fgr.dims == 4 && fgr.size[1] == 3 && pha.total() == static_cast<size_t>(fgr.size[2]) * fgr.size[3]);
    const int h = fgr.size[2];
    const int w = fgr.size[3];
    const size_t plane = static_cast<size_t>(h) * w;
    float* f = const_cast<float*>(fgr.ptr<float>());
    // The multiplication creates new matrices, so the network's output itself is not scaled.
    cv::Mat red = cv::Mat(h, w, CV_32F, f) * 255.0;
    cv::Mat green = cv::Mat(h, w, CV_32F, f + plane) * 255.0;
    cv::Mat blue = cv::Mat(h, w, CV_32F, f + 2 * plane) * 255.0;
    cv::Mat alpha(h, w, CV_32F, const_cast<float*>(pha.ptr<float>()));
    cv::Mat rest = 1.0 - alpha;

    // The composite's backdrop: blue 153, green 255, red 120.
    cv::Mat blue_m = blue.mul(alpha) + rest * 153.0;
    // With alpha 0.25 and a green of 200 this gives 50 + 0.75 * 255 = 241.25, stored as 241.
    cv::Mat green_m = green.mul(alpha) + rest * 255.0;
    cv::Mat red_m = red.mul(alpha) + rest * 120.0;

    cv::Mat fg, merged;
    cv::merge(std::vector<cv::Mat>{blue, green, red}, fg);
    cv::merge(std::vector<cv::Mat>{blue_m, green_m, red_m}, merged);
    fg.convertTo(content.foreground, CV_8UC3);
    merged.convertTo(content.merged, CV_8UC3);
    // Until here alpha is only a header over the network's output; the clone gives the result its
    // own memory.
    content.alpha = alpha.clone();
    content.valid = true;
}

void RobustVideoMatting::update_context(std::vector<cv::Mat>& outputs)
{
    std::vector<float>* states[] = {&r1_values, &r2_values, &r3_values, &r4_values};
    for (int i = 0; i < 4; ++i) {
        // The offset skips foreground and alpha, so output 2 feeds input 1 and so on.
        const cv::Mat& out = outputs[2 + i];
        CV_Assert(out.type() == CV_32F && out.isContinuous());
        // Shape and values are replaced together, as the next call builds its tensor from both.
        // The states begin as single zeros of shape 1 x 1 x 1 x 1 and take the model's real
        // dimensions here after the first frame.
        std::vector<int64_t> shape(out.size.p, out.size.p + out.dims);
        input_shapes[1 + i] = shape;
        const float* p = out.ptr<float>();
        states[i]->assign(p, p + out.total());
    }
}

void RobustVideoMatting::detect_yuv(cv::Mat& mat, cv::Mat& mask, float downsample_ratio)
{
    if (mat.empty() || mat.rows == 0 || mat.cols == 0)
        return;
    try {
        // Set before the tensors are built and run, because the network reads the ratio straight
        // from this member.
        ratio_values[0] = downsample_ratio;
        std::vector<cv::Mat> inputs = transform_yuv(mat);
        std::vector<cv::Mat> outputs = run(inputs);
        generate_matting_yuv(outputs, mask);
        // If the conversion or the network throws, this step is skipped and the next frame
        // continues from the last good states.
        update_context(outputs);
    } catch (const cv::Exception& e) {
        // cv::Exception derives from std::exception, so its handler has to come before the general
        // one.
        qDebug().noquote() << QStringLiteral("OpenCV error: ") + QString::fromStdString(e.what());
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Standard exception: ") + QString::fromStdString(e.what());
    } catch (...) {
        qDebug() << "Unknown exception occurred.";
    }
}

void RobustVideoMatting::detect(cv::Mat& mat, MattingContentType& content, float downsample_ratio)
{
    // An empty picture leaves content as it came, including its valid flag, and does not advance
    // the states.
    if (mat.empty() || mat.rows == 0 || mat.cols == 0)
        return;
    ratio_values[0] = downsample_ratio;
    std::vector<cv::Mat> inputs = transform(mat);
    std::vector<cv::Mat> outputs = run(inputs);
    generate_matting(outputs, content);
    update_context(outputs);
}

} // namespace am
