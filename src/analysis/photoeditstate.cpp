/*
 * Writes the edits of a photo one after another into a single byte array through QDataStream, so
 * that two states can be compared as plain bytes. The order of the writes is the format: a field
 * added or moved changes the result for every photo.
 */
#include "analysis/photoeditstate.h"

#include "analysis/photosaveinput.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray photoEditState(const PhotoSaveInput &input)
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    for (const TempToolSaveInfo &tool : input.tools)
        out << tool.toolType << tool.toolIndex << tool.polygon << tool.ems << tool.znmbList << tool.znmbBools;
    // The count after the entries marks where the tools end and the doodles begin, so the boundary
    // between the two lists is part of the bytes.
    out << int(input.tools.size());
    for (const DoodleSaveInfo &doodle : input.doodles)
        out << doodle.polygon << doodle.penColor << doodle.penWidth;
    out << int(input.doodles.size()) << input.orientation << input.pipBlendRect;

    const AnalysisImgInfo &info = input.info;
    out << info.filePath() << info.imageMode() << info.mixTrans() << info.pipTrans() << info.colorPaletteId()
        << info.isothermMode() << info.seekDown() << info.seekUp() << info.isFlipColorPalette() << info.rangeLimitMin()
        << info.rangeLimitMax() << info.brightness() << info.contrast() << info.sharpness() << info.showMaxTemp()
        << info.showMinTemp() << info.showCenterTemp() << info.showValueTemp() << info.emissivity() << info.reflexTemp()
        << info.humidity() << info.distance() << info.tempAir() << info.tempEnv() << info.airTrans()
        << info.voiceRemarkPath() << info.alignLeft() << info.alignTop();

    out << input.diffToolNames << input.remarkText;
    for (auto it = input.customPalettes.cbegin(); it != input.customPalettes.cend(); ++it) {
        QJsonObject palette;
        // QJsonObject keeps its keys sorted, so equal palettes give equal compact text whatever
        // order writeJson() sets them in.
        it.value().writeJson(palette);
        out << it.key() << QJsonDocument(palette).toJson(QJsonDocument::Compact);
    }
    return state;
}
