#pragma once

#include <QWidget>

class QPropertyAnimation;
class QPushButton;

// Toast: a pill-shaped message that fades in, stays 2 s and fades out, optionally with a "查看" link
// that hands a photo or recording to the analysis page or opens a folder or own document.
class TipWidget final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
public:
    explicit TipWidget(QWidget *parent = nullptr);

    void showMessage(const QString &message);
    void setLink(bool hasLink, const QString &path);
    int tipWidth(const QString &text) const;
    void setTipFont(const QFont &font);

    double opacity() const { return m_opacity; }
    QString message() const { return m_message; }
    QPushButton *linkButton() const { return m_linkButton; }

    static constexpr int linkWidth = 38;
    static constexpr int holdMs = 2000;

signals:
    void toAnalysis(QString filePath);

public slots:
    void setOpacity(double opacity);
    void startHideAnimation();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openLink();

    QString m_message;
    double m_opacity = 0.0;
    QPushButton *m_linkButton = nullptr;
    QPropertyAnimation *m_showAnimation = nullptr;
    QPropertyAnimation *m_hideAnimation = nullptr;
    bool m_hasLink = false;
    QString m_linkPath;
};
