#pragma once

// The live parameter record: image mode, palette, isotherm, marks, measurement parameters,
// brightness and contrast, transparency, alignment offsets, global statistics, the live tools and
// the custom palette strips of the connected camera. Owned by RtAnalysisView; the live worker holds
// a pointer to it.
//
// Threads: the GUI thread writes the parameters while the worker reads them, and the worker
// writes the statistics. Every scalar field is a relaxed atomic, read and written whole, so a
// frame may mix old and new values but never sees a torn one. The tool map, the tool names, the
// serial number and the custom strips are guarded by the record's mutex: use the member functions,
// which take it, and copy what a frame needs at its start.

#include "base/temptooltypes.h"
#include "realtime/relaxedatomic.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QVector>

#include <mutex>

class RtAnalysisImgInfo final {
public:
    RtAnalysisImgInfo() = default;
    RtAnalysisImgInfo(const RtAnalysisImgInfo &) = delete;
    RtAnalysisImgInfo &operator=(const RtAnalysisImgInfo &) = delete;

    RelaxedAtomic<int> imgModel { 0 };
    RelaxedAtomic<int> colorPaletteId { 3 };
    RelaxedAtomic<int> isothermMode { 0 };
    RelaxedAtomic<bool> maxMarkOpen { true };
    RelaxedAtomic<bool> minMarkOpen { true };
    RelaxedAtomic<bool> centerMarkOpen { true };
    RelaxedAtomic<bool> textMarkOpen { true };
    RelaxedAtomic<double> emissivity { 0.95 };
    RelaxedAtomic<double> reflectTemp { 25.0 };
    RelaxedAtomic<double> humidity { 55.0 };
    RelaxedAtomic<double> distance { 1.0 };
    RelaxedAtomic<double> ambientTemp { 25.0 };
    RelaxedAtomic<double> atmosphereTemp { 25.0 };
    RelaxedAtomic<double> dewPointTemp { 0.0 };
    RelaxedAtomic<double> airTrans { 1.0 };
    RelaxedAtomic<double> seekDown { 0.0 };
    RelaxedAtomic<double> seekUp { 0.0 };
    RelaxedAtomic<bool> isFlip { false };
    // Over all pixels, shielded ones included; -1000 until the first temperature frame.
    RelaxedAtomic<double> frameMaxTemp { -1000.0 };
    RelaxedAtomic<double> frameMinTemp { 10000.0 };
    RelaxedAtomic<double> realRangeMin { 0.0 };
    RelaxedAtomic<double> realRangeMax { 0.0 };
    RelaxedAtomic<double> rangeMin { 0.0 };
    RelaxedAtomic<double> rangeMax { 0.0 };
    RelaxedAtomic<int> brightness { 50 };
    RelaxedAtomic<int> contrast { 50 };
    RelaxedAtomic<int> sharpness { 0 };
    RelaxedAtomic<double> gMaxTemp { -1000.0 };
    RelaxedAtomic<double> gMinTemp { 10000.0 };
    RelaxedAtomic<double> gAvgTemp { 0.0 };
    RelaxedAtomic<double> gCenterTemp { 0.0 };
    RelaxedAtomic<int> tempGear { 0 };
    RelaxedAtomic<int> lensType { 0 };
    RelaxedAtomic<int> alignLeft { 0 };
    RelaxedAtomic<int> alignTop { 0 };
    RelaxedAtomic<int> fuseValue { 50 };
    RelaxedAtomic<int> pipValue { 100 };
    // -1 before the first device.
    RelaxedAtomic<int> devType { -1 };
    RelaxedAtomic<int> irWidth { 640 };
    RelaxedAtomic<int> irHeight { 512 };
    RelaxedAtomic<int> toolOptId { -1 };
    RelaxedAtomic<int> centerX { 320 };
    RelaxedAtomic<int> centerY { 256 };
    RelaxedAtomic<bool> isVexoAutoAdjust { false };

    // The type with its sensor size and the centre at half of it (integer division).
    void setDevType(int type, const QSize &sensorSize);
    // Parameters back to their connection defaults; tools, gear, lens, statistics and strips stay.
    void reset(int type);
    // The global emissivity and that of every tool.
    void setEmissivity(double value);
    // Range limits and nominal range of the gear for the current device type, then the gear.
    void setTempGear(int gear);

    QString devSn() const;
    void setDevSn(const QString &sn);

    // Replaces the tool of that name, or stores a new one and appends the name.
    void setTempTool(const QString &name, const SendTempToolInfo &info);
    void removeTempTool(const QString &name);
    void clearTempTools();
    // One entry per name in creation order; a frame's copy shares the list until the next change.
    QVector<SendTempToolInfo> tempToolInfos() const;
    QList<QString> tempToolNames() const;
    int tempToolCount() const;

    // Stored mirrored vertically (top row last), replacing an older strip of the id.
    void setCustomPaletteImg(int id, const QImage &img);
    // Null when the id has none.
    QImage customPaletteImg(int id) const;

private:
    mutable std::mutex m_mutex;
    QString m_devSn;
    QVector<SendTempToolInfo> m_tempTools; // in creation order, one per name
    QList<QString> m_tempToolNames;
    QMap<int, QImage> m_customPaletteImgs;
};
