#pragma once

// The trend chart of the live page: the whole image ("G", "全图") and the chosen tools against wall-clock
// time, one sample per whole-image temperature update, the last 20 s shown; the hover readout while extended
// and the CSV export of every sample since the last clear. Keys are the clock's milliseconds / 1000, read as
// local time. GUI thread only.

#include "base/settingsviews.h"
#include "measurepanels/trendchartwidget.h"

#include <QColor>
#include <QMap>
#include <QStringList>

#include <functional>

struct TempToolInfo;

class RtMeasuringToolChartWidget final : public TrendChartWidget {
    Q_OBJECT
public:
    // Milliseconds since the epoch.
    using Clock = std::function<qint64()>;
    // Asks for the export file: (parent, title, proposed path, filter) → the chosen path, empty when cancelled.
    using SaveFileAsk = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    // The export is proposed in the album folder of folders.
    explicit RtMeasuringToolChartWidget(FolderSettings folders, QWidget *parent = nullptr);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setSaveFileAsk(SaveFileAsk ask) { m_saveFileAsk = std::move(ask); }

public slots:
    // Shows the names of the map ("G" for the whole image) in their colours, in the live page's tool order.
    void updateGraph(const QMap<QString, QColor> &updateGraphToolMaps, bool isRepaint,
                     const QStringList &toolOrderNames);
    // One sample at the clock's time: the whole image's statistics and every shown tool of the map, in Celsius.
    // The plot is drawn again once the event loop runs, with the time window, the value range and the hover
    // readout brought up to every sample since the last drawing.
    void updateTemp(QMap<QString, TempToolInfo *> *mTempToolInfos, float maxTemp, float minTemp, float avgTemp);
    // The unit of later samples; recorded samples keep theirs.
    void setTemperatureUnit(int unit);
    void on_excelBtn_clicked() override;

private:
    // Before each drawing: the axes and the hover readout follow the samples taken since the last one.
    void showNewSamples();

    FolderSettings m_folders;
    Clock m_clock;
    SaveFileAsk m_saveFileAsk;
    int m_unshownSamples = 0;
};
