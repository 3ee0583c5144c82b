/*
 * Packs the first recorded frame with the live state's tools, doodles, palettes and unit into one
 * FirstFrameSource, and lets the family's preview function measure and draw from it. The source is
 * rebuilt on every call and nothing is kept between calls. Shields come from the last record for
 * families B and A and from the image data for family C, so each caller passes its own list.
 */
#include "realtime/rtrecordpreview.h"

#include "base/devicefamily.h"
#include "filemodel/tempblockwriter.h"
#include "measurecore/ktrfirstframe.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"
#include "records/saveimgjson.h"

namespace {

// The raw block must start at the temperature data the family's layout expects, so the device type
// decides whether a prefix is cut. QByteArray::mid yields an empty array when the record is
// shorter than the prefix.
FirstFrameSource sourceOf(const SaveKtrFileData &data, const RtRecordState &state, const QList<QPolygonF> &shields)
{
    const RtPhotoState &v = state.view;
    FirstFrameSource source;
    source.devType = v.devType;
    source.width = v.irWidth;
    source.height = v.irHeight;
    // Family C records carry the recorder's header; the preview takes the short block behind its prefix.
    source.raw
        = isFamilyC(v.devType) ? data.firstTempData.mid(TempBlockWriter::kRecorderPrefixSize) : data.firstTempData;
    source.y8 = data.firstFrameY8;
    source.shields = shields;
    source.tools = v.tools;
    source.doodles = state.doodles;
    source.palettes = v.customPalettes;
    source.tempUnit = state.tempUnit;
    return source;
}

} // namespace

// The check runs on the same source as the drawing, so both see the same cut of the raw block; it
// passes no shields.
bool hasRecordedFirstFrame(const SaveKtrFileData &data, const RtRecordState &state)
{
    return hasWholeFirstFrame(sourceOf(data, state, {}));
}

QImage textFamilyPreview(const SaveKtrFileData &data, const QvoKgXSaveKtrJson &first, const QvoKgXSaveKtrJson &last,
                         const RtRecordState &state)
{
    return renderOrientedPreview(
        familyBFirstFramePreview(first, last, state.view.colorPaletteId, sourceOf(data, state, last.shields())));
}

// first is not const because the preview call writes into it; a caller that stores the record
// needs to do so after this call.
QImage mqttFamilyPreview(const SaveKtrFileData &data, ImgAnalysisJson &first, const ImgAnalysisJson &last,
                         const RtRecordState &state)
{
    return renderOrientedPreview(familyAFirstFramePreview(first, last, sourceOf(data, state, last.shields())));
}

QImage systemFamilyPreview(const SaveKtrFileData &data, const SaveImgData &image, const RtRecordState &state)
{
    const KtrPreviewInput preview
        = familyCFirstFramePreview(image.parameterSetting(), state.realRangeMin, state.realRangeMax,
                                   state.view.transform, sourceOf(data, state, image.shields()));
    // Composition comes before the transform, so the infrared and visible pictures are joined in
    // the unturned orientation and then turned as one.
    const QImage picture
        = composeUnscaledFrame(state.compose, renderKtrPreview(preview), data.firstVisImage, state.align);
    return picture.transformed(preview.transform, Qt::FastTransformation);
}
