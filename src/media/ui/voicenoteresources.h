#pragma once

// The voice-note widgets' icons (with the player's play and pause icons); every voice-note
// widget calls this before it loads one. Cheap after the first call.
void ensureVoiceNoteResources();
