/*
 * Builds modal dialogs that let the user pick one entry from a column of radio rows. The base
 * constructor lays out title bar, row area, note line and buttons; a derived constructor then sets
 * the texts, adds its rows and checks the first one. A click on a row stores its id in the derived
 * class at once, and OK or cancel only sets the dialog result. The stored choice therefore counts
 * only after the dialog was accepted.
 */
#include "device/ui/choicedialogs.h"

#include "base/devicefamily.h"
#include "widgets/autowidthbtn.h"
#include "widgets/dialogstyle.h"
#include "widgets/labels.h"
#include "widgets/radiosvgbutton.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Filled in for %1 in both row area style sheets, so scrolling and plain areas get the same lines.
const QString kRowBorders
    = QStringLiteral("border-top:1px solid rgb(31, 29, 27);border-bottom:1px solid rgb(31, 29, 27);");

} // namespace

// The title label comes from the derived class, which picks its kind, and has no parent until it
// is put into the title bar here. Buttons and row layout exist once this constructor ends, so
// derived constructors can use every helper.
ChoiceDialogBase::ChoiceDialogBase(QWidget *parent, QLabel *titleLabel, int titleLeftMargin, RowArea rowArea)
    : NativeWindowTemplate<QDialog>(parent)
    , m_buttonGroup(new QButtonGroup(this))
    , m_titleLabel(titleLabel)
{
    resize(500, 300);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widget"));
    panel->setMinimumSize(500, 300);
    // The selector matches the object name, which keeps the background off child widgets; a
    // renamed panel would lose it.
    panel->setStyleSheet(QStringLiteral("QWidget#widget{background-color:rgb(37, 40, 43);}"));
    outer->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 10);

    auto *title = new QWidget(panel);
    title->setObjectName(QStringLiteral("title"));
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(titleLeftMargin, 0, 10, 0);
    m_titleLabel->setParent(title);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color:white;font-weight:500;"));
    titleRow->addWidget(m_titleLabel, 1);
    m_closeBtn = makeDialogCloseButton(title);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    titleRow->addWidget(m_closeBtn);
    column->addWidget(title);

    auto *selection = new QWidget(panel);
    selection->setObjectName(QStringLiteral("selectWidget"));
    if (rowArea == RowArea::Scrolling) {
        auto *selectionColumn = new QVBoxLayout(selection);
        selectionColumn->setObjectName(QStringLiteral("verticalLayout_2"));
        selectionColumn->setContentsMargins(0, 0, 0, 0);
        auto *scrollArea = new QScrollArea(selection);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setWidgetResizable(true);
        scrollArea->setStyleSheet(QStringLiteral("QScrollArea#scrollArea{%1background:transparent;}").arg(kRowBorders));
        auto *contents = new QWidget;
        // Created without a parent: setWidget below hands it to the scroll area. Its layout has to
        // be set before that call, or the contents would not show.
        contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        contents->setStyleSheet(
            QStringLiteral("QWidget#scrollAreaWidgetContents{background:transparent;}QPushButton{color:white;}"));
        m_rows = new QVBoxLayout(contents);
        // The stretch stays the last item and pushes the rows to the top; rows are inserted in
        // front of it.
        m_rows->addStretch(1);
        scrollArea->setWidget(contents);
        selectionColumn->addWidget(scrollArea);
    } else {
        selection->setStyleSheet(QStringLiteral("QWidget#selectWidget{%1}QPushButton{color:white;}").arg(kRowBorders));
        m_rows = new QVBoxLayout(selection);
        m_rows->addStretch(1);
    }
    m_rows->setObjectName(QStringLiteral("vLayout"));
    column->addWidget(selection, 1);

    m_noteLabel = new QLabel(panel);
    m_noteLabel->setObjectName(QStringLiteral("noteLabel"));
    m_noteLabel->setWordWrap(true);
    m_noteLabel->setAlignment(Qt::AlignCenter);
    m_noteLabel->setContentsMargins(10, 6, 10, 0);
    m_noteLabel->setStyleSheet(QStringLiteral("color: rgb(152, 152, 152);"));
    // Stays hidden, taking no space, until setNote gets a text.
    m_noteLabel->hide();
    column->addWidget(m_noteLabel);

    auto *dialogWidget = new QWidget(panel);
    dialogWidget->setObjectName(QStringLiteral("dialogWidget"));
    auto *buttons = new QHBoxLayout(dialogWidget);
    buttons->setObjectName(QStringLiteral("horizontalLayout_5"));
    buttons->addStretch(1);
    m_okBtn = makeDialogButton(dialogWidget, QStringLiteral("okBtn"));
    m_cancelBtn = makeDialogButton(dialogWidget, QStringLiteral("cancelBtn"));
    for (AutoWidthBtn *button : { m_okBtn, m_cancelBtn }) {
        button->setCheckable(true);
        buttons->addWidget(button);
    }
    column->addWidget(dialogWidget);

    // Title bar sizes follow the font: a line height of 20 gives a 36 pixel bar, a 20 pixel close
    // button and a 14 pixel icon.
    const int h = lineHeight();
    title->setFixedHeight(h + 16);
    m_closeBtn->setIconSize(QSize(h - 6, h - 6));
    m_closeBtn->setFixedSize(h, h);
    setTitleBar(title, FramelessWindowAgent::LabelsAsCaption::Yes);

    connect(m_okBtn, &QPushButton::clicked, this, &ChoiceDialogBase::on_okBtn_clicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ChoiceDialogBase::on_cancelBtn_clicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &ChoiceDialogBase::on_closeBtn_clicked);
}

int ChoiceDialogBase::lineHeight() const
{
    return fontMetrics().height();
}

// A position no greater than the number of rows keeps the row above the stretch. The id must not
// be -1, which makes QButtonGroup assign an id of its own.
void ChoiceDialogBase::addChoice(int position, const QString &text, int id)
{
    auto *button = new RadioSvgButton(m_rows->parentWidget());
    button->setFixedHeight(lineHeight() + 10);
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(text);
    m_rows->insertWidget(position, button);
    m_buttonGroup->addButton(button, id);
}

void ChoiceDialogBase::setChoiceTexts(const QString &title)
{
    m_titleLabel->setText(title);
    m_okBtn->setBtnText(tr("确定"));
    m_cancelBtn->setBtnText(tr("取消"));
}

void ChoiceDialogBase::setNote(const QString &text)
{
    m_noteLabel->setText(text);
    m_noteLabel->setVisible(!text.isEmpty());
}

void ChoiceDialogBase::on_okBtn_clicked()
{
    accept();
}

void ChoiceDialogBase::on_cancelBtn_clicked()
{
    reject();
}

void ChoiceDialogBase::on_closeBtn_clicked()
{
    reject();
}

// The family A flag is set in the initializer list because retranslateUi already reads it.
DevTypeSelectDialog::DevTypeSelectDialog(const QVector<int> &types, QWidget *parent, const QString &title)
    : ChoiceDialogBase(parent, new DpiLabel, 42, RowArea::Scrolling)
    , m_familyAMissing(std::none_of(types.begin(), types.end(), isFamilyA))
{
    retranslateUi();
    // Comes after retranslateUi, which writes the default title.
    if (!title.isEmpty())
        titleLabel()->setText(title);
    // Grows the 500 x 300 base size with the font: a line height of 24 gives d = 36 and a fixed
    // size of 518 x 336.
    const int d = 9 * (lineHeight() - 20);
    setFixedSize(width() + d / 2, height() + d);
    for (int i = 0; i < types.size(); ++i)
        addChoice(i, deviceDisplayName(types.at(i)), types.at(i));
    // The id is the device type: display names need not be unique, nor map back to one type.
    connect(buttonGroup(), &QButtonGroup::idClicked, this, [this](int type) { m_selectedDevType = type; });
    if (!types.isEmpty()) {
        // setChecked does not emit idClicked, so the preselected type is stored by hand.
        m_selectedDevType = types.first();
        buttonGroup()->button(types.first())->setChecked(true);
    }
    // The radio rows and the close button take no focus, so the keyboard starts on OK.
    okButton()->setFocus(Qt::OtherFocusReason);
}

void DevTypeSelectDialog::retranslateUi()
{
    setWindowTitle(QString());
    setChoiceTexts(tr("选择连接设备"));
    // The two-argument arg fills both places in one pass, so a percent sign in a name is not
    // replaced again.
    if (m_familyAMissing)
        setNote(tr("%1 和 %2 请通过“登录”→“IP登陆”连接").arg(deviceDisplayName(16), deviceDisplayName(17)));
}

void DevTypeSelectDialog::changeEvent(QEvent *event)
{
    // Calling tr again fetches the texts in the new language.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    ChoiceDialogBase::changeEvent(event);
}

LoginTypeSelectDialog::LoginTypeSelectDialog(QWidget *parent)
    : ChoiceDialogBase(parent, new QLabel, 0, RowArea::Plain)
{
    setWindowTitle(QStringLiteral("Dialog"));
    setChoiceTexts(tr("选择登陆类型"));
    addChoice(0, tr("云服务登陆"), 0);
    addChoice(1, tr("IP登陆"), 1);
    // Matches the initial 0 of m_selectedLoginType, since checking a button in code emits no
    // idClicked.
    buttonGroup()->button(0)->setChecked(true);
    connect(buttonGroup(), &QButtonGroup::idClicked, this, [this](int type) { m_selectedLoginType = type; });
    okButton()->setFocus(Qt::OtherFocusReason);
}
