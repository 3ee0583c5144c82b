/*
 * Puts the state of an open file onto the image view in two stages. showOpenedFrame clears the
 * scene and sets its size, range, unit, markers and frame. restoreToolsAndMarks then adds what the
 * file saved; it clears nothing itself and so relies on a scene already prepared for that file.
 */
#include "analysis/analysisviewrestore.h"

#include "base/devicefamily.h"
#include "base/temperatureframe.h"
#include "graphics/graphicsview.h"
#include "measurecore/analysisimginfo.h"

void restoreToolsAndMarks(GraphicsView &view, const AnalysisImgInfo &info, const TemperatureFrame &frame)
{
    view.setTemperature(frame);
    view.updateGlobalMarkers(info.maxX(), info.maxY(), info.minX(), info.minY(), info.centerX(), info.centerY(),
                             info.gMaxTemp(), info.gMinTemp(), info.gCenterTemp());
    if (info.filePath().endsWith(QLatin1String("ktr")))
        view.setTimeStamp(info.frameTimeStamp());
    view.setMarkOpenState(3, info.showValueTemp());
    view.setMarkOpenState(0, info.showCenterTemp());
    view.setMarkOpenState(1, info.showMaxTemp());
    view.setMarkOpenState(2, info.showMinTemp());
    // A shield travels as two opposite corners: a rectangle from (10, 20) to (50, 60) becomes a
    // polygon of just those points.
    for (const QRectF &rect : info.shieldRects())
        view.createShieldRectTool(QPolygonF(QVector<QPointF> { rect.topLeft(), rect.bottomRight() }), -1);
    // An outline is rebuilt from the polygons stored under its tool index and its pixel matrix;
    // other kinds need only their own polygon.
    for (const SendTempToolInfo &tool : info.tempTools()) {
        if (tool.toolType == ToolOutline) {
            view.createOutlineTool(info.outlinePolygonsOf(tool.toolIndex), tool.polygon.boundingRect(),
                                   tool.isContineMatrix, tool.ems, tool.toolIndex);
        } else {
            view.createTempTool(tool.toolType, tool.polygon, tool.ems, tool.toolIndex);
        }
    }
    for (const GraffitiJson &doodle : info.graffitis())
        view.createDoodleItem(doodle.list(), doodle.penColor());
    view.updateSmartMeters(info.smartMeters());
}

bool showOpenedFrame(GraphicsView &view, const AnalysisImgInfo &info, const TemperatureFrame &frame, int tempUnit)
{
    view.resetScene();
    const float ems = info.emissivity();
    // A type without a registry row shows its image in the scene of the sensor it was opened with.
    const int devType = info.devType();
    const QSize sensor = info.sensorSize();
    const bool sized = irSize(devType).isEmpty()
        ? view.setSensorAndSceneSize(sensor, QSizeF(sceneSizeOfSensor(devType, sensor)), ems, maxToolCount(devType))
        : view.setIRSizeAndEms(devType, &ems);
    view.storeRealTempRange(info.rangeLimitMin(), info.rangeLimitMax());
    view.changeTempUnit(TempUnitType(tempUnit));
    view.placeGlobalMarkers(info.maxX(), info.maxY(), info.minX(), info.minY(), info.centerX(), info.centerY());
    view.setTemperature(frame);
    view.setDrawEnabled(false);
    // The steps above run even when sizing failed, so the caller learns of the failure only from
    // this result.
    return sized;
}
