#pragma once

// One picture drawn as a textured rectangle through OpenGL, for the projection display: it takes
// the thermal view's orientation (a sign matrix, so the picture is only mirrored or turned on the
// CPU before upload) and its image rectangle as geometry. Before the first initializeGL pictures
// and transforms are only kept. GUI thread only; every texture call runs with the context current.

#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLVertexArrayObject>
#include <QOpenGLWidget>
#include <QRect>
#include <QTransform>

class QOpenGLShaderProgram;
class QOpenGLTexture;

class TexCoordGLWidget final : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit TexCoordGLWidget(QWidget *parent = nullptr);
    ~TexCoordGLWidget() override;

    // The picture as last given, untransformed.
    QImage currentImage() const { return m_image; }
    QTransform currentTransform() const { return m_transform; }
    // Whether a texture exists, i.e. initializeGL has run.
    bool hasTexture() const { return m_texture != nullptr; }
    // Whether both shaders compiled and the program linked.
    bool isProgramLinked() const;

public slots:
    void setImg(const QImage &img);
    void transformUpdate(const QTransform &transform);
    // The widget moves over the image rectangle; targetRect is not used.
    void toChangeBgPos(const QRect &targetRect, const QRect &imgRect);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    // Replaces the texture's contents by the picture under the current transform; a null picture
    // leaves the texture without storage.
    void uploadTransformed();

    QOpenGLVertexArrayObject m_vao;
    QOpenGLBuffer m_vbo { QOpenGLBuffer::VertexBuffer };
    QOpenGLBuffer m_ibo { QOpenGLBuffer::IndexBuffer };
    QOpenGLShaderProgram *m_program = nullptr; // child object
    QOpenGLTexture *m_texture = nullptr;
    QImage m_image;
    QTransform m_transform;
};
