/*
 * Proposes a file name from the code's text, asks for the path, prints the PDF and reports the
 * outcome in a toast.
 */
#include "setting/qrcodeexport.h"

#include "setting/settingdialogs.h"
#include "widgets/qrcodepdf.h"
#include "widgets/qrcodewidget.h"
#include "widgets/windowtoast.h"

#include <QCoreApplication>
#include <QString>

QString proposedQrPdfName(const QString &text)
{
    constexpr int kWebPieceLength = 13;
    constexpr int kPlainPieceLength = 6;
    QString piece;
    if (text.startsWith(QLatin1String("https://")))
        piece = text.mid(7, kWebPieceLength);
    else if (text.startsWith(QLatin1String("http://")))
        piece = text.mid(6, kWebPieceLength);
    else
        piece = text.left(kPlainPieceLength);
    // The web pieces start with the scheme's second slash, so only the end can cut a pair.
    if (!piece.isEmpty() && piece.at(piece.size() - 1).isHighSurrogate())
        piece.chop(1);
    // Separators must go because the caller appends the name to the album folder; one left in
    // would point into a subfolder.
    piece.remove(QLatin1Char('/'));
    piece.remove(QLatin1Char('\\'));
    return piece + QLatin1String(".pdf");
}

void exportQrCodePdf(QWidget *parent, const FolderSettings &folders, const QrCodeWidget &code, const QString &caption,
                     const QString &filter, QTextOption::WrapMode wrapMode)
{
    const QString text = code.text();
    if (text.isEmpty())
        return;
    // The dialog's answer, not this proposal, decides where the file goes.
    const QString proposed = folders.albumDir() + QLatin1Char('/') + proposedQrPdfName(text);
    const QString path = SettingDialogs::instance().saveFileName(parent, caption, proposed, filter);
    if (path.isEmpty())
        return;
    // A free function has no tr(), so the translation context is named explicitly and must match
    // the one in the translation files.
    if (printQrCodePdf(code, path, wrapMode))
        showWindowToast(parent, QCoreApplication::translate("QrCodeSettingWidget", "导出成功"), path);
    else
        showWindowToast(parent, QCoreApplication::translate("QrCodeSettingWidget", "导出失败"));
}
