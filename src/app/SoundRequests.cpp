/*
 * Defines the table of the 42 sound slots and a helper that hands every slot's file name, in table
 * order, to CWaveSound::prefetch. Each entry's position is its slot number in the SoundSlot enum:
 * index 31 is sound_completedlevel.wav and SLOT_LEVEL_WON is 31. Slots 1..12 and 13..24 list the
 * same twelve files, and 34/35 and 36/37 repeat a file, so serveSoundRequests can start a second
 * copy while the first is still playing.
 */
#include "app/SoundRequests.h"

#include <string>
#include <vector>

#include "audio/CWaveSound.h"

// Entries with hasVolume false carry volume 0. The others give a level in hundredths of a decibel,
// so -1000 is 10 dB down. Reordering entries changes which file each SoundSlot number refers to.
const SoundSlotInfo kSoundSlots[42] = {
    {"backmusic0.wav", false, 0},
    {"sound_action0.wav", true, -1000},
    {"sound_action1.wav", false, 0},
    {"sound_action2.wav", true, -1000},
    {"sound_action3.wav", true, -1000},
    {"sound_action4.wav", true, -1000},
    {"sound_action5.wav", true, -1000},
    {"sound_action6.wav", true, -1800},
    {"sound_action7.wav", false, 0},
    {"sound_action8.wav", false, 0},
    {"sound_action9.wav", true, -500},
    {"sound_action10.wav", true, -1000},
    {"sound_action11.wav", true, -1000},
    {"sound_action0.wav", true, -1000},
    {"sound_action1.wav", false, 0},
    {"sound_action2.wav", true, -1000},  // the fire shot: both voices at one level
    {"sound_action3.wav", true, -1000},
    {"sound_action4.wav", true, -1000},
    {"sound_action5.wav", true, -1000},
    {"sound_action6.wav", true, -1800},
    {"sound_action7.wav", false, 0},
    {"sound_action8.wav", false, 0},
    {"sound_action9.wav", true, -500},
    {"sound_action10.wav", true, -1000},
    {"sound_action11.wav", true, -1000},
    {"sound_bi_3.wav", false, 0},
    {"sound_bi_4.wav", false, 0},
    {"sound_click_1.wav", true, -1000},
    {"sound_click_2.wav", true, -1000},
    {"sound_click_3.wav", false, 0},
    {"sound_click_4.wav", true, -1000},
    {"sound_completedlevel.wav", false, 0},
    {"sound_failed.wav", false, 0},
    {"sound_createtower.wav", false, 0},
    {"sound_enemyfinish.wav", false, 0},
    {"sound_enemyfinish.wav", false, 0},
    {"sound_enemyout1.wav", false, 0},
    {"sound_enemyout1.wav", false, 0},
    {"sound_enemyout3.wav", false, 0},
    {"sound_logo.wav", false, 0},
    {"sound_superaction.wav", false, 0},
    {"sound_upgradetower.wav", false, 0},
};

void prefetchSounds() {
    std::vector<std::string> files;
    // Repeated files such as the second tower voices and the escape and enemy-out pairs appear in
    // the list once per slot that names them.
    for (const SoundSlotInfo& slot : kSoundSlots) files.emplace_back(slot.file);
    CWaveSound::prefetch(files);
}
