/*
 * Names result codes for the error report by a linear search of a fixed table of twelve codes.
 */
#include "diag/ResultCodes.h"

namespace diag::hr {

namespace {
struct Named {
    int32_t code;
    const char* name;
};
constexpr Named kNames[] = {
    {S_OK, "S_OK"},
    {S_FALSE, "S_FALSE"},
    {E_NOTIMPL, "E_NOTIMPL"},
    {E_NOINTERFACE, "E_NOINTERFACE"},
    {E_POINTER, "E_POINTER"},
    {E_ABORT, "E_ABORT"},
    {E_FAIL, "E_FAIL"},
    {E_UNEXPECTED, "E_UNEXPECTED"},
    {E_ACCESSDENIED, "E_ACCESSDENIED"},
    {E_HANDLE, "E_HANDLE"},
    {E_OUTOFMEMORY, "E_OUTOFMEMORY"},
    {E_INVALIDARG, "E_INVALIDARG"},
};
}  // namespace

const char* nameOf(int32_t code) {
    for (const Named& n : kNames)
        if (n.code == code) return n.name;
    // Unlisted codes give null, and reasonFor then prints the hex value instead.
    return nullptr;
}

}  // namespace diag::hr
