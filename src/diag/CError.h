#pragma once
#include <cstdint>
#include <string>

// The report of a failed platform call: where it happened, what failed and why. reportError
// shows it in a dialog that lets the player end the game, debug it or carry on.
class CError {
public:
    // The file every report is written to, in the working directory.
    static constexpr const char* kReportFile = "错误报告 Error report.txt";

    // reason is the code's symbolic name, its hexadecimal value when it has none, and empty
    // when the code is 0.
    CError(int32_t code, std::string file, int32_t line, std::string name);

    // The report: place, line, name and, when there is one, the reason.
    std::string text() const;
    // Writes the report to kReportFile in the working directory (created or truncated);
    // false when the file cannot be written.
    bool writeReport() const;

    // Shows the report with Abort, Retry and Ignore. Abort ends the process at once; Retry
    // returns false when a debugger is attached (the caller then breaks into it) and otherwise
    // ends the process like Abort; Ignore, or a dialog that cannot be shown, returns true.
    // Callers: if (!CError::reportError(code, __FILE__, __LINE__, name)) diag::breakIntoDebugger();
    static bool reportError(int32_t code, const char* file, int32_t line, const std::string& name);

    // The reason text for a result code.
    static std::string reasonFor(int32_t code);

    std::string file;
    int32_t line = 0;
    std::string name;
    std::string reason;
};
