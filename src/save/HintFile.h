#pragma once
// Which hints the player has done, kept between runs in a small file of its own beside the
// saves ("brinkholdhints", in the working directory), one field a line: the first mission's
// three, then those shown once where something new appears (the second tower family, the
// first board, the first boss, and each kind of stone, a to h):
//
//   build 1
//   stone 0
//   focus 0
//   family2 0
//   board 0
//   boss 0
//   stone-a 1
//   ...
//   stone-h 0
//
// It is replaced whole like the saves. Reading takes it field by field: a missing file means
// nothing done yet; a field that is absent or not 0 or 1 counts as not done, with a message
// naming it; unknown lines are ignored.
namespace savefiles {
inline constexpr const char* kHintFile = "brinkholdhints";
}

namespace hintfile {

enum Hint : int {
    kBuild = 0,
    kStone = 1,
    kFocus = 2,
    kFirstMissionCount = 3,  // the first mission's hints come first
    kSecondFamily = 3,
    kBoard = 4,
    kBoss = 5,
    kStoneKindA = 6,  // one a kind of stone: kStoneKindA + (kind - the first stone kind)
    kStoneKinds = 8,
    kCount = kStoneKindA + kStoneKinds,
};

struct Done {
    bool done[kCount] = {};
};

// The field names as they stand in the file.
const char* fieldName(int hint);

Done read(const char* path = savefiles::kHintFile);
// False when the file could not be replaced (the old one is kept).
bool write(const Done& d, const char* path = savefiles::kHintFile);

}  // namespace hintfile
