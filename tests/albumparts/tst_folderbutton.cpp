/*
 * Checks the side-bar folder button by setting its text, count, width and category, then reading
 * back what it would show and which signals it emits. Clicks, key presses and menu actions go in
 * through its child widgets and actions, while QSignalSpy records what an owner would receive. The
 * album folder is set once in the shared settings before the tests run, because the association
 * test builds its expected path from it. Category 6 has a context menu and a rename editor here,
 * which category 2 lacks.
 */
#include "../support/ownsettings.h"
#include "albumparts/folderbutton.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QValidator>
#include <QtTest>

class TestFolderButton : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void counts();
    void elidedNameAndCount();
    void contextMenuOnlyForCheckedFolder();
    void menuActionsSignal();
    void renameCommits_data();
    void renameCommits();
    void renameRefusesForbiddenCharacters();
    void associationClicks_data();
    void associationClicks();
    void scaleMetrics();

private:
    // Lives as long as the test object, so the album folder set in initTestCase is still the one
    // associationClicks compares against.
    OwnSettings m_own;
};

void TestFolderButton::initTestCase()
{
    m_own.settings.setAlbumDir(m_own.dir.path());
}

void TestFolderButton::counts()
{
    FolderButton button(1, 1.0f);
    QCOMPARE(button.fileCount(), qint64(-1));
    button.addFileCount(3); // unknown count stays unknown
    QCOMPARE(button.fileCount(), qint64(-1));
    // A known count of 0 gives an empty text, although fileCount reports it as 0.
    button.setFileCount(0);
    QCOMPARE(button.countText(), QString());
    // Zero is a floor: 0 + 0 - 2 stays 0, so a known count cannot slip into the negative range
    // where -1 means unknown.
    button.addFileCount(0);
    button.addFileCount(-2);
    QCOMPARE(button.fileCount(), qint64(0));
    button.addFileCount(2);
    QCOMPARE(button.fileCount(), qint64(2));
    QCOMPARE(button.countText(), QStringLiteral("2"));
    button.setFileCount(12);
    QCOMPARE(button.countText(), QStringLiteral("12"));
}

void TestFolderButton::elidedNameAndCount()
{
    FolderButton button(6, 1.0f, nullptr, FolderSettings(m_own.settings));
    button.setText(QStringLiteral("a rather long folder name for the side bar"));
    button.setFileCount(1234);
    button.resize(900, 40);
    QCOMPARE(button.elidedName(), button.text());
    QVERIFY(button.countVisible());

    // The name is cut in the middle: the leading 'a' and the final 'r' of "bar" survive on either
    // side of the ellipsis.
    button.resize(150, 40);
    const QString elided = button.elidedName();
    QVERIFY(elided != button.text());
    QVERIFY(elided.startsWith(QLatin1Char('a')));
    QVERIFY(elided.endsWith(QLatin1Char('r')));
    QVERIFY(elided.contains(QChar(0x2026)));
    QVERIFY(!button.countVisible()); // the elided name fills the room

    // Of 98 pixels, 50 and 40 are taken, which leaves 8 for the name. The result is an empty
    // string, not a bare ellipsis.
    button.resize(50 + 40 + 8, 40); // only "..." would fit
    QCOMPARE(button.elidedName(), QString());
}

void TestFolderButton::contextMenuOnlyForCheckedFolder()
{
    FolderButton button(6, 1.0f);
    button.setCheckable(true);
    button.show();
    // Emitting the signal directly stands in for a right click. The menu has to open without
    // blocking, or the visibility check after the second emit would not run while it is open.
    emit button.customContextMenuRequested(QPoint(5, 5));
    QVERIFY(!button.contextMenu()->isVisible());
    button.setChecked(true);
    emit button.customContextMenuRequested(QPoint(5, 5));
    QVERIFY(button.contextMenu()->isVisible());
    button.contextMenu()->hide();

    FolderButton fixed(2, 1.0f);
    QVERIFY(!fixed.contextMenu());
    QVERIFY(!fixed.renameEditor());
}

void TestFolderButton::menuActionsSignal()
{
    FolderButton button(6, 1.0f);
    const QList<QAction *> actions = button.contextMenu()->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->text(), QStringLiteral("删除"));
    QCOMPARE(actions[1]->text(), QStringLiteral("重命名"));
    QCOMPARE(actions[2]->text(), QStringLiteral("打开文件夹所在位置"));
    // The signal's number tells the owner which entry was chosen: 0 for "del", 1 for
    // "explorerShow". The rename entry opens the editor instead and is covered by renameCommits.
    QSignalSpy opt(&button, &FolderButton::optDir);
    button.action(QStringLiteral("del"))->trigger();
    button.action(QStringLiteral("explorerShow"))->trigger();
    QCOMPARE(opt.count(), 2);
    QCOMPARE(opt[0][0].toInt(), 0);
    QCOMPARE(opt[1][0].toInt(), 1);
}

void TestFolderButton::renameCommits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("commits");
    QTest::newRow("return") << "new"
                            << "return" << true;
    // Only the main Return key commits; the keypad key emits nothing and leaves the editor open.
    QTest::newRow("keypad enter") << "new"
                                  << "enter" << false;
    QTest::newRow("focus out") << "new"
                               << "focus" << true;
    QTest::newRow("empty") << ""
                           << "return" << false;
    QTest::newRow("unchanged") << "old"
                               << "return" << false;
}

void TestFolderButton::renameCommits()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(bool, commits);
    // Both children belong to the window on the stack and are deleted with it. The window must be
    // active before the focus case, since keyboard focus moves only inside an active window.
    QWidget window;
    auto *button = new FolderButton(6, 1.0f, &window);
    auto *other = new QLineEdit(&window);
    other->move(0, 60);
    button->setText(QStringLiteral("old"));
    button->resize(200, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy renamed(button, &FolderButton::updateRename);
    button->action(QStringLiteral("rename"))->trigger();
    QLineEdit *editor = button->renameEditor();
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("old"));
    // For a 200x40 button the editor is 28 high with 6 pixels above and below, and ends at x =
    // 158, which leaves 42 pixels to its right.
    QCOMPARE(editor->geometry(), QRect(48, 6, 110, 28));
    editor->setText(typed);
    if (how == QLatin1String("return"))
        QTest::keyClick(editor, Qt::Key_Return);
    else if (how == QLatin1String("enter"))
        QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
    else
        other->setFocus();
    QCOMPARE(renamed.count(), commits ? 1 : 0);
    if (commits)
        QCOMPARE(renamed[0], (QList<QVariant> { typed, QStringLiteral("old") }));
    // An empty or unchanged name closes the editor just as a commit does, only without the signal.
    QCOMPARE(editor->isVisible(), how == QLatin1String("enter"));
    QCOMPARE(button->text(), QStringLiteral("old")); // the owner renames
}

void TestFolderButton::renameRefusesForbiddenCharacters()
{
    FolderButton button(6, 1.0f);
    const QValidator *validator = button.renameEditor()->validator();
    for (const QString &name :
         { QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("a:b"), QStringLiteral("a*"),
           QStringLiteral("a?"), QStringLiteral("\"a"), QStringLiteral("<a>"), QStringLiteral("a|b") }) {
        // validate takes a non-const string, so each name is copied. Invalid, unlike Intermediate,
        // makes the line edit refuse the character while it is being typed.
        QString text = name;
        int pos = 0;
        QCOMPARE(validator->validate(text, pos), QValidator::Invalid);
    }
    QString fine = QStringLiteral("2024 巡检 #1");
    int pos = 0;
    QCOMPARE(validator->validate(fine, pos), QValidator::Acceptable);
}

void TestFolderButton::associationClicks_data()
{
    QTest::addColumn<int>("categoryId");
    QTest::addColumn<bool>("rechecks");
    QTest::addColumn<QString>("folder"); // below the album folder
    QTest::newRow("all files") << 0 << true << "";
    QTest::newRow("folder") << 6 << true << "/site A";
    QTest::newRow("photos") << 1 << false << "";
}

void TestFolderButton::associationClicks()
{
    QFETCH(int, categoryId);
    QFETCH(bool, rechecks);
    QFETCH(QString, folder);
    FolderButton button(categoryId, 1.0f, nullptr, FolderSettings(m_own.settings));
    // Set for each row, yet only category 6 puts it in the emitted path; category 0 reports the
    // album folder itself.
    button.setFolderName(QStringLiteral("site A"));
    button.resize(200, 40);
    button.createAssociateButton();
    QCOMPARE(button.associateButton()->toolTip(), QStringLiteral("拍摄关联文件"));
    // The 20-pixel button sits 10 from the right edge, at x = 170, and is centred in the height of
    // 40, at y = 10.
    QCOMPARE(button.associateButton()->geometry(), QRect(200 - 20 - 10, 10, 20, 20));
    QSignalSpy recheck(&button, &FolderButton::toReCheckDir);
    QSignalSpy live(&button, &FolderButton::toSwitchRtAnalysis);
    button.associateButton()->click();
    QVERIFY(button.isAssociated());
    QCOMPARE(recheck.count(), rechecks ? 1 : 0);
    if (rechecks)
        QCOMPARE(recheck[0][0].toString(), m_own.dir.path() + folder);
    // The second click must not ask for another check of the folder, so recheck keeps its count
    // from the first click.
    button.associateButton()->click();
    QCOMPARE(live.count(), 1);
    QCOMPARE(recheck.count(), rechecks ? 1 : 0);
    button.setAssociated(false);
    QVERIFY(!button.isAssociated());
}

void TestFolderButton::scaleMetrics()
{
    FolderButton reserved(6, 1.0f, nullptr, FolderSettings(m_own.settings));
    FolderButton plain(6, 1.0f, nullptr);
    reserved.setText(QStringLiteral("name"));
    plain.setText(QStringLiteral("name"));
    reserved.setFileCount(5);
    plain.setFileCount(5);
    // Without the association room the name gets 20 more pixels before it is elided.
    const QString longName(40, QLatin1Char('x'));
    reserved.setText(longName);
    plain.setText(longName);
    // The plain button needs 70 pixels besides the name and so has 5 to spare. The reserved one
    // needs 90, is 15 short and has to elide the same text.
    const int width = 50 + 20 + reserved.fontMetrics().horizontalAdvance(longName) + 5;
    reserved.resize(width, 40);
    plain.resize(width, 40);
    QVERIFY(reserved.elidedName() != longName);
    QCOMPARE(plain.elidedName(), longName);
    // The scale is set before the button is created, so its side comes out as 20 * 2 = 40.
    reserved.setScale(2.0f);
    reserved.createAssociateButton();
    QCOMPARE(reserved.associateButton()->size(), QSize(40, 40));
}

QTEST_MAIN(TestFolderButton)
#include "tst_folderbutton.moc"
