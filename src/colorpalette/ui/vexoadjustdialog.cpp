/*
 * Lets the user nudge two images into alignment and previews the result. setAlignData supplies the
 * library instance, the images and the starting offsets; pad signals then reach moveStep, which
 * asks the library for a shifted image or stores the alignment and shows the fusion. The library
 * holds the running alignment, while m_offsetX and m_offsetY hold the last one stored. Form builds
 * the widgets, and the constructor wires them and sizes them by the font.
 */
#include "colorpalette/ui/vexoadjustdialog.h"

#include "colorpalette/imgalgoinstance.h"
#include "colorpalette/ui/movebtn.h"
#include "widgets/dialogstyle.h"
#include "widgets/imageviews.h"
#include "widgets/widgetresources.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDesignLineHeight = 20;

// Library direction codes of the pad's ids 0 to 3 (up, left, down, right).
constexpr int kDirectionOfPadId[]
    = { ImgAlgoInstance::MoveUp, ImgAlgoInstance::MoveLeft, ImgAlgoInstance::MoveDown, ImgAlgoInstance::MoveRight };

QPushButton *makeDialogButton(QWidget *parent, const char *objectName)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setCheckable(true);
    button->setMinimumSize(100, 30);
    button->setStyleSheet(dialogButtonStyle());
    return button;
}

} // namespace

// Plain pointers to widgets that their Qt parents own and delete, so Form has nothing to free.
// They are null until setupUi has run.
struct VexoAdjustDialog::Form {
    QWidget *title = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeBtn = nullptr;
    ShowWidget *showWidget = nullptr;
    MoveBtn *moveBtn = nullptr;
    QPushButton *autoAdjust = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi();
};

void VexoAdjustDialog::Form::setupUi(QDialog *dialog)
{
    ensureWidgetResources();
    dialog->setObjectName(QStringLiteral("VexoAdjustDialog"));
    dialog->resize(752, 519);
    // The selector names the dialog's object name, so the background does not spread to child
    // widgets. Changing the name set above without changing this string would lose the style.
    dialog->setStyleSheet(QStringLiteral("QDialog#VexoAdjustDialog{background-color:rgb(37, 40, 43);}"));
    auto *verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    title = new QWidget(dialog);
    title->setObjectName(QStringLiteral("title"));
    auto *horizontalLayout_2 = new QHBoxLayout(title);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(10, 0, 10, 0);
    titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("color:white;font-size:11pt;"));
    horizontalLayout_2->addWidget(titleLabel, 1);
    closeBtn = new QPushButton(title);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setFocusPolicy(Qt::NoFocus);
    closeBtn->setIcon(QIcon(QStringLiteral(":/base/ic_app_close.svg")));
    closeBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;}QPushButton:hover{background-color:rgb(255, 0, 0);}"));
    horizontalLayout_2->addWidget(closeBtn);
    verticalLayout_2->addWidget(title);

    auto *contentWidget = new QWidget(dialog);
    contentWidget->setObjectName(QStringLiteral("contentWidget"));
    contentWidget->setStyleSheet(QStringLiteral(
        "QWidget#contentWidget{border-top:1px solid rgb(31, 29, 27);border-bottom:1px solid rgb(31, 29, 27);}"));
    auto *horizontalLayout = new QHBoxLayout(contentWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    showWidget = new ShowWidget(contentWidget);
    showWidget->setObjectName(QStringLiteral("showWidget"));
    // The stretch gives the preview the width left over by the fixed 300 pixel column beside it.
    horizontalLayout->addWidget(showWidget, 1);
    auto *optWidget = new QWidget(contentWidget);
    optWidget->setObjectName(QStringLiteral("optWidget"));
    optWidget->setFixedWidth(300);
    auto *verticalLayout = new QVBoxLayout(optWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 9, 0, 0);
    moveBtn = new MoveBtn(optWidget);
    moveBtn->setObjectName(QStringLiteral("moveBtn"));
    // With this height and the 300 pixel column, MoveBtn computes a pad of 180 pixels a side.
    moveBtn->setFixedHeight(200);
    verticalLayout->addWidget(moveBtn);
    autoAdjust = new QPushButton(optWidget);
    autoAdjust->setObjectName(QStringLiteral("autoAdjust"));
    autoAdjust->setFixedHeight(30);
    verticalLayout->addWidget(autoAdjust);
    verticalLayout->addStretch(1);
    horizontalLayout->addWidget(optWidget);
    verticalLayout_2->addWidget(contentWidget, 1);

    auto *dialogWidget = new QWidget(dialog);
    dialogWidget->setObjectName(QStringLiteral("dialogWidget"));
    auto *horizontalLayout_5 = new QHBoxLayout(dialogWidget);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    // The leading stretch pushes both buttons to the right edge.
    horizontalLayout_5->addStretch(1);
    okBtn = makeDialogButton(dialogWidget, "okBtn");
    horizontalLayout_5->addWidget(okBtn);
    cancelBtn = makeDialogButton(dialogWidget, "cancelBtn");
    horizontalLayout_5->addWidget(cancelBtn);
    verticalLayout_2->addWidget(dialogWidget);

    // Comes last because it dereferences the labels and buttons created above.
    retranslateUi();
}

void VexoAdjustDialog::Form::retranslateUi()
{
    // Form is no QObject, so the texts are looked up in the dialog's own translation context.
    titleLabel->setText(VexoAdjustDialog::tr("Vexo调节"));
    autoAdjust->setText(VexoAdjustDialog::tr("自动校准"));
    okBtn->setText(VexoAdjustDialog::tr("确定"));
    cancelBtn->setText(VexoAdjustDialog::tr("取消"));
}

VexoAdjustDialog::VexoAdjustDialog(QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
    , m_form(std::make_unique<Form>())
{
    // Must come first: the rest of the constructor uses the widgets it creates.
    m_form->setupUi(this);
    // These connections are explicit. The slot names also fit Qt's connect-by-name pattern, so
    // adding connectSlotsByName would run the handlers twice per click.
    connect(m_form->okBtn, &QPushButton::clicked, this, &VexoAdjustDialog::on_okBtn_clicked);
    connect(m_form->cancelBtn, &QPushButton::clicked, this, &VexoAdjustDialog::on_cancelBtn_clicked);
    connect(m_form->closeBtn, &QPushButton::clicked, this, &VexoAdjustDialog::on_closeBtn_clicked);

    const int lineHeight = fontMetrics().height();
    const int pixelSize = QFontInfo(font()).pixelSize();
    m_form->title->setFixedHeight(lineHeight + 16);
    m_form->closeBtn->setFixedSize(lineHeight, lineHeight);
    m_form->closeBtn->setIconSize(QSize(pixelSize, pixelSize));
    setTitleBar(m_form->title, FramelessWindowAgent::LabelsAsCaption::Yes);
    m_form->showWidget->setKeepAspectRatio(true);
    m_form->autoAdjust->hide();
    // The cast avoids integer division: a line height of 30 gives 1.5 and a dialog of 1050 x 750,
    // replacing the size set in setupUi.
    const double scale = double(lineHeight) / kDesignLineHeight;
    resize(static_cast<int>(scale * 700), static_cast<int>(scale * 500));
    connect(m_form->moveBtn, &MoveBtn::sendActiveBtnId, this, &VexoAdjustDialog::moveStep);
}

// Defined here, where Form is complete, because unique_ptr needs the full type to delete it.
VexoAdjustDialog::~VexoAdjustDialog() = default;

MoveBtn *VexoAdjustDialog::moveBtn() const
{
    return m_form->moveBtn;
}

ShowWidget *VexoAdjustDialog::showWidget() const
{
    return m_form->showWidget;
}

void VexoAdjustDialog::setAlignData(ImgAlgoInstance *handle, const QImage &infraredImage, const QImage &visibleImage,
                                    int offsetX, int offsetY)
{
    // The dialog does not own the instance, which must stay alive for as long as the pad or the OK
    // button can use it.
    m_handle = handle;
    // Deep copies, so the images stay valid when the caller changes or frees the pixel buffers
    // behind its own.
    m_infraredImage = infraredImage.copy();
    m_visibleImage = visibleImage.copy();
    m_offsetX = offsetX;
    m_offsetY = offsetY;
    // The offsets are already stored, so offsetX() and offsetY() return the given values even
    // without an instance.
    if (!m_handle)
        return;
    m_handle->setAlignResult(m_offsetX, m_offsetY);
    showFusion();
}

void VexoAdjustDialog::moveStep(int id)
{
    // Keeps NoButton (-1) from indexing the direction table, and guarantees the instance that
    // showFusion dereferences unchecked.
    if (!m_handle || id < 0)
        return;
    if (id < MoveBtn::Centre) {
        // A step changes the preview but not the stored offsets; those follow on a centre press or
        // OK.
        showResult(m_handle->imageAlign(m_infraredImage, m_visibleImage, ImgAlgoInstance::AlignMode::Manual,
                                        kDirectionOfPadId[id]));
        return;
    }
    storeAlignResult();
    showFusion();
}

void VexoAdjustDialog::storeAlignResult()
{
    int x = 0, y = 0;
    // The members change only when the library reports a result; otherwise the previous offsets
    // stay.
    if (m_handle && m_handle->alignResult(&x, &y)) {
        m_offsetX = x;
        m_offsetY = y;
    }
}

void VexoAdjustDialog::showFusion()
{
    showResult(m_handle->imageFusion(m_infraredImage, m_visibleImage, 0, 0));
}

void VexoAdjustDialog::showResult(const QImage &image)
{
    // A null image leaves the last preview on screen.
    if (!image.isNull())
        m_form->showWidget->showImg(image);
}

void VexoAdjustDialog::on_okBtn_clicked()
{
    // Stored before accept(), so the offsets are current by the time the caller learns that the
    // dialog was accepted.
    storeAlignResult();
    accept();
}

void VexoAdjustDialog::on_cancelBtn_clicked()
{
    // Nothing is read back here: the offsets stay as setAlignData or the last centre press left
    // them.
    reject();
}

void VexoAdjustDialog::on_closeBtn_clicked()
{
    reject();
}
