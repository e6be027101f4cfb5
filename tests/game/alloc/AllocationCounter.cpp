/*
 * Replaces the C allocation functions and every global operator new and delete, so that
 * allocations on one chosen thread can be counted. Each allocating entry point calls note and then
 * forwards to glibc's __libc_ functions; free is forwarded without being counted. The operator new
 * forms route through malloc or memalign, so each object is counted exactly once. start primes
 * backtrace and resets the count, while stop and resume toggle counting without resetting it.
 * setStacksToPrint makes the next counted allocations print their call stacks to standard error.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<bool> counting{false};
pthread_t counter;  // the thread whose allocations count
std::atomic<std::size_t> counted{0};
std::atomic<int> stacksLeft{0};
thread_local bool inside = false;  // printing a stack must not count itself

void note() {
    // An allocation counts only while counting is on, outside stack printing, and on the thread
    // that start recorded.
    if (!counting.load(std::memory_order_relaxed) || inside || !pthread_equal(pthread_self(), counter)) return;
    counted.fetch_add(1, std::memory_order_relaxed);
    if (stacksLeft.load(std::memory_order_relaxed) > 0) {
        inside = true;
        --stacksLeft;
        void* frames[24];
        // backtrace can allocate on its first use, which start triggers ahead of time; anything it
        // allocates here is not counted because inside is set.
        const int n = backtrace(frames, 24);
        // Output goes through write and backtrace_symbols_fd on descriptor 2 rather than through
        // stdio buffers.
        static const char rule[] = "---- allocation during play:\n";
        (void)!write(2, rule, sizeof rule - 1);
        backtrace_symbols_fd(frames, n, 2);
        inside = false;
    }
}

}  // namespace

namespace alloccount {

void start() {
    static bool primed = false;
    if (!primed) {  // backtrace loads its unwinder on first use, which allocates
        void* frames[2];
        backtrace(frames, 2);
        primed = true;
    }
    // counter is set before counting is switched on, so note never compares against a thread from
    // an earlier count.
    counter = pthread_self();
    counted = 0;
    counting = true;
}

std::size_t stop() {
    counting = false;
    return counted.load();
}

void resume() { counting = true; }

std::size_t count() { return counted.load(); }

void setStacksToPrint(int n) { stacksLeft = n; }

}  // namespace alloccount

extern "C" {

void* malloc(std::size_t n) {
    note();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    note();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
    note();
    return __libc_realloc(p, n);
}
// Freeing is never counted, so the total measures allocations, not balance.
void free(void* p) { __libc_free(p); }
void* memalign(std::size_t align, std::size_t n) {
    note();
    return __libc_memalign(align, n);
}
void* aligned_alloc(std::size_t align, std::size_t n) {
    note();
    return __libc_memalign(align, n);
}
int posix_memalign(void** out, std::size_t align, std::size_t n) {
    note();
    void* p = __libc_memalign(align, n);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}

}  // extern "C"

// operator new goes through malloc (counted there once); an alignment goes through memalign.
void* operator new(std::size_t n) {
    // A request for zero bytes is raised to one so that each new returns a distinct non-null
    // pointer; std::malloc resolves to the replacement above, which does the counting.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new(std::size_t n, std::align_val_t a) {
    // memalign is the replacement above, so the aligned forms are counted there.
    if (void* p = memalign(static_cast<std::size_t>(a), n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return ::operator new(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return memalign(static_cast<std::size_t>(a), n ? n : 1);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return memalign(static_cast<std::size_t>(a), n ? n : 1);
}
// Every delete form ends in free, which serves blocks from both __libc_malloc and __libc_memalign.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
