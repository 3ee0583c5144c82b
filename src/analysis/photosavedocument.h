#pragma once

// The documents and family S block changes of an analysed photo, built from a save input.
// Pure functions; any thread.

#include "filemodel/familysblock.h"

#include <QJsonObject>

struct PhotoSaveInput;

// The SaveImgJson document of a family B or C photo.
QJsonObject familyBCDocument(const PhotoSaveInput &input);
// The ImgAnalysisJson document of a family A photo, or (familyS) of a family S photo.
QJsonObject analysisDocument(const PhotoSaveInput &input, bool familyS);
// The fields of the family S camera block the analysis changed.
FamilySBlock::Changes familySChanges(const PhotoSaveInput &input);
