/*
 * Builds a title and a column of name and value labels, then lets the page fill in the values. The
 * Row enum ties everything together: it indexes the rowSpecs table and the two label arrays, so
 * one number finds a row's object names, caption and labels. Captions are translated here, again
 * on each language change, while value texts are shown as given and have no other storage than
 * their labels.
 */
#include "analysis/measurementfileinfo.h"

#include "base/devicefamily.h"
#include "measurepanels/analysispanelresources.h"
#include "widgets/labels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

struct RowSpec {
    const char *nameObject;
    const char *valueObject;
    // Untranslated caption, looked up at run time; null marks a row whose caption is fixed and
    // which retranslate skips.
    const char *text;
};

// The order must match the Row enum, since the position is the only link: entry 7 is the GPS row
// because Gps is 7. The array takes its size from the entries, so the compiler does not notice a
// row missing here, and the loops up to RowCount would read past the end.
const RowSpec rowSpecs[] = {
    { "fileNameNLabel", "fileNameVLabel", QT_TRANSLATE_NOOP("MeasurementFileInfo", "文件名称") },
    { "fileSizeNLabel", "fileSizeVLabel", QT_TRANSLATE_NOOP("MeasurementFileInfo", "文件大小") },
    { "lensTypeNLabel", "lensTypeVLabel", QT_TRANSLATE_NOOP("MeasurementFileInfo", "镜头") },
    { "irResolutionNLabel", "irResolutionVLabel", QT_TRANSLATE_NOOP("MeasurementFileInfo", "红外分辨率") },
    { "gearTypeNLabel", "gearTypeVLabel", QT_TRANSLATE_NOOP("MeasurementFileInfo", "测温范围") },
    { "photoTimeNLabel", "photoTimeVLabel", QT_TRANSLATE_NOOP("MeasurementFileInfo", "拍摄时间") },
    { "modifyTimeNLabel", "modifyTimeVLabel", QT_TRANSLATE_NOOP("MeasurementFileInfo", "编辑时间") },
    { "gpsNLabel", "gpsVLabel", nullptr },
    { "filePosNLabel", "filePosVLabel", QT_TRANSLATE_NOOP("MeasurementFileInfo", "文件位置") },
};

} // namespace

MeasurementFileInfo::MeasurementFileInfo(QWidget *parent)
    : QWidget(parent)
{
    ensureAnalysisPanelResources();
    setObjectName(QStringLiteral("MeasurementFileInfo"));
    resize(418, 328);
    setStyleSheet(QStringLiteral("color:white;"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new BaseTitleWidget(this);
    m_title->setObjectName(QStringLiteral("commTitle"));
    layout->addWidget(m_title);
    for (int row = 0; row < RowCount; ++row) {
        auto *rowLayout = new QHBoxLayout;
        rowLayout->setContentsMargins(20, 0, 20, 0);
        auto *name = new DpiLabel(this);
        name->setObjectName(QLatin1String(rowSpecs[row].nameObject));
        name->setMinimumHeight(30);
        auto *value = new DpiLabel(this);
        value->setObjectName(QLatin1String(rowSpecs[row].valueObject));
        value->setMinimumHeight(30);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rowLayout->addWidget(name);
        // The stretch of 1 gives the spare width to the value, which is right-aligned, so values
        // line up at the panel's right edge.
        rowLayout->addWidget(value, 1);
        layout->addLayout(rowLayout);
        // The arrays only refer to the labels; as children of this widget they are deleted with
        // it.
        m_names[row] = name;
        m_values[row] = value;
    }
    // A technical abbreviation, the same in every language.
    m_names[Gps]->setText(QStringLiteral("GPS"));
    // Fills the remaining captions, so it has to come before adjustLabelSizes, which measures the
    // texts.
    retranslate();
    m_title->setTitle(tr("详细信息"), QIcon(QStringLiteral(":/analysis/ic_irfile_info.svg")));
    adjustLabelSizes();
}

// Captions and row visibility stay as they are; the getters return empty strings afterwards.
void MeasurementFileInfo::clearValues()
{
    for (DpiLabel *value : m_values)
        value->clear();
}

// Like the other value setters, this changes the text without calling adjustLabelSizes, which is
// left to the caller.
void MeasurementFileInfo::setFileName(const QString &text)
{
    m_values[FileName]->setText(text);
}

void MeasurementFileInfo::setFileSize(const QString &text)
{
    m_values[FileSize]->setText(text);
}

void MeasurementFileInfo::setLensType(const QString &text)
{
    m_values[Lens]->setText(text);
}

void MeasurementFileInfo::setIrResolution(const QString &text)
{
    m_values[IrResolution]->setText(text);
}

void MeasurementFileInfo::setGearType(const QString &text)
{
    m_values[Gear]->setText(text);
}

void MeasurementFileInfo::setPhotoTime(const QString &text)
{
    m_values[PhotoTime]->setText(text);
}

void MeasurementFileInfo::setModifyTime(const QString &text)
{
    m_values[ModifyTime]->setText(text);
}

void MeasurementFileInfo::setGps(const QString &text)
{
    m_values[Gps]->setText(text);
}

void MeasurementFileInfo::setFilePos(const QString &text)
{
    m_values[FilePos]->setText(text);
}

// The getters read the label back, so they return exactly the text last set, including any
// formatting the page gave it.
QString MeasurementFileInfo::lensType() const
{
    return m_values[Lens]->text();
}

QString MeasurementFileInfo::irResolution() const
{
    return m_values[IrResolution]->text();
}

QString MeasurementFileInfo::filePos() const
{
    return m_values[FilePos]->text();
}

// Hides or shows caption and value together. The row is not range-checked and must be below
// RowCount.
void MeasurementFileInfo::setRowVisible(int row, bool visible)
{
    m_names[row]->setVisible(visible);
    m_values[row]->setVisible(visible);
}

// Starting from all rows visible undoes what an earlier device type hid. It also shows the GPS row
// again, so setGpsRowVisible(false) has to be called after this.
void MeasurementFileInfo::setDeviceRows(int devType)
{
    for (int row = 0; row < RowCount; ++row)
        setRowVisible(row, true);
    if (isAnyFamilyS(devType))
        setRowVisible(Gear, false);
}

void MeasurementFileInfo::setGpsRowVisible(bool visible)
{
    setRowVisible(Gps, visible);
}

void MeasurementFileInfo::adjustLabelSizes()
{
    for (int row = 0; row < RowCount; ++row) {
        m_names[row]->adjustSizeToText();
        m_values[row]->adjustSizeToText();
    }
}

void MeasurementFileInfo::setNewFont(const QFont &font)
{
    m_title->setTitleFont(font);
    for (int row = 0; row < RowCount; ++row) {
        m_names[row]->setFont(font);
        m_values[row]->setFont(font);
    }
}

// Runs from the constructor and on language changes. Only the title's text is replaced here; its
// icon is set once, in the constructor.
void MeasurementFileInfo::retranslate()
{
    setWindowTitle(tr("Form"));
    for (int row = 0; row < RowCount; ++row) {
        if (rowSpecs[row].text)
            m_names[row]->setText(QCoreApplication::translate("MeasurementFileInfo", rowSpecs[row].text));
    }
    m_title->setTitleText(tr("详细信息"));
}

// The event still goes to the base class after the captions are renewed.
void MeasurementFileInfo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
