#pragma once

#include <QIcon>
#include <QPushButton>

// Rounded add tile of the file lists: a plus icon over the caption "添加", both scaled by the
// factor. Clicks are the inherited button signals. GUI thread only.
class AddAnalysisObjBtn final : public QPushButton {
    Q_OBJECT
public:
    explicit AddAnalysisObjBtn(QWidget *parent = nullptr);

    void setScaleFactor(float factor);

    // Sizes in pixels for the current factor, each truncated.
    struct TileMetrics {
        int iconExtent = 0;
        int captionPixelSize = 0;
        int captionBandHeight = 0;
    };
    TileMetrics tileMetrics() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float m_scaleFactor = 1.0f;
    QIcon m_icon;
};
