#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
    const char* out = "data";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", out, ec.message().c_str());
        return 1;
    }
    return 0;
}
