/*
 * Six checkable buttons form the page navigation, and NavBar, a sibling widget laid over them,
 * paints an orange corner stroke at the current one. A click reaches the button group, which moves
 * and animates the stroke and then emits switchPage. selectPage() takes the same way without the
 * signal. m_currentId, m_barTop and m_barHeight are the shared state from which placeBar()
 * computes the stroke's box. Changes of font, language or size place the stroke again from
 * m_currentId, the first two after a short delay.
 */
#include "app/navwidget.h"

#include "widgets/autowidthbtn.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

constexpr int strokeLeftOffset = 8;

// The position is the page id, so the order must match retranslate(). The array bound rejects a
// surplus name at compile time, but a missing one would leave a null pointer.
const char *const buttonNames[NavWidget::pageCount]
    = { "browsingBtn", "rtAnalysisBtn", "mediaAnalysisBtn", "mimgsAnalysisBtn", "reportBtn", "settingBtn" };

const QString buttonStyle = QStringLiteral("QPushButton{\n\tborder:none;\n\tcolor: rgba(152, 152, 152, 1);\n"
                                           "    text-align: left;\n}\nQPushButton::checked{\n"
                                           "\tcolor: rgba(255, 107, 0, 1);\n}");

} // namespace

// The path length is split between the two legs. A box of 60 x 14 gives vertical = 12 and total =
// 70. Progress 0.1 draws 7 pixels, just the line (1,1)-(1,8). Progress 0.5 draws 35, the whole
// left leg and (1,13)-(24,13). Progress 1 ends at x = 59, the last column.
QVector<QLine> navStrokeLines(QSize box, double progress)
{
    const int vertical = box.height() - 2;
    const int total = vertical + box.width() - 2;
    const int drawn = static_cast<int>(total * progress);
    if (drawn <= 0)
        return {};
    if (drawn < vertical)
        return { QLine(1, 1, 1, drawn + 1) };
    return { QLine(1, 1, 1, vertical + 1), QLine(1, vertical + 1, drawn - vertical + 1, vertical + 1) };
}

NavBar::NavBar(QWidget *parent)
    : QWidget(parent)
    , m_animation(new QPropertyAnimation(this, "progress", this))
{
    m_animation->setDuration(animationMs);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    // The bar is created after the buttons and so lies above them; without this attribute it would
    // take the clicks where it overlaps a button.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Called by the property animation for each step and directly for a stroke without animation. A
// progress that yields no line requests no repaint.
void NavBar::setProgress(double progress)
{
    m_progress = progress;
    if (!navStrokeLines(size(), m_progress).isEmpty())
        update();
}

void NavBar::playAnimation()
{
    show();
    if (m_animation->state() != QAbstractAnimation::Running)
        m_animation->start();
}

void NavBar::paintEvent(QPaintEvent *)
{
    const QVector<QLine> lines = navStrokeLines(size(), m_progress);
    if (lines.isEmpty())
        return;
    QPainter painter(this);
    QPen pen = painter.pen();
    // The same orange as the checked text in buttonStyle; change both together.
    pen.setColor(QColor(255, 107, 0));
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLines(lines);
}

NavWidget::NavWidget(QWidget *parent)
    : QWidget(parent)
    , m_buttonGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("NavWidget"));
    // The widget is still hidden here, so Qt holds the resize event back until it is shown. By
    // then the buttons and m_navBar, which resizeEvent() uses, exist.
    resize(708, 30);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(22, 0, 0, 0);
    for (int id = 0; id < pageCount; ++id) {
        auto *button = new AutoWidthBtn(this);
        button->setObjectName(QLatin1String(buttonNames[id]));
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(true);
        button->setStyleSheet(buttonStyle);
        button->setId(id);
        m_buttonGroup->addButton(button, id);
        layout->addWidget(button);
    }
    layout->addStretch(1);

    m_navBar = new NavBar(this);
    m_navBar->setGeometry(0, m_barTop, button(0)->width() + strokeLeftOffset, m_barHeight);
    button(0)->setChecked(true);

    // idClicked comes from clicks and not from setChecked(), which is why selectPage() can check a
    // button without emitting switchPage. The stroke moves first, so currentId() is already the
    // new page when receivers run.
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, [this](int id) {
        delSwitchBtn(id);
        emit switchPage(id);
    });
    // The first button stands for all six, which share one font size. A reported height of 24
    // gives a bar height of 14, the initial value.
    connect(button(0), &AutoWidthBtn::btnHeightChanged, this, [this](int h) {
        m_barHeight = h / 2 + 2;
        m_barTop = height() / 2;
        delSwitchBtnNoCheck(m_currentId);
    });
    retranslate();
}

// Null for an id outside the group. The cast holds because the constructor puts nothing but
// AutoWidthBtn into the group.
AutoWidthBtn *NavWidget::button(int id) const
{
    return static_cast<AutoWidthBtn *>(m_buttonGroup->button(id));
}

void NavWidget::selectPage(int id)
{
    if (AutoWidthBtn *target = button(id))
        target->setChecked(true);
    delSwitchBtn(id);
}

// The bar starts strokeLeftOffset left of the button and ends at its right edge: a button at x =
// 22 with width 60 gives a bar at x = 14 with width 68. An unknown id leaves both the bar and
// m_currentId as they were.
void NavWidget::placeBar(int btnId)
{
    const AutoWidthBtn *target = button(btnId);
    if (!target)
        return;
    m_currentId = btnId;
    const QRect r = target->geometry();
    m_navBar->setGeometry(r.x() - strokeLeftOffset, m_barTop, r.width() + strokeLeftOffset, m_barHeight);
}

void NavWidget::delSwitchBtn(int btnId)
{
    placeBar(btnId);
    m_navBar->playAnimation();
}

void NavWidget::delSwitchBtnNoCheck(int btnId)
{
    placeBar(btnId);
    m_navBar->setProgress(1.0);
}

void NavWidget::updateFontSizeForCssBtn(int fontSize)
{
    QFont buttonFont = font();
    buttonFont.setPixelSize(fontSize);
    for (int id = 0; id < pageCount; ++id)
        button(id)->setBtnFont(buttonFont);
    // The delay lets the layout give the buttons their new widths before their geometry is read.
    // The id is read when the timer fires, so a page change in between counts, and the context
    // object cancels the call if the widget is destroyed.
    QTimer::singleShot(restoreDelayMs, this, [this] { delSwitchBtnNoCheck(m_currentId); });
}

void NavWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The old stroke would not fit the new text widths, so it stays hidden until the layout
        // has settled.
        m_navBar->hide();
        QTimer::singleShot(restoreDelayMs, this, [this] {
            m_navBar->show();
            delSwitchBtnNoCheck(m_currentId);
        });
    }
    QWidget::changeEvent(event);
}

void NavWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_barTop = height() / 2;
    // Qt passes the resize to the layout before this handler, so the buttons already have their
    // new places. The progress is left alone, and a running animation goes on in the new box.
    placeBar(m_currentId);
}

void NavWidget::retranslate()
{
    button(0)->setBtnText(tr("浏览档案"));
    button(1)->setBtnText(tr("实时分析"));
    button(2)->setBtnText(tr("多媒体分析"));
    button(3)->setBtnText(tr("多图统计"));
    button(4)->setBtnText(tr("报告编辑"));
    button(5)->setBtnText(tr("设置"));
}
