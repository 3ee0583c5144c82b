#pragma once

// The state of the media analysis page in parts by who writes them, each read by the other panels, and
// the seams through which the page asks the user (file dialogs, free space and the modal popups),
// replaceable by tests. GUI thread only.

#include "base/colorpaletteunit.h"
#include "base/settingsviews.h"
#include "base/temptooltypes.h"

#include <QLinearGradient>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <limits>
#include <optional>

class ExportDialog;
class QWidget;

// The page's own values: the scale, the units and the playback state. Written by the page only.
struct MediaPageView {
    double scaleFactor = 1.0;
    int spacing = 9;
    int tempUnit = 0;
    int distanceUnit = 0;
    int playState = 0; // 0 stopped, 1 playing, 2 paused

    bool isPlaying() const { return playState == 1; }
};

// The tool results and whole-image values. Written by MediaToolResults only.
struct MediaToolRecords {
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

    double gMaxTemp = kNaN;
    double gMinTemp = kNaN;
    double gCenterTemp = kNaN;
    double gAvgTemp = kNaN;
    // Results per tool name, owned here; toolNames holds the same names in the order of their first result.
    QMap<QString, TempToolInfo *> mTempToolInfos;
    QStringList toolNames;
    QString selectedToolName;
};

// The opened files, the open file's ranges and frame. Written by MediaOpenedFiles only.
struct MediaFileRecords {
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

    double rangeUpper = kNaN;
    double rangeLower = kNaN;
    double gearUpper = kNaN;
    double gearLower = kNaN;
    QSet<QString> addedPaths;
    int lensType = 0;
    // The shown frame's time stamp.
    qint64 lastTimeStamp = 0;
};

// The page's state, held by the page; each part is handed for writing to its one owner only.
struct MediaAnalysisState : MediaPageView, MediaToolRecords, MediaFileRecords {
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
};

// The result of an accepted custom palette edit.
struct PaletteEdit {
    QString name;
    ColorPaletteUnit palette;
    QLinearGradient gradient;
};

struct MediaAnalysisSeams {
    // QFileDialog::getSaveFileName.
    std::function<QString(QWidget *parent, const QString &caption, const QString &startName, const QString &filter)>
        saveFileName;
    // QStorageInfo::bytesAvailable of the volume holding the folder.
    std::function<qint64(const QString &folder)> bytesAvailable;
    // PresetTipDialog: 0 read, 1 save, -1 closed.
    std::function<int(int presetNumber)> presetChoice;
    // ClearTempToolTipDialog: 1 confirmed.
    std::function<int()> clearToolsChoice;
    // PdfTemplateSelectDialog: 0 to 2, -1 closed.
    std::function<int(QWidget *parent)> pdfTemplateChoice;
    // ColorPaletteDialog on a palette and its name; true when accepted, with the edit filled.
    std::function<bool(QWidget *parent, const ColorPaletteUnit &palette, const QString &name, PaletteEdit &edit)>
        editPalette;
    // Img3DDialog with the surface built, run modally.
    std::function<void(QWidget *parent, const QVector<float> &temperatures, int width, int height, int paletteId,
                       int unit, bool flip, const QLinearGradient &gradient)>
        show3D;
    // FileSelectDialog (photos and recordings, several files); nullopt when not accepted.
    std::function<std::optional<QStringList>(QWidget *parent)> selectFiles;
    // Runs the CSV export's dialog until the user closes it.
    std::function<void(ExportDialog &dialog)> runExportDialog;

    // The real dialogs; the files are picked from the album of folders.
    static MediaAnalysisSeams standard(FolderSettings folders);
};
