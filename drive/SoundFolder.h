#pragma once
// Sounds are switched off by giving the sound folder its second name, so that
// the fixed sound paths lead nowhere and every sound is silent.
#include "drive/DriveMap.h"

namespace kw::SoundFolder {

bool soundsOn(const DriveMap &drive);

struct SwitchResult {
    bool on = false;   // where the sounds are now: the check mark to show
    QString message;   // empty, or what to tell the candidate
};

// The Music command. The result's `on` always matches the folder that holds
// the sounds, also when a rename fails.
SwitchResult switchMusic(const DriveMap &drive, bool currentlyOn);

} // namespace kw::SoundFolder
