#pragma once

// What the user's edits of an open photo change in the file it is saved to: the tools and doodles with
// their geometry and emissivity, the orientation, the display and measurement settings, the inset, the
// compare groups, the custom palettes and the note; not the results that follow from them nor the
// pictures. Two equal states save the same analysis. Pure; any thread.

#include <QByteArray>

struct PhotoSaveInput;

QByteArray photoEditState(const PhotoSaveInput &input);
