#pragma once

// The debugger hooks of the error report.
namespace diag {

// Whether a debugger (any tracer) is attached to the process.
bool debuggerAttached();
// Stops in the attached debugger; does nothing when none is attached.
void breakIntoDebugger();

}  // namespace diag
