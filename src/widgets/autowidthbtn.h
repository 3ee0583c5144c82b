#pragma once

#include <QPushButton>
#include <QToolButton>

// Push button sized to its own caption plus extra width and height. The base class's text is not painted.
class AutoWidthBtn final : public QPushButton {
    Q_OBJECT
public:
    explicit AutoWidthBtn(QWidget *parent = nullptr);

    void setExtraWidth(int width) { m_extraWidth = width; }
    void setExtraHeight(int height) { m_extraHeight = height; }
    void setId(int id) { m_id = id; }
    int id() const { return m_id; }
    QString btnText() const { return m_text; }

    void setBtnText(const QString &text);
    void setBtnFont(const QFont &font);

signals:
    void btnHeightChanged(int h);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void resizeToText();

    QString m_text;
    int m_id = 0;
    int m_extraHeight = 0;
    int m_extraWidth = 4;
};

// Tool button sized to its own caption plus extra width.
class AutoWidthToolBtn final : public QToolButton {
    Q_OBJECT
public:
    explicit AutoWidthToolBtn(QWidget *parent = nullptr);

    void setExtraWidth(int width) { m_extraWidth = width; }
    void setBtnText(const QString &text);
    void setBtnFont(const QFont &font);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void resizeToText();

    QString m_text;
    int m_extraWidth = 20;
};
