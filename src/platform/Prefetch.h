#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// Files read ahead on a worker thread while the main thread does other things: the worker
// runs `read` on each file in turn, and the main thread takes each result when it comes to
// that file, waiting for it if the worker is not there yet. A file not asked for ahead (or
// asked for twice and taken twice already) is left to the caller. Nothing is shared with the
// worker but the results, handed over under a lock.
template <class Result>
class Prefetch {
public:
    using Reader = std::function<Result(const std::string& file)>;

    ~Prefetch() { finish(); }

    // Starts reading the files, in this order. Only the first start counts.
    void start(std::vector<std::string> files, Reader read) {
        if (started_) return;
        started_ = true;
        for (std::string& f : files) entries_.push_back(Entry{std::move(f), Result{}, false, false});
        worker_ = std::thread([this, read = std::move(read)] {
            for (Entry& e : entries_) {
                Result r = read(e.file);
                std::lock_guard<std::mutex> hold(lock_);
                e.result = std::move(r);
                e.done = true;
                ready_.notify_all();
            }
        });
    }

    // The result for `file` when it was asked for ahead and not yet taken (the first such
    // entry): waits for it and moves it into `out`.
    bool take(const std::string& file, Result& out) {
        std::unique_lock<std::mutex> hold(lock_);
        for (Entry& e : entries_) {
            if (e.taken || e.file != file) continue;
            ready_.wait(hold, [&e] { return e.done; });
            e.taken = true;
            out = std::move(e.result);
            e.result = Result{};
            return true;
        }
        return false;
    }

    // Waits for the worker and lets go of every result not taken.
    void finish() {
        if (worker_.joinable()) worker_.join();
        std::lock_guard<std::mutex> hold(lock_);
        for (Entry& e : entries_) e.result = Result{};
    }

private:
    struct Entry {
        std::string file;
        Result result;
        bool done;
        bool taken;
    };
    bool started_ = false;
    std::vector<Entry> entries_;  // filled before the worker starts, never resized after
    std::mutex lock_;
    std::condition_variable ready_;
    std::thread worker_;
};

}  // namespace platform
