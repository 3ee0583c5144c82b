// The RTSP control protocol as bytes: request texts, the answer parser's headers and SDP, and the
// assembly of whole answers from split and joined reads.

#include "device/rtspprotocol.h"

#include <QtTest>

// Each test builds its own RtspSessionState or assembler, so the tests run in any order. A slot
// ending in _data fills the table that Qt Test feeds row by row to the slot of the same name
// without that ending.
class TstRtspProtocol final : public QObject {
    Q_OBJECT

private slots:
    void requestTexts_data();
    void requestTexts();
    void statusLine_data();
    void statusLine();
    void publicMethods();
    void session_data();
    void session();
    void transportPorts_data();
    void transportPorts();
    void sdpTracks();
    void headerAfterSdpSwitchIsSdp();
    void setupUrl_data();
    void setupUrl();
    void assemblesSplitAndJoinedAnswers();
    void refusesOversizedAnswers();
};

// The request functions run while the table is filled; requestTexts() then compares finished
// bytes. The comparison is exact, so the header order and the closing blank line are part of the
// contract.
void TstRtspProtocol::requestTexts_data()
{
    QTest::addColumn<QByteArray>("actual");
    QTest::addColumn<QByteArray>("expected");
    const QString url = QStringLiteral("rtsp://127.0.0.1:8554");
    const QString setup = QStringLiteral("rtsp://127.0.0.1:8554/trackID=0");
    QTest::newRow("OPTIONS") << rtspOptionsRequest(url, 1)
                             << QByteArray("OPTIONS rtsp://127.0.0.1:8554 RTSP/1.0\r\nCSeq: 1\r\n\r\n");
    QTest::newRow("DESCRIBE") << rtspDescribeRequest(url, 2)
                              << QByteArray("DESCRIBE rtsp://127.0.0.1:8554 RTSP/1.0\r\nCSeq: 2\r\n"
                                            "Accept: application/sdp\r\nUser-Agent: Qvo PC\r\n\r\n");
    // The two UDP ports are passed separately and joined as "8780-8781". The TCP form takes no
    // ports and names the interleaved channels 0-1 itself.
    QTest::newRow("SETUP udp") << rtspSetupUdpRequest(setup, 3, 8780, 8781)
                               << QByteArray("SETUP rtsp://127.0.0.1:8554/trackID=0 RTSP/1.0\r\nCSeq: 3\r\n"
                                             "Transport: RTP/AVP;unicast;client_port=8780-8781\r\n\r\n");
    QTest::newRow("SETUP tcp") << rtspSetupTcpRequest(setup, 3)
                               << QByteArray("SETUP rtsp://127.0.0.1:8554/trackID=0 RTSP/1.0\r\nCSeq: 3\r\n"
                                             "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n");
    // PLAY puts Range ahead of CSeq, while the other requests start with CSeq. Reordering the
    // headers breaks this row.
    QTest::newRow("PLAY") << rtspPlayRequest(setup, 4, QStringLiteral("1234"))
                          << QByteArray("PLAY rtsp://127.0.0.1:8554/trackID=0 RTSP/1.0\r\nRange: npt=0.000-\r\n"
                                        "CSeq: 4\r\nSession: 1234\r\n\r\n");
    QTest::newRow("GET_PARAMETER") << rtspGetParameterRequest(url, 5, QStringLiteral("1234"))
                                   << QByteArray("GET_PARAMETER rtsp://127.0.0.1:8554 RTSP/1.0\r\nCSeq: 5\r\n"
                                                 "Session: 1234\r\n\r\n");
    QTest::newRow("TEARDOWN") << rtspTeardownRequest(setup, 6, QStringLiteral("1234"))
                              << QByteArray("TEARDOWN rtsp://127.0.0.1:8554/trackID=0 RTSP/1.0\r\nCSeq: 6\r\n"
                                            "Session: 1234\r\n\r\n");
}

void TstRtspProtocol::requestTexts()
{
    QFETCH(QByteArray, actual);
    QFETCH(QByteArray, expected);
    QCOMPARE(actual, expected);
}

// A cseq of -1 in a valid row means that no sequence number was read. In invalid rows status and
// cseq are fillers that statusLine() does not compare.
void TstRtspProtocol::statusLine_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("cseq");
    QTest::newRow("ok") << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 3\r\n\r\n") << true << 200 << qint64(3);
    // The header name matches in another case, and the value needs no blank after the colon:
    // "cseq:7" gives 7.
    QTest::newRow("lower-case cseq header")
        << QByteArray("RTSP/1.0 200 OK\r\ncseq:7\r\n\r\n") << true << 200 << qint64(7);
    QTest::newRow("no cseq") << QByteArray("RTSP/1.0 200 OK\r\n\r\n") << true << 200 << qint64(-1);
    // A reason phrase of several words makes the answer invalid, even though its status code and
    // CSeq line are well formed.
    QTest::newRow("multi-word reason") << QByteArray("RTSP/1.0 454 Session Not Found\r\nCSeq: 3\r\n\r\n") << false << 0
                                       << qint64(-1);
    QTest::newRow("other protocol") << QByteArray("HTTP/1.1 200 OK\r\nCSeq: 3\r\n\r\n") << false << 0 << qint64(-1);
    // The protocol name has to be in upper case, in contrast to the header names.
    QTest::newRow("lower-case protocol") << QByteArray("rtsp/1.0 200 OK\r\nCSeq: 3\r\n\r\n") << false << 0
                                         << qint64(-1);
    QTest::newRow("empty") << QByteArray() << false << 0 << qint64(-1);
}

void TstRtspProtocol::statusLine()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, valid);
    QFETCH(int, status);
    QFETCH(qint64, cseq);
    RtspSessionState state;
    const RtspAnswerResult result = parseRtspAnswer(answer, state);
    QCOMPARE(result.valid, valid);
    // For a refused answer just the valid flag is checked; the other result fields are left open.
    if (valid) {
        QCOMPARE(result.status, status);
        QCOMPARE(result.cseq, cseq);
    }
}

// Checks how the Public header marks methods in the session state, and that marks from two answers
// add up in one state.
void TstRtspProtocol::publicMethods()
{
    RtspSessionState state;
    parseRtspAnswer("RTSP/1.0 200 OK\r\nCSeq: 1\r\nPublic: OPTIONS, DESCRIBE, SETUP, TEARDOWN, PLAY\r\n\r\n", state);
    QVERIFY(state.supports(RtspMethod::DESCRIBE));
    QVERIFY(state.supports(RtspMethod::SETUP));
    QVERIFY(state.supports(RtspMethod::TEARDOWN));
    QVERIFY(state.supports(RtspMethod::PLAY));
    QVERIFY(!state.supports(RtspMethod::GET_PARAMETER));
    QVERIFY(!state.supports(RtspMethod::PAUSE));

    // The header name is accepted in lower case, but the method names are not: the lower-case
    // entries leave no mark, while PLAY behind them in the same list still does.
    RtspSessionState lower;
    parseRtspAnswer("RTSP/1.0 200 OK\r\nCSeq: 1\r\npublic: options, describe, setup, PLAY, get_parameter\r\n\r\n",
                    lower);
    QVERIFY(!lower.supports(RtspMethod::DESCRIBE));
    QVERIFY(!lower.supports(RtspMethod::SETUP));
    QVERIFY(!lower.supports(RtspMethod::GET_PARAMETER));
    QVERIFY(lower.supports(RtspMethod::PLAY));

    // Marks are only ever added.
    parseRtspAnswer("RTSP/1.0 200 OK\r\nCSeq: 2\r\nPublic: GET_PARAMETER\r\n\r\n", state);
    QVERIFY(state.supports(RtspMethod::PLAY));
    QVERIFY(state.supports(RtspMethod::GET_PARAMETER));
}

// timeoutBefore is placed in the state before parsing, so a row can tell a timeout that was left
// alone from one that was overwritten.
void TstRtspProtocol::session_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("timeoutBefore");
    QTest::addColumn<QString>("sessionId");
    QTest::addColumn<int>("timeout");
    // The stored timeout is one less than the announced one, but not below 1: 60 gives 59, 2 gives
    // 1, and 1 stays 1.
    QTest::newRow("timeout 60") << QByteArray("Session: 1234;timeout=60") << 50 << QStringLiteral("1234") << 59;
    // With a blank after the semicolon the timeout parameter is not recognised. The result is the
    // default 50, neither 60 - 1 = 59 nor the earlier 30.
    QTest::newRow("blank after semicolon")
        << QByteArray("Session: 1234; timeout=60") << 30 << QStringLiteral("1234") << 50;
    // Without a semicolon the earlier timeout of 30 stays. The id loses its outer blanks but keeps
    // the inner one.
    QTest::newRow("no semicolon keeps") << QByteArray("Session:  ab cd ") << 30 << QStringLiteral("ab cd") << 30;
    QTest::newRow("timeout 1") << QByteArray("Session: 77;timeout=1") << 50 << QStringLiteral("77") << 1;
    QTest::newRow("timeout 2") << QByteArray("Session: 77;timeout=2") << 50 << QStringLiteral("77") << 1;
    // Any text behind the semicolon that is not a recognised timeout sets 50, so the earlier 30 is
    // lost here too.
    QTest::newRow("other parameter") << QByteArray("Session: 77;x=5") << 30 << QStringLiteral("77") << 50;
}

void TstRtspProtocol::session()
{
    QFETCH(QByteArray, header);
    QFETCH(int, timeoutBefore);
    QFETCH(QString, sessionId);
    QFETCH(int, timeout);
    RtspSessionState state;
    state.sessionTimeout = timeoutBefore;
    parseRtspAnswer("RTSP/1.0 200 OK\r\nCSeq: 3\r\n" + header + "\r\n\r\n", state);
    QCOMPARE(state.sessionId, sessionId);
    QCOMPARE(state.sessionTimeout, timeout);
}

// A port of -1 means that the answer named no usable server port. The client ports in the same
// line must not be mistaken for it.
void TstRtspProtocol::transportPorts_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("rtp");
    QTest::addColumn<int>("rtcp");
    QTest::newRow("transport") << QByteArray("Transport: RTP/AVP;unicast;client_port=8780-8781;server_port=6970-6971")
                               << 6970 << 6971;
    // The parameter name matches in any case and blanks around the number are skipped. The second
    // number is not used: 5000 gives an RTCP port of 5000 + 1 = 5001, not 5009.
    QTest::newRow("rtcp port is rtp + 1")
        << QByteArray("Transport: RTP/AVP;unicast;Server_Port= 5000 -5009") << 5000 << 5001;
    QTest::newRow("none") << QByteArray("Transport: RTP/AVP;unicast;client_port=8780-8781") << -1 << -1;
    // A line that starts with client_port is searched for server_port as well, without a Transport
    // header name in front.
    QTest::newRow("client_port line") << QByteArray("client_port=8780-8781;server_port=7000-7001") << 7000 << 7001;
    QTest::newRow("no number") << QByteArray("Transport: RTP/AVP;server_port=x-y") << -1 << -1;
}

void TstRtspProtocol::transportPorts()
{
    QFETCH(QByteArray, line);
    QFETCH(int, rtp);
    QFETCH(int, rtcp);
    RtspSessionState state;
    parseRtspAnswer("RTSP/1.0 200 OK\r\nCSeq: 3\r\n" + line + "\r\n\r\n", state);
    QCOMPARE(state.serverRtpPort, rtp);
    QCOMPARE(state.serverRtcpPort, rtcp);
}

// Runs a DESCRIBE answer through the parser and checks which SDP lines become tracks and which
// attributes each track receives.
void TstRtspProtocol::sdpTracks()
{
    RtspSessionState state;
    // Content-Length says 10 although the SDP is longer, and both tracks are still found: the
    // parser works on the bytes it is given, and counting the body is left to RtspAnswerAssembler.
    // Content-Base has to stand before Content-Type to be read as a header.
    const QByteArray answer = "RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-Base: rtsp://cam/live/\r\n"
                              "Content-Type: application/sdp\r\nContent-Length: 10\r\n\r\n"
                              "v=0\r\ns=Session\r\na=control:*\r\n"
                              "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 MPEG4-GENERIC/44100/2\r\na=control:trackID=1\r\n"
                              "m=video 0 RTP/AVP/TCP 96\r\na=rtpmap:96 H265/90000\r\na=control:trackID=0\r\n"
                              "m=video 0 RTP/AVP\r\na=rtpmap:96 H264/90000 extra\r\n";
    parseRtspAnswer(answer, state);
    QCOMPARE(state.contentBase, QStringLiteral("rtsp://cam/live/"));
    // Three m= lines give two tracks, because the last one has no payload type. Its H264 rtpmap
    // must not touch the video track before it, which stays H265.
    QCOMPARE(state.tracks.size(), 2);
    // Tracks keep the order of the SDP, so audio comes first. Kind is 1 for audio and 0 for video;
    // transport is 1 for RTP/AVP and 0 for RTP/AVP/TCP. The a=control:* ahead of the first m= line
    // belongs to no track.
    QCOMPARE(state.tracks[0].kind, 1);
    QCOMPARE(state.tracks[0].transport, 1);
    QVERIFY(!state.tracks[0].isH265);
    QCOMPARE(state.tracks[0].control, QStringLiteral("trackID=1"));
    QCOMPARE(state.tracks[1].kind, 0);
    QCOMPARE(state.tracks[1].transport, 0);
    QVERIFY(state.tracks[1].isH265);
    QCOMPARE(state.tracks[1].control, QStringLiteral("trackID=0"));
}

// The Content-Type line for SDP switches the parser over at once, not at the blank line. CSeq and
// Session lines behind it are therefore no longer read as headers, which leaves cseq at -1 and the
// session id empty.
void TstRtspProtocol::headerAfterSdpSwitchIsSdp()
{
    RtspSessionState state;
    parseRtspAnswer("RTSP/1.0 200 OK\r\nContent-Type: application/sdp\r\nCSeq: 2\r\nSession: 99\r\n\r\n", state);
    RtspSessionState fresh;
    QCOMPARE(parseRtspAnswer("RTSP/1.0 200 OK\r\nContent-Type: application/sdp\r\nCSeq: 2\r\n\r\n", fresh).cseq,
             qint64(-1));
    QVERIFY(state.sessionId.isEmpty());
}

// The track name is joined to the content base with exactly one slash, whether or not the base
// ends in one. With an empty base the request URL takes its place.
void TstRtspProtocol::setupUrl_data()
{
    QTest::addColumn<QString>("contentBase");
    QTest::addColumn<QString>("expected");
    QTest::newRow("base with slash") << QStringLiteral("rtsp://cam/live/")
                                     << QStringLiteral("rtsp://cam/live/trackID=0");
    QTest::newRow("base without slash") << QStringLiteral("rtsp://cam/live")
                                        << QStringLiteral("rtsp://cam/live/trackID=0");
    QTest::newRow("no base") << QString() << QStringLiteral("rtsp://cam:8554/trackID=0");
}

void TstRtspProtocol::setupUrl()
{
    QFETCH(QString, contentBase);
    QFETCH(QString, expected);
    QCOMPARE(rtspSetupUrl(contentBase, QStringLiteral("rtsp://cam:8554"), QStringLiteral("trackID=0")), expected);
}

// Cuts two answers at awkward points and checks that take() returns them whole, unchanged and in
// order.
void TstRtspProtocol::assemblesSplitAndJoinedAnswers()
{
    // Without Content-Length an answer ends at its blank line. The second answer needs 5 body
    // bytes more, which "v=0" and its line end fill exactly.
    const QByteArray first = "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n";
    const QByteArray second = "RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-Length: 5\r\n\r\nv=0\r\n";
    RtspAnswerAssembler assembler;
    QByteArray answer;
    assembler.append(first.left(10));
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::NeedMore);
    // This read completes the first answer and brings the second one short of its last two bytes,
    // so its header is whole but just 3 of 5 body bytes are there.
    assembler.append(first.mid(10) + second.left(second.size() - 2));
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::Answer);
    QCOMPARE(answer, first);
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::NeedMore); // body not complete
    assembler.append(second.right(2) + first);
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::Answer);
    QCOMPARE(answer, second);
    // One take() hands out one answer, so a caller has to repeat it until NeedMore to empty a
    // joined read.
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::Answer);
    QCOMPARE(answer, first);
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::NeedMore);
}

// Checks the limits on header, body and total buffer, and that the assembler can be used again
// after each refusal.
void TstRtspProtocol::refusesOversizedAnswers()
{
    RtspAnswerAssembler assembler;
    QByteArray answer;
    // One byte over the header limit and no blank line: the assembler gives up instead of waiting
    // for an end of header.
    assembler.append(QByteArray(RtspAnswerAssembler::kMaxHeaderBytes + 1, 'a'));
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::Bad);
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::NeedMore); // the bad bytes are gone

    assembler.append("RTSP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(RtspAnswerAssembler::kMaxBodyBytes + 1)
                     + "\r\n\r\n");
    // The announced length alone is enough for the refusal; no body byte has arrived. The negative
    // length below is refused in the same way.
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::Bad);
    assembler.append("RTSP/1.0 200 OK\r\nContent-Length: -4\r\n\r\n");
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::Bad);
    assembler.append("RTSP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(RtspAnswerAssembler::kMaxBodyBytes)
                     + "\r\n\r\n");
    // A body of exactly kMaxBodyBytes is still allowed, so the assembler waits for it.
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::NeedMore);

    // Whole answers that nobody takes pile up only to the bound.
    assembler.clear();
    const QByteArray small("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n");
    // The loop runs until the appended total is past kMaxBufferedBytes, so the last append must
    // overflow the buffer.
    for (int appended = 0; appended <= RtspAnswerAssembler::kMaxBufferedBytes; appended += small.size())
        assembler.append(small);
    QVERIFY(assembler.bufferedBytes() <= RtspAnswerAssembler::kMaxBufferedBytes);
    // The overflow is reported once as Bad, although the buffer was filled with valid answers. The
    // next answer is then accepted normally.
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::Bad);
    assembler.append(small);
    QCOMPARE(assembler.take(answer), RtspAnswerAssembler::Take::Answer);
}

// The tested functions work on bytes without sockets or timers, so no application object is
// created.
QTEST_APPLESS_MAIN(TstRtspProtocol)
#include "tst_rtspprotocol.moc"
