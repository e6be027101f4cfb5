// One libFuzzer target: feeds every input to the reader named by BH_FUZZ_READER.
#include <cstdio>
#include <cstdlib>

#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzzing::Reader* reader = [] {
        const fuzzing::Reader* r = fuzzing::findReader(BH_FUZZ_READER);
        if (!r) {
            std::fprintf(stderr, "no reader named %s\n", BH_FUZZ_READER);
            std::exit(2);
        }
        return r;
    }();
    reader->feed(data, size);
    return 0;
}
