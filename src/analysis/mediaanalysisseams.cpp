/*
 * Supplies the callbacks through which the media analysis code reaches real dialogs and the disk.
 * Most build a dialog on the stack, run it modally and hand back its result, so the caller waits
 * until the user closes it.
 */
#include "albumparts/fileselectdialog.h"
#include "analysis/img3ddialog.h"
#include "analysis/mediaanalysisstate.h"
#include "colorpalette/ui/colorpalettedialog.h"
#include "measurepanels/cleartemptooltipdialog.h"
#include "widgets/exportdialogs.h"
#include "widgets/mainwindowlookup.h"
#include "widgets/pdftemplateselectdialog.h"
#include "widgets/savefiledialog.h"

#include <QMainWindow>
#include <QStorageInfo>

// The folder settings come in by value and selectFiles captures its own copy, so that callback
// does not depend on the caller's object.
MediaAnalysisSeams MediaAnalysisSeams::standard(FolderSettings folders)
{
    MediaAnalysisSeams seams;
    seams.saveFileName = [](QWidget *parent, const QString &caption, const QString &startName, const QString &filter) {
        return SaveFileDialog::getSaveFileName(parent, caption, startName, filter);
    };
    // Qt reports -1 when the folder's storage cannot be determined, so a negative result means
    // unknown, not full.
    seams.bytesAvailable = [](const QString &folder) { return QStorageInfo(folder).bytesAvailable(); };
    // The main window is looked up when the question is asked, not when the seams are built.
    seams.presetChoice = [](int presetNumber) {
        PresetTipDialog dialog(presetNumber, findMainWindow());
        return dialog.exec();
    };
    seams.clearToolsChoice = [] {
        ClearTempToolTipDialog dialog(findMainWindow());
        return dialog.exec();
    };
    seams.pdfTemplateChoice = [](QWidget *parent) {
        PdfTemplateSelectDialog dialog(parent);
        return dialog.exec();
    };
    seams.editPalette = [](QWidget *parent, const ColorPaletteUnit &palette, const QString &name, PaletteEdit &edit) {
        ColorPaletteDialog dialog(parent);
        dialog.setColorPaletteUnit(palette);
        dialog.setColorName(name);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        edit.name = dialog.colorName();
        // Starts from the input palette, so anything toColorPaletteUnit leaves unwritten keeps its
        // input value. On cancel, edit is untouched.
        edit.palette = palette;
        dialog.toColorPaletteUnit(edit.palette);
        edit.gradient = dialog.colorGradient();
        return true;
    };
    seams.show3D = [](QWidget *parent, const QVector<float> &temperatures, int width, int height, int paletteId,
                      int unit, bool flip, const QLinearGradient &gradient) {
        Img3DDialog dialog(parent);
        dialog.buildSurface(temperatures, width, height, paletteId, unit, flip, gradient);
        dialog.exec();
    };
    // An empty optional means the dialog was not accepted, which differs from an accepted empty
    // list.
    seams.selectFiles = [folders](QWidget *parent) -> std::optional<QStringList> {
        FileSelectDialog dialog(folders, parent, 1, 1);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.selectedFilePaths();
    };
    seams.runExportDialog = [](ExportDialog &dialog) { dialog.exec(); };
    return seams;
}
