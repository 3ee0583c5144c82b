#pragma once

// The frameless dialog in which the album plays an MP4 video: a title bar, the video area and a
// control bar around one Player. Lives for one modal run: created, openAndPlay, run, destroyed.
// GUI thread only.

#include "widgets/nativewindowtemplate.h"

#include <QDialog>

#include <memory>

class Player;
class VPlayerWidget;
class VideoShowWidget;

class Mp4PlayerDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    explicit Mp4PlayerDialog(QWidget *parent = nullptr);
    ~Mp4PlayerDialog() override;

    // Opens the file and shows image until the first frame arrives; the player is left paused on
    // its first frame. False when the file does not open.
    bool openAndPlay(const QString &path, const QImage &image);

    Player *player() const { return m_player; }
    VPlayerWidget *playerWidget() const;
    VideoShowWidget *videoWidget() const { return m_videoWidget; }

private slots:
    void on_closeBtn_clicked();
    void on_minBtn_clicked();
    void on_normalBtn_clicked();

private:
    struct Form;

    std::unique_ptr<Form> m_form;
    Player *m_player = nullptr;
    VideoShowWidget *m_videoWidget = nullptr;
};
