#include "media/ui/voicenoteresources.h"

#include "media/ui/playerresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initVoiceNoteResourcesOnce()
{
    Q_INIT_RESOURCE(voicenote);
}

void ensureVoiceNoteResources()
{
    ensureMediaPlayerResources();
    static const bool done = (initVoiceNoteResourcesOnce(), true);
    Q_UNUSED(done)
}
