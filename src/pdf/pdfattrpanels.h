#pragma once

#include "reportitems/pdfcomponentinfo.h"

#include <QObject>

class ChartAttrWidget;
class IrAttrWidget;
class LogoAttrWidget;
class QVBoxLayout;
class QWidget;
class TableAttrWidget;

// The right-hand column of the report editor: the header/footer, picture, table and chart panels, each
// made on first need, named, inserted on top of the column and reused. A panel is filled with its signals
// blocked, so that filling never reaches an item; the user's edits leave through this object's signals.
// GUI thread.
class PdfAttrPanels final : public QObject {
    Q_OBJECT
public:
    // content: the column's widget, layout its vertical layout ending in a spacer.
    PdfAttrPanels(QWidget *content, QVBoxLayout *layout, double scale, QObject *parent = nullptr);

    // Whether selecting an item of this type shows a panel.
    static bool hasPanel(int itemType);
    // Makes, fills and shows the panel of the record's type; deviceType gives the picture preview its cut.
    void showFor(const QString &itemName, const PdfComponentInfo &info, int deviceType);
    void hideAll();
    void setScaleFactor(double scale) { m_scale = scale; }
    // The font to every panel made so far, and the scale to the picture panel.
    void applyFont(const QFont &font);

    // Null until first needed.
    LogoAttrWidget *logoPanel() const;
    IrAttrWidget *irPanel() const;
    TableAttrWidget *tablePanel() const;
    ChartAttrWidget *chartPanel() const;

signals:
    void stringAttrChanged(int attrType, const QString &value);
    void imageAttrChanged(int attrType, const QImage &img);
    void boolAttrChanged(int attrType, bool value);
    void intAttrChanged(int attrType, int value);
    void boolTableAttrChanged(int attrType, int subAttr, bool value);
    void toChangeDataSouce();

private:
    LogoAttrWidget *ensureLogoPanel(int mode);
    IrAttrWidget *ensureIrPanel();
    TableAttrWidget *ensureTablePanel(int tableType);
    ChartAttrWidget *ensureChartPanel();
    void insert(QWidget *panel, const char *name);
    void fillTable(TableAttrWidget &panel, const QString &itemName, const PdfComponentInfo &info);

    QWidget *m_content = nullptr;
    QVBoxLayout *m_layout = nullptr;
    double m_scale = 1.0;
};
