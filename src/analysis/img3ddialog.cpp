/*
 * Shows a temperature frame as a Q3DSurface in a dialog that has its own title bar and window
 * buttons. The constructor builds the form alone; the first buildSurface call that gets a graphics
 * context creates the surface, and later calls refill it through the same SurfaceGraph. Restoring
 * the view and exporting a picture take effect only once m_surface is set. An export renders the
 * surface to an image, writes it with saveJpegImage and reports the outcome in a floating tip.
 */
#include "analysis/img3ddialog.h"

#include "analysis/analysislog.h"
#include "analysis/surfacegraph.h"
#include "base/writeguard.h"
#include "measurepanels/resultviewresources.h"
#include "widgets/autowidthbtn.h"
#include "widgets/labels.h"
#include "widgets/savefiledialog.h"
#include "widgets/tipwidget.h"
#include "widgets/widgetresources.h"

#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>

#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

using namespace QtDataVisualization;

namespace {

const QString kBottomButtonStyle = QStringLiteral(
    "QPushButton{\n\tcolor:white;\n\tborder:none;\n\tborder: 1px solid rgba(31, 29, 27, 1);\n\tborder-radius:4px;\n"
    "\tbackground: rgba(82, 82, 82, 1);\n}\nQPushButton::hover{\n\tbackground: rgb(100, 100, 100);\n}");

// The strings are read as Latin-1, so callers should pass plain ASCII literals.
QPushButton *makeWindowButton(QWidget *parent, const char *objectName, const char *icon, const char *style)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setStyleSheet(QLatin1String(style));
    return button;
}

// The button comes back without text; retranslateUi supplies it.
AutoWidthBtn *makeBottomButton(QWidget *parent, const char *objectName)
{
    auto *button = new AutoWidthBtn(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumSize(120, 30);
    button->setStyleSheet(kBottomButtonStyle);
    return button;
}

} // namespace

bool saveJpegImage(const QImage &image, const QString &path)
{
    GuardedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "JPEG", 100)) {
        // Cancelling after a failed encoding keeps a half-written picture from replacing the
        // target.
        file.cancelWriting();
        return false;
    }
    // The outcome of commit is the result, because the final replacement of the target can fail
    // even after all bytes were written.
    return file.commit();
}

// Plain pointers to widgets that Qt's parent chain owns. setupUi fills them and has to run before
// anything else uses the form.
struct Img3DDialog::Form {
    QWidget *widget = nullptr;
    QWidget *titleWidget = nullptr;
    BaseTitleWidget *commTitle = nullptr;
    QPushButton *minBtn = nullptr;
    QPushButton *normalBtn = nullptr;
    QPushButton *closeBtn = nullptr;
    QWidget *centerWidget = nullptr;
    // Stays empty until createSurface inserts the surface's container.
    QVBoxLayout *surfaceLayout = nullptr;
    QTextBrowser *textBrowser = nullptr;
    AutoWidthBtn *restoreButton = nullptr;
    AutoWidthBtn *saveImgButton = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

void Img3DDialog::Form::setupUi(QDialog *dialog)
{
    // Both resource calls come before the first icon path is used in this dialog.
    ensureWidgetResources();
    ensureResultViewResources();
    dialog->setObjectName(QStringLiteral("Img3DDialog"));
    dialog->resize(807, 700);
    auto *dialogLayout = new QVBoxLayout(dialog);
    dialogLayout->setSpacing(0);
    dialogLayout->setContentsMargins(0, 0, 0, 0);

    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    // The leading dot limits the rule to plain QWidget objects, so buttons, labels and other
    // subclasses do not take this background.
    widget->setStyleSheet(QStringLiteral(".QWidget{\nbackground-color: rgb(37, 40, 43);\n}"));
    auto *widgetLayout = new QVBoxLayout(widget);
    widgetLayout->setSpacing(0);
    widgetLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->addWidget(widget);

    titleWidget = new QWidget(widget);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    auto *titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(6, 0, 6, 0);
    commTitle = new BaseTitleWidget(titleWidget);
    commTitle->setObjectName(QStringLiteral("commTitle"));
    commTitle->setMinimumSize(300, 40);
    commTitle->setMaximumHeight(40);
    titleLayout->addWidget(commTitle);
    titleLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    minBtn = makeWindowButton(titleWidget, "minBtn", ":/base/ic_app_min.svg",
                              "QPushButton{\n\tborder:none;\n}\nQPushButton:hover{\t\n\tbackground-color: rgb(143, "
                              "143, 143);\n}");
    normalBtn = makeWindowButton(titleWidget, "normalBtn", ":/base/ic_app_max.svg",
                                 "QPushButton{\n\tborder:none;\t\n}\nQPushButton:hover{\t\n\tbackground-color: "
                                 "rgb(143, 143, 143);\t\n}");
    normalBtn->setFocusPolicy(Qt::NoFocus);
    closeBtn = makeWindowButton(titleWidget, "closeBtn", ":/base/ic_app_close.svg",
                                "QPushButton{\n\tborder:none;\n}\nQPushButton:hover{\n\tbackground:rgb(255, 0, 0);\n}");
    for (QPushButton *button : { minBtn, normalBtn, closeBtn })
        titleLayout->addWidget(button);
    widgetLayout->addWidget(titleWidget);

    centerWidget = new QWidget(widget);
    centerWidget->setObjectName(QStringLiteral("centerWidget"));
    auto *centerLayout = new QVBoxLayout(centerWidget);
    auto *viewLayout = new QHBoxLayout;
    surfaceLayout = new QVBoxLayout;
    // The stretch of 1 lets the surface take the width beside the text browser, which is fixed at
    // 150 pixels.
    viewLayout->addLayout(surfaceLayout, 1);
    textBrowser = new QTextBrowser(centerWidget);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    textBrowser->setFixedWidth(150);
    textBrowser->setStyleSheet(QStringLiteral("background-color: rgb(37, 40, 43);\nborder:none;\ncolor:white;"));
    viewLayout->addWidget(textBrowser);
    centerLayout->addLayout(viewLayout);
    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->setSpacing(20);
    buttonLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    restoreButton = makeBottomButton(centerWidget, "restoreButton");
    saveImgButton = makeBottomButton(centerWidget, "saveImgButton");
    buttonLayout->addWidget(restoreButton);
    buttonLayout->addWidget(saveImgButton);
    centerLayout->addLayout(buttonLayout);
    widgetLayout->addWidget(centerWidget, 1);

    retranslateUi(dialog);
}

// Runs at the end of setupUi and again on a language change, so it may touch only texts. Form is a
// plain struct without a translation context, hence the explicit Img3DDialog::tr.
void Img3DDialog::Form::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    // As a placeholder the hint shows for as long as the browser holds no text of its own.
    textBrowser->setPlaceholderText(Img3DDialog::tr("提示：长按鼠标右键，并移动鼠标可以旋转3D图像  "));
    restoreButton->setBtnText(Img3DDialog::tr("还原视角"));
    saveImgButton->setBtnText(Img3DDialog::tr("保存图片"));
}

Img3DDialog::Img3DDialog(QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
    , m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    // The slots are connected by hand. Their names also fit Qt's automatic on_<object>_<signal>
    // scheme, so a call of connectSlotsByName would connect them twice and run each click twice.
    connect(m_form->restoreButton, &QPushButton::clicked, this, &Img3DDialog::on_restoreButton_clicked);
    connect(m_form->saveImgButton, &QPushButton::clicked, this, &Img3DDialog::on_saveImgButton_clicked);
    connect(m_form->closeBtn, &QPushButton::clicked, this, &Img3DDialog::on_closeBtn_clicked);
    connect(m_form->normalBtn, &QPushButton::clicked, this, &Img3DDialog::on_normalBtn_clicked);
    connect(m_form->minBtn, &QPushButton::clicked, this, &Img3DDialog::on_minBtn_clicked);

    // Title bar and buttons follow the font: a line height of 20 gives a bar of 36 pixels and
    // buttons of 20 x 20, with icons as large as the font's pixel size.
    const int h = fontMetrics().height();
    const int p = QFontInfo(font()).pixelSize();
    m_form->titleWidget->setFixedHeight(h + 16);
    for (QPushButton *button : { m_form->minBtn, m_form->normalBtn, m_form->closeBtn }) {
        button->setFixedSize(h, h);
        button->setIconSize(QSize(p, p));
    }
    setTitleBar(m_form->titleWidget, FramelessWindowAgent::LabelsAsCaption::Yes);
    m_form->commTitle->setTitle(QStringLiteral("3D"), QIcon(QStringLiteral(":/analysis/ic_3d.png")));
    for (AutoWidthBtn *button : { m_form->restoreButton, m_form->saveImgButton }) {
        button->setExtraWidth(70);
        button->setExtraHeight(10);
        // setupUi had set the text before the extra width and height were known, so the same text
        // is set once more.
        button->setBtnText(button->btnText());
    }
}

// Defined here because the unique_ptr members need the complete types. Members are destroyed
// before the QWidget base deletes its children, so m_graph goes before the surface it was built
// on.
Img3DDialog::~Img3DDialog() = default;

// On failure m_firstBuild stays true and m_surface null, so the next buildSurface call starts
// over.
bool Img3DDialog::createSurface()
{
    auto *surface = new Q3DSurface;
    // The container takes ownership of the surface, so deleting the container below deletes the
    // surface as well.
    QWidget *container = QWidget::createWindowContainer(surface, m_form->centerWidget);
    if (!surface->hasContext()) {
        qCWarning(lcAnalysis) << "no graphics context for the temperature surface";
        delete container;
        return false;
    }
    // A screen of 1920 x 1080 gives a minimum of 480 x 360. Without a screen the empty QSize is -1
    // x -1, which the integer divisions turn into 0 x 0.
    const QSize screen = surface->screen() ? surface->screen()->size() : QSize();
    container->setMinimumSize(screen.width() / 4, screen.height() / 3);
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    container->setFocusPolicy(Qt::StrongFocus);
    m_form->surfaceLayout->insertWidget(0, container);

    // Setting the type loads all properties of the predefined theme, so the window colour and the
    // grid switch have to follow it.
    surface->activeTheme()->setType(Q3DTheme::ThemeStoneMoss);
    surface->activeTheme()->setWindowColor(QColor(37, 40, 43));
    surface->activeTheme()->setGridEnabled(false);
    // The members are set only after the context check, so a non-null m_surface means a usable
    // surface.
    m_surface = surface;
    m_surfaceContainer = container;
    m_graph = std::make_unique<SurfaceGraph>(surface);
    m_firstBuild = false;
    return true;
}

void Img3DDialog::buildSurface(const QVector<float> &temperatures, int width, int height, int paletteId, int unit,
                               bool flipped, const QLinearGradient &gradient)
{
    // createSurface runs only while m_firstBuild is set; if it fails, the frame is dropped and
    // m_graph is not touched.
    if (m_firstBuild && !createSurface())
        return;
    m_graph->fillSurface(temperatures, width, height, paletteId, unit, flipped, gradient);
}

void Img3DDialog::on_restoreButton_clicked()
{
    if (!m_surface)
        return;
    Q3DCamera *camera = m_surface->scene()->activeCamera();
    // A vertical rotation of 90 degrees looks straight down on the surface.
    camera->setXRotation(180);
    camera->setYRotation(90);
}

void Img3DDialog::on_saveImgButton_clicked()
{
    const QString path = SaveFileDialog::getSaveFileName(this, tr("保存图片"), QString(), QStringLiteral("(*.jpg)"));
    // An empty path means the user cancelled. Without a surface there is nothing to render, and no
    // tip appears.
    if (path.isEmpty() || !m_surface)
        return;
    // The picture gets the surface window's current size, so a larger dialog exports a larger
    // image.
    const QImage image = m_surface->renderToImage(1, m_surface->size());
    showTip(saveJpegImage(image, path) ? tr("保存成功") : tr("保存失败"));
}

void Img3DDialog::showTip(const QString &message)
{
    // Created at the first message and then reused; as a child of the dialog it is deleted with
    // it.
    if (!m_tip) {
        m_tip = new TipWidget(this);
        // A window of its own above the dialog: the surface's window would cover a child widget.
        m_tip->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        m_tip->setAttribute(Qt::WA_TranslucentBackground);
    }
    const int w = m_tip->tipWidth(message);
    const int h = fontMetrics().height() + 20;
    // The tip is a window of its own and needs screen coordinates: centred across the dialog and
    // 20 pixels below the title bar. In a dialog 807 wide a tip of 207 starts 300 pixels from the
    // left edge.
    m_tip->setGeometry(QRect(mapToGlobal(QPoint((width() - w) / 2, m_form->titleWidget->height() + 20)), QSize(w, h)));
    m_tip->setFixedHeight(h);
    m_tip->setLink(false, QString());
    m_tip->raise();
    m_tip->showMessage(message);
}

void Img3DDialog::on_closeBtn_clicked()
{
    resize(width() + 1, height() + 1);
    // The delay lets the event loop handle the one-pixel resize before the dialog closes. With
    // this as the context, the call is dropped if the dialog is deleted earlier.
    QTimer::singleShot(100, this, &QDialog::reject);
}

// Changes the window state alone; changeEvent sets the matching icon, also when the state changes
// by some other way.
void Img3DDialog::on_normalBtn_clicked()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void Img3DDialog::on_minBtn_clicked()
{
    showMinimized();
}

void Img3DDialog::changeEvent(QEvent *event)
{
    // A minimised window keeps the icon it had, so the button still fits the state that the window
    // returns to.
    if (event->type() == QEvent::WindowStateChange) {
        if (isMaximized())
            m_form->normalBtn->setIcon(QIcon(QStringLiteral(":/base/ic_app_normal.svg")));
        else if (!isMinimized())
            m_form->normalBtn->setIcon(QIcon(QStringLiteral(":/base/ic_app_max.svg")));
        m_form->normalBtn->clearFocus();
    }
    NativeWindowTemplate<QDialog>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}
