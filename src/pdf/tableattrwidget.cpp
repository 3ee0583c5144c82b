/*
 * Builds a settings panel for report tables and turns clicks into attribute signals. The
 * constructor creates the fixed controls, puts them into button groups whose ids are the codes to
 * send, and then fills in the rows of the current kind. A later change of kind discards the rows
 * and builds new ones, while the bars stay. Data flows in through setters that only check buttons,
 * and out through the groups' click signals, so showing a table's state does not echo back as an
 * edit. The row group, the row widget list and the main layout have to change together, since row
 * positions and label lookups depend on them.
 */
#include "pdf/tableattrwidget.h"

#include "pdf/pdftableattrtype.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initPanelResourcesOnce()
{
    Q_INIT_RESOURCE(pdfpanels);
}

namespace {

// The static local runs the registration on the first call only, however many panels are created.
// It must happen before a button loads an icon from the resource.
void ensurePanelResources()
{
    static const bool done = (initPanelResourcesOnce(), true);
    Q_UNUSED(done)
}

// The macro only marks the texts for translation and leaves them as they are; tr() is applied when
// a caption is shown, which lets a language change translate them again. The position in the array
// is also the row id sent with TableAttrRowShown, so reordering the captions changes what
// receivers get.
const char *const paramCaptions[] = {
    QT_TRANSLATE_NOOP("TableAttrWidget", "发射率"),     QT_TRANSLATE_NOOP("TableAttrWidget", "反射温度"),
    QT_TRANSLATE_NOOP("TableAttrWidget", "环境温度"),   QT_TRANSLATE_NOOP("TableAttrWidget", "相对湿度"),
    QT_TRANSLATE_NOOP("TableAttrWidget", "目标距离"),   QT_TRANSLATE_NOOP("TableAttrWidget", "露点温度"),
    QT_TRANSLATE_NOOP("TableAttrWidget", "大气透过率"),
};

// Row ids 0 to 9 follow this order, under the same rule as the parameter captions.
const char *const imageInfoCaptions[] = {
    QT_TRANSLATE_NOOP("TableAttrWidget", "设备型号"),   QT_TRANSLATE_NOOP("TableAttrWidget", "序列号"),
    QT_TRANSLATE_NOOP("TableAttrWidget", "红外分辨率"), QT_TRANSLATE_NOOP("TableAttrWidget", "图像大小"),
    QT_TRANSLATE_NOOP("TableAttrWidget", "拍摄时间"),   QT_TRANSLATE_NOOP("TableAttrWidget", "报告时间"),
    QT_TRANSLATE_NOOP("TableAttrWidget", "最高温"),     QT_TRANSLATE_NOOP("TableAttrWidget", "最低温"),
    QT_TRANSLATE_NOOP("TableAttrWidget", "平均温"),     QT_TRANSLATE_NOOP("TableAttrWidget", "发射率"),
};

// Indexed by table kind 0 to 3. The free table, kind 4, has no entry, so the kind must be checked
// before the lookup.
const char *const kindTitles[] = {
    QT_TRANSLATE_NOOP("TableAttrWidget", "全局测温参数"),
    QT_TRANSLATE_NOOP("TableAttrWidget", "产品信息"),
    QT_TRANSLATE_NOOP("TableAttrWidget", "区域测温分析"),
    QT_TRANSLATE_NOOP("TableAttrWidget", "区域对比分析"),
};

constexpr int freeTableKind = 4;
constexpr int iconMargin = 10;
constexpr int buttonSide = 30;
constexpr int iconSide = 20;
// Index in mainLayout of the first row: after editTitle, the three bars and mainTitleLabel.
constexpr int firstRowIndex = 5;

// A checked button keeps the hover colour, which is how the chosen alignment or colour stays
// visible.
const QString checkableStyle = QStringLiteral("QPushButton{border:none;border-radius:6px;}"
                                              "QPushButton:hover{background-color:rgba(255, 107, 0, 50%);}"
                                              "QPushButton:checked{background-color:rgba(255, 107, 0, 50%);}");
const QString plainStyle = QStringLiteral("QPushButton{border:none;border-radius:6px;}"
                                          "QPushButton:hover{background-color:rgba(255, 107, 0, 50%);}");

// The fixed captions of kinds 0 and 1; none for the other kinds.
QVector<const char *> fixedCaptions(int tableType)
{
    if (tableType == 0)
        return { std::begin(paramCaptions), std::end(paramCaptions) };
    if (tableType == 1)
        return { std::begin(imageInfoCaptions), std::end(imageInfoCaptions) };
    return {};
}

// Appends one horizontal bar to the main layout and hands back its inner layout through the
// reference, for the caller to fill. A null barStyle leaves the bar without a style sheet of its
// own.
QWidget *addBar(QWidget *parent, QVBoxLayout *mainLayout, const char *objectName, const char *barStyle,
                QHBoxLayout *&layout)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QLatin1String(objectName));
    bar->setFixedHeight(buttonSide);
    if (barStyle)
        bar->setStyleSheet(QLatin1String(barStyle));
    layout = new QHBoxLayout(bar);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(bar);
    return bar;
}

void fixSquare(QWidget *widget, int side)
{
    widget->setFixedSize(side, side);
}

} // namespace

TableAttrWidget::TableAttrWidget(int tableType, QWidget *parent)
    : QWidget(parent)
    , m_tableType(tableType)
{
    // The order of these calls matters: icons need the resources, the groups need the buttons from
    // setupUi(), and fillKind() needs both the main layout and the row group. The empty name list
    // means that kinds 2 and 3 start without rows until setTableType() supplies them.
    ensurePanelResources();
    setupUi();
    setupGroups();
    adjustUiSize();
    fillKind({});
}

TableAttrWidget::~TableAttrWidget() = default;

SvgPushButton *TableAttrWidget::addBarButton(QWidget *bar, QHBoxLayout *layout, const char *objectName,
                                             const QString &icon, bool checkable)
{
    auto *button = new SvgPushButton(bar);
    button->setObjectName(QLatin1String(objectName));
    // A starting size only; adjustUiSize() later replaces it with one taken from the title's
    // height.
    fixSquare(button, buttonSide);
    button->setCheckable(checkable);
    button->setIconSize(QSize(iconSide, iconSide));
    button->setStyleSheet(checkable ? checkableStyle : plainStyle);
    button->setIconName(icon, iconMargin);
    layout->addWidget(button);
    return button;
}

void TableAttrWidget::setupUi()
{
    setObjectName(QStringLiteral("TableAttrWidget"));
    resize(244, 504);
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_widget = new QWidget(this);
    m_widget->setObjectName(QStringLiteral("widget"));
    m_widget->setStyleSheet(QStringLiteral("color:white;\nbackground-color: rgb(37, 40, 43);"));
    m_verticalLayout->addWidget(m_widget);
    m_mainLayout = new QVBoxLayout(m_widget);
    m_mainLayout->setObjectName(QStringLiteral("mainLayout"));

    // The order in which widgets join the main layout here fixes firstRowIndex: the title is 0,
    // the bars are 1 to 3 and the kind's title is 4. Adding or moving one of them means changing
    // that constant too.
    m_editTitle = new DpiLabel(m_widget);
    m_editTitle->setObjectName(QStringLiteral("editTitle"));
    m_mainLayout->addWidget(m_editTitle);

    QHBoxLayout *layout = nullptr;
    m_alignBar = addBar(m_widget, m_mainLayout, "widget_2", "color:black;", layout);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_leftAlignBtn = addBarButton(m_alignBar, layout, "leftAlignBtn", QStringLiteral(":/pdf/ic_leftAlignment"), true);
    m_centerAlignBtn
        = addBarButton(m_alignBar, layout, "centerAlignBtn", QStringLiteral(":/pdf/ic_centerAlignment"), true);
    m_rightAlignBtn
        = addBarButton(m_alignBar, layout, "rightAlignBtn", QStringLiteral(":/pdf/ic_rightAlignment"), true);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_changeTableBar = addBar(m_widget, m_mainLayout, "changTableWidget", "color:black;", layout);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_addRowBtn = addBarButton(m_changeTableBar, layout, "addRowBtn", QStringLiteral(":/pdf/ic_add_row"), false);
    m_addColBtn = addBarButton(m_changeTableBar, layout, "addColBtn", QStringLiteral(":/pdf/ic_add_col"), false);
    m_delRowBtn = addBarButton(m_changeTableBar, layout, "delRowBtn", QStringLiteral(":/pdf/ic_rem_row"), false);
    m_delColBtn = addBarButton(m_changeTableBar, layout, "delColBtn", QStringLiteral(":/pdf/ic_rem_col"), false);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_colorBar = addBar(m_widget, m_mainLayout, "widget_5", nullptr, layout);
    layout->setObjectName(QStringLiteral("horizontalLayout_3"));
    // Created directly instead of through addBarButton() because it is not checkable and has no
    // hover style. It joins no group, so clicking it sends no attribute change, and its size comes
    // from adjustUiSize().
    m_drawBtn = new SvgPushButton(m_colorBar);
    m_drawBtn->setObjectName(QStringLiteral("drawBtn"));
    m_drawBtn->setStyleSheet(QStringLiteral("QPushButton{\n\tborder:none;\n}"));
    m_drawBtn->setIconName(QStringLiteral(":/pdf/ic_draw_text"), iconMargin);
    layout->addWidget(m_drawBtn);
    m_redPenBtn = addBarButton(m_colorBar, layout, "redPenBtn", QStringLiteral(":/pdf/ic_red_pen"), true);
    m_bluePenBtn = addBarButton(m_colorBar, layout, "bluePenBtn", QStringLiteral(":/pdf/ic_blue_pen"), true);
    m_orangePenBtn = addBarButton(m_colorBar, layout, "orangePenBtn", QStringLiteral(":/pdf/ic_orange_pen"), true);
    m_greenPenBtn = addBarButton(m_colorBar, layout, "greenPenBtn", QStringLiteral(":/pdf/ic_green_pen"), true);
    m_blackPenBtn = addBarButton(m_colorBar, layout, "blackPenBtn", QStringLiteral(":/pdf/ic_black_pen"), true);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_mainTitleLabel = new DpiLabel(m_widget);
    m_mainTitleLabel->setObjectName(QStringLiteral("mainTitleLabel"));
    m_mainLayout->addWidget(m_mainTitleLabel);
    // This stretch takes index 5 at first. Rows are inserted in front of it, so it stays last and
    // keeps the contents pushed to the top.
    m_mainLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi();
}

// Runs at the end of setupUi() and again on each language change, so it may only touch widgets
// that exist for every kind. The kind's title and the row captions are handled by fillKind() and
// changeEvent().
void TableAttrWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_editTitle->setText(tr("编辑"));
    m_leftAlignBtn->setToolTip(tr("左对齐"));
    m_centerAlignBtn->setToolTip(tr("中心对齐"));
    m_rightAlignBtn->setToolTip(tr("右对齐"));
    m_addRowBtn->setToolTip(tr("插入行"));
    m_addColBtn->setToolTip(tr("插入列"));
    m_delRowBtn->setToolTip(tr("删除行"));
    m_delColBtn->setToolTip(tr("删除列"));
}

// The id given with each button is the value idClicked later delivers and the setters look up, so
// it serves as the code in both directions.
QButtonGroup *TableAttrWidget::makeGroup(const char *objectName, bool exclusive,
                                         std::initializer_list<std::pair<QAbstractButton *, int>> buttons)
{
    auto *group = new QButtonGroup(this);
    group->setObjectName(QLatin1String(objectName));
    group->setExclusive(exclusive);
    for (const auto &[button, id] : buttons)
        group->addButton(button, id);
    return group;
}

void TableAttrWidget::setupGroups()
{
    // The ids do not follow the order on screen: left is 0, centre is 2 and right is 1.
    // setAlignType() expects the same codes.
    m_alignGroup
        = makeGroup("alignGroup", true, { { m_leftAlignBtn, 0 }, { m_centerAlignBtn, 2 }, { m_rightAlignBtn, 1 } });
    // These buttons are not checkable, so the group serves only to turn a click into an id from 0
    // to 3.
    m_editGroup = makeGroup("editGroup", true,
                            { { m_addRowBtn, 0 }, { m_addColBtn, 1 }, { m_delRowBtn, 2 }, { m_delColBtn, 3 } });
    // Black is the last button but has code 0; the other colours count from 1 in their order on
    // the bar.
    m_colorGroup = makeGroup(
        "colorGroup", true,
        { { m_redPenBtn, 1 }, { m_bluePenBtn, 2 }, { m_orangePenBtn, 3 }, { m_greenPenBtn, 4 }, { m_blackPenBtn, 0 } });
    // Not exclusive, since several rows can be shown at once. It starts empty, and the connection
    // below also covers buttons that createRowItem() adds later.
    m_rowGroup = makeGroup("rowGroup", false, {});

    // idClicked reports clicks and not setChecked(), which is why the public setters can update
    // the groups without emitting anything.
    connect(m_alignGroup, &QButtonGroup::idClicked, this,
            [this](int id) { emit boolTableAttrChanged(TableAttrAlignment, id, false); });
    connect(m_editGroup, &QButtonGroup::idClicked, this,
            [this](int id) { emit boolTableAttrChanged(TableAttrRowColumnEdit, id, false); });
    connect(m_colorGroup, &QButtonGroup::idClicked, this,
            [this](int id) { emit boolTableAttrChanged(TableAttrTextColor, id, false); });
    connect(m_rowGroup, &QButtonGroup::idClicked, this, &TableAttrWidget::onRowClicked);
}

void TableAttrWidget::onRowClicked(int row)
{
    // The button has already changed its state when this runs. If only row 2 was checked and is
    // clicked, no button is checked any more, so it is checked again and the signal goes out as
    // row 2 with true.
    QAbstractButton *clicked = m_rowGroup->button(row);
    if (!clicked)
        return;
    const QList<QAbstractButton *> buttons = m_rowGroup->buttons();
    const bool anyChecked
        = std::any_of(buttons.cbegin(), buttons.cend(), [](const QAbstractButton *b) { return b->isChecked(); });
    // At least one row stays chosen.
    if (!anyChecked)
        clicked->setChecked(true);
    emit boolTableAttrChanged(TableAttrRowShown, row, clicked->isChecked());
}

void TableAttrWidget::setTableType(int tableType, const QList<QString> &rowNames, const QString &itemName)
{
    // The names are not compared: a new list under the same kind and item name leaves the rows as
    // they are.
    if (tableType == m_tableType && itemName == m_itemName)
        return;
    m_itemName = itemName;
    // The old rows must go before the new ones are made, because createRowItem() works out its
    // position from the number of buttons in the group.
    clearRows();
    m_tableType = tableType;
    fillKind(rowNames);
}

void TableAttrWidget::clearRows()
{
    // buttons() returns a list of its own, so taking buttons out of the group does not disturb the
    // loop.
    for (QAbstractButton *button : m_rowGroup->buttons()) {
        // Leaving the group at once frees the id and lowers the count for the rows built next,
        // while the object itself lives until the event loop deletes it. That also lets a click
        // handler of one of these buttons lead here.
        m_rowGroup->removeButton(button);
        button->close();
        button->deleteLater();
    }
    for (QWidget *row : qAsConst(m_rowWidgets)) {
        m_mainLayout->removeWidget(row);
        row->close();
        row->deleteLater();
    }
    // Rows waiting for deletion carry the same label names as their successors; dropping them from
    // the list keeps rowLabel() from finding them.
    m_rowWidgets.clear();
}

void TableAttrWidget::fillKind(const QList<QString> &rowNames)
{
    // The free table has no rows to choose; it gets the row and column buttons instead of a title.
    if (m_tableType == freeTableKind) {
        m_changeTableBar->show();
        m_mainTitleLabel->clear();
        return;
    }
    // Protects the lookup in kindTitles. For an unknown kind the title and the edit bar keep their
    // previous state.
    if (m_tableType < 0 || m_tableType > freeTableKind)
        return;
    m_changeTableBar->hide();
    m_mainTitleLabel->setText(tr(kindTitles[m_tableType]));
    const QVector<const char *> captions = fixedCaptions(m_tableType);
    // Kinds 0 and 1 ignore rowNames. Kinds 2 and 3 fall through to the loop below, where the
    // caller's names are shown untranslated.
    if (!captions.isEmpty()) {
        for (int row = 0; row < captions.size(); ++row)
            createRowItem(tr(captions.at(row)), row);
        return;
    }
    for (int row = 0; row < rowNames.size(); ++row)
        createRowItem(rowNames.at(row), row);
}

// Builds one line with a caption and a check button. The row number becomes both the button's id
// and part of the label's object name, which is how the two are found again later.
void TableAttrWidget::createRowItem(const QString &caption, int row)
{
    auto *rowWidget = new QWidget(m_widget);
    auto *layout = new QHBoxLayout(rowWidget);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *label = new DpiLabel(rowWidget);
    // rowLabel() searches for exactly this spelling, so the two strings must be changed together.
    label->setObjectName(QStringLiteral("titleLable%1").arg(row));
    label->setStyleSheet(QStringLiteral("color:#E3E3E3;"));
    label->setText(caption);
    label->adjustSizeToText();
    layout->addWidget(label);

    auto *button = new SvgPushButton(rowWidget);
    button->setCheckable(true);
    button->setIconName(QStringLiteral(":/base/ic_radio"), 16);
    button->setStyleSheet(QStringLiteral("border:none"));
    // Read after adjustSizeToText() so that the button becomes a square matching the label's
    // minimum height.
    const int side = label->minimumHeight();
    button->setMinimumSize(side, side);
    button->setMaximumSize(side, side);
    layout->addWidget(button);

    // The group does not contain the new button yet, so its size is the number of rows already
    // placed: the first row goes to index 5 and the third to 7. Adding the button before this line
    // would shift each row by one.
    m_mainLayout->insertWidget(firstRowIndex + m_rowGroup->buttons().size(), rowWidget);
    m_rowWidgets.append(rowWidget);
    m_rowGroup->addButton(button, row);
}

void TableAttrWidget::setAlignType(int code)
{
    // The group is exclusive, so checking one button releases the one chosen before.
    if (QAbstractButton *button = m_alignGroup->button(code))
        button->setChecked(true);
}

void TableAttrWidget::setColorType(int code)
{
    if (QAbstractButton *button = m_colorGroup->button(code))
        button->setChecked(true);
}

void TableAttrWidget::setRowsChecked(const QVector<bool> &flags)
{
    const QList<QAbstractButton *> buttons = m_rowGroup->buttons();
    // A mismatch means the flags belong to another set of rows, and then none are applied. A list
    // of only false values is accepted: the rule that one row stays chosen is enforced for clicks,
    // not here.
    if (buttons.size() != flags.size())
        return;
    for (int row = 0; row < flags.size(); ++row) {
        // Looked up by id, which fillKind() assigns from 0 upwards, so flag i reaches row i
        // whatever order the group lists its buttons in.
        if (QAbstractButton *button = m_rowGroup->button(row))
            button->setChecked(flags.at(row));
    }
}

void TableAttrWidget::adjustUiSize()
{
    m_editTitle->adjustSizeToText();
    m_mainTitleLabel->adjustSizeToText();
    // The height of the top title is the measure for all buttons, bars and rows, so it has to be
    // read after the title has been fitted to its text.
    const int h = m_editTitle->minimumHeight();
    for (SvgPushButton *button :
         { m_leftAlignBtn, m_centerAlignBtn, m_rightAlignBtn, m_redPenBtn, m_bluePenBtn, m_orangePenBtn, m_greenPenBtn,
           m_blackPenBtn, m_addRowBtn, m_addColBtn, m_delRowBtn, m_delColBtn, m_drawBtn })
        fixSquare(button, h);
    for (QWidget *bar : { m_alignBar, m_changeTableBar, m_colorBar })
        bar->setFixedHeight(h);
    for (int row = 0; row < m_rowWidgets.size(); ++row) {
        m_rowWidgets.at(row)->setFixedHeight(h);
        if (DpiLabel *label = rowLabel(row)) {
            // Row labels take the panel's own font, which setUiFont() must therefore have set
            // before calling this method.
            label->setFont(font());
            label->setFixedHeight(h);
        }
        if (QAbstractButton *button = m_rowGroup->button(row))
            fixSquare(button, h);
    }
}

void TableAttrWidget::setUiFont(const QFont &font)
{
    // The fonts come first, since adjustUiSize() measures the titles and reads font() for the
    // rows.
    setFont(font);
    m_editTitle->setFont(font);
    m_mainTitleLabel->setFont(font);
    adjustUiSize();
}

DpiLabel *TableAttrWidget::rowLabel(int row) const
{
    const QString name = QStringLiteral("titleLable%1").arg(row);
    // Each label is a direct child of its row widget, so the search goes row by row and no deeper.
    for (QWidget *rowWidget : m_rowWidgets) {
        if (auto *label = rowWidget->findChild<DpiLabel *>(name, Qt::FindDirectChildrenOnly))
            return label;
    }
    return nullptr;
}

void TableAttrWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The free table is left out because it has no title to translate.
        if (m_tableType >= 0 && m_tableType < freeTableKind)
            m_mainTitleLabel->setText(tr(kindTitles[m_tableType]));
        // Only kinds 0 and 1 return captions here; row names supplied by the caller for kinds 2
        // and 3 keep their text.
        const QVector<const char *> captions = fixedCaptions(m_tableType);
        for (int row = 0; row < captions.size(); ++row) {
            if (DpiLabel *label = rowLabel(row))
                label->setText(tr(captions.at(row)));
        }
    }
    QWidget::changeEvent(event);
}
