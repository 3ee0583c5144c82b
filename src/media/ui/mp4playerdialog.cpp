/*
 * Shows a video in a dialog with its own title bar, a picture area and a control bar. The
 * constructor builds the widgets through Form and then wires them in a loop: the player's signals
 * update the bar and the picture, and the bar's signals drive the player. openAndPlay() starts a
 * file on the finished dialog, and the destructor halts the player before the widgets it feeds are
 * destroyed.
 */
#include "media/ui/mp4playerdialog.h"

#include "media/player.h"
#include "media/ui/playerresources.h"
#include "media/ui/vplayerwidget.h"
#include "widgets/imageviews.h"
#include "widgets/labels.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QString HoverGrey = QStringLiteral("QPushButton{\n\tborder:none;\n}\nQPushButton:hover{\t\n\tbackground-color: "
                                         "rgb(143, 143, 143);\n}");

QPushButton *windowButton(const QString &name, const QString &style, const QString &icon, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    // Without a focus policy, a click on a window button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(style);
    button->setIcon(QIcon(icon));
    return button;
}

} // namespace

// Builds the widget tree and keeps pointers to the parts the dialog needs later. The widgets
// belong to their Qt parents, so destroying a Form deletes none of them.
struct Mp4PlayerDialog::Form {
    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("Mp4PlayerDialog"));
        dialog->resize(731, 573);
        dialog->setWindowTitle(QStringLiteral("Dialog"));
        auto *outer = new QVBoxLayout(dialog);
        outer->setObjectName(QStringLiteral("verticalLayout_2"));
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *widget = new QWidget(dialog);
        widget->setObjectName(QStringLiteral("widget"));
        // The leading dot limits the rule to plain QWidget objects; subclasses such as the buttons
        // do not take the background from it.
        widget->setStyleSheet(QStringLiteral(".QWidget{\nbackground-color: rgb(37, 40, 43);\n}"));
        outer->addWidget(widget);
        auto *inner = new QVBoxLayout(widget);
        inner->setObjectName(QStringLiteral("verticalLayout"));
        inner->setSpacing(8);
        inner->setContentsMargins(0, 0, 0, 0);

        titleWidget = new QWidget(widget);
        titleWidget->setObjectName(QStringLiteral("titleWidget"));
        auto *titleLayout = new QHBoxLayout(titleWidget);
        titleLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
        titleLayout->setSpacing(6);
        titleLayout->setContentsMargins(6, 0, 6, 0);
        commTitle = new BaseTitleWidget(titleWidget);
        commTitle->setObjectName(QStringLiteral("commTitle"));
        commTitle->setMinimumSize(300, 40);
        commTitle->setMaximumHeight(40);
        titleLayout->addWidget(commTitle);
        // The expanding spacer takes up the spare width and so keeps the three window buttons at
        // the right edge.
        titleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        minBtn
            = windowButton(QStringLiteral("minBtn"), HoverGrey, QStringLiteral(":/base/ic_app_min.svg"), titleWidget);
        minBtn->setMinimumSize(38, 28);
        normalBtn = windowButton(QStringLiteral("normalBtn"), HoverGrey, QStringLiteral(":/base/ic_app_max.svg"),
                                 titleWidget);
        normalBtn->setMinimumSize(38, 28);
        closeBtn = windowButton(QStringLiteral("closeBtn"),
                                QStringLiteral("QPushButton{\n\tborder:none;\n}\nQPushButton:hover{\n\tbackground:rgb("
                                               "255, 0, 0);\n}"),
                                QStringLiteral(":/base/ic_app_close.svg"), titleWidget);
        titleLayout->addWidget(minBtn);
        titleLayout->addWidget(normalBtn);
        titleLayout->addWidget(closeBtn);
        inner->addWidget(titleWidget);

        auto *centerWidget = new QWidget(widget);
        centerWidget->setObjectName(QStringLiteral("centerWidget"));
        auto *centerLayout = new QVBoxLayout(centerWidget);
        centerLayout->setObjectName(QStringLiteral("verticalLayout_4"));
        centerLayout->setContentsMargins(6, 6, 6, 6);
        videoArea = new QWidget(centerWidget);
        videoArea->setObjectName(QStringLiteral("widget_3"));
        // 719 is the initial dialog width of 731 less the 6-pixel margins of centerLayout on both
        // sides.
        videoArea->setMinimumSize(719, 467);
        // The layout stays empty here; the dialog's constructor adds the video widget to it.
        videoLayout = new QVBoxLayout(videoArea);
        videoLayout->setObjectName(QStringLiteral("verticalLayout_3"));
        // Stretch 1 gives extra height to the picture, while the control bar, added without
        // stretch, keeps its own. The same holds for centerWidget against the title bar further
        // down.
        centerLayout->addWidget(videoArea, 1);
        auto *barArea = new QWidget(centerWidget);
        barArea->setObjectName(QStringLiteral("widget_2"));
        auto *barLayout = new QHBoxLayout(barArea);
        barLayout->setObjectName(QStringLiteral("horizontalLayout"));
        barLayout->setSpacing(0);
        barLayout->setContentsMargins(0, 0, 0, 0);
        playerWidget = new VPlayerWidget(barArea);
        playerWidget->setObjectName(QStringLiteral("playerWidget"));
        barLayout->addWidget(playerWidget);
        centerLayout->addWidget(barArea);
        inner->addWidget(centerWidget, 1);
    }

    QWidget *titleWidget = nullptr;
    BaseTitleWidget *commTitle = nullptr;
    QPushButton *minBtn = nullptr;
    QPushButton *normalBtn = nullptr;
    QPushButton *closeBtn = nullptr;
    QWidget *videoArea = nullptr;
    QVBoxLayout *videoLayout = nullptr;
    VPlayerWidget *playerWidget = nullptr;
};

Mp4PlayerDialog::Mp4PlayerDialog(QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
{
    // Runs before Form is built, ahead of the code that loads icons and creates the player's
    // widgets.
    ensureMediaPlayerResources();
    setResizeable(true);
    m_form = std::make_unique<Form>(this);
    // Title bar and buttons follow the dialog's font: a font height of 20 gives a bar of 36 and
    // buttons of 20 x 20, with icons as large as the font's pixel size. setFixedSize() replaces
    // the 38 x 28 minimum set in Form.
    const int h = QFontMetrics(font()).height();
    const int p = QFontInfo(font()).pixelSize();
    m_form->titleWidget->setFixedHeight(h + 16);
    for (QPushButton *button : { m_form->minBtn, m_form->normalBtn, m_form->closeBtn }) {
        button->setFixedSize(h, h);
        button->setIconSize(QSize(p, p));
    }
    // Needs the finished Form, since it is handed the title widget created there.
    setTitleBar(m_form->titleWidget, FramelessWindowAgent::LabelsAsCaption::Yes);
    m_form->commTitle->setTitle(tr("视频播放"), QIcon(QStringLiteral(":/analysis/ic_video.png")));

    m_player = new Player(1, this);
    VPlayerWidget *bar = m_form->playerWidget;
    // The lambda converts the duration to the double the bar is given. Passing bar as the context
    // object ends the connection when the bar is destroyed, so the captured pointer is not used
    // after that.
    connect(m_player, &Player::durationChanged, bar,
            [bar](qlonglong duration) { bar->durationChanged(double(duration)); });
    connect(m_player, &Player::positionChanged, bar, &VPlayerWidget::positionChanged);
    connect(m_player, &Player::playStateChanged, bar, &VPlayerWidget::playStateChanged);
    m_videoWidget = new VideoShowWidget(m_form->videoArea);
    m_form->videoLayout->addWidget(m_videoWidget);
    // Frames reach the screen through this connection alone; the still picture in openAndPlay() is
    // set directly on the same widget.
    connect(m_player, &Player::showImg, m_videoWidget, &VideoShowWidget::setImg);
    // The bar only emits requests. Its displayed state comes back through playStateChanged and
    // positionChanged, connected above.
    connect(bar, &VPlayerWidget::play, m_player, &Player::paly);
    connect(bar, &VPlayerWidget::pause, m_player, &Player::pause);
    connect(bar, &VPlayerWidget::seek, m_player, &Player::setPosition);
    connect(m_form->closeBtn, &QPushButton::clicked, this, &Mp4PlayerDialog::on_closeBtn_clicked);
    connect(m_form->minBtn, &QPushButton::clicked, this, &Mp4PlayerDialog::on_minBtn_clicked);
    connect(m_form->normalBtn, &QPushButton::clicked, this, &Mp4PlayerDialog::on_normalBtn_clicked);
}

// Defined in this file because deleting m_form needs the complete Form type. The body runs before
// members and child objects are destroyed, so the player and the video widget still exist while
// playback is halted.
Mp4PlayerDialog::~Mp4PlayerDialog()
{
    m_player->pause();
    m_player->stop();
}

VPlayerWidget *Mp4PlayerDialog::playerWidget() const
{
    return m_form->playerWidget;
}

bool Mp4PlayerDialog::openAndPlay(const QString &path, const QImage &image)
{
    // Stopping first lets the same dialog be given another file while one is playing. If the new
    // file cannot be opened, playback stays stopped and the picture is left as it was.
    m_player->stop();
    if (!m_player->openMedia(path))
        return false;
    // Set before playback starts, so that the image fills the area until the first frame arrives
    // and does not cover a frame already shown.
    m_videoWidget->setImg(image);
    m_player->startPlay();
    return true;
}

void Mp4PlayerDialog::on_closeBtn_clicked()
{
    // Closes the dialog with the Accepted result, so a caller of exec() sees the close button as
    // acceptance, not rejection.
    accept();
}

void Mp4PlayerDialog::on_minBtn_clicked()
{
    showMinimized();
}

void Mp4PlayerDialog::on_normalBtn_clicked()
{
    // The window itself is asked for its state instead of a stored flag, so the button also does
    // the right thing after the window was maximized or restored by other means.
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}
