#pragma once

#include <QVector>
#include <QWidget>

class DpiLabel;
class PreviewLabel;
class QButtonGroup;
class QComboBox;
class QPushButton;
class SvgPushButton;

// Property panel of the infrared and visible picture items: the five show toggles (codes 0 to 4), the
// flips and the reset (5 to 7, always sent with false), the image mode list (intAttrChanged with 0 and the
// index) and the button that asks for another source photo. Filling it emits nothing. GUI thread.
class IrAttrWidget final : public QWidget {
    Q_OBJECT
public:
    explicit IrAttrWidget(double scale, QWidget *parent = nullptr);

    // Infrared: the source button, the toggles and the four infrared modes; visible: the two visible modes.
    void setInfraredKind(bool infrared);
    // -1 hides the mode row.
    void setImageMode(int mode);
    // Flags beyond the five toggles are ignored.
    void setDisplayFlags(const QVector<bool> &flags);
    void setPreviewImage(const QImage &image);
    void setDpiScale(double scale);
    void setNewFont(const QFont &font);

    QButtonGroup *toggleGroup() const { return m_group; }
    QComboBox *modeList() const { return m_modeList; }
    QWidget *modeRow() const { return m_modeRow; }
    QPushButton *modifyButton() const { return m_modifyBtn; }
    PreviewLabel *preview() const { return m_preview; }

signals:
    void boolAttrChanged(int attrType, bool value);
    void intAttrChanged(int attrType, int value);
    void toChangeDataSouce();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    QWidget *addToggleRow(QWidget *parent, const char *rowName, const char *labelName, const char *buttonName,
                          int code);
    void retranslate();
    void fillModes();

    double m_scale = 1.0;
    bool m_infrared = true;
    QButtonGroup *m_group = nullptr;
    PreviewLabel *m_preview = nullptr;
    QWidget *m_modifyWidget = nullptr;
    QPushButton *m_modifyBtn = nullptr;
    DpiLabel *m_addShowTitle = nullptr;
    DpiLabel *m_editTitle = nullptr;
    DpiLabel *m_modeLabel = nullptr;
    QList<QWidget *> m_toggleRows;
    QList<DpiLabel *> m_toggleLabels;
    QList<SvgPushButton *> m_toggles;
    QList<SvgPushButton *> m_editButtons;
    QWidget *m_editBar = nullptr;
    QWidget *m_modeRow = nullptr;
    QComboBox *m_modeList = nullptr;
};
