#pragma once

// The palette chooser's popup list: one entry per palette id, built-in and alarm palettes first, then
// the three custom palettes. GUI thread only.

#include <QPixmap>
#include <QPushButton>
#include <QVector>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QSvgRenderer;
class QVBoxLayout;
class SvgPushButton;

constexpr int kPaletteIdCount = 13;
constexpr int kLastBuiltInPaletteId = 9;

// Translated caption of a built-in or alarm palette id 0 to 9; empty for every other id.
QString builtInPaletteCaption(int paletteId);
// Icon of a palette id: its own for ids 0 to 9, the custom-palette icon for every other id.
QString paletteIconPath(int paletteId);
// Palette ids in list order: the high-contrast rainbow (5) stands above the rainbow (4).
QVector<int> paletteListOrder();

// One entry of the list; entries of custom ids carry an edit button over their icon.
class ColorpaletteBtn final : public QPushButton {
    Q_OBJECT
public:
    ColorpaletteBtn(int id, int size, QWidget *parent = nullptr);

    int id() const { return m_id; }
    QString customName() const { return m_customName; }
    // Caption: the name, or "未定义" while it is empty.
    void setCustomName(const QString &name);
    void setIconPath(const QString &resource);
    // Edit button geometry for a new row height.
    void setButtonSize(int side);
    SvgPushButton *editButton() const { return m_editBtn; }

signals:
    void requsetEditCustomColorPalette(int customColorPaletteId, const QString &customColorName);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    int m_id = 0;
    SvgPushButton *m_editBtn = nullptr;
    QString m_customName;
    QSvgRenderer *m_icon = nullptr;
};

class ColorPaletteShowWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ColorPaletteShowWidget(QWidget *parent = nullptr);
    ~ColorPaletteShowWidget() override;

    // Checks the entry and announces it as a click would (colorbtnCheckChanged).
    void checkButton(int id);
    // Checks the entry and announces it with colorbtnCheckChangedNoSignal.
    void checkButtonNoSignal(int id);
    // A custom id whose entry has no name.
    bool isUndefinedCustomPalette(int id) const;
    void setCustomName(int id, const QString &name);
    void clearCustomNames();
    int rowHeight() const { return m_rowHeight; }
    QSize preferredSize() const;
    void setListFont(const QFont &font);
    // The entry of a palette id, null for ids outside 0 to 12.
    ColorpaletteBtn *entry(int id) const;

public slots:
    void delButtonClicked(int btnId);

signals:
    void colorbtnCheckChanged(const QString &text, const QPixmap &pixmap, int colorPaletteId);
    void colorbtnCheckChangedNoSignal(const QString &text, const QPixmap &pixmap, int colorPaletteId);
    void requsetEditCustomColorPalette(int customColorPaletteId, const QString &customColorName);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void applyScale(const QFont &font);
    void layoutRows();
    void retranslate();
    QPixmap choicePicture(int id) const;

    std::unique_ptr<Form> m_form;
    int m_baseWidth = 120;
    int m_rowHeight = 30;
    int m_fixedWidth = 120;
    QString m_builtInStyle;
    QString m_customStyle;
    QButtonGroup *m_group = nullptr;
    QVector<ColorpaletteBtn *> m_entries; // indexed by palette id
};
