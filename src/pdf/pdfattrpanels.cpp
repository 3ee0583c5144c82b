/*
 * Shows the editing panel that suits a selected report item and passes the user's edits on.
 * showFor finds or builds the panel for the record's type, fills it while its signals are blocked
 * and then shows it; later edits come out through signals wired straight to this object's own. No
 * panel pointer is stored: the object name given in insert is the key by which findChild finds a
 * panel again. showFor leaves the panels of other types as they are, so a caller wanting one panel
 * at a time calls hideAll first.
 */
#include "pdf/pdfattrpanels.h"

#include "base/devicefamily.h"
#include "pdf/chartattrwidget.h"
#include "pdf/irattrwidget.h"
#include "pdf/logoattrwidget.h"
#include "pdf/tableattrwidget.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using namespace PdfComponentType;

// A panel renamed elsewhere would no longer be found, and the next showFor would build a second
// one beside it.
const char *const kLogoPanel = "logoAttrWidget";
const char *const kIrPanel = "irAttrWidget";
const char *const kTablePanel = "tableWidget";
const char *const kChartPanel = "chartAttrWidget";

// The table panel's kind of a table item type; -1 for other types.
int tableKindOf(int itemType)
{
    // The number goes to TableAttrWidget::setTableType, and a result of 0 or more also serves as
    // the test for a table that has a panel. MeterTable is not listed and so gets none.
    switch (itemType) {
    case GParamTable:
        return 0;
    case ImageInfoTable:
        return 1;
    case ToolTable:
        return 2;
    case DiffTable:
        return 3;
    case NormalTable:
        return 4;
    default:
        return -1;
    }
}

// The infrared part of a picture: the sensor's size from the top-left corner, doubled for a picture at least
// twice as wide as the sensor.
QImage infraredPreview(const QImage &picture, int deviceType)
{
    QSize size = irSize(deviceType);
    // Without a usable sensor size the picture is shown whole.
    if (!size.isValid() || size.isEmpty())
        return picture;
    // With a 256 x 192 sensor, a picture 512 wide is cut to 512 x 384 and one 511 wide to 256 x
    // 192. QImage::copy pads what lies beyond the picture's edges, so a shorter picture still
    // gives the full size.
    if (picture.width() >= 2 * size.width())
        size *= 2;
    return picture.copy(QRect(QPoint(0, 0), size));
}

} // namespace

PdfAttrPanels::PdfAttrPanels(QWidget *content, QVBoxLayout *layout, double scale, QObject *parent)
    : QObject(parent)
    , m_content(content)
    , m_layout(layout)
    , m_scale(scale)
{ }

bool PdfAttrPanels::hasPanel(int itemType)
{
    // Must name the same types as the branches of showFor; a type added to one belongs in the
    // other as well.
    return itemType == Header || itemType == Footer || itemType == IrImage || itemType == VImage
        || tableKindOf(itemType) >= 0 || itemType == Histogram || itemType == LineChart;
}

LogoAttrWidget *PdfAttrPanels::logoPanel() const
{
    return m_content->findChild<LogoAttrWidget *>(QLatin1String(kLogoPanel));
}

IrAttrWidget *PdfAttrPanels::irPanel() const
{
    return m_content->findChild<IrAttrWidget *>(QLatin1String(kIrPanel));
}

TableAttrWidget *PdfAttrPanels::tablePanel() const
{
    return m_content->findChild<TableAttrWidget *>(QLatin1String(kTablePanel));
}

ChartAttrWidget *PdfAttrPanels::chartPanel() const
{
    return m_content->findChild<ChartAttrWidget *>(QLatin1String(kChartPanel));
}

void PdfAttrPanels::insert(QWidget *panel, const char *name)
{
    panel->setObjectName(QLatin1String(name));
    // Index 0 keeps the column's closing spacer last and puts a new panel above those already
    // there.
    m_layout->insertWidget(0, panel);
}

LogoAttrWidget *PdfAttrPanels::ensureLogoPanel(int mode)
{
    // The early return also keeps the connections below to one set per panel; connecting again on
    // reuse would send an edit out twice. The mode counts just for a new panel, so showFor sets it
    // again. The other ensure methods follow the same pattern.
    if (LogoAttrWidget *panel = logoPanel())
        return panel;
    auto *panel = new LogoAttrWidget(mode, m_content);
    connect(panel, &LogoAttrWidget::stringAttrChanged, this, &PdfAttrPanels::stringAttrChanged);
    connect(panel, &LogoAttrWidget::imageAttrChanged, this, &PdfAttrPanels::imageAttrChanged);
    insert(panel, kLogoPanel);
    return panel;
}

IrAttrWidget *PdfAttrPanels::ensureIrPanel()
{
    if (IrAttrWidget *panel = irPanel())
        return panel;
    auto *panel = new IrAttrWidget(m_scale, m_content);
    connect(panel, &IrAttrWidget::boolAttrChanged, this, &PdfAttrPanels::boolAttrChanged);
    connect(panel, &IrAttrWidget::toChangeDataSouce, this, &PdfAttrPanels::toChangeDataSouce);
    connect(panel, &IrAttrWidget::intAttrChanged, this, &PdfAttrPanels::intAttrChanged);
    insert(panel, kIrPanel);
    return panel;
}

TableAttrWidget *PdfAttrPanels::ensureTablePanel(int tableType)
{
    if (TableAttrWidget *panel = tablePanel())
        return panel;
    auto *panel = new TableAttrWidget(tableType, m_content);
    connect(panel, &TableAttrWidget::boolTableAttrChanged, this, &PdfAttrPanels::boolTableAttrChanged);
    insert(panel, kTablePanel);
    return panel;
}

ChartAttrWidget *PdfAttrPanels::ensureChartPanel()
{
    if (ChartAttrWidget *panel = chartPanel())
        return panel;
    auto *panel = new ChartAttrWidget(0, m_content);
    connect(panel, &ChartAttrWidget::boolAttrChanged, this, &PdfAttrPanels::boolAttrChanged);
    insert(panel, kChartPanel);
    return panel;
}

void PdfAttrPanels::fillTable(TableAttrWidget &panel, const QString &itemName, const PdfComponentInfo &info)
{
    const int kind = tableKindOf(info.type);
    panel.setTableType(kind, info.rowNames, itemName);
    panel.setAlignType(info.alignType);
    panel.setColorType(info.colorType);
    // Neither function of pdfcomponentfill.cpp copies row flags for a NormalTable, so the record
    // has none to apply.
    if (info.type != NormalTable)
        panel.setRowsChecked(info.rowFlags);
}

void PdfAttrPanels::showFor(const QString &itemName, const PdfComponentInfo &info, int deviceType)
{
    QWidget *panel = nullptr;
    if (info.type == Header || info.type == Footer) {
        const int mode = info.type == Header ? LogoAttrWidget::HeaderMode : LogoAttrWidget::FooterMode;
        LogoAttrWidget *logo = ensureLogoPanel(mode);
        // This blocks what the panel itself emits, until the branch ends. Its child editors still
        // signal the panel, so its own slots run during the fill.
        const QSignalBlocker blocker(logo);
        logo->setPanelMode(mode);
        if (info.type == Header) {
            logo->setCompanyName(info.company);
            logo->setReporter(info.reporter);
            logo->setLogo(info.logo);
        } else {
            logo->setReviewer(info.reviewer);
            logo->setDate(info.date);
        }
        panel = logo;
    } else if (info.type == IrImage || info.type == VImage) {
        IrAttrWidget *ir = ensureIrPanel();
        const QSignalBlocker blocker(ir);
        const bool infrared = info.type == IrImage;
        ir->setInfraredKind(infrared);
        ir->setImageMode(info.displayMode);
        if (infrared)
            ir->setDisplayFlags(info.showFlags);
        const QImage picture = info.picture.image();
        ir->setPreviewImage(infrared ? infraredPreview(picture, deviceType) : picture);
        panel = ir;
    } else if (tableKindOf(info.type) >= 0) {
        // The constructor is told just 0 or 1; the item's real kind, such as 3 for a DiffTable,
        // follows from setTableType in fillTable.
        TableAttrWidget *table = ensureTablePanel(info.type == ImageInfoTable ? 1 : 0);
        const QSignalBlocker blocker(table);
        fillTable(*table, itemName, info);
        panel = table;
    } else if (info.type == Histogram || info.type == LineChart) {
        ChartAttrWidget *chart = ensureChartPanel();
        const QSignalBlocker blocker(chart);
        // Kind 0 is the histogram and 1 the line chart. A new panel is built with kind 0, so a
        // line chart depends on this call.
        chart->setChartItems(info.type == Histogram ? 0 : 1, info.chartNames, itemName, info.chartIndex);
        panel = chart;
    }
    // Still null for a type without a panel; panels shown earlier then stay visible.
    if (panel)
        panel->show();
}

void PdfAttrPanels::hideAll()
{
    // The element type is spelled out because the four pointers have different types, from which
    // the list's type could not be deduced.
    for (QWidget *panel : std::initializer_list<QWidget *> { logoPanel(), irPanel(), tablePanel(), chartPanel() }) {
        if (panel)
            panel->hide();
    }
}

void PdfAttrPanels::applyFont(const QFont &font)
{
    if (LogoAttrWidget *logo = logoPanel())
        logo->setNewFont(font);
    if (IrAttrWidget *ir = irPanel()) {
        ir->setNewFont(font);
        // setScaleFactor merely stores the scale, so an existing picture panel gets a new one
        // here; a panel made later takes it in its constructor.
        ir->setDpiScale(m_scale);
    }
    if (TableAttrWidget *table = tablePanel())
        table->setUiFont(font);
    if (ChartAttrWidget *chart = chartPanel())
        chart->setNewFont(font);
}
