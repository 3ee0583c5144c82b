#pragma once

// The folders the engine writes its working files to, as the settings give them. Whoever builds an
// engine part hands it these values; the part never reads the settings itself.

#include <QString>

struct StorePaths {
    // Voice notes recorded or taken out of opened photos and recordings; the only notes a delete
    // removes from disk.
    QString voiceNotes;
    // Playable copies of the video inside opened recordings.
    QString videoCopies;
    // The Word export's working folders.
    QString reportWork;
};
