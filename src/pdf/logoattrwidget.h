#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class DpiLabel;
class QLineEdit;
class QPushButton;
class RoundedCornerLabel;

// Property panel of the report header (mode 0: logo, company 1, reporter 2) and footer (mode 2: reviewer 0,
// date 1). Text edits leave as stringAttrChanged(code, text), a new logo as imageAttrChanged(0, logo); the
// setters emit no signal. GUI thread.
class LogoAttrWidget final : public QWidget {
    Q_OBJECT
public:
    enum PanelMode { HeaderMode = 0, FooterMode = 2 };
    // The logo file chosen by the user; empty when cancelled.
    using LogoPicker = std::function<QString(QWidget *parent)>;

    explicit LogoAttrWidget(int mode, QWidget *parent = nullptr);

    void setPanelMode(int mode);
    void setCompanyName(const QString &text);
    void setReporter(const QString &text);
    void setReviewer(const QString &text);
    void setDate(const QString &text);
    // A null image shows ":/pdf/ic_qvo_logo.png".
    void setLogo(const QImage &image);
    void relayoutForFont();
    void setNewFont(const QFont &font);
    // Replaces the file dialog (tests).
    void setLogoPicker(LogoPicker picker) { m_picker = std::move(picker); }

    RoundedCornerLabel *logoLabel() const { return m_logo; }
    QPushButton *uploadButton() const { return m_upload; }
    QLineEdit *companyEdit() const { return m_company; }
    QLineEdit *reviewerEdit() const { return m_reviewer; }
    QLineEdit *dateEdit() const { return m_date; }

signals:
    void stringAttrChanged(int attrType, const QString &value);
    void imageAttrChanged(int attrType, const QImage &logo);

protected:
    void changeEvent(QEvent *event) override;

private:
    QLineEdit *addField(QWidget *parent, const char *labelName, const char *editName, int code);
    void retranslate();
    void chooseLogo();
    void showMode();
    void setSilently(QLineEdit *edit, const QString &text);

    int m_mode = -1;
    LogoPicker m_picker;
    DpiLabel *m_title = nullptr;
    QWidget *m_logoWidget = nullptr;
    RoundedCornerLabel *m_logo = nullptr;
    QWidget *m_uploadRow = nullptr;
    QPushButton *m_upload = nullptr;
    QList<DpiLabel *> m_captions;
    QList<QLineEdit *> m_edits;
    QLineEdit *m_company = nullptr;
    QLineEdit *m_reporter = nullptr;
    QLineEdit *m_reviewer = nullptr;
    QLineEdit *m_date = nullptr;
};
