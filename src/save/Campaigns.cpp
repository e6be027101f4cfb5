/*
 * Holds the three campaigns' mission ranges and names, and decides which missions are open and
 * which mission comes before and after one. Missions are numbered 0..19 and 50..59. of maps a
 * number to its campaign, or -1 outside every range, and the other functions go through it.
 * Campaign 0 opens by the unlock value alone; the others open once campaign 0 is won and each
 * earlier mission in their own range is won.
 */
#include "save/Campaigns.h"

#include "save/Progress.h"

namespace campaigns {

namespace {

const Campaign kCampaigns[kCount] = {
    {"The Veldra", 0, 4},
    {"The Frontier", 5, 19},
    {"The Boards", 50, 59},
};

// One name a mission, in the order of the progress file's slots: 0..19, then 50..59.
const char* const kNames[Progress::kMissions] = {
    "Green Ford",     "Ember Wood",     "Dune Gate",     "Frost Pass",   "Mire Crossing",
    "Ashfall",        "Heather Ridge",  "Lion Plain",    "Pinewatch",    "Old Keep",
    "Copper Leaves",  "White Hollow",   "Stone Heights", "Reed Marsh",   "Crown Ruins",
    "Sand Sea",       "Dark Pines",     "Cinder Road",   "Dry Grass",    "Last Meadow",
    "Court of Leaves", "Court of Frost", "Highland Court", "Marsh Court", "Kings Court",
    "Sand Court",     "Pine Court",     "Ash Court",     "Sun Court",    "Meadow Court",
};

constexpr int32_t kFirstCampaignWon = 5;  // the unlock value once mission 4 is won

}  // namespace

// Indices out of range, including of's -1, fall back to campaign 0.
const Campaign& campaign(int index) { return kCampaigns[index < 0 || index >= kCount ? 0 : index]; }

int of(int32_t mission) {
    for (int i = 0; i < kCount; ++i)
        if (mission >= kCampaigns[i].first && mission <= kCampaigns[i].last) return i;
    return -1;
}

const char* missionName(int32_t mission) {
    const int slot = of(mission) < 0 ? -1 : Progress::slotOf(mission);
    return slot < 0 ? "" : kNames[slot];
}

bool firstWon(int32_t unlockValue, const Progress& progress) {
    return unlockValue >= kFirstCampaignWon || progress.won(kCampaigns[0].last);
}

bool open(int32_t mission, int32_t unlockValue, const Progress& progress) {
    const int c = of(mission);
    if (c < 0) return false;
    // In campaign 0 the unlock value decides: mission 3 is open once unlockValue is at least 3.
    if (c == 0) return unlockValue >= mission;
    if (!firstWon(unlockValue, progress)) return false;
    // each mission before it in its campaign won
    for (int32_t m = kCampaigns[c].first; m < mission; ++m)
        if (!progress.won(m)) return false;
    return true;
}

int32_t openedBy(int32_t mission) {
    const int c = of(mission);
    if (c < 0 || mission == kCampaigns[0].first) return -1;
    // The first mission of a later campaign is opened by mission 4, so openedBy(50) is 4 and
    // openedBy(7) is 6; mission 0 has none.
    return mission == kCampaigns[c].first ? kCampaigns[0].last : mission - 1;
}

int32_t next(int32_t mission) {
    const Campaign& c = campaign(of(mission));
    // Wraps within the campaign, so next(19) is 5. A number outside every campaign maps to
    // campaign 0 and gives 0.
    return mission < c.first || mission >= c.last ? c.first : mission + 1;
}

int32_t previous(int32_t mission) {
    const Campaign& c = campaign(of(mission));
    // Wraps the other way, so previous(5) is 19.
    return mission <= c.first || mission > c.last ? c.last : mission - 1;
}

}  // namespace campaigns
