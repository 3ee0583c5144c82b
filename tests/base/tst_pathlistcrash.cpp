#include "base/favoritejson.h"

#include "filetestutil.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

namespace {

constexpr int kPathCount = 12000;
constexpr int kLanes = 5;
constexpr int kKillsPerLane = 10;
// The first change rewrites every file; the kill lands somewhere in it or in the next ones.
constexpr int kMaxRunMicroseconds = 200000;
constexpr int kWaitMs = 10000;
constexpr unsigned long kLaneWaitMs = 120000;

// The list after the first `changes` changes of a saver that started from `list`.
QStringList afterChanges(QStringList list, long long changes)
{
    QString moved;
    for (long long change = 0; change < changes; ++change) {
        if (change % 2 == 0)
            moved = list.takeFirst();
        else
            list.append(moved);
    }
    return list;
}

void writeList(const QString &folder, const QStringList &list)
{
    QJsonObject object;
    object.insert(QStringLiteral("databaseName"), QStringLiteral("FavoriteBase"));
    object.insert(QStringLiteral("favoriteFiles"), QJsonArray::fromStringList(list));
    writeFile(folder + QStringLiteral("/favorite0.conf"), QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// What pathlistsaver reported about one saver.
struct SaverReport {
    qint64 pid = 0;
    long long lastChange = -1; // the change under way, -1 before the first
    bool ended = false;
};

// Reads the helper's output until the report satisfies done or the deadline passes.
template<typename Done> bool readReport(QProcess &helper, SaverReport &report, Done done)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!done(report)) {
        while (helper.canReadLine()) {
            const QByteArray line = helper.readLine().trimmed();
            if (line.startsWith("saver "))
                report.pid = line.mid(6).toLongLong();
            else if (line == "end")
                report.ended = true;
            else
                report.lastChange = line.toLongLong();
        }
        if (!done(report) && (deadline.hasExpired() || !helper.waitForReadyRead(int(deadline.remainingTime()))))
            return false;
    }
    return true;
}

// Forks savers of the folder and kills each at a random moment; after each kill the list must load
// as before or after the change under way, and the folder must hold nothing but its list files.
// Runs on a thread of its own; returns the first failure, or an empty text.
QString killRepeatedly(const QString &folder, const QStringList &start, quint32 seed)
{
    const QString lane = QFileInfo(folder).absolutePath();
    const QRegularExpression listFile(QStringLiteral("^favorite[0-9]+\\.conf$"));
    QRandomGenerator random(seed);
    QProcess helper;
    helper.start(QStringLiteral(PATH_LIST_SAVER_PATH), { folder });
    if (!helper.waitForStarted(kWaitMs))
        return QStringLiteral("the helper did not start");
    QStringList current = start;
    for (int kill = 0; kill < kKillsPerLane; ++kill) {
        SaverReport report;
        helper.write("go\n");
        if (!readReport(helper, report, [](const SaverReport &r) { return r.pid > 0 && r.lastChange >= 0; }))
            return QStringLiteral("no saver ran");
        QThread::usleep(random.bounded(kMaxRunMicroseconds));
        ::kill(pid_t(report.pid), SIGKILL);
        if (!readReport(helper, report, [](const SaverReport &r) { return r.ended; }))
            return QStringLiteral("the saver did not end");

        // Every saver starts from the list the helper loaded, whatever the folder holds now.
        const QStringList before = report.lastChange == 0 ? current : afterChanges(start, report.lastChange);
        const QStringList after = afterChanges(start, report.lastChange + 1);
        FavoriteJson loaded;
        loaded.load(folder);
        if (loaded.files() != before && loaded.files() != after)
            return QStringLiteral("kill %1 during change %2 left %3 paths")
                .arg(kill)
                .arg(report.lastChange)
                .arg(loaded.count());
        const QStringList siblings = QDir(lane).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (siblings != QStringList { QStringLiteral("favConfig") })
            return QStringLiteral("beside the folder: ") + siblings.join(QLatin1Char(' '));
        const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (names.filter(listFile).size() != names.size())
            return QStringLiteral("in the folder: ") + names.join(QLatin1Char(' '));
        current = loaded.files();
    }
    helper.closeWriteChannel();
    return helper.waitForFinished(kWaitMs) ? QString() : QStringLiteral("the helper did not end");
}

} // namespace

class TestPathListCrash final : public QObject {
    Q_OBJECT
private slots:
    // Each kill during a save makes the next load report what it tidied up.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("thermal.base.warning=false")); }

    // Savers of a 12,000-path favourites list are killed with SIGKILL at random moments, 50 times
    // in all, in five folders side by side to keep the test short.
    void killedSavesLeaveTheOldOrTheNewList()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("files")));
        QStringList list;
        for (int i = 0; i < kPathCount; ++i) {
            const QString path = root.filePath(QStringLiteral("files/f%1").arg(i));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            list.append(path);
        }

        std::vector<QString> failures(kLanes);
        std::vector<std::unique_ptr<QThread>> lanes;
        for (int lane = 0; lane < kLanes; ++lane) {
            const QString folder = root.filePath(QStringLiteral("lane%1/favConfig").arg(lane));
            writeList(folder, list);
            QString &failure = failures[size_t(lane)];
            lanes.emplace_back(QThread::create(
                [folder, list, lane, &failure] { failure = killRepeatedly(folder, list, quint32(16 + lane)); }));
            lanes.back()->start();
        }
        for (const auto &lane : lanes)
            QVERIFY(lane->wait(kLaneWaitMs));
        for (const QString &failure : failures)
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_GUILESS_MAIN(TestPathListCrash)
#include "tst_pathlistcrash.moc"
