/*
 * Lays out a preview and name/value rows in three sections, and fills them from two sources:
 * file-system facts, read at once, and the summary stored in the file, which may be read later.
 * showFileDetails does both in one go; showFileDetailsSoon blanks the summary rows and parks the
 * request in m_pending, to be taken by a zero timer or by the next show event. A newer request
 * replaces the parked one, so quick clicks through several files cost one read. The label arrays
 * are indexed by Row and filled once during construction; the other methods rely on that.
 */
#include "browsing/albumdetailpanel.h"

#include "albumparts/albumrules.h"
#include "base/devicefamily.h"
#include "base/filesizetext.h"
#include "base/units.h"
#include "filemodel/albumfilesummary.h"
#include "widgets/imageviews.h"
#include "widgets/labels.h"
#include "widgets/materialscrollbar.h"

#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {
// Section of each Row, in enum order: rows 0 to 7 are parameters, 8 to 10 temperatures, 11 to 18
// file information. Equal numbers must stay together, as buildRows opens a section at each change.
// A Row added without an entry here would get 0 and open section 0 a second time at the bottom.
constexpr int kSectionOf[AlbumDetailPanel::RowCount] = { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2 };
const char *const kTimeFormat = "yyyy/MM/dd hh:mm:ss";
} // namespace

AlbumDetailPanel::AlbumDetailPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QWidget(this);
    m_title->setObjectName(QStringLiteral("rightTitle"));
    m_title->setStyleSheet(QStringLiteral("#rightTitle{border-bottom:1px solid #1F1D1B;}"));
    m_title->setFixedHeight(36);
    auto *titleLayout = new QHBoxLayout(m_title);
    m_titleLabel = new DpiLabel(m_title);
    m_titleLabel->setObjectName(QStringLiteral("label"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color:white;"));
    titleLayout->addWidget(m_titleLabel);
    layout->addWidget(m_title);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("rightScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    m_scrollArea->setVerticalScrollBar(new MaterialScrollBar(m_scrollArea, 8));
    m_scrollArea->setHorizontalScrollBar(new MaterialScrollBar(m_scrollArea, 8));
    m_content = new QWidget(m_scrollArea);
    m_content->setObjectName(QStringLiteral("rightContent"));
    m_content->setStyleSheet(QStringLiteral("#rightContent{background:transparent;} QLabel{color:white;} "
                                            "QLabel:disabled{color:rgb(152, 152, 152);}"));
    m_scrollArea->setWidget(m_content);
    layout->addWidget(m_scrollArea, 1);
    // The rows must exist before retranslate() writes their names.
    buildRows();
    retranslate();
    // Disabled until a file is shown; the style sheet above greys the labels in that state.
    m_content->setEnabled(false);
}

void AlbumDetailPanel::buildRows()
{
    auto *layout = new QVBoxLayout(m_content);
    auto *previewLayout = new QHBoxLayout;
    m_preview = new PreviewLabel(m_content);
    m_preview->setObjectName(QStringLiteral("preViewLabel"));
    m_preview->setFixedSize(240, 192);
    previewLayout->addStretch();
    previewLayout->addWidget(m_preview);
    previewLayout->addStretch();
    layout->addLayout(previewLayout);

    QGridLayout *grid = nullptr;
    // -1 differs from every section number, so the first row opens a section and grid is set
    // before it is used.
    int section = -1;
    int gridRow = 0;
    for (int row = 0; row < RowCount; ++row) {
        if (kSectionOf[row] != section) {
            section = kSectionOf[row];
            // The dividing line goes between sections, so the first one gets none.
            if (section > 0) {
                auto *line = new QWidget(m_content);
                line->setFixedHeight(1);
                line->setStyleSheet(QStringLiteral("background-color:#1F1D1B;"));
                layout->addWidget(line);
            }
            m_sectionTitles[section] = new DpiLabel(m_content);
            m_sectionTitles[section]->setMinimumHeight(36);
            QFont bold = m_sectionTitles[section]->font();
            bold.setWeight(QFont::Medium);
            m_sectionTitles[section]->setFont(bold);
            layout->addWidget(m_sectionTitles[section]);
            grid = new QGridLayout;
            layout->addLayout(grid);
            // Each section has a grid of its own, so row numbers restart: MaxTemp, row 9 of the
            // enum, lands in grid row 1 of the second section.
            gridRow = 0;
        }
        m_names[row] = new DpiLabel(m_content);
        m_values[row] = new DpiLabel(m_content);
        m_values[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_names[row], gridRow, 0);
        grid->addWidget(m_values[row], gridRow, 1);
        ++gridRow;
    }
    layout->addStretch();
    // Stays hidden until showSummary finds a GPS text in a file.
    setRowVisible(Gps, false);
}

void AlbumDetailPanel::retranslate()
{
    m_titleLabel->setText(tr("详细信息"));
    m_sectionTitles[0]->setText(tr("测温参数"));
    m_sectionTitles[1]->setText(tr("温度"));
    m_sectionTitles[2]->setText(tr("详细信息"));
    // The order must match the Row enum, since the loop below pairs names and labels by index.
    const QString names[RowCount]
        = { tr("发射率"),   tr("反射温度"), tr("环境温度"),        tr("目标距离"), tr("露点温度"),
            tr("相对湿度"), tr("大气温度"), tr("大气透过率"),      tr("中心温"),   tr("最高温"),
            tr("最低温"),   tr("文件名称"), tr("文件大小"),        tr("镜头"),     tr("红外分辨率"),
            tr("拍摄时间"), tr("编辑时间"), QStringLiteral("GPS"), tr("文件位置") };
    for (int row = 0; row < RowCount; ++row)
        m_names[row]->setText(names[row]);
    // The location is the one value retranslated in place: the text before the first '>' is the
    // translated album word. For "X>a>b" the arrow is at 1, so ">a>b" is kept behind the new word;
    // without an arrow the new word stands alone.
    const QString location = m_values[FileLocation]->text();
    if (!location.isEmpty()) {
        const int arrow = location.indexOf(QLatin1Char('>'));
        m_values[FileLocation]->setText(tr("相册") + (arrow >= 0 ? location.mid(arrow) : QString()));
    }
}

void AlbumDetailPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AlbumDetailPanel::setValue(Row row, const QString &text)
{
    m_values[row]->setText(text);
}

QString AlbumDetailPanel::valueText(Row row) const
{
    return m_values[row]->text();
}

void AlbumDetailPanel::setRowVisible(Row row, bool visible)
{
    m_names[row]->setVisible(visible);
    m_values[row]->setVisible(visible);
}

QWidget *AlbumDetailPanel::valueLabel(Row row) const
{
    return m_values[row];
}

bool AlbumDetailPanel::isRowVisible(Row row) const
{
    // isHidden() reflects the row's own setting, while isVisible() would also be false whenever
    // the panel itself is not on screen.
    return !m_names[row]->isHidden();
}

void AlbumDetailPanel::showFileDetails(const QString &path, const QString &albumRoot, int tempUnit, int distanceUnit)
{
    // Drops a parked request, so that a timer still in flight finds an empty path and does not
    // replace this file's data with an older one's.
    m_pending = {};
    showFileFields(path, albumRoot);
    showSummary(path, tempUnit, distanceUnit);
}

void AlbumDetailPanel::showFileDetailsSoon(const QString &path, const QString &albumRoot, int tempUnit,
                                           int distanceUnit)
{
    showFileFields(path, albumRoot);
    // The empty path blanks the summary rows, so the previous file's readings do not stand beside
    // the new file's name.
    showSummary(QString(), tempUnit, distanceUnit);
    // A parked path means that a timer is still due, or that it fired while the panel was hidden
    // and showEvent will take over. Either way no second timer is needed; the new request just
    // replaces the old.
    const bool queued = !m_pending.path.isEmpty();
    m_pending = { path, tempUnit, distanceUnit };
    if (!queued)
        QTimer::singleShot(0, this, &AlbumDetailPanel::showPendingSummary);
}

void AlbumDetailPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showPendingSummary();
}

// A hidden panel reads the file once it is shown again.
void AlbumDetailPanel::showPendingSummary()
{
    if (m_pending.path.isEmpty() || !isVisible())
        return;
    // Emptied before the read and the signal, so the request is served once and a summaryShown
    // handler may park the next one without losing it.
    const PendingSummary pending = std::exchange(m_pending, {});
    showSummary(pending.path, pending.tempUnit, pending.distanceUnit);
    emit summaryShown();
}

void AlbumDetailPanel::showFileFields(const QString &path, const QString &albumRoot)
{
    // Undoes the greying from construction or clearDetailPanel().
    m_content->setEnabled(true);
    const QFileInfo info(path);
    setValue(FileName, info.fileName());
    setValue(FileSize, fileSizeText(info.size()));
    setValue(EditTime, info.lastModified().toString(QLatin1String(kTimeFormat)));
    const QString location = albumLocationText(tr("相册"), albumRoot, info.absolutePath());
    if (!location.isEmpty())
        setValue(FileLocation, location);
}

// The rows of the file's own data; all empty for a file that does not read (or no path).
void AlbumDetailPanel::showSummary(const QString &path, int tempUnit, int distanceUnit)
{
    AlbumFileSummary summary;
    // An empty path skips the read and takes the same branch as an unreadable file.
    const bool ok = !path.isEmpty() && readAlbumFileInfo(path, summary);
    double low = 0;
    double high = 0;
    // The limits of the device's measuring range go with the three measured temperatures below;
    // the parameter temperatures are formatted without them.
    measureRangeLimits(summary.devType, summary.measureGear, low, high);

    if (!ok) {
        // Leaves out the file-system rows, which showFileFields fills even for a file whose
        // summary cannot be read. GPS is hidden rather than blanked.
        for (Row row : { Emissivity, ReflectedTemp, AmbientTemp, Distance, DewPoint, Humidity, AtmosphereTemp,
                         Transmittance, CenterTemp, MaxTemp, MinTemp, LensType, IrResolution, PhotoTime })
            setValue(row, QString());
        m_preview->setPreviewImage(summary.preview);
        setRowVisible(Gps, false);
    } else {
        const bool familyA = isFamilyA(summary.devType);
        const bool familyS = isAnyFamilyS(summary.devType);
        // Visibility is set both ways for each file, so rows hidden for the previous one come
        // back. Of the eight parameter rows, a familyS file keeps just Emissivity; a familyA file
        // keeps Emissivity, ReflectedTemp, Humidity and Distance; other files show all eight.
        for (Row row : { ReflectedTemp, Humidity, Distance })
            setRowVisible(row, !familyS);
        for (Row row : { DewPoint, AtmosphereTemp, Transmittance, AmbientTemp })
            setRowVisible(row, !familyS && !familyA);
        // Hidden rows get their values too, so valueText() does not depend on the device family.
        setValue(Emissivity, QString::number(summary.emissivity, 'f', 2));
        setValue(ReflectedTemp, temperatureText(summary.reflectedTemp, tempUnit));
        setValue(AmbientTemp, temperatureText(summary.ambientTemp, tempUnit));
        setValue(Distance, distanceText(summary.distance, distanceUnit));
        setValue(DewPoint, temperatureText(summary.dewPointTemp, tempUnit));
        // No decimals: a humidity of 45.6 reads "46%".
        setValue(Humidity, QString::number(summary.humidity, 'f', 0) + QLatin1Char('%'));
        setValue(AtmosphereTemp, temperatureText(summary.atmosphericTemp, tempUnit));
        setValue(Transmittance, QString::number(summary.transmittance, 'f', 2));
        setValue(CenterTemp, formatTemperatureText(summary.centerTemp, tempUnit, low, high));
        setValue(MaxTemp, formatTemperatureText(summary.maxTemp, tempUnit, low, high));
        setValue(MinTemp, formatTemperatureText(summary.minTemp, tempUnit, low, high));
        setValue(LensType, lensName(summary.devType, summary.lensType));
        setValue(IrResolution, irSizeText(summary.devType, summary.irSize));
        setValue(PhotoTime, summary.timeText);
        m_preview->setPreviewImage(summary.preview);
        setValue(Gps, summary.gps);
        setRowVisible(Gps, !summary.gps.isEmpty());
    }
}

void AlbumDetailPanel::clearDetailPanel()
{
    for (int row = 0; row < RowCount; ++row) {
        if (row != Gps)
            m_values[row]->clear();
    }
    m_preview->setPreviewImage(QImage());
    m_content->setEnabled(false);
    // Without this a parked request would refill the panel after it was cleared.
    m_pending = {};
}

void AlbumDetailPanel::setPreviewSize(double scale)
{
    // Scales from the fixed base of 240 by 192, not from the current size, so repeated calls do
    // not add up: 1.5 gives 360 by 288.
    m_preview->setFixedSize(qRound(240 * scale), qRound(192 * scale));
}

// Call after texts or fonts change, as the labels are measured from what they hold at that moment.
void AlbumDetailPanel::fitDetailLabels(double scale)
{
    setPreviewSize(scale);
    for (DpiLabel *title : m_sectionTitles)
        title->adjustSizeToText();
    for (int row = 0; row < RowCount; ++row) {
        m_names[row]->adjustSizeToText();
        m_values[row]->adjustSizeToText();
    }
}

void AlbumDetailPanel::applyFont(const QFont &font)
{
    m_titleLabel->setFont(font);
    QFont bold = font;
    // Replaces the Medium weight that buildRows gave the section titles.
    bold.setWeight(QFont::Bold);
    for (DpiLabel *title : m_sectionTitles)
        title->setFont(bold);
    for (int row = 0; row < RowCount; ++row) {
        m_names[row]->setFont(font);
        m_values[row]->setFont(font);
    }
}
