/*
 * Builds the report of a failed call from its result code, source position and name, writes it to
 * a file and shows it with Abort, Retry and Ignore; the constructor resolves the reason once
 * through reasonFor.
 */
#include "diag/CError.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "diag/Debugger.h"
#include "diag/ResultCodes.h"
#include "platform/MessageBox.h"
#include "platform/PlainFile.h"

CError::CError(int32_t code, std::string file_, int32_t line_, std::string name_)
    : file(std::move(file_)), line(line_), name(std::move(name_)), reason(reasonFor(code)) {}

std::string CError::reasonFor(int32_t code) {
    if (code == 0) return {};
    if (const char* n = diag::hr::nameOf(code)) return n;
    char hex[16];
    // Going through uint32_t prints a negative code as its 32-bit pattern: an unnamed 0x80070002
    // gives "0x80070002", which fits the buffer.
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(static_cast<uint32_t>(code)));
    return hex;
}

std::string CError::text() const {
    std::string t = "遇到了一个错误。\n\n";
    t += "\n文件：" + file;
    t += "\n行  ：" + std::to_string(line);
    t += "\n名称：" + name;
    if (!reason.empty()) t += "\n原因：" + reason;
    return t;
}

bool CError::writeReport() const {
    std::string why;
    std::FILE* f = platform::openWriteStream(kReportFile, why);
    if (!f) return false;
    const std::string t = text();
    const bool written = std::fwrite(t.data(), 1, t.size(), f) == t.size();
    // The stream is closed even after a short write, and both must succeed.
    return std::fclose(f) == 0 && written;
}

bool CError::reportError(int32_t code, const char* file, int32_t line, const std::string& name) {
    // A null file name becomes empty, since a std::string cannot be built from null.
    const CError error(code, file ? file : "", line, name);
    const std::string message =
        error.text() + "\n\n按“终止”键终止程序，按“重试”键调试程序，按“忽略”键继续运行。";
    switch (platform::abortRetryIgnoreBox(message, "程序错误", platform::BoxIcon::Error)) {
        case platform::BoxAnswer::Abort:
            std::abort();
        case platform::BoxAnswer::Retry:
            // Without a debugger there is nothing to retry in: end like Abort.
            if (!diag::debuggerAttached()) std::abort();
            return false;
        default:
            return true;
    }
}
