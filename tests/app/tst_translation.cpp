#include "albumparts/capturecategorypicker.h"
#include "albumparts/fileselectdialog.h"
#include "analysis/toolchartselectdialog.h"
#include "app/mainwindow.h"
#include "app/mainwindowrules.h"
#include "base/systemsettings.h"
#include "browsing/addfiledialog.h"
#include "browsing/downdialog.h"
#include "colorpalette/ui/colorpalettedialog.h"
#include "colorpalette/ui/vexoadjustdialog.h"
#include "device/ui/choicedialogs.h"
#include "device/ui/iplogindialog.h"
#include "device/ui/logindialog.h"
#include "measurepanels/cleartemptooltipdialog.h"
#include "media/ui/mp4playerdialog.h"
#include "multiimg/exportmimgpdfdialog.h"
#include "platform/pingprobe.h"
#include "widgets/autowidthbtn.h"
#include "widgets/datetimepicker.h"
#include "widgets/exportdialogs.h"
#include "widgets/inputtextdialog.h"
#include "widgets/pdftemplateselectdialog.h"
#include "widgets/savefiledialog.h"
#include "widgets/twochoicedialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <iterator>
#include <memory>

// The translations as the program applies them: every text of the sources is translated in each
// resources/translations/*.ts, and the main window, its pages and the dialogs show no Chinese once the
// window has installed a file of qvotranslation/ from beside the executable. Every language of the
// language page turns the whole interface into that language, and back.
class TestTranslation final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void everySourceTextIsTranslated_data();
    void everySourceTextIsTranslated();
    void defaultLanguageLoadsTheEnglishFile();
    void pagesShowNoChinese();
    void dialogsShowNoChinese_data();
    void dialogsShowNoChinese();
    void languagePageSwitchesTheWholeInterface_data();
    void languagePageSwitchesTheWholeInterface();
    void qtDialogsSpeakTheChosenLanguage_data();
    void qtDialogsSpeakTheChosenLanguage();

private:
    // Texts shown under root that are Chinese, or that another language file has and qmFile has not:
    // a text left from the language before.
    QStringList faults(QWidget *root, const QString &qmFile) const;
    // The faults of every page and the title bar, and every text the window asked for in vain.
    QStringList pageFaults(const QString &qmFile);

    std::unique_ptr<MainWindow> m_window;
    // The translations of each file, by the name of its .qm file.
    QHash<QString, QSet<QString>> m_translations;
};

namespace {

// The multi-image report's views over the program's settings, as the main window hands them.
MImgReportSettings reportSettings()
{
    SystemSettings &settings = SystemSettings::instance();
    return { ReportSettings(settings), UnitSettings(settings), FolderSettings(settings) };
}

const QRegularExpression kChinese(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}\\x{ff01}-\\x{ff5e}]"));

QString sourcePath(const char *relative)
{
    return QString::fromUtf8(THERMAL_SOURCE_DIR) + QLatin1Char('/') + QLatin1String(relative);
}

bool hasChinese(const QString &text)
{
    return text.contains(kChinese);
}

// Installed before the main window's translator, so it is asked only for what that one lacks:
// it keeps every such Chinese text with its context and translates nothing.
class MissRecorder final : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString source = QString::fromUtf8(sourceText);
        if (hasChinese(source)) {
            QMutexLocker lock(&m_mutex);
            m_misses.insert(QString::fromUtf8(context) + QLatin1String(" / ") + source);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

    // The texts recorded since the last call.
    QStringList takeMisses() const
    {
        QMutexLocker lock(&m_mutex);
        QStringList list = m_misses.values();
        m_misses.clear();
        list.sort();
        return list;
    }

private:
    mutable QMutex m_mutex;
    mutable QSet<QString> m_misses;
};

MissRecorder *missRecorder()
{
    static MissRecorder recorder;
    return &recorder;
}

QString describe(const QWidget *widget)
{
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("?") : widget->objectName();
    return QLatin1String(widget->metaObject()->className()) + QLatin1Char('#') + name;
}

// One text the interface shows, with where it is shown.
struct ShownText {
    QString where;
    QString text;
};

void note(QVector<ShownText> &found, const QWidget *widget, const char *what, const QString &text)
{
    if (!text.isEmpty())
        found.append({ describe(widget) + QLatin1Char(' ') + QLatin1String(what), text });
}

void noteModel(QVector<ShownText> &found, const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c)
        note(found, view, "header", model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(); ++r) {
        note(found, view, "row header", model->headerData(r, Qt::Vertical).toString());
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            note(found, view, "item", index.data(Qt::DisplayRole).toString());
            note(found, view, "item tip", index.data(Qt::ToolTipRole).toString());
        }
    }
}

// Every text the widget and its children show or tell: titles, captions, tool tips, fields and their
// place-holders, combo entries, tab and table headers and items, actions.
QVector<ShownText> shownTexts(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    QVector<ShownText> found;
    for (QWidget *w : qAsConst(widgets)) {
        if (w->isWindow())
            note(found, w, "window title", w->windowTitle());
        note(found, w, "tool tip", w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            note(found, w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            note(found, w, "text", button->text());
        if (auto *button = qobject_cast<AutoWidthBtn *>(w))
            note(found, w, "caption", button->btnText());
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            note(found, w, "place-holder", edit->placeholderText());
            note(found, w, "field", edit->text());
        }
        if (auto *group = qobject_cast<QGroupBox *>(w))
            note(found, w, "title", group->title());
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                note(found, w, "entry", combo->itemText(i));
        }
        if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                note(found, w, "tab", tabs->tabText(i));
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            noteModel(found, view);
        for (const QAction *action : w->actions()) {
            note(found, w, "action", action->text());
            note(found, w, "action tip", action->toolTip());
        }
    }
    return found;
}

QStringList describeAll(const QVector<ShownText> &texts)
{
    QStringList list;
    for (const ShownText &shown : texts)
        list.append(shown.where + QLatin1String(": ") + shown.text);
    list.removeDuplicates();
    return list;
}

QStringList missedTexts()
{
    QStringList found;
    for (const QString &miss : missRecorder()->takeMisses())
        found.append(QLatin1String("asked for but not translated: ") + miss);
    return found;
}

// The translations of a .ts file, vanished ones left out.
QSet<QString> translationsOf(const QString &tsPath)
{
    QSet<QString> texts;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation")
            && xml.attributes().value(QLatin1String("type")) != QLatin1String("vanished"))
            texts.insert(xml.readElementText());
    }
    return texts;
}

// The languages of the language page: the radio button, the stored setting and the file it loads.
struct PageLanguage {
    const char *button;
    const char *setting;
    const char *qmFile;
};
const PageLanguage kPageLanguages[] = {
    { "frenchBtn", "French", "main_fr.qm" },   { "germanBtn", "German", "main_de.qm" },
    { "italianBtn", "Italian", "main_it.qm" }, { "spanishBtn", "Spanish", "main_es.qm" },
    { "swedishBtn", "Swedish", "main_sv.qm" }, { "polishBtn", "Polish", "main_pl.qm" },
    { "czechBtn", "Czech", "main_es_CZ.qm" },  { "englishBtn", "English", "main_en.qm" },
};

QString tsFileOf(const QString &qmFile)
{
    return QFileInfo(qmFile).completeBaseName() + QLatin1String(".ts");
}

// %1 to %99, %L1 and %n, each as often as it occurs.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%(L?[0-9]{1,2}|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

class NoPing final : public PingRunner {
public:
    bool ping(const QHostAddress &) const override { return false; }
};

using DialogFactory = std::function<QWidget *(QWidget *parent)>;
using NamedDialog = QPair<const char *, DialogFactory>;

QVector<NamedDialog> dialogFactories()
{
    static NoPing noPing;
    return {
        { "add file", DialogFactory([](QWidget *p) {
              return new AddFileDialog(FolderSettings(SystemSettings::instance()), QString(), p);
          }) },
        { "connect to file", DialogFactory([](QWidget *p) {
              return new ConnectToFileDialog(FolderSettings(SystemSettings::instance()), p);
          }) },
        { "download", DialogFactory([](QWidget *p) { return new DownDialog(p); }) },
        { "file select, photos", DialogFactory([](QWidget *p) {
              return new FileSelectDialog(FolderSettings(SystemSettings::instance()), p, 0, 2);
          }) },
        { "file select, recordings", DialogFactory([](QWidget *p) {
              return new FileSelectDialog(FolderSettings(SystemSettings::instance()), p, 1, 1);
          }) },
        { "login, cloud", DialogFactory([](QWidget *p) { return new LoginDialog(0, p); }) },
        { "login, FTP", DialogFactory([](QWidget *p) { return new LoginDialog(1, p); }) },
        { "login type", DialogFactory([](QWidget *p) { return new LoginTypeSelectDialog(p); }) },
        { "device type", DialogFactory([](QWidget *p) {
              return new DevTypeSelectDialog({ 4, 13 }, p);
          }) },
        { "ip login", DialogFactory([](QWidget *p) { return new IpLoginDialog(noPing, p); }) },
        { "clear tools", DialogFactory([](QWidget *p) { return new ClearTempToolTipDialog(p); }) },
        { "preset", DialogFactory([](QWidget *p) { return new PresetTipDialog(1, p); }) },
        { "chart tools", DialogFactory([](QWidget *p) {
              return new ToolChartSelectDialog({ QStringLiteral("R1"), QStringLiteral("L1") }, p);
          }) },
        { "palette editor", DialogFactory([](QWidget *p) { return new ColorPaletteDialog(p); }) },
        { "vexo", DialogFactory([](QWidget *p) { return new VexoAdjustDialog(p); }) },
        { "export", DialogFactory([](QWidget *p) { return new ExportDialog(p); }) },
        { "export type", DialogFactory([](QWidget *p) { return new ExportTypeDialog(p); }) },
        { "report template", DialogFactory([](QWidget *p) { return new PdfTemplateSelectDialog(p); }) },
        { "two choices", DialogFactory([](QWidget *p) {
              return new TwoChoiceDialog(QCoreApplication::translate("AlbumFileActions", "是否删除"), p);
          }) },
        { "date and time", DialogFactory([](QWidget *p) { return new DateTimeDialog(1.0, p); }) },
        { "input text", DialogFactory([](QWidget *p) { return new InputTextDialog(p); }) },
        { "multi-image pdf",
          DialogFactory([](QWidget *p) { return new ExportMimgPdfDialog(reportSettings(), 1.0, p); }) },
        { "video player", DialogFactory([](QWidget *p) { return new Mp4PlayerDialog(p); }) },
    };
}

} // namespace

Q_DECLARE_METATYPE(DialogFactory)

void TestTranslation::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    for (const PageLanguage &language : kPageLanguages) {
        const QString qm = QLatin1String(language.qmFile);
        m_translations.insert(qm, translationsOf(sourcePath("resources/translations/") + tsFileOf(qm)));
    }
    QCoreApplication::installTranslator(missRecorder());
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1600, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTranslation::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::removeTranslator(missRecorder());
}

QStringList TestTranslation::faults(QWidget *root, const QString &qmFile) const
{
    QSet<QString> foreign;
    for (auto it = m_translations.cbegin(); it != m_translations.cend(); ++it) {
        if (it.key() != qmFile)
            foreign += it.value();
    }
    foreign -= m_translations.value(qmFile);
    QVector<ShownText> wrong;
    for (const ShownText &shown : shownTexts(root)) {
        // A language's own name stays in that language on the language page.
        const bool chinese = hasChinese(shown.text) && shown.text != QStringLiteral("中文");
        if (chinese || foreign.contains(shown.text))
            wrong.append(shown);
    }
    return describeAll(wrong);
}

QStringList TestTranslation::pageFaults(const QString &qmFile)
{
    auto *pages = m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    if (!pages)
        return { QStringLiteral("no page stack") };
    QStringList found;
    for (int page = pages->count() - 1; page >= 0; --page) {
        m_window->switchPage(page);
        QTest::qWait(50);
        if (page == MainWindow::SettingsPage) {
            // Each settings page loads its values when it is first shown.
            for (const char *nav : { "photoModelBtn", "markSettingBtn", "imgSettingBtn", "docSettingBtn",
                                     "devSettingBtn", "qrcodeSettingBtn", "manualBtn" })
                QTest::mouseClick(pages->widget(page)->findChild<QWidget *>(QLatin1String(nav)), Qt::LeftButton);
        }
        for (const QString &text : faults(pages->widget(page), qmFile))
            found.append(pages->widget(page)->objectName() + QLatin1String(": ") + text);
    }
    found += faults(m_window->findChild<QWidget *>(QStringLiteral("titleWidget")), qmFile);
    if (m_window->windowTitle() == QStringLiteral("MainWindow") || hasChinese(m_window->windowTitle()))
        found.append(QLatin1String("window title: ") + m_window->windowTitle());
    return found + missedTexts();
}

void TestTranslation::everySourceTextIsTranslated_data()
{
    QTest::addColumn<QString>("file");
    const QDir dir(sourcePath("resources/translations"));
    const QStringList files = dir.entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name);
    // One file for each language of the language page.
    QCOMPARE(files.size(), int(std::size(kPageLanguages)));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

// Each file, refreshed from the sources as scripts/update-translations does, translates every text
// without Chinese and keeps each %1 and %n of its source.
void TestTranslation::everySourceTextIsTranslated()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ts = dir.filePath(file);
    QVERIFY(QFile::copy(sourcePath("resources/translations/") + file, ts));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QString::fromUtf8(THERMAL_LUPDATE),
                  { QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-ui-lines"),
                    QStringLiteral("-recursive"), sourcePath("src"), QStringLiteral("-ts"), ts });
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QFile tsFile(ts);
    QVERIFY(tsFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&tsFile);
    QString context;
    QString source;
    int messages = 0;
    QStringList unfinished;
    QStringList placeholderChanges;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            ++messages;
            if (type == QLatin1String("unfinished") || text.isEmpty() || hasChinese(text))
                unfinished.append(context + QLatin1String(" / ") + source);
            else if (placeholders(text) != placeholders(source))
                placeholderChanges.append(context + QLatin1String(" / ") + source + QLatin1String(" -> ") + text);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 500);
    QVERIFY2(unfinished.isEmpty(), qPrintable(QLatin1String("untranslated:\n") + unfinished.join(QLatin1Char('\n'))));
    QVERIFY2(placeholderChanges.isEmpty(),
             qPrintable(QLatin1String("place-holders lost or added:\n") + placeholderChanges.join(QLatin1Char('\n'))));
}

void TestTranslation::defaultLanguageLoadsTheEnglishFile()
{
    QTranslator english;
    QVERIFY(english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/qvotranslation/main_en.qm")));
    QCOMPARE(english.translate("MainWindow", "登陆成功"), QStringLiteral("Logged in"));
    // The window was built with the default language: its navigation reads English.
    QCOMPARE(QCoreApplication::translate("NavWidget", "多图统计"), english.translate("NavWidget", "多图统计"));
    // The built-in report title is stored in Chinese and shown in English.
    QCOMPARE(SystemSettings::instance().reportTitle(), QStringLiteral("Infrared inspection report"));
}

void TestTranslation::pagesShowNoChinese()
{
    const QStringList found = pageFaults(QStringLiteral("main_en.qm"));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTranslation::dialogsShowNoChinese_data()
{
    QTest::addColumn<DialogFactory>("make");
    for (const NamedDialog &dialog : dialogFactories())
        QTest::newRow(dialog.first) << dialog.second;
}

void TestTranslation::dialogsShowNoChinese()
{
    QFETCH(DialogFactory, make);
    std::unique_ptr<QWidget> dialog(make(m_window.get()));
    dialog->show();
    QTest::qWait(20);
    const QStringList found = faults(dialog.get(), QStringLiteral("main_en.qm")) + missedTexts();
    dialog->hide();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTranslation::languagePageSwitchesTheWholeInterface_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("qmFile");
    for (const PageLanguage &language : kPageLanguages) {
        QTest::newRow(language.setting) << QString::fromLatin1(language.button) << QString::fromLatin1(language.setting)
                                        << QString::fromLatin1(language.qmFile);
    }
    // The settings default, which the page of the standard build does not offer.
    QTest::newRow("default chinese") << QString() << QStringLiteral("chinese") << QStringLiteral("main_en.qm");
}

// The user picks each language on the language page in turn, then the default comes back: the pages,
// the title bar and the dialogs show that language's texts, none of the language before and no Chinese.
void TestTranslation::languagePageSwitchesTheWholeInterface()
{
    QFETCH(QString, button);
    QFETCH(QString, setting);
    QFETCH(QString, qmFile);
    QTranslator expected;
    QVERIFY(expected.load(QCoreApplication::applicationDirPath() + QStringLiteral("/qvotranslation/") + qmFile));
    if (button.isEmpty()) {
        SystemSettings::instance().setLanguage(setting);
        m_window->changeLanguage();
    } else {
        QTest::mouseClick(m_window->findChild<QWidget *>(QStringLiteral("settingBtn")), Qt::LeftButton);
        auto *settings = m_window->findChild<QWidget *>(QStringLiteral("settingPage"));
        QTRY_VERIFY(settings->isVisible());
        QTest::mouseClick(settings->findChild<QWidget *>(QStringLiteral("devSettingBtn")), Qt::LeftButton);
        auto *languageSwitch = settings->findChild<QPushButton *>(QStringLiteral("languageSwitch"));
        QTest::mouseClick(languageSwitch, Qt::LeftButton);
        auto *choice = settings->findChild<QWidget *>(button);
        QTRY_VERIFY(choice->isVisible());
        QTest::mouseClick(choice, Qt::LeftButton);
        // The page names the language in that language.
        const QString label = button.left(button.size() - 3) + QLatin1String("Label");
        QCOMPARE(languageSwitch->text(), settings->findChild<QLabel *>(label)->text());
    }
    QCOMPARE(SystemSettings::instance().language(), setting);
    // The windows retranslate themselves on the language-change events that the new translator posts.
    QTRY_COMPARE(m_window->findChild<AutoWidthBtn *>(QStringLiteral("mimgsAnalysisBtn"))->btnText(),
                 expected.translate("NavWidget", "多图统计"));
    QCOMPARE(m_window->windowTitle(), expected.translate("MainWindow", "MainWindow"));

    QStringList found = pageFaults(qmFile);
    for (const NamedDialog &dialog : dialogFactories()) {
        std::unique_ptr<QWidget> widget(dialog.second(m_window.get()));
        widget->show();
        QTest::qWait(20);
        for (const QString &fault : faults(widget.get(), qmFile))
            found.append(QLatin1String(dialog.first) + QLatin1String(": ") + fault);
        widget->hide();
        found += missedTexts();
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

namespace {

// The texts a user reads in a dialog: labels, buttons, and the headers of its lists.
QStringList readableTexts(const QWidget *dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        if (label->isVisible())
            texts << label->text();
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        if (button->isVisible())
            texts << button->text();
    for (const QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!view->isVisible() || !model)
            continue;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
    }
    return texts;
}

// Qt's English texts of its save dialog and question boxes that its catalogue for the language
// translates into something else (a word both languages share, as German "Name", stays).
QStringList untranslatedOf(const QStringList &texts, const QTranslator &qtCatalogue)
{
    // Each text with the context Qt 5 takes it from.
    static const struct {
        const char *context;
        const char *text;
    } english[] = {
        { "QFileDialog", "Look in:" },  { "QFileDialog", "File name:" }, { "QFileDialog", "Files of type:" },
        { "QFileSystemModel", "Name" }, { "QFileSystemModel", "Size" },  { "QFileSystemModel", "Date Modified" },
        { "QPlatformTheme", "Save" },   { "QPlatformTheme", "Cancel" },  { "QPlatformTheme", "&Yes" },
        { "QPlatformTheme", "&No" },
    };
    QStringList found;
    for (const auto &entry : english) {
        const QString translated = qtCatalogue.translate(entry.context, entry.text);
        if (texts.contains(QLatin1String(entry.text)) && !translated.isEmpty()
            && translated != QLatin1String(entry.text))
            found << QLatin1String(entry.text);
    }
    return found;
}

} // namespace

void TestTranslation::qtDialogsSpeakTheChosenLanguage_data()
{
    QTest::addColumn<QString>("setting");
    for (const PageLanguage &language : kPageLanguages) {
        if (qstrcmp(language.setting, "English") != 0)
            QTest::newRow(language.setting) << QString::fromLatin1(language.setting);
    }
}

// The toolkit's own save dialog and the replace question speak the chosen language too.
void TestTranslation::qtDialogsSpeakTheChosenLanguage()
{
    QFETCH(QString, setting);
    SystemSettings::instance().setLanguage(setting);
    m_window->changeLanguage();
    // The default comes back however the function ends, so that no later run starts in this language.
    const std::unique_ptr<void, std::function<void(void *)>> restore(this, [this](void *) {
        SystemSettings::instance().setLanguage(QStringLiteral("chinese"));
        m_window->changeLanguage();
    });
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("report.pdf")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    QStringList dialogTexts;
    QStringList questionTexts;
    // Reads the save dialog, answers it with the existing file's name typed without its extension, then
    // reads the replace question that follows, declines it and closes the dialog.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *dialog = QApplication::activeModalWidget();
        dialogTexts = readableTexts(dialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("report"));
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget()
                        && QApplication::activeModalWidget()->inherits("QMessageBox"));
            QWidget *question = QApplication::activeModalWidget();
            questionTexts = readableTexts(question);
            QTest::keyClick(question, Qt::Key_Escape);
            // Declining leaves the save dialog open: the user closes it.
            QTimer::singleShot(0, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    SaveFileDialog::getSaveFileName(m_window.get(), QStringLiteral("Export"),
                                    folder.filePath(QStringLiteral("new.pdf")), QStringLiteral("PDF (*.pdf)"));

    QVERIFY(!dialogTexts.isEmpty());
    QVERIFY(!questionTexts.isEmpty());
    QTranslator qtCatalogue;
    QVERIFY(qtCatalogue.load(qtTranslationName(setting), QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
    const QStringList english = untranslatedOf(dialogTexts + questionTexts, qtCatalogue);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1String(", "))));
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
