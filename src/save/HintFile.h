#pragma once
// Which first-mission hints the player has done, kept between runs in a small file of its
// own beside the saves ("brinkholdhints", in the working directory), one field a line:
//
//   build 1
//   stone 0
//   focus 0
//
// It is replaced whole like the saves. Reading takes it field by field: a missing file means
// nothing done yet; a field that is absent or not 0 or 1 counts as not done, with a message
// naming it; unknown lines are ignored.
namespace savefiles {
inline constexpr const char* kHintFile = "brinkholdhints";
}

namespace hintfile {

enum Hint : int { kBuild = 0, kStone = 1, kFocus = 2, kCount = 3 };

struct Done {
    bool done[kCount] = {};
};

// The field names as they stand in the file.
const char* fieldName(int hint);

Done read(const char* path = savefiles::kHintFile);
// False when the file could not be replaced (the old one is kept).
bool write(const Done& d, const char* path = savefiles::kHintFile);

}  // namespace hintfile
