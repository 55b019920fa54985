#include "view/RenderView.h"

#include "common/FunctionTransfer.h"
#include "view/WaterFrame.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QSurfaceFormat>

#include <algorithm>

namespace {

const char* const kVertexShader =
    "#version 330\n"
    "in vec4 vertexIn;\n"
    "in vec2 textureIn;\n"
    "out vec2 textureOut;\n"
    "void main(void)\n"
    "{\n"
    "    gl_Position = vertexIn;\n"
    "    textureOut = textureIn;\n"
    "}\n";

// Full-range luma: no offset of 16 is taken off.
const char* const kFragmentShader =
    "#version 330\n"
    "in vec2 textureOut;\n"
    "out vec4 fragColor;\n"
    "uniform sampler2D tex_y;\n"
    "uniform sampler2D tex_u;\n"
    "uniform sampler2D tex_v;\n"
    "void main(void)\n"
    "{\n"
    "    float y = texture(tex_y, textureOut).r;\n"
    "    float u = texture(tex_u, textureOut).r - 0.5;\n"
    "    float v = texture(tex_v, textureOut).r - 0.5;\n"
    "    float r = y + 1.28033 * v;\n"
    "    float g = y - 0.21482 * u - 0.38059 * v;\n"
    "    float b = y + 2.12798 * u;\n"
    "    fragColor = vec4(r, g, b, 1.0);\n"
    "}\n";

const char* s_fragmentShaderForTests = nullptr;

const GLuint kVertexInLocation = 0;
const GLuint kTextureInLocation = 1;

} // namespace

void RenderView::SetFragmentShaderForTests(const char* source)
{
    s_fragmentShaderForTests = source;
}

RenderView::RenderView(QWidget* parent)
    : QOpenGLWidget(parent)
{
    // The shaders need a 3.3 core context whatever the application's default.
    QSurfaceFormat fmt = format();
    if (fmt.majorVersion() < 3 || (fmt.majorVersion() == 3 && fmt.minorVersion() < 3)
        || fmt.profile() != QSurfaceFormat::CoreProfile) {
        fmt.setVersion(3, 3);
        fmt.setProfile(QSurfaceFormat::CoreProfile);
        setFormat(fmt);
    }
    setAutoFillBackground(false);
    m_frame.reset();
    InitWaterFrame();
}

RenderView::~RenderView()
{
    if (m_bGlReady && context()) {
        makeCurrent();
        glDeleteTextures(3, m_textures);
        glDeleteBuffers(1, &m_vbo);
        glDeleteVertexArrays(1, &m_vao);
        glDeleteProgram(m_program);
        doneCurrent();
    }
    m_frame.reset();
}

void RenderView::InitWaterFrame()
{
    if (m_pWaterFrame)
        return;
    m_pWaterFrame = new WaterFrame(this);
    connect(m_pWaterFrame, SIGNAL(SignalSelectFrameChanged()), this, SIGNAL(SignalWaterMarkChanged()));
    m_pWaterFrame->show();
}

void RenderView::inputOneFrame(std::shared_ptr<VideoFrame> frame)
{
    if (!frame)
        return;
    // The view may be gone by the time the UI thread gets to the picture.
    QPointer<RenderView> self(this);
    FunctionTransfer::runInMainThread([self, frame]() {
        if (self)
            self->takeFrame(frame);
    }, false);
}

void RenderView::takeFrame(const std::shared_ptr<VideoFrame>& frame)
{
    const bool sizeChanged = frame->width() != m_nVideoW || frame->height() != m_nVideoH;
    m_nVideoW = frame->width();
    m_nVideoH = frame->height();
    m_frame = frame;
    if (sizeChanged) {
        if (m_pWaterFrame)
            m_pWaterFrame->SetVideoSize(QSize(m_nVideoW, m_nVideoH));
        UpdateWaterFramePos();
    }
    update();
}

void RenderView::SaveAs(const QString& path)
{
    if (m_frame)
        m_frame->SaveAs(path);
}

QRect RenderView::PictureRect() const
{
    // Qt scales an empty size to the whole target: before the first picture
    // the rectangle is empty, in the middle.
    if (m_nVideoW <= 0 || m_nVideoH <= 0)
        return QRect(width() / 2, height() / 2, 0, 0);
    const QSize scaled = QSize(m_nVideoW, m_nVideoH).scaled(size(), Qt::KeepAspectRatio);
    return QRect((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(), scaled.height());
}

void RenderView::UpdateWaterFramePos()
{
    if (m_pWaterFrame)
        m_pWaterFrame->setGeometry(PictureRect());
}

bool RenderView::AddWaterMarkerFrame()
{
    if (!m_pWaterFrame)
        return true;
    // The new frame is centred on the picture.
    m_pWaterFrame->setGeometry(PictureRect());
    m_pWaterFrame->SetVideoSize(QSize(m_nVideoW, m_nVideoH));
    return m_pWaterFrame->AddSelectFrame();
}

QList<QVariant> RenderView::GetWaterMarkerRects() const
{
    return m_pWaterFrame ? m_pWaterFrame->GetFrameRects() : QList<QVariant>();
}

bool RenderView::compileShader(GLuint shader, const char* source)
{
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return true;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    QByteArray log(std::max(length, 1), '\0');
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    qWarning() << log.constData();
    return false;
}

bool RenderView::prepareShaderProgram()
{
    m_program = glCreateProgram();
    const GLuint vs = glCreateShader(GL_VERTEX_SHADER);
    const GLuint fs = glCreateShader(GL_FRAGMENT_SHADER);
    bool ok = compileShader(vs, kVertexShader);
    if (ok) {
        glAttachShader(m_program, vs);
        ok = compileShader(fs, s_fragmentShaderForTests ? s_fragmentShaderForTests : kFragmentShader);
    }
    if (ok) {
        glAttachShader(m_program, fs);
        glBindAttribLocation(m_program, kVertexInLocation, "vertexIn");
        glBindAttribLocation(m_program, kTextureInLocation, "textureIn");
        glBindFragDataLocation(m_program, 0, "fragColor");
        glLinkProgram(m_program);
        GLint linked = GL_FALSE;
        glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            qWarning() << "Shader program failed to link";
            GLint length = 0;
            glGetProgramiv(m_program, GL_INFO_LOG_LENGTH, &length);
            QByteArray log(std::max(length, 1), '\0');
            glGetProgramInfoLog(m_program, log.size(), nullptr, log.data());
            qWarning() << log.constData();
            ok = false;
        }
    }
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!ok) {
        glDeleteProgram(m_program);
        m_program = 0;
        return false;
    }
    glUseProgram(m_program);
    return true;
}

void RenderView::initializeGL()
{
    if (!initializeOpenGLFunctions()) {
        // Without a 3.3 context the editor still works; the picture stays out.
        qWarning() << "RenderView: OpenGL 3.3 core functions are not available; the video view stays empty";
        m_bShaderFailed = true;
        return;
    }
    if (!prepareShaderProgram()) {
        qWarning() << "RenderView: the shader program could not be built; the video view stays empty";
        m_bShaderFailed = true;
        return;
    }
    m_texUniforms[0] = glGetUniformLocation(m_program, "tex_y");
    m_texUniforms[1] = glGetUniformLocation(m_program, "tex_u");
    m_texUniforms[2] = glGetUniformLocation(m_program, "tex_v");

    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const GLfloat vertices[] = {-1, -1, 0, 1, 1, -1, 1, 1, -1, 1, 0, 0, 1, 1, 1, 0};
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STATIC_DRAW);
    glVertexAttribPointer(kVertexInLocation, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(kVertexInLocation);
    glVertexAttribPointer(kTextureInLocation, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(kTextureInLocation);

    glGenTextures(3, m_textures);
    for (GLuint tex : m_textures) {
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    m_bGlReady = true;
}

void RenderView::resizeGL(int w, int h)
{
    m_nViewW = w;
    m_nViewH = h;
    if (m_bGlReady)
        glViewport(0, 0, w, std::max(h, 1));
    UpdateWaterFramePos();
}

void RenderView::paintGL()
{
    if (!m_bGlReady) {
        // The context is still Qt's: clear it through the base functions.
        if (QOpenGLContext* ctx = context()) {
            QOpenGLFunctions* f = ctx->functions();
            f->glClearColor(0, 0, 0, 1);
            f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        return;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!m_frame || !m_frame->buffer() || m_nViewW <= 0 || m_nViewH <= 0)
        return;

    // Qt binds its own objects around paintGL: bind ours again.
    glUseProgram(m_program);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);

    const int w = m_frame->width();
    const int h = m_frame->height();
    const float s = std::min(float(m_nViewW) / float(w), float(m_nViewH) / float(h));
    const float sx = s * float(w) / float(m_nViewW);
    const float sy = s * float(h) / float(m_nViewH);
    const GLfloat vertices[] = {-sx, -sy, 0, 1, sx, -sy, 1, 1, -sx, sy, 0, 0, sx, sy, 1, 0};
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STATIC_DRAW);

    const int cw = VideoFrame::chromaWidth(w);
    const int ch = VideoFrame::chromaHeight(h);
    const unsigned char* planes[3] = {m_frame->buffer(), m_frame->buffer() + w * h,
                                      m_frame->buffer() + w * h + cw * ch};
    const int widths[3] = {w, cw, cw};
    const int heights[3] = {h, ch, ch};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < 3; ++i) {
        glActiveTexture(GL_TEXTURE0 + GLenum(i));
        glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, widths[i], heights[i], 0, GL_RED, GL_UNSIGNED_BYTE, planes[i]);
        glUniform1i(m_texUniforms[i], i);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    if (m_frame.get() != m_pLastPainted) {
        m_pLastPainted = m_frame.get();
        ++m_nPaintedFrames;
    }
    glActiveTexture(GL_TEXTURE0);
}
