/*
 * Drives Player objects through opening, starting, seeking, stopping and destruction in different
 * orders and checks the state they report. initTestCase encodes a 90-frame and a 6-frame clip into
 * a temporary directory, and the tests open those files with fresh players, calling openMedia
 * before startPlay. Across the tests playState reads 2 after startPlay, 1 after paly and 0 after
 * stop. SDL audio is set up once around all of them.
 */
#include "filemodelfixtures.h"
#include "media/player.h"

#include <QtTest>

#include <SDL.h>

#include <QRandomGenerator>
#include <QThreadPool>

#include <atomic>
#include <memory>

using namespace Fixtures;

// Open, start, seek and close under load; run a second time under ThreadSanitizer.
class TestPlayerLifetime final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void manyRounds();
    void destroyWhilePlaying();
    void stopDuringRewindWait();
    void openThenDestroy();
    void secondStartRefused();
    void secondOpenClosesFirst();
    void decodersLeaveThePoolFree();

private:
    QTemporaryDir m_dir;
    QString m_av;
    QString m_short;
};

void TestPlayerLifetime::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(SDL_Init(SDL_INIT_AUDIO), 0);
    EncodeOptions options;
    options.frames = 90;
    options.audioRate = 44100;
    options.keyframeInterval = 10;
    m_av = encodeMp4(m_dir.filePath(QStringLiteral("av.mp4")), options);
    QVERIFY(!m_av.isEmpty());
    options.frames = 6;
    m_short = encodeMp4(m_dir.filePath(QStringLiteral("short.mp4")), options);
    QVERIFY(!m_short.isEmpty());
}

void TestPlayerLifetime::cleanupTestCase()
{
    SDL_Quit();
}

void TestPlayerLifetime::manyRounds()
{
    // The fixed seed gives the same seeks and waits on every run, although thread timing still
    // varies.
    QRandomGenerator random(20);
    for (int round = 0; round < 100; ++round) {
        auto player = std::make_unique<Player>(1);
        QVERIFY(player->openMedia(m_av));
        player->startPlay();
        player->paly();
        for (int seek = 0; seek < 3; ++seek) {
            // bounded(30) yields 0 to 29, so the target lies between 0.0 and 2.9 in steps of 0.1.
            player->setPosition(random.bounded(30) / 10.0);
            QTest::qWait(int(random.bounded(5)));
        }
        player->pause();
        player->paly();
        QCoreApplication::processEvents();
        // Odd rounds stop first and end in state 0. Even rounds stay in state 1, so the destructor
        // has to end a running playback.
        if (round % 2)
            player->stop();
        QCOMPARE(player->playState(), round % 2 ? 0 : 1);
    }
}

void TestPlayerLifetime::destroyWhilePlaying()
{
    QObject context;
    int images = 0;
    auto player = std::make_unique<Player>(1);
    // With context as receiver the lambda runs in the test's thread even if the signal comes from
    // another one, so a plain int will do for the count.
    connect(player.get(), &Player::showImg, &context, [&images] { ++images; });
    QVERIFY(player->openMedia(m_av));
    player->startPlay();
    player->paly();
    QTRY_VERIFY_WITH_TIMEOUT(images > 2, 5000);
    player.reset();
    QCoreApplication::processEvents(); // queued signals of the destroyed player are dropped
}

void TestPlayerLifetime::stopDuringRewindWait()
{
    QObject context;
    // Collects the states in order: 2 from startPlay, 1 from paly and 2 again at the end of the
    // clip, which makes the three entries awaited below.
    QVector<int> states;
    Player player(1);
    connect(&player, &Player::playStateChanged, &context, [&states](int state) { states.append(state); });
    QVERIFY(player.openMedia(m_short));
    player.startPlay();
    player.paly();
    // The end of playback reports state 2 and then waits 200 ms before rewinding.
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 3, 8000);
    QElapsedTimer timer;
    timer.start();
    player.stop();
    QCOMPARE(player.playState(), 0);
    QVERIFY2(timer.elapsed() < 1000, QByteArray::number(timer.elapsed()));
}

void TestPlayerLifetime::openThenDestroy()
{
    // Destroys players that have opened a file but were neither started nor stopped.
    for (int i = 0; i < 3; ++i) {
        auto player = std::make_unique<Player>(1);
        QVERIFY(player->openMedia(m_av));
        player.reset();
    }
    Player player(1);
    QVERIFY(player.openMedia(m_av));
    player.stop(); // closes although it never started
    QVERIFY(player.path().isEmpty());
    QVERIFY(player.openMedia(m_av));
    player.startPlay();
    QCOMPARE(player.playState(), 2);
}

void TestPlayerLifetime::secondStartRefused()
{
    QObject context;
    QVector<int> states;
    Player player(1);
    connect(&player, &Player::playStateChanged, &context, [&states](int state) { states.append(state); });
    QVERIFY(player.openMedia(m_av));
    player.startPlay();
    player.startPlay();
    // A single entry shows that the second startPlay reported no further state change.
    QCOMPARE(states, QVector<int> { 2 });
    player.paly();
    QCOMPARE(player.playState(), 1);
}

void TestPlayerLifetime::secondOpenClosesFirst()
{
    Player player(1);
    QVERIFY(player.openMedia(m_av));
    player.startPlay();
    player.paly();
    // Opens over a playing file with no stop in between, so openMedia itself has to bring the
    // state to 0.
    QVERIFY(player.openMedia(m_short));
    QCOMPARE(player.playState(), 0);
    QCOMPARE(player.path(), m_short);
    player.startPlay();
    QCOMPARE(player.playState(), 2);
}

void TestPlayerLifetime::decodersLeaveThePoolFree()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int maxThreads = pool->maxThreadCount();
    // Two threads for two players: if each decoder held one while playing, the small task below
    // would stay queued and ran would not turn true in time.
    pool->setMaxThreadCount(2);
    Player first(1);
    Player second(1);
    QVERIFY(first.openMedia(m_av));
    QVERIFY(second.openMedia(m_av));
    first.startPlay();
    second.startPlay();
    first.paly();
    second.paly();
    std::atomic<bool> ran { false };
    pool->start([&ran] { ran = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ran.load(), 2000);
    // The task's own thread may still count as active just after it sets ran, so one is allowed.
    QCOMPARE(pool->activeThreadCount() <= 1, true);
    pool->waitForDone(2000);
    pool->setMaxThreadCount(maxThreads);
}

QTEST_GUILESS_MAIN(TestPlayerLifetime)
#include "tst_playerlifetime.moc"
