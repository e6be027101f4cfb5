#pragma once
#include <string>

// The save folder: the one place where the player's files live, the saves, the unlock file,
// "screen.txt", the error report and every other file the game keeps for the player. The game
// runs with the save folder as its working directory, so a file named without a folder lands
// in it.
//
//   started from its build folder   the working directory it was started in (`make play`
//                                   starts it in ~/.local/share/brinkhold)
//   installed                       $XDG_DATA_HOME/brinkhold, by default ~/.local/share/brinkhold
//   --save-dir DIR                  DIR, either way
//
// An installed game never writes beside its program or its data.
namespace platform {

// The folder an installed game keeps the player's files in: "brinkhold" in $XDG_DATA_HOME
// when that holds an absolute path, else in `home`/.local/share. Empty when `home` is empty
// or relative too.
std::string installedSaveDir(const char* xdgDataHome, const char* home);

// The player's home folder: $HOME, else the password database's entry; empty when neither
// is known.
std::string homeDir();

// Makes `dir` the save folder: creates it and any missing parents (readable by the player
// alone), checks that it is a folder the game can write in and makes it the working
// directory. False with a message naming the folder when it cannot be used.
bool enterSaveDir(const std::string& dir, std::string& error);

// The save folder (the working directory) as an absolute path ending with '/'.
std::string saveDir();

// `path` taken against the working directory: an absolute path, or `path` itself when it
// is empty or already absolute. For names the player gave before the save folder is entered.
std::string absolutePath(const std::string& path);

}  // namespace platform
