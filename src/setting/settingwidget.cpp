/*
 * Builds the frame of the settings area: navigation buttons on the left and a stack of pages on
 * the right. A PageId value serves as index into navButtons, as id in the button group and as
 * index in the stack, so the three must keep the same order. A click on a button reaches
 * switchSettingPage, which lets the page load its values and then brings it to the front. Font
 * changes enter through dpiToChangedUI and are handed to the pages one by one, while a language
 * change renews the frame's own texts.
 */
#include "setting/settingwidget.h"

#include "base/devicemodeltable.h"
#include "setting/basesettingwidget.h"
#include "setting/docsettingwidget.h"
#include "setting/imgsettingwidget.h"
#include "setting/photomodelsetting.h"
#include "setting/qrcodesettingwidget.h"
#include "setting/taggingsettingwidget.h"
#include "widgets/autowidthbtn.h"
#include "widgets/desktopopen.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The 10 pixels of padding shrink to 9 when a 1 pixel border appears, so the text does not move on
// hover or when checked.
const QString kNavButtonStyle
    = QStringLiteral("QPushButton{text-align:left;border:none;padding:10px;}"
                     "QPushButton:hover{color:white;border:1px solid rgba(255, 107, 0, 0.5);padding:9px;}"
                     "QPushButton:checked{color:rgb(255, 107, 0);border:1px solid rgb(255, 107, 0);padding:9px;}");
// %1 is the corner radius. Half the button's height gives fully round ends, such as 16 for a
// height of 32.
const QString kPillStyle
    = QStringLiteral("QPushButton{border:none;color:rgb(255, 255, 255);background-color: rgb(255, "
                     "107, 0); border-radius: %1px;}QPushButton:hover{background-color: #FF8A00;}");
const char kVersion[] = "V 1.2.17";

// A transparent stack page holding content between two horizontal spacers.
QWidget *centredPage(const char *name, QWidget *content, int spacerWidth)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    page->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The two spacers share the spare width equally, which keeps the content in the middle.
    // spacerWidth is their preferred width, from which they can grow or shrink.
    layout->addSpacerItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(content);
    layout->addSpacerItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return page;
}

// Returns the widget with its own type, so creating, naming and storing it fit into one
// expression.
template<typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A transparent stack page that scrolls its content when the window is shorter than it.
QWidget *scrolledPage(const char *name, QWidget *contents)
{
    auto *scrollArea = named(new QScrollArea, "scrollArea");
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the contents follow the size of the area. Without it they would keep their own size and
    // the stretches inside could not centre anything.
    scrollArea->setWidgetResizable(true);
    // The scroll area takes ownership here. The contents need their layout before this call, or
    // they would not become visible.
    scrollArea->setWidget(contents);
    auto *page = named(new QWidget, name);
    page->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scrollArea);
    return page;
}

} // namespace

// Plain pointers to widgets that Qt parents own. setupUi has to run before anything else uses
// them.
struct SettingWidget::Form {
    QWidget *mainWidget = nullptr;
    QWidget *navWidget = nullptr;
    // Indexed by PageId.
    QPushButton *navButtons[PageCount] = {};
    QStackedWidget *stackedWidget = nullptr;
    PhotoModelSetting *photoSettingWidget = nullptr;
    TaggingSettingWidget *taggingSettingWidget = nullptr;
    ImgSettingWidget *imgSettingWidget = nullptr;
    DocSettingWidget *docSettingWidget = nullptr;
    BaseSettingWidget *baseSettingWidget = nullptr;
    QrCodeSettingWidget *qrCodeSettingWidget = nullptr;
    QLabel *versionLabel = nullptr;
    AutoWidthBtn *viewHelpBtn = nullptr;

    void setupUi(QWidget *shell, const SettingPageViews &views);
    void retranslateUi(QWidget *shell);

private:
    QWidget *documentPage(const SettingPageViews &views);
    QWidget *helpPage();
};

// The stretches at both sides centre the document settings, and the one at the bottom holds them
// at the top when the window is taller than they are.
QWidget *SettingWidget::Form::documentPage(const SettingPageViews &views)
{
    auto *contents = named(new QWidget, "scrollAreaWidgetContents");
    auto *layout = new QVBoxLayout(contents);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    docSettingWidget = named(new DocSettingWidget(views.report, views.folders, contents), "docSettingWidget");
    docSettingWidget->setMinimumWidth(860);
    row->addWidget(docSettingWidget);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
    return scrolledPage("docSetting", contents);
}

// Equal stretches above and below keep the version label and the button in the vertical middle.
QWidget *SettingWidget::Form::helpPage()
{
    auto *column = named(new QWidget, "widget");
    auto *layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout_9"));
    layout->setSpacing(10);
    layout->addStretch(1);
    versionLabel = named(new QLabel(column), "versionLabel");
    versionLabel->setMinimumHeight(50);
    versionLabel->setStyleSheet(QStringLiteral("color:white;"));
    versionLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(versionLabel);
    viewHelpBtn = named(new AutoWidthBtn(column), "viewHelpBtn");
    viewHelpBtn->setMinimumSize(140, 32);
    // Half of the minimum height of 32. The handler connected in the constructor replaces the
    // radius when the button reports another height.
    viewHelpBtn->setStyleSheet(kPillStyle.arg(16));
    layout->addWidget(viewHelpBtn, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return centredPage("helpPage", column, 377);
}

void SettingWidget::Form::setupUi(QWidget *shell, const SettingPageViews &views)
{
    shell->resize(1330, 707);
    auto *outer = new QVBoxLayout(shell);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    mainWidget = named(new QWidget(shell), "mainWidget");
    // The leading dot limits the rule to plain QWidget objects, so buttons, labels and other
    // subclasses do not take this background from it.
    mainWidget->setStyleSheet(QStringLiteral(".QWidget{background-color: rgb(51, 52, 56);}"));
    outer->addWidget(mainWidget);
    auto *mainLayout = new QHBoxLayout(mainWidget);
    mainLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    navWidget = named(new QWidget(mainWidget), "navWidget");
    navWidget->setStyleSheet(QStringLiteral("background-color: rgb(37, 40, 43);\ncolor:white;"));
    auto *navLayout = new QVBoxLayout(navWidget);
    navLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    navLayout->setSpacing(1);
    navLayout->setContentsMargins(1, 1, 1, 1);
    // Listed in PageId order, since the loop below stores each button under its position.
    const char *buttonNames[PageCount] = { "photoModelBtn", "markSettingBtn",   "imgSettingBtn", "docSettingBtn",
                                           "devSettingBtn", "qrcodeSettingBtn", "manualBtn" };
    for (int id = 0; id < PageCount; ++id) {
        QPushButton *button = named(new QPushButton(navWidget), buttonNames[id]);
        button->setCheckable(true);
        button->setMinimumHeight(36);
        button->setStyleSheet(kNavButtonStyle);
        navLayout->addWidget(button);
        navButtons[id] = button;
    }
    navLayout->addStretch(1);
    mainLayout->addWidget(navWidget);

    stackedWidget = named(new QStackedWidget(mainWidget), "stackedWidget");
    stackedWidget->setStyleSheet(QStringLiteral("QStackedWidget{background-color: rgba(0, 0, 0, 0);}"));
    // The pages are created without a parent. The layouts of centredPage take them over when they
    // are added to the stack below.
    photoSettingWidget = named(new PhotoModelSetting(views.capture), "photoSettingWidget");
    taggingSettingWidget = named(new TaggingSettingWidget(views.image), "taggingSettingWidget");
    imgSettingWidget = named(new ImgSettingWidget(views.image), "imgSettingWidget");
    baseSettingWidget = named(new BaseSettingWidget(views.units), "baseSettingWidget");
    qrCodeSettingWidget = named(new QrCodeSettingWidget(views.folders), "qrCodeSettingWidget");
    photoSettingWidget->setMinimumWidth(800);
    taggingSettingWidget->setMinimumWidth(800);
    imgSettingWidget->setMinimumWidth(800);
    baseSettingWidget->setMinimumWidth(800);
    qrCodeSettingWidget->setMinimumWidth(1000);
    // The order of these additions fixes the stack index, from PhotoPage at 0 to HelpPage at 6. A
    // page inserted in between needs its PageId, button name and button text at the same place.
    stackedWidget->addWidget(centredPage("photoSetting", photoSettingWidget, 40));
    stackedWidget->addWidget(centredPage("taggingSetting", taggingSettingWidget, 40));
    stackedWidget->addWidget(centredPage("imgSetting", imgSettingWidget, 40));
    stackedWidget->addWidget(documentPage(views));
    // Nested so that the page is both centred and scrollable.
    stackedWidget->addWidget(scrolledPage("baseSetting", centredPage("baseSettingContents", baseSettingWidget, 40)));
    stackedWidget->addWidget(centredPage("qrCodeSetting", qrCodeSettingWidget, 393));
    stackedWidget->addWidget(helpPage());
    mainLayout->addWidget(stackedWidget, 1);

    // Comes after the pages are built because it writes to the help button as well as to the
    // navigation buttons.
    retranslateUi(shell);
    stackedWidget->setCurrentIndex(PhotoPage);
}

// Leaves out the version label, whose text is put together in updateVersionLabel. Callers need
// both for a complete set of texts.
void SettingWidget::Form::retranslateUi(QWidget *shell)
{
    shell->setWindowTitle(QStringLiteral("Form"));
    navButtons[PhotoPage]->setText(SettingWidget::tr("拍摄模式"));
    navButtons[TaggingPage]->setText(SettingWidget::tr("全图标记"));
    navButtons[ImagePage]->setText(SettingWidget::tr("图像处理"));
    navButtons[DocumentPage]->setText(SettingWidget::tr("文档设置"));
    navButtons[BasePage]->setText(SettingWidget::tr("设备设置"));
    navButtons[QrCodePage]->setText(SettingWidget::tr("二维码生成"));
    navButtons[HelpPage]->setText(SettingWidget::tr("说明书"));
    viewHelpBtn->setBtnText(SettingWidget::tr("查看说明书"));
}

SettingWidget::SettingWidget(const SettingPageViews &views, QWidget *parent)
    : QWidget(parent)
    , m_form(std::make_unique<Form>())
    , m_navGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("settingPage"));
    m_form->setupUi(this, views);
    connect(m_form->viewHelpBtn, &QPushButton::clicked, this, &SettingWidget::on_viewHelpBtn_clicked);
    updateNavSize();
    // A button group is exclusive by default, so checking one button unchecks the previous one.
    for (int id = 0; id < PageCount; ++id)
        m_navGroup->addButton(m_form->navButtons[id], id);
    AutoWidthBtn *helpButton = m_form->viewHelpBtn;
    // Connected ahead of the sizing calls, so a height change they report already updates the
    // corners. A height of 45 gives a radius of 22.
    connect(helpButton, &AutoWidthBtn::btnHeightChanged, this,
            [helpButton](int h) { helpButton->setStyleSheet(kPillStyle.arg(h / 2)); });
    helpButton->setExtraWidth(40);
    helpButton->setExtraHeight(20);
    // Sized and styled now rather than at the first language change, which a build without
    // translation files never gets.
    helpButton->setBtnText(helpButton->btnText());
    // idClicked reports clicks and not setChecked, so checking the photo button below does not run
    // switchSettingPage. That is why the first page is selected and loaded by hand.
    connect(m_navGroup, &QButtonGroup::idClicked, this, &SettingWidget::switchSettingPage);
    connect(m_form->baseSettingWidget, &BaseSettingWidget::toChangeLanguage, this, &SettingWidget::toChangeLanguage);
    m_form->navButtons[PhotoPage]->setChecked(true);
    m_form->stackedWidget->setCurrentIndex(PhotoPage);
    m_form->photoSettingWidget->loadSettings();
    updateVersionLabel();
    // The edition decides on the manual, not the chosen language, and the path stays the same for
    // the widget's lifetime.
    const QString manual = DeviceModelTable::instance().isDomesticEdition() ? QStringLiteral("Software Manuals_zh.pdf")
                                                                            : QStringLiteral("Software Manuals_en.pdf");
    m_manualPath = QCoreApplication::applicationDirPath() + QDir::separator() + manual;
}

// Placed here because unique_ptr needs the complete Form to delete it.
SettingWidget::~SettingWidget() = default;

// Loads first and shows afterwards, so the user does not see old values for a moment. The checked
// button is left as it is, since a click has already set it.
void SettingWidget::switchSettingPage(int id)
{
    switch (id) {
    case PhotoPage:
        m_form->photoSettingWidget->loadSettings();
        break;
    case TaggingPage:
        m_form->taggingSettingWidget->loadSettings();
        break;
    case ImagePage:
        m_form->imgSettingWidget->loadSettings();
        break;
    case DocumentPage:
        m_form->docSettingWidget->loadSettings();
        break;
    case BasePage:
        m_form->baseSettingWidget->loadSettings();
        break;
    case QrCodePage:
        // Reads the store on the first visit only. After that the page keeps its rows up to date
        // itself.
        m_form->qrCodeSettingWidget->loadRecords();
        break;
    // The help page has nothing to load and comes through here. An id without a page does too, and
    // the stack then ignores the index and keeps the current page.
    default:
        break;
    }
    m_form->stackedWidget->setCurrentIndex(id);
}

void SettingWidget::on_viewHelpBtn_clicked()
{
    openOnDesktop(this, m_manualPath);
}

void SettingWidget::dpiToChangedUI(float, int fontSize)
{
    // Starts from the present font, so family and weight survive and just the size changes. Qt
    // rejects a pixel size of zero or less and keeps the old one.
    QFont shellFont = font();
    shellFont.setPixelSize(fontSize);
    setFont(shellFont);
    m_form->photoSettingWidget->setNewFont(shellFont);
    m_form->taggingSettingWidget->setNewFont(shellFont);
    m_form->imgSettingWidget->setNewFont(shellFont);
    m_form->docSettingWidget->setNewFont(shellFont);
    m_form->baseSettingWidget->setNewFont(shellFont);
    m_form->qrCodeSettingWidget->setNewFont(shellFont);
    m_form->versionLabel->setFont(shellFont);
    m_form->viewHelpBtn->setBtnFont(shellFont);
    for (QPushButton *button : m_form->navButtons)
        button->setFont(shellFont);
    // Runs after setFont because it measures the shell's font.
    updateNavSize();
}

void SettingWidget::updateNavSize()
{
    const int h = fontMetrics().height();
    for (QPushButton *button : m_form->navButtons)
        button->setFixedHeight(h + 20);
    // The width grows with the font: a height of 20 gives 250 pixels, and 30 gives 375, with
    // buttons 50 high. Integer division would turn 30 / 20 into 1 and leave the width at 250.
    m_form->navWidget->setFixedWidth(static_cast<int>(static_cast<float>(h) / 20 * 250));
}

void SettingWidget::updateVersionLabel()
{
    m_form->versionLabel->setText(tr("版本:") + QLatin1Char(' ') + QLatin1String(kVersion));
}

void SettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Replaces the frame's texts in place, without reloading the pages or changing the current
        // one.
        m_form->retranslateUi(this);
        updateVersionLabel();
        // Skips just the base handler. QWidget::event passes a language change on to the children
        // itself, so the pages still receive it.
        return;
    }
    QWidget::changeEvent(event);
}
