#pragma once
#include <cstdint>

// Result codes of failed platform calls, in the 32-bit form the error report takes
// (negative = failure). The names are the ones the report prints.
namespace diag::hr {

constexpr int32_t code(uint32_t bits) { return static_cast<int32_t>(bits); }

constexpr int32_t S_OK = 0;
constexpr int32_t S_FALSE = 1;
constexpr int32_t E_NOTIMPL = code(0x80004001u);
constexpr int32_t E_NOINTERFACE = code(0x80004002u);
constexpr int32_t E_POINTER = code(0x80004003u);
constexpr int32_t E_ABORT = code(0x80004004u);
constexpr int32_t E_FAIL = code(0x80004005u);
constexpr int32_t E_UNEXPECTED = code(0x8000FFFFu);
constexpr int32_t E_ACCESSDENIED = code(0x80070005u);
constexpr int32_t E_HANDLE = code(0x80070006u);
constexpr int32_t E_OUTOFMEMORY = code(0x8007000Eu);
constexpr int32_t E_INVALIDARG = code(0x80070057u);

// The symbolic name of a code, or null when it has none.
const char* nameOf(int32_t code);

}  // namespace diag::hr
