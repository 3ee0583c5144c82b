#pragma once

// Loading of a radiometric photo of any device family into a report data source: texts,
// parameters, temperatures and tool statistics, the rendered infrared picture, the visible picture
// and the settings that combine them.
//
// Runs on a thread-pool thread (or the GUI thread when a source is replaced) and touches no
// widget; the data source must not be read by anyone else while it runs. Uses the process-wide
// strip cache and image-algorithm objects, which are thread-safe.

class LeanJsonDocument;
class PdfDataSource;
class QJsonObject;
class QString;

// Fills source from the photo at filePath whose document readFileDocument returned (empty for a family S
// photo without one). The device type, display and sensor sizes are the ones source already holds
// (setDeviceType, or set by hand for types without a registry row). The load starts from a fresh
// data source that keeps only the device type, the sizes, deviceModel, imageSize, fileName and the
// units, so nothing of an earlier photo survives it. Malformed or short data skips its step.
void loadImageData(PdfDataSource &source, const QString &filePath, const LeanJsonDocument &document);
// The same from a document parsed whole.
void loadImageData(PdfDataSource &source, const QString &filePath, const QJsonObject &document);
