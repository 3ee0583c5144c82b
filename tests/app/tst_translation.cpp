#include "analysis/cleartemptooltipdialog.h"
#include "analysis/toolchartselectdialog.h"
#include "app/mainwindow.h"
#include "base/systemsettings.h"
#include "browsing/addfiledialog.h"
#include "browsing/capturecategorypicker.h"
#include "browsing/downdialog.h"
#include "browsing/fileselectdialog.h"
#include "colorpalette/ui/colorpalettedialog.h"
#include "colorpalette/ui/vexoadjustdialog.h"
#include "device/choicedialogs.h"
#include "device/iplogindialog.h"
#include "device/logindialog.h"
#include "media/mp4playerdialog.h"
#include "multiimg/exportmimgpdfdialog.h"
#include "platform/pingprobe.h"
#include "widgets/autowidthbtn.h"
#include "widgets/datetimepicker.h"
#include "widgets/exportdialogs.h"
#include "widgets/inputtextdialog.h"
#include "widgets/pdftemplateselectdialog.h"
#include "widgets/twochoicedialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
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
#include <memory>

// The English translation as the program applies it: every text of the sources is translated in
// resources/translations/main_en.ts, and the main window, its pages and the dialogs show no Chinese
// once the window has installed qvotranslation/main_en.qm from beside the executable.
class TestTranslation final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void everySourceTextIsTranslated();
    void defaultLanguageLoadsTheEnglishFile();
    void pagesShowNoChinese();
    void dialogsShowNoChinese_data();
    void dialogsShowNoChinese();

private:
    std::unique_ptr<MainWindow> m_window;
};

namespace {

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

void note(QStringList &found, const QWidget *widget, const char *what, const QString &text)
{
    // A language's own name stays in that language on the language page.
    if (hasChinese(text) && text != QStringLiteral("中文"))
        found.append(describe(widget) + QLatin1Char(' ') + QLatin1String(what) + QLatin1String(": ") + text);
}

void noteModel(QStringList &found, const QAbstractItemView *view)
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

// Every text the widget and its children show or tell: titles, captions, tool tips, place-holders,
// combo entries, tab and table headers and items, actions.
QStringList chineseTexts(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    QStringList found;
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
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            note(found, w, "place-holder", edit->placeholderText());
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
    found.removeDuplicates();
    return found;
}

class NoPing final : public PingRunner {
public:
    bool ping(const QHostAddress &) const override { return false; }
};

using DialogFactory = std::function<QWidget *(QWidget *parent)>;

} // namespace

Q_DECLARE_METATYPE(DialogFactory)

void TestTranslation::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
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

void TestTranslation::everySourceTextIsTranslated()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ts = dir.filePath(QStringLiteral("main_en.ts"));
    QVERIFY(QFile::copy(sourcePath("resources/translations/main_en.ts"), ts));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QString::fromUtf8(THERMAL_LUPDATE),
                  { QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-ui-lines"),
                    QStringLiteral("-recursive"), sourcePath("src"), QStringLiteral("-ts"), ts });
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QFile file(ts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    int messages = 0;
    QStringList unfinished;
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
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 500);
    QVERIFY2(unfinished.isEmpty(), qPrintable(QLatin1String("untranslated:\n") + unfinished.join(QLatin1Char('\n'))));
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
    auto *pages = m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(pages);
    QStringList found;
    for (int page = pages->count() - 1; page >= 0; --page) {
        m_window->switchPage(page);
        QTest::qWait(50);
        for (const QString &text : chineseTexts(pages->widget(page)))
            found.append(pages->widget(page)->objectName() + QLatin1String(": ") + text);
    }
    found += chineseTexts(m_window->findChild<QWidget *>(QStringLiteral("titleWidget")));
    note(found, m_window.get(), "window title", m_window->windowTitle());
    for (const QString &miss : missRecorder()->takeMisses())
        found.append(QLatin1String("asked for but not translated: ") + miss);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTranslation::dialogsShowNoChinese_data()
{
    QTest::addColumn<DialogFactory>("make");
    static NoPing noPing;
    QTest::newRow("add file") << DialogFactory([](QWidget *p) { return new AddFileDialog(QString(), p); });
    QTest::newRow("connect to file") << DialogFactory([](QWidget *p) { return new ConnectToFileDialog(p); });
    QTest::newRow("download") << DialogFactory([](QWidget *p) { return new DownDialog(p); });
    QTest::newRow("file select, photos") << DialogFactory([](QWidget *p) { return new FileSelectDialog(p, 0, 2); });
    QTest::newRow("file select, recordings") << DialogFactory([](QWidget *p) { return new FileSelectDialog(p, 1, 1); });
    QTest::newRow("login, cloud") << DialogFactory([](QWidget *p) { return new LoginDialog(0, p); });
    QTest::newRow("login, FTP") << DialogFactory([](QWidget *p) { return new LoginDialog(1, p); });
    QTest::newRow("login type") << DialogFactory([](QWidget *p) { return new LoginTypeSelectDialog(p); });
    QTest::newRow("device type") << DialogFactory([](QWidget *p) { return new DevTypeSelectDialog({ 4, 13 }, p); });
    QTest::newRow("ip login") << DialogFactory([](QWidget *p) { return new IpLoginDialog(noPing, p); });
    QTest::newRow("clear tools") << DialogFactory([](QWidget *p) { return new ClearTempToolTipDialog(p); });
    QTest::newRow("preset") << DialogFactory([](QWidget *p) { return new PresetTipDialog(1, p); });
    QTest::newRow("chart tools") << DialogFactory([](QWidget *p) {
        return new ToolChartSelectDialog({ QStringLiteral("R1"), QStringLiteral("L1") }, p);
    });
    QTest::newRow("palette editor") << DialogFactory([](QWidget *p) { return new ColorPaletteDialog(p); });
    QTest::newRow("vexo") << DialogFactory([](QWidget *p) { return new VexoAdjustDialog(p); });
    QTest::newRow("export") << DialogFactory([](QWidget *p) { return new ExportDialog(p); });
    QTest::newRow("export type") << DialogFactory([](QWidget *p) { return new ExportTypeDialog(p); });
    QTest::newRow("report template") << DialogFactory([](QWidget *p) { return new PdfTemplateSelectDialog(p); });
    QTest::newRow("two choices") << DialogFactory(
        [](QWidget *p) { return new TwoChoiceDialog(QCoreApplication::translate("AlbumFileActions", "是否删除"), p); });
    QTest::newRow("date and time") << DialogFactory([](QWidget *p) { return new DateTimeDialog(1.0, p); });
    QTest::newRow("input text") << DialogFactory([](QWidget *p) { return new InputTextDialog(p); });
    QTest::newRow("multi-image pdf") << DialogFactory([](QWidget *p) { return new ExportMimgPdfDialog(1.0, p); });
    QTest::newRow("video player") << DialogFactory([](QWidget *p) { return new Mp4PlayerDialog(p); });
}

void TestTranslation::dialogsShowNoChinese()
{
    QFETCH(DialogFactory, make);
    std::unique_ptr<QWidget> dialog(make(m_window.get()));
    dialog->show();
    QTest::qWait(20);
    QStringList found = chineseTexts(dialog.get());
    dialog->hide();
    for (const QString &miss : missRecorder()->takeMisses())
        found.append(QLatin1String("asked for but not translated: ") + miss);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
