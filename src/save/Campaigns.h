#pragma once
#include <cstdint>

class Progress;

// The three campaigns of mission select and which of their missions the player may start.
//
//   0  "The Veldra"    missions 0..4, opened by the unlock file alone, as they always were
//   1  "The Frontier"  missions 5..19
//   2  "The Boards"    missions 50..59
//
// Winning the first campaign (the unlock file at 5 or more, or mission 4 won) opens missions
// 5 and 50; inside the frontier and the boards, a mission opens once the one before it is
// open and won. Nothing beyond the first five opens without the wins that lead to it.
struct Campaign {
    const char* name;
    int32_t first, last;
};

namespace campaigns {

inline constexpr int kCount = 3;
const Campaign& campaign(int index);
// The campaign of a mission, or -1 for a mission in none.
int of(int32_t mission);
// A short name of the mission, or "" for one in no campaign.
const char* missionName(int32_t mission);

// The first campaign is won: the frontier and the boards are open (mission select shows
// their tabs, the medals and the totals only from then on).
bool firstWon(int32_t unlockValue, const Progress& progress);
// Whether the mission may be started, from the unlock value and the wins of the progress.
bool open(int32_t mission, int32_t unlockValue, const Progress& progress);

// The mission whose win opens this one: the one before it in its campaign, the first
// campaign's last for the first mission of the others; -1 for the very first mission and a
// mission in no campaign.
int32_t openedBy(int32_t mission);

// The mission the arrows lead to inside its campaign, wrapping at the ends.
int32_t next(int32_t mission);
int32_t previous(int32_t mission);

}  // namespace campaigns
