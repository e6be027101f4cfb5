#pragma once
// Counts every allocation (operator new in all its forms and the malloc family) made on the
// thread that opened the count. The program that links AllocationCounter.cpp replaces the
// global allocators; other threads (the audio mixer, the GL driver's) are not counted.
#include <cstddef>

namespace alloccount {

// Starts counting from zero on the calling thread.
void start();
// Stops and returns the number of allocations since start.
std::size_t stop();
// Counts on after a stop, keeping the number reached.
void resume();
// Allocations counted so far (while counting).
std::size_t count();
// The call stacks of the first few counted allocations go to standard error.
void setStacksToPrint(int n);

}  // namespace alloccount
