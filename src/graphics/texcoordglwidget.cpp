/*
 * Draws one picture on a quad that fills the viewport. initializeGL builds the program, the vertex
 * array with its buffers, and a texture object without storage. setImg and transformUpdate store
 * their argument and, once that texture object exists, go through uploadTransformed, which
 * replaces the texture and asks for a repaint. paintGL then only binds and draws what is ready.
 */
#include "graphics/texcoordglwidget.h"

#include "graphics/graphicslog.h"
#include "graphics/graphicsresources.h"

#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

#include <array>

namespace {

// Per vertex: position x, y, z, then texture coordinates s, t; the picture's first row at the top.
constexpr std::array<GLfloat, 20> kQuad {
    1.0f,  1.0f,  0.0f, 1.0f, 0.0f, //
    1.0f,  -1.0f, 0.0f, 1.0f, 1.0f, //
    -1.0f, -1.0f, 0.0f, 0.0f, 1.0f, //
    -1.0f, 1.0f,  0.0f, 0.0f, 0.0f, //
};
// Two triangles that share the diagonal between vertices 1 (bottom right) and 3 (top left).
constexpr std::array<GLuint, 6> kIndices { 0, 1, 3, 1, 2, 3 };
constexpr int kStride = 5 * sizeof(GLfloat);

} // namespace

TexCoordGLWidget::TexCoordGLWidget(QWidget *parent)
    : QOpenGLWidget(parent)
{
    ensureGraphicsResources();
}

TexCoordGLWidget::~TexCoordGLWidget()
{
    // Without a context initializeGL has not run, so there are no GL objects to free.
    if (!context())
        return;
    makeCurrent();
    // The texture has no parent, so it is deleted by hand, and while the context is current
    // because its GL name is freed with it.
    delete m_texture;
    m_texture = nullptr;
    m_vbo.destroy();
    m_ibo.destroy();
    m_vao.destroy();
    doneCurrent();
}

bool TexCoordGLWidget::isProgramLinked() const
{
    return m_program && m_program->isLinked();
}

void TexCoordGLWidget::initializeGL()
{
    initializeOpenGLFunctions();
    m_program = new QOpenGLShaderProgram(this);
    if (!m_program->addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/pass_through.vert")))
        qCDebug(lcGraphics).noquote().nospace() << "Vertex shader errors :\n" << m_program->log();
    if (!m_program->addShaderFromSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/uniform_color.frag")))
        qCDebug(lcGraphics).noquote().nospace() << "Fragment shader errors :\n" << m_program->log();
    if (!m_program->link())
        qCDebug(lcGraphics).noquote().nospace() << "Shader linker errors :\n" << m_program->log();

    m_vao.create();
    m_vbo.create();
    m_ibo.create();
    // The vertex array is bound first so that it records the index buffer and the attribute layout
    // set below; paintGL then needs to bind only the array.
    m_vao.bind();
    m_vbo.bind();
    m_vbo.setUsagePattern(QOpenGLBuffer::StaticDraw);
    m_vbo.allocate(kQuad.data(), int(sizeof(kQuad)));
    m_ibo.bind();
    m_ibo.setUsagePattern(QOpenGLBuffer::StaticDraw);
    m_ibo.allocate(kIndices.data(), int(sizeof(kIndices)));

    m_program->bind();
    m_program->enableAttributeArray(0);
    m_program->setAttributeBuffer(0, GL_FLOAT, 0, 3, kStride);
    m_program->enableAttributeArray(1);
    // Texture coordinates start after three position floats, at byte 12 of each 20-byte vertex.
    m_program->setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(GLfloat), 2, kStride);
    m_program->setUniformValue("texture", 0);
    m_program->release();

    m_texture = new QOpenGLTexture(QOpenGLTexture::Target2D); // no storage until a picture comes
    // The index buffer stays bound on purpose: its binding belongs to the vertex array, and
    // releasing it before the array would leave glDrawElements without indices.
    m_vbo.release();
    m_vao.release();
}

void TexCoordGLWidget::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h);
}

void TexCoordGLWidget::paintGL()
{
    glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    m_program->bind();
    m_vao.bind();
    // After a null picture the texture is not created, and the widget shows just the clear colour.
    if (m_texture && m_texture->isCreated()) {
        m_texture->bind();
        glDrawElements(GL_TRIANGLES, int(kIndices.size()), GL_UNSIGNED_INT, nullptr);
    }
    m_vao.release();
    m_program->release();
}

void TexCoordGLWidget::setImg(const QImage &img)
{
    m_image = img;
    if (!m_texture)
        return;
    uploadTransformed();
}

void TexCoordGLWidget::transformUpdate(const QTransform &transform)
{
    m_transform = transform;
    if (m_image.isNull() || !m_texture)
        return;
    uploadTransformed();
}

void TexCoordGLWidget::uploadTransformed()
{
    makeCurrent();
    // QOpenGLTexture cannot change its size once storage is allocated, so the old texture is
    // destroyed and a new one created for each upload.
    m_texture->destroy();
    if (!m_image.isNull()) {
        m_texture->create();
        // The quad shows the whole picture at about its own size: one level, no mip-map chain to build.
        m_texture->setData(m_image.transformed(m_transform, Qt::SmoothTransformation),
                           QOpenGLTexture::DontGenerateMipMaps);
    }
    doneCurrent();
    update();
}

void TexCoordGLWidget::toChangeBgPos(const QRect &, const QRect &imgRect)
{
    setGeometry(imgRect);
}
