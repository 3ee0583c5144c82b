/*
 * Lays a report out on a scrollable column of page views and prints those same views to a PDF.
 * setData() stores the series and note, makes the first page and adds the components to whichever
 * page is last. A page that overflows signals delReadjustFordown(), which moves the surplus to the
 * next page and adds one when there is none. Export needs these pages, so it does nothing before
 * setData(); its outcome is told through signals.
 */
#include "exportmimgpdfdialog.h"

#include "base/partfile.h"
#include "multiimg/mimgpdfgraphicsview.h"
#include "reportitems/pdfreportprinter.h"
#include "widgets/materialscrollbar.h"
#include "widgets/savefiledialog.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kPageDpi = 100;
// Half an inch, or 50 dots at 100 dpi; used for all four sides.
constexpr double kPageMarginCm = 1.27;

} // namespace

ExportMimgPdfDialog::ExportMimgPdfDialog(const MImgReportSettings &settings, double scale, QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
    , m_settings(settings)
    , m_scale(scale)
{
    // Must come first: it creates the widgets that the lines below size and connect.
    buildForm();
    const int lineHeight = fontMetrics().height();
    m_titleWidget->setFixedHeight(lineHeight + 16);
    m_closeBtn->setIconSize(QSize(lineHeight, lineHeight));
    setTitleBar(m_titleWidget, FramelessWindowAgent::LabelsAsCaption::Yes);
    m_scrollArea->setVerticalScrollBar(new MaterialScrollBar(m_scrollArea, 8));
    m_scrollArea->setHorizontalScrollBar(new MaterialScrollBar(m_scrollArea, 8));
    // The handler names fit the pattern of QMetaObject::connectSlotsByName(), but buildForm() does
    // not call it. Adding that call could make one click run a handler twice.
    connect(m_exportPdf, &QAbstractButton::clicked, this, &ExportMimgPdfDialog::on_exportPdf_clicked);
    connect(m_closeBtn, &QAbstractButton::clicked, this, &ExportMimgPdfDialog::on_closeBtn_clicked);
}

ExportMimgPdfDialog::~ExportMimgPdfDialog() = default;

void ExportMimgPdfDialog::buildForm()
{
    setObjectName(QStringLiteral("ExportMimgPdfDialog"));
    resize(890, 643);
    setStyleSheet(QStringLiteral("background-color: rgb(37, 40, 43);"));
    setWindowTitle(QString());

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(6, 0, 6, 0);

    m_titleWidget = new QWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    // The leading dot matches QWidget itself and not its subclasses, so the label and the button
    // inside get no border line.
    m_titleWidget->setStyleSheet(QStringLiteral(".QWidget{\nborder-bottom:1px solid rgb(31, 29, 27);\n}"));
    auto *titleLayout = new QHBoxLayout(m_titleWidget);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    const QMargins defaults = titleLayout->contentsMargins();
    titleLayout->setContentsMargins(41, 4, defaults.right(), 4);
    m_titleLabel = new QLabel(tr("PDF编辑"), m_titleWidget);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral("color:white;\nfont-weight:500;"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_closeBtn = new QPushButton(m_titleWidget);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setStyleSheet(
        QStringLiteral("QPushButton{\n\tborder:none;\n}\nQPushButton:hover{\n\tbackground:rgb(255, 0, 0);\n}"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/base/ic_app_close.svg")));
    titleLayout->addWidget(m_titleLabel, 1);
    titleLayout->addWidget(m_closeBtn);
    verticalLayout->addWidget(m_titleWidget);

    auto *menuWidget = new QWidget(this);
    menuWidget->setObjectName(QStringLiteral("menuWidget"));
    menuWidget->setFixedHeight(46);
    auto *menuLayout = new QHBoxLayout(menuWidget);
    menuLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    const QMargins menuDefaults = menuLayout->contentsMargins();
    menuLayout->setContentsMargins(menuDefaults.left(), 3, menuDefaults.right(), 3);
    // The expanding spacer pushes the export button to the right edge.
    menuLayout->addItem(new QSpacerItem(603, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_exportPdf = new QPushButton(tr("导出"), menuWidget);
    m_exportPdf->setObjectName(QStringLiteral("exportPdf"));
    m_exportPdf->setMinimumSize(90, 40);
    m_exportPdf->setStyleSheet(QStringLiteral(
        "QPushButton{\n\tcolor:white;\n\tborder-radius:4px;\n\tborder: 1px solid rgba(31, 29, 27, 1);\n\tbackground: "
        "rgba(82, 82, 82, 1);\n}\n\nQPushButton::hover{\n\tbackground: rgb(100, 100, 100);\n}"));
    menuLayout->addWidget(m_exportPdf);
    verticalLayout->addWidget(menuWidget);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea{\n\tborder:none;\n}"));
    // The scroll area stretches the page container to the viewport but never below its minimum
    // size, so the minimum set in addPage() is what makes the scroll bars appear.
    m_scrollArea->setWidgetResizable(true);
    // Made without a parent because setWidget() takes ownership.
    m_mainWidget = new QWidget;
    m_mainWidget->setObjectName(QStringLiteral("mainWidget"));
    m_mainWidget->setGeometry(0, 0, 876, 559);
    m_mainLayout = new QVBoxLayout(m_mainWidget);
    m_mainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_scrollArea->setWidget(m_mainWidget);
    horizontalLayout->addWidget(m_scrollArea);
    verticalLayout->addLayout(horizontalLayout);
}

void ExportMimgPdfDialog::setData(const QVector<MImgChartSeries> *series, const QString &note,
                                  const QStringList &pictures)
{
    // Only the pointer is kept, and it is handed to pages added later as well, so the vector must
    // stay alive while pages can still be added. Both members are set before addPage(), which
    // reads them.
    m_series = series;
    m_note = note;
    addPage();
    // An overflow may add a page during any call, so the last page is looked up before each one.
    for (int kind : { 0, 1, 4, 3, 5 })
        lastPage()->addComponent(kind, QString());
    // Kind 2 takes a path, one component for each picture; the kinds above get an empty string.
    for (const QString &path : pictures)
        lastPage()->addComponent(2, path);
}

void ExportMimgPdfDialog::addPage()
{
    auto *page = new MImgPdfGraphicsView(m_settings.report, m_settings.units, kPageDpi, kPageMarginCm, kPageMarginCm,
                                         kPageMarginCm, kPageMarginCm, m_mainWidget);
    page->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));
    page->setDataSource(m_series);
    page->setNoteText(m_note);
    // A direct connection runs the slot inside the emit, so the overflow is settled, and a new
    // page appended, before the call that caused it returns. The next lastPage() in setData()
    // relies on this.
    connect(page, &MImgPdfGraphicsView::readjustFordown, this, &ExportMimgPdfDialog::delReadjustFordown,
            Qt::DirectConnection);
    m_mainLayout->addWidget(page);
    page->scale(m_scale, m_scale);
    m_pages.append(page);
    const QRectF scene = page->sceneRect();
    // Computed afresh from the page count, so the page must already be in the list, and all pages
    // are taken to be as high as this one. The scene rectangle is unscaled, hence the factor:
    // height 1000, two pages and scale 0.5 give (1006 x 2 + 18) x 0.5 = 1015.
    m_mainWidget->setMinimumHeight(int(((scene.height() + 6) * m_pages.size() + 18) * m_scale));
    m_mainWidget->setMinimumWidth(int(scene.width() * m_scale));
}

void ExportMimgPdfDialog::delReadjustFordown(const MImgPdfMoveComponetsInfo &moveInfo)
{
    // sender() tells which page overflowed, so this works only as a slot of a page's signal.
    const int i = m_pages.indexOf(qobject_cast<MImgPdfGraphicsView *>(sender()));
    // With two pages, an overflow of page 1 (index 0) goes to the existing page 2, while one of
    // page 2 first adds page 3. If the receiving page overflows in turn, its signal enters this
    // slot again for the page after it.
    if (i + 1 == m_pages.size())
        addPage();
    m_pages.at(i + 1)->insertComponentsAtTop(moveInfo);
}

QString ExportMimgPdfDialog::proposedPath(const QDate &date) const
{
    QString title = m_pages.isEmpty() ? QString() : m_pages.first()->titleText();
    // A slash in the title would otherwise be read as a folder: "A/B" gives A_B_ and the eight
    // digits of the date. Without a title the name is the date alone.
    title.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString name
        = (title.isEmpty() ? QString() : title + QLatin1Char('_')) + date.toString(QStringLiteral("yyyyMMdd"));
    return m_settings.folders.pdfDir() + QLatin1Char('/') + name;
}

void ExportMimgPdfDialog::on_exportPdf_clicked()
{
    if (m_pages.isEmpty())
        return;
    const QString path = SaveFileDialog::getSaveFileName(this, tr("导出"), proposedPath(QDate::currentDate()),
                                                         QStringLiteral("(*.pdf)"));
    if (path.isEmpty())
        return;
    // The result can be dropped because exportTo() reports success and failure itself.
    exportTo(path);
}

bool ExportMimgPdfDialog::exportTo(const QString &path)
{
    // Must be asked before commit(), after which the target exists in either case.
    const bool isAdd = !QFileInfo::exists(path);
    const QString failure = tr("Pdf文件被占用导出失败");

    // The pages go to a temporary file beside the target, which replaces the target only when complete.
    PartFile part(path);
    if (!part.create()) {
        emit showTip(failure);
        return false;
    }

    // Destruction runs in reverse order: on an early return the painter goes before the printer it
    // draws on, and both before the temporary file's owner.
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    if (!beginReportPdf(printer, painter, part.fileName())) {
        emit showTip(failure);
        return false;
    }
    for (int i = 0; i < m_pages.size(); ++i) {
        // The first page is already open once painting has begun, so three pages need two
        // newPage() calls.
        if (i > 0)
            printer.newPage();
        m_pages.at(i)->renderPage(&painter);
    }
    // The painter must end first so that the PDF is finished before it replaces the target; if
    // ending fails, commit() is skipped and the target stays as it was.
    if (!painter.end() || !part.commit()) {
        emit showTip(failure);
        return false;
    }
    emit showTipAndView(tr("导出成功"), path, isAdd);
    return true;
}

void ExportMimgPdfDialog::on_closeBtn_clicked()
{
    // The dialog result is Rejected even after a successful export, so callers can't learn the
    // outcome from it.
    reject();
}
