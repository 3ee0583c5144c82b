/*
 * Keeps one player thread at a time and relays its results. startStream replaces the player, and
 * stopStream ends it and clears m_player. Because queued signals may arrive after a replacement,
 * the slots compare sender() with m_player.
 */
#include "device/rtspclient.h"

#include "device/rtspplayter.h"

extern "C" {
#include <libavformat/avformat.h>
}

RtspClient::RtspClient(QObject *parent)
    : QObject(parent)
    , m_openTimeoutMs(RtspPlayter::kDefaultOpenTimeoutMs)
    , m_readTimeoutMs(RtspPlayter::kDefaultReadTimeoutMs)
{ }

RtspClient::~RtspClient()
{
    stopStream();
}

void RtspClient::setTimeouts(int openTimeoutMs, int readTimeoutMs)
{
    m_openTimeoutMs = openTimeoutMs;
    m_readTimeoutMs = readTimeoutMs;
}

bool RtspClient::startStream(const QString &url)
{
    stopStream();
    m_player = new RtspPlayter(this);
    avformat_network_init();
    // Connected and configured before start, so the thread runs with its final settings and no
    // early signal is lost.
    connect(m_player, &RtspPlayter::toShowImg, this, &RtspClient::toShowImg);
    connect(m_player, &RtspPlayter::streamEnd, this, &RtspClient::delStreamEnd);
    connect(m_player, &RtspPlayter::connectFlag, this, &RtspClient::delConnected);
    m_connected = false;
    m_player->setUrl(url);
    m_player->setUseUdp(true);
    m_player->setTimeouts(m_openTimeoutMs, m_readTimeoutMs);
    m_player->start();
    return true;
}

void RtspClient::stopStream()
{
    if (!m_player)
        return;
    m_player->requestStop();
    // The thread must have ended before the player is deleted.
    m_player->wait();
    m_player->deleteLater();
    m_player = nullptr;
    m_connected = false;
}

void RtspClient::delConnected(bool flag)
{
    // A success reported by a player that was already replaced is stale.
    if (flag && sender() != m_player)
        return;
    m_connected = flag;
    emit sendConnectFlag(flag);
}

void RtspClient::delStreamEnd()
{
    // A late end from a replaced player must not stop its successor.
    if (sender() != m_player)
        return;
    stopStream();
    emit streamEnd();
}
