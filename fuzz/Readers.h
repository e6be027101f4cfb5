#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The game's readers of outside input, each fed one input as the game would meet it: from
// memory where the reader takes text, otherwise through a file in a private scratch folder.
// The fuzz targets and the regression test of kept inputs call the same functions.
namespace fuzzing {

using Feed = void (*)(const uint8_t* data, std::size_t size);

struct Reader {
    const char* name;  // also the folder of its kept inputs and of its corpus
    Feed feed;
};

// Every reader, in a fixed order.
const std::vector<Reader>& readers();
// The reader of that name; nullptr when there is none.
const Reader* findReader(const std::string& name);

// The scratch folder the inputs are written to (made on first use, removed at exit).
const std::string& scratchDir();

}  // namespace fuzzing
