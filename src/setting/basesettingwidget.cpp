/*
 * Builds a page of three foldable lists, for the language, the temperature unit and the distance
 * unit. Form creates the widgets from the row tables; the constructor then puts each list's
 * buttons into a button group with the row positions as ids, and these ids are the codes used
 * throughout. A click on a header only folds or unfolds its list, while a click on a row runs a
 * select method that folds the list, updates the header and writes the setting. loadSettings()
 * goes the other way, from stored names to codes, and shows them through the index setters without
 * writing.
 */
#include "setting/basesettingwidget.h"

#include "base/devicemodeltable.h"
#include "base/units.h"
#include "setting/settingdialogs.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kHeaderStyle = QStringLiteral("color:white;\nbackground-color: rgb(37, 40, 43);");
const QString kListStyle = QStringLiteral("color:white;\nbackground-color: rgb(66, 70, 73);");
// The arrow follows the checked state, so code that hides a list must also uncheck its switch, or
// the arrow keeps pointing down.
const QString kSwitchStyle
    = QStringLiteral("QPushButton{border:none;background-color: rgb(37, 40, 43);color:white;text-align:right;"
                     "padding-right:24px;border-right:14px solid rgb(37, 40, 43);"
                     "background-image:url(:/base/ic_right_arrow.png);background-repeat:no-repeat;"
                     "background-position:right center;}"
                     "QPushButton:checked{background-image:url(:/base/ic_down_arrow.png);}");

struct RowSpec {
    const char *name; // object name stem: <name>Widget, <name>Label, <name>Btn
    const char *text;
    int verticalMargin;
};

// Language rows in code order; their texts are the languages' own names and never translated.
const RowSpec kLanguageRows[] = {
    { "chinese", "中文", 5 },    { "english", "English", 5 },  { "french", "Français", 0 },
    { "german", "Deutsch", 0 },  { "italian", "Italiano", 0 }, { "spanish", "Español", 0 },
    { "swedish", "Svenska", 0 }, { "polish", "Polski", 0 },    { "czech", "Čeština", 0 },
};
// A row's position becomes its button id, so the order must agree with tempUnitSymbol() and
// tempUnitFromSymbol(): ℉, the second row, is code 1.
const RowSpec kTempUnitRows[] = { { "cUnit", "℃", 5 }, { "fUnit", "℉", 5 }, { "kUnit", "K", 5 } };
// The same rule holds here for distanceUnitName() and distanceUnitFromName(): ft, the third row,
// is code 2.
const RowSpec kDistanceUnitRows[] = { { "mUnit", "m", 5 }, { "ydUnit", "yd", 5 }, { "ftUnit", "ft", 5 } };

// Latin-1 is enough for object names; the visible texts hold Chinese and accented letters and go
// through fromUtf8() instead.
QString partName(const char *stem, const char *suffix)
{
    return QString::fromLatin1(stem) + QLatin1String(suffix);
}

} // namespace

// Keeps plain pointers to the page's widgets. Their Qt parents own them, so destroying a Form
// deletes no widget.
struct BaseSettingWidget::Form {
    struct Row {
        QWidget *widget = nullptr;
        QLabel *label = nullptr;
        SvgPushButton *button = nullptr;
    };
    struct Section {
        QWidget *header = nullptr;
        QLabel *title = nullptr;
        QPushButton *switchBtn = nullptr;
        QWidget *list = nullptr;
        // In the order of the row table, so that an index here is also the code of the choice.
        QVector<Row> rows;
    };

    Section language;
    Section tempUnit;
    Section distanceUnit;

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    // Pointers into this Form, valid only as long as it lives; they let loops treat the three
    // sections alike.
    QVector<Section *> sections() { return { &language, &tempUnit, &distanceUnit }; }

private:
    static Section makeSection(QWidget *page, QVBoxLayout *layout, const char *prefix, const char *switchText,
                               const RowSpec *rows, int rowCount, int listSpacing);
};

// Appends header and list to the page layout as two siblings, so that the list can be hidden while
// its header stays. The widgets belong to the page; the returned section only refers to them.
// rowCount must not exceed the length of rows, as the loop reads that many entries.
BaseSettingWidget::Form::Section BaseSettingWidget::Form::makeSection(QWidget *page, QVBoxLayout *layout,
                                                                      const char *prefix, const char *switchText,
                                                                      const RowSpec *rows, int rowCount,
                                                                      int listSpacing)
{
    Section section;
    section.header = new QWidget(page);
    section.header->setObjectName(partName(prefix, "MainWidget"));
    section.header->setStyleSheet(kHeaderStyle);
    auto *headerLayout = new QHBoxLayout(section.header);
    headerLayout->setContentsMargins(20, 5, 6, 5);
    section.title = new QLabel(section.header);
    section.title->setObjectName(partName(prefix, "Label"));
    headerLayout->addWidget(section.title);
    section.switchBtn = new QPushButton(QString::fromUtf8(switchText), section.header);
    section.switchBtn->setObjectName(partName(prefix, "Switch"));
    section.switchBtn->setCheckable(true);
    section.switchBtn->setStyleSheet(kSwitchStyle);
    // The switch takes all the width the title leaves, which puts its right-aligned text and the
    // arrow at the far end of the header.
    headerLayout->addWidget(section.switchBtn, 1);
    layout->addWidget(section.header);

    section.list = new QWidget(page);
    section.list->setObjectName(partName(prefix, "OptWidget"));
    section.list->setStyleSheet(kListStyle);
    auto *listLayout = new QVBoxLayout(section.list);
    listLayout->setSpacing(listSpacing);
    listLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < rowCount; ++i) {
        Row row;
        row.widget = new QWidget(section.list);
        row.widget->setObjectName(partName(rows[i].name, "Widget"));
        auto *rowLayout = new QHBoxLayout(row.widget);
        rowLayout->setContentsMargins(20, rows[i].verticalMargin, 20, rows[i].verticalMargin);
        row.label = new QLabel(QString::fromUtf8(rows[i].text), row.widget);
        row.label->setObjectName(partName(rows[i].name, "Label"));
        rowLayout->addWidget(row.label);
        rowLayout->addStretch(1);
        row.button = new SvgPushButton(row.widget);
        row.button->setObjectName(partName(rows[i].name, "Btn"));
        row.button->setCheckable(true);
        row.button->setStyleSheet(QStringLiteral("border:none;"));
        rowLayout->addWidget(row.button);
        listLayout->addWidget(row.widget);
        section.rows.append(row);
    }
    layout->addWidget(section.list);
    return section;
}

void BaseSettingWidget::Form::setupUi(QWidget *page)
{
    ensureSettingResources();
    page->resize(592, 950);
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("verticalLayout_4"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto gap = [page, layout](const char *name) {
        auto *spacer = new QWidget(page);
        spacer->setObjectName(QString::fromLatin1(name));
        spacer->setFixedHeight(10);
        layout->addWidget(spacer);
    };
    // The row counts are written by hand and must match the tables: a tenth language would need 10
    // here, or its row would not be built. The switch texts are start values that the index
    // setters replace.
    language = makeSection(page, layout, "language", "中文", kLanguageRows, 9, 0);
    gap("widget");
    tempUnit = makeSection(page, layout, "tUnit", "℃", kTempUnitRows, 3, 0);
    gap("widget_2");
    distanceUnit = makeSection(page, layout, "dUnit", "m", kDistanceUnitRows, 3, 6);
    layout->addStretch(1);
    // The section titles are still blank at this point; the same function fills them now and after
    // a language change.
    retranslateUi(page);
}

// Renews only the section titles. Language names, unit symbols and the choices shown on the
// switches stay as they are.
void BaseSettingWidget::Form::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QStringLiteral("Form"));
    language.title->setText(BaseSettingWidget::tr("语言"));
    tempUnit.title->setText(BaseSettingWidget::tr("温度单位"));
    distanceUnit.title->setText(BaseSettingWidget::tr("距离单位"));
    for (Section *section : sections()) {
        for (const Row &row : qAsConst(section->rows))
            row.button->setText(QString());
    }
}

BaseSettingWidget::BaseSettingWidget(UnitSettings settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_form(std::make_unique<Form>())
    , m_languageGroup(new QButtonGroup(this))
    , m_tempUnitGroup(new QButtonGroup(this))
    , m_distanceUnitGroup(new QButtonGroup(this))
{
    m_form->setupUi(this);
    for (Form::Section *section : m_form->sections()) {
        for (const Form::Row &row : qAsConst(section->rows)) {
            row.button->setIconName(QStringLiteral(":/base/ic_radio"), 16);
            row.button->setIconAlignment(Qt::AlignRight);
        }
    }
    const QVector<Form::Row> &languages = m_form->language.rows;
    for (int code = 0; code < languages.size(); ++code)
        m_languageGroup->addButton(languages[code].button, code);
    // The domestic edition offers codes 0 and 1, the other one codes 1 to 8. Unwanted rows are
    // hidden rather than left out, so a code means the same language in both editions.
    if (DeviceModelTable::instance().isDomesticEdition()) {
        for (int code = 2; code < languages.size(); ++code)
            languages[code].widget->hide();
    } else {
        languages[0].widget->hide();
    }
    for (int code = 0; code < m_form->tempUnit.rows.size(); ++code)
        m_tempUnitGroup->addButton(m_form->tempUnit.rows[code].button, code);
    for (int code = 0; code < m_form->distanceUnit.rows.size(); ++code)
        m_distanceUnitGroup->addButton(m_form->distanceUnit.rows[code].button, code);
    // The lists start folded to match the switches, which start unchecked.
    for (Form::Section *section : m_form->sections())
        section->list->hide();
    updateRowHeights();

    // clicked and idClicked report user clicks but not setChecked(). The select methods can
    // therefore uncheck a switch without running its fold slot, and the index setters can check a
    // row without storing anything.
    connect(m_form->language.switchBtn, &QPushButton::clicked, this, &BaseSettingWidget::languageSwitch);
    connect(m_form->distanceUnit.switchBtn, &QPushButton::clicked, this, &BaseSettingWidget::distanceUnitSwitch);
    connect(m_form->tempUnit.switchBtn, &QPushButton::clicked, this, &BaseSettingWidget::tempUnitSwitch);
    connect(m_languageGroup, &QButtonGroup::idClicked, this, &BaseSettingWidget::selectLanguage);
    connect(m_tempUnitGroup, &QButtonGroup::idClicked, this, &BaseSettingWidget::selectTempUnit);
    connect(m_distanceUnitGroup, &QButtonGroup::idClicked, this, &BaseSettingWidget::selectDistanceUnit);
}

// Defined here because the unique_ptr needs the complete Form to delete it.
BaseSettingWidget::~BaseSettingWidget() = default;

void BaseSettingWidget::loadSettings()
{
    const UnitSettings &settings = m_settings;
    const QString language = settings.language();
    // English is the fallback outside the domestic edition: a stored name that matches none of the
    // codes 2 to 8 is shown as code 1.
    int languageCode = 1;
    if (DeviceModelTable::instance().isDomesticEdition()) {
        // Here the fallback is code 0: an empty setting or a stored "French" gives 0, as only
        // "English" gives 1.
        languageCode = language == QLatin1String("English") ? 1 : 0;
    } else {
        for (int code = 2; code <= 8; ++code) {
            if (language == languageEnglishName(code))
                languageCode = code;
        }
    }
    setLanguageIndex(languageCode);
    setDistanceUnitIndex(distanceUnitFromName(settings.distanceUnit()));
    setTempUnitIndex(tempUnitFromSymbol(settings.tempUnit()));
}

void BaseSettingWidget::setLanguageIndex(int code)
{
    m_languageIndex = code;
    // The group is exclusive by default, so checking one button releases the former one. A code
    // without a button leaves the checked row alone, yet it is still remembered and passed on for
    // the header text.
    if (QAbstractButton *button = m_languageGroup->button(code))
        button->setChecked(true);
    m_form->language.switchBtn->setText(languageDisplayName(code));
}

void BaseSettingWidget::setTempUnitIndex(int code)
{
    m_tempUnitIndex = code;
    if (QAbstractButton *button = m_tempUnitGroup->button(code))
        button->setChecked(true);
    m_form->tempUnit.switchBtn->setText(tempUnitSymbol(code));
}

void BaseSettingWidget::setDistanceUnitIndex(int code)
{
    m_distanceUnitIndex = code;
    if (QAbstractButton *button = m_distanceUnitGroup->button(code))
        button->setChecked(true);
    m_form->distanceUnit.switchBtn->setText(distanceUnitName(code));
}

void BaseSettingWidget::languageSwitch(bool isChecked)
{
    // The switch has already changed its state when this runs, so the list just follows it:
    // checked means unfolded.
    m_form->language.list->setVisible(isChecked);
}

void BaseSettingWidget::tempUnitSwitch(bool isChecked)
{
    m_form->tempUnit.list->setVisible(isChecked);
}

void BaseSettingWidget::distanceUnitSwitch(bool isChecked)
{
    m_form->distanceUnit.list->setVisible(isChecked);
}

void BaseSettingWidget::selectLanguage(int code)
{
    m_languageIndex = code;
    m_form->language.list->hide();
    // Hiding the list does not touch the switch. Left checked, it would need one click without
    // visible effect before the list unfolds again.
    m_form->language.switchBtn->setChecked(false);
    m_form->language.switchBtn->setText(languageDisplayName(code));
    // Stored under the English name, the form in which loadSettings() compares it.
    m_settings.setLanguage(languageEnglishName(code));
    // Comes last, so that a receiver reading the settings finds the new language there.
    emit toChangeLanguage();
}

void BaseSettingWidget::selectTempUnit(int code)
{
    m_tempUnitIndex = code;
    m_form->tempUnit.list->hide();
    m_form->tempUnit.switchBtn->setChecked(false);
    m_form->tempUnit.switchBtn->setText(tempUnitSymbol(code));
    // The symbol on the header is itself the stored value; tempUnitFromSymbol() turns it back into
    // a code when the page is loaded.
    m_settings.setTempUnit(m_form->tempUnit.switchBtn->text());
}

void BaseSettingWidget::selectDistanceUnit(int code)
{
    m_distanceUnitIndex = code;
    m_form->distanceUnit.list->hide();
    m_form->distanceUnit.switchBtn->setChecked(false);
    m_form->distanceUnit.switchBtn->setText(distanceUnitName(code));
    // Stored by name and not by code, to be read back through distanceUnitFromName().
    m_settings.setDistanceUnit(m_form->distanceUnit.switchBtn->text());
}

// The row heights come from this widget's own font metrics, so setFont() has to run before
// updateRowHeights().
void BaseSettingWidget::setNewFont(const QFont &font)
{
    setFont(font);
    for (Form::Section *section : m_form->sections()) {
        section->title->setFont(font);
        section->switchBtn->setFont(font);
        for (const Form::Row &row : qAsConst(section->rows))
            row.label->setFont(font);
    }
    updateRowHeights();
}

void BaseSettingWidget::updateRowHeights()
{
    // A font 20 px high gives headers and rows of 50 px and row buttons of 30 px.
    const int h = fontMetrics().height();
    for (Form::Section *section : m_form->sections()) {
        section->header->setFixedHeight(h + 30);
        for (const Form::Row &row : qAsConst(section->rows)) {
            row.widget->setFixedHeight(h + 30);
            row.button->setFixedHeight(h + 10);
        }
    }
}

void BaseSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Touches the titles only, so neither the chosen codes nor the folded state of the lists
        // are lost.
        m_form->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
