/*
 * Supplies a filled data source and a small chain of real page widgets, so that paging can be
 * tested without the editor's document widget. PageStack connects each page's signals when it
 * creates the page; after that an add() on the current page can set off moves between neighbours
 * through down() and up(). The pages share one data source, which the caller owns. Removed items
 * and thumbnails are settled by flush(), so a test calls it before it looks at thumbnailCounts or
 * thumbnails.
 */
#pragma once

// A report data source with tools, pairs and meter readings, and a page stack wired like the report
// document: an overflowing page hands its records to the next page (a new last page when there is none,
// which becomes the current one), a page with room pulls the next page's leading items back.

#include "pdf/data/pdfdatasource.h"
#include "pdf/pdfgraphicsview.h"
#include "pdf/pdfgraphicsviewwidget.h"
#include "reportitems/pdfproxywidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMap>
#include <QPainter>

#include <memory>
#include <vector>

namespace PdfPageFixtures {

// Turns a zero-based index into a one-based name: 0 gives R1, 4 gives R5. fillSource() uses it for
// names, result keys and pairs alike, which keeps the three matching.
inline QString toolName(int i)
{
    return QStringLiteral("R%1").arg(i + 1);
}

// n rectangle tools R1.., each with its own maximum; pairs of neighbouring tools; meter readings M1...
inline void fillSource(PdfDataSource &source, int tools, int pairs = 2, int meters = 1, bool visible = true)
{
    QImage ir(160, 120, QImage::Format_RGB888);
    ir.fill(QColor(200, 40, 40));
    source.setIrImage(ir);
    source.setDisplaySize(ir.size());
    if (visible) {
        QImage v(160, 120, QImage::Format_RGB888);
        v.fill(QColor(40, 40, 200));
        source.setVisibleImage(v);
    }
    QStringList names;
    QMap<QString, SendTempToolResult> results;
    // The maximum alone tells the tools apart: R1 has 30, R3 has 32. The statistics are set
    // directly and not worked out from the two samples.
    for (int i = 0; i < tools; ++i) {
        names.append(toolName(i));
        SendTempToolResult result;
        result.max = 30.0f + i;
        result.min = 20.0f;
        result.avg = 25.0f;
        result.tempDatas = { { 1, 1, 21.0f }, { 2, 2, 29.0f } };
        result.sampleCount = 2;
        results.insert(names.last(), result);
    }
    // L1 comes after the rectangles whatever their number, so the source has tools + 1 names, and
    // still one when tools is 0.
    source.setToolNames(names + QStringList { QStringLiteral("L1") });
    SendTempToolResult line;
    line.max = 31;
    line.min = 21;
    line.avg = 26;
    line.tempDatas = { { 0, 0, 21.0f }, { 1, 0, 31.0f } };
    results.insert(QStringLiteral("L1"), line);
    source.setToolResults(results);
    QStringList diffs;
    // Pair i joins tool i with the next one, so two pairs are R1△R2 and R2△R3. Both names of a
    // pair have results as long as pairs is smaller than tools.
    for (int i = 0; i < pairs; ++i)
        diffs.append(toolName(i) + QChar(0x25b3) + toolName(i + 1));
    source.setDiffNames(diffs);
    QVector<SmartMeterJson> readings;
    for (int i = 0; i < meters; ++i) {
        SmartMeterJson reading;
        reading.setName(QStringLiteral("M%1").arg(i + 1));
        reading.setValues({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });
        readings.append(reading);
    }
    source.setMeters(readings);
    source.setFileName(QStringLiteral("IR_0001.jpg"));
    source.setRangeLow(-20);
    source.setRangeHigh(550);
}

// Items that left a page are deleted once control returns to the event loop; thumbnails render then.
inline void flush()
{
    // Outside a running event loop processEvents() leaves deferred deletes pending, so they are
    // sent by type. The second call takes the deletes that were requested while the events were
    // processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class PageStack {
public:
    explicit PageStack(PdfDataSource *source)
        : m_source(source)
    {
        // The stack starts with one page, so current() is valid from the start.
        addPage();
    }

    PdfGraphicsviewWidget *addPage()
    {
        auto page = std::make_unique<PdfGraphicsviewWidget>(100, 1.27, 1.27, 1.27, 1.27);
        PdfGraphicsviewWidget *p = page.get();
        // The page is not in the vector yet, so the size is its coming index: page0, page1 and so
        // on. The first-page flag rests on the same order. These names are the keys a test uses
        // for the thumbnails.
        p->setObjectName(QStringLiteral("page%1").arg(m_pages.size()));
        p->setFirstPage(m_pages.empty());
        p->setDataSource(m_source);
        QObject::connect(p, &PdfGraphicsviewWidget::readjustFordown, &m_context,
                         [this, p](const PdfMoveComponetsInfo &records) { down(p, records); });
        QObject::connect(p, &PdfGraphicsviewWidget::readjustForup, &m_context,
                         [this, p](int x, int y, int h) { up(p, x, y, h); });
        // Starts from the shown page and not from the sender: with m_current at 2, page 1 is
        // asked. The first page has no predecessor and is left out.
        QObject::connect(p, &PdfGraphicsviewWidget::noticePreviousPageJust, &m_context, [this] {
            if (m_current > 0)
                m_pages.at(m_current - 1)->requestPullUp();
        });
        QObject::connect(p, &PdfGraphicsviewWidget::updatePageThumbnail, &m_context,
                         [this](const QString &name, const QImage &img) {
                             ++thumbnailCounts[name];
                             thumbnails[name] = img;
                         });
        // Moving the pointer does not move the widget, so p stays valid in the connections above
        // and as the return value.
        m_pages.push_back(std::move(page));
        m_current = int(m_pages.size()) - 1;
        return p;
    }

    int count() const { return int(m_pages.size()); }
    PdfGraphicsviewWidget *page(int i) const { return m_pages.at(i).get(); }
    PdfGraphicsView *view(int i) const { return page(i)->view(); }
    PdfGraphicsviewWidget *current() const { return m_pages.at(m_current).get(); }
    void setCurrent(int i) { m_current = i; }
    void add(int code) { current()->addComponent(code); }

    // Every page's items as (page, type, rows) in document order.
    QList<PdfProxyWidget *> allItems() const
    {
        QList<PdfProxyWidget *> items;
        for (const auto &p : m_pages)
            items += p->view()->items();
        return items;
    }

    QMap<QString, int> thumbnailCounts;
    QMap<QString, QImage> thumbnails;

private:
    // Gives -1 for a page that is not in the stack; up() relies on this to stop early.
    int indexOf(PdfGraphicsviewWidget *p) const
    {
        for (int i = 0; i < count(); ++i) {
            if (page(i) == p)
                return i;
        }
        return -1;
    }

    void down(PdfGraphicsviewWidget *sender, const PdfMoveComponetsInfo &records)
    {
        const int i = indexOf(sender);
        // With three pages, an overflow of page 2 makes page 3 and shows it, while an overflow of
        // page 0 goes to page 1 and leaves the current page as it was.
        PdfGraphicsviewWidget *target = i + 1 == count() ? addPage() : page(i + 1);
        target->insertComponentsAtTop(records);
    }

    void up(PdfGraphicsviewWidget *sender, int x, int y, int h)
    {
        const int i = indexOf(sender);
        // The last page has nothing below it to pull from.
        if (i < 0 || i + 1 >= count())
            return;
        const PdfMoveComponetsInfo taken = page(i + 1)->takeComponentsForGap(x, y, h);
        if (!taken.isEmpty())
            sender->appendComponents(taken);
    }

    // Borrowed, so it has to outlive the stack and its pages.
    PdfDataSource *m_source = nullptr;
    QObject m_context;
    std::vector<std::unique_ptr<PdfGraphicsviewWidget>> m_pages;
    int m_current = 0;
};

} // namespace PdfPageFixtures
