// The program's save dialog driven as a user drives it: Enter on the proposed name, a typed name
// without extension, and the question whether to replace a file, answered with its keys.

#include "widgets/savefiledialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs each step once on the next modal window that differs from the previous one.
class ModalSteps final {
public:
    using Step = std::function<void(QWidget *modal)>;
    explicit ModalSteps(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last || m_steps.isEmpty() || !modal->isVisible())
                return;
            m_last = modal;
            m_steps.takeFirst()(modal);
        });
        m_timer.start(30);
    }
    int left() const { return m_steps.size(); }

private:
    QTimer m_timer;
    QList<Step> m_steps;
    QPointer<QWidget> m_last;
};

QLineEdit *nameEdit(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

// Types the name (none: keeps the proposed one) and presses Enter.
ModalSteps::Step enterName(const QString &typed, QString *proposed = nullptr)
{
    return [typed, proposed](QWidget *modal) {
        QVERIFY(qobject_cast<QFileDialog *>(modal));
        QLineEdit *edit = nameEdit(modal);
        QVERIFY(edit);
        if (proposed)
            *proposed = edit->text();
        if (!typed.isEmpty()) {
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        }
        // Given once the step returned: the replace question runs a loop of its own.
        QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
    };
}

// Answers the replace question with the button's key, keeping its text.
ModalSteps::Step answerReplace(Qt::Key key, QString *text)
{
    return [key, text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        *text = box->text();
        QTest::keyClick(box, key);
    };
}

} // namespace

class TestSaveFileDialog final : public QObject {
    Q_OBJECT
private slots:
    void suffixRule_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("target");
        const auto row = [](const char *name, const char *answer, const char *filter, const char *target) {
            QTest::newRow(name) << QString::fromUtf8(answer) << QString::fromUtf8(filter) << QString::fromUtf8(target);
        };
        row("no extension", "/a/IMG1", "(*.jpg)", "/a/IMG1.jpg");
        row("upper-case filter", "/a/temps", "(*.CSV)", "/a/temps.CSV");
        row("named filter", "/a/config", "配置文件(*.json)", "/a/config.json");
        row("has the extension", "/a/IMG1.jpg", "(*.jpg)", "/a/IMG1.jpg");
        row("other extension kept", "/a/notes.txt", "(*.pdf)", "/a/notes.txt");
        row("dot in the folder only", "/a.b/report", "(*.pdf)", "/a.b/report.pdf");
        row("filter without pattern", "/a/report", "", "/a/report");
        row("folder", "/a/", "(*.pdf)", "/a/");
    }
    void suffixRule()
    {
        QFETCH(QString, answer);
        QFETCH(QString, filter);
        QFETCH(QString, target);
        QCOMPARE(SaveFileDialog::withFilterSuffix(answer, filter), target);
    }

    // Enter on a proposed name without extension asks about the existing photo of that name, once; a
    // "No" keeps the dialog open, and a new name typed without extension needs no question.
    void enterOnProposedNameAsksForTheFinalName()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString photo = dir.filePath(QStringLiteral("IMG1.jpg"));
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("photo") == 5);
        file.close();

        QString proposed;
        QString question;
        ModalSteps steps({ enterName(QString(), &proposed), answerReplace(Qt::Key_N, &question),
                           enterName(QStringLiteral("fresh")) });
        const QString answer = SaveFileDialog::getSaveFileName(
            nullptr, QStringLiteral("保存"), dir.filePath(QStringLiteral("IMG1")), QStringLiteral("(*.jpg)"));
        QCOMPARE(steps.left(), 0);
        QCOMPARE(proposed, QStringLiteral("IMG1"));
        QVERIFY2(question.contains(QStringLiteral("IMG1.jpg")), qPrintable(question));
        QCOMPARE(answer, dir.filePath(QStringLiteral("fresh.jpg")));
    }

    void replacingIsConfirmedWithYes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("report.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString question;
        ModalSteps steps({ enterName(QString()), answerReplace(Qt::Key_Y, &question) });
        const QString answer = SaveFileDialog::getSaveFileName(
            nullptr, QStringLiteral("导出"), dir.filePath(QStringLiteral("report")), QStringLiteral("(*.pdf)"));
        QCOMPARE(steps.left(), 0);
        QCOMPARE(answer, dir.filePath(QStringLiteral("report.pdf")));
    }

    void cancelledGivesNothing()
    {
        QTemporaryDir dir;
        ModalSteps steps({ [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); } });
        QVERIFY(SaveFileDialog::getSaveFileName(nullptr, QStringLiteral("导出"), dir.filePath(QStringLiteral("a")),
                                                QStringLiteral("(*.csv)"))
                    .isEmpty());
        QCOMPARE(steps.left(), 0);
    }
};

QTEST_MAIN(TestSaveFileDialog)
#include "tst_savefiledialog.moc"
