#pragma once

// The three photo layouts of loadImageData. Internal to this folder; loading thread only.

class LeanJsonDocument;
class QJsonObject;
class QString;

namespace pdfload {

class LoadState;

// Families B and C: the saved-image document with the raw frame, gray picture and YUV visible picture.
void loadSavedImage(LoadState &state, const LeanJsonDocument &document);
// Family A: the analysis document converted by the family's engine object.
void loadAnalysisDocument(LoadState &state, const LeanJsonDocument &document);
// Family S: the camera block at the end of the file, with or without a document.
void loadCameraBlock(LoadState &state, const QString &filePath, const QJsonObject &document);

} // namespace pdfload
