#pragma once

// The GUI side of saving an open recording: everything the saver reads is gathered from the view
// on the GUI thread, then the saver runs on the global thread pool behind a wait box. GUI thread.

#include "analysis/ktrsaver.h"

class AnalysisWidget;
class QWidget;

// The save of the open recording to targetPath with the view's current analysis.
KtrSaveInput ktrSaveInputOf(const AnalysisWidget &view, const QString &targetPath, const QStringList &diffs,
                            const QMap<int, ColorPaletteUnit> &palettes, const QString &remarks);

// Runs the saver on the global thread pool while a wait box over boxParent blocks input; its
// KtrSaveResult.
int runKtrSave(QWidget *boxParent, const KtrSaveInput &input);
