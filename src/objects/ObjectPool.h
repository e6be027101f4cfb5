#pragma once
#include <cstddef>
#include <vector>

// The pool behind every object list. All objects are created at construction and then only
// move between the active vector and the pool vector, so play never allocates: both vectors
// reserve room for every object up front, and erasing or appending within that room does not
// reallocate. The pool owns every object and deletes it through its concrete type T.
//
// Lists spawn from the front (projectiles) or the back (build sites) of the pool, update from
// the last active object to the first so that retiring several in one pass skips none, and
// draw from the first to the last so that later spawns are drawn on top.
template <class T>
class ObjectPool {
public:
    enum class Take { First, Last };

    // make() creates one pooled object; it is called capacity times, here and only here.
    template <class Make>
    ObjectPool(std::size_t capacity, Make make) {
        active_.reserve(capacity);
        pool_.reserve(capacity);
        for (std::size_t i = 0; i < capacity; ++i) pool_.push_back(make());
    }
    ~ObjectPool() {
        for (T* o : active_) delete o;
        for (T* o : pool_) delete o;
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Moves one pooled object to the end of the active vector and returns it (with active = 1
    // for objects that have the flag); the caller fills in its fields. Null when the pool is
    // exhausted: the request is ignored.
    T* spawn(Take which) {
        if (pool_.empty()) return nullptr;
        const auto it = which == Take::First ? pool_.begin() : pool_.end() - 1;
        T* o = *it;
        if constexpr (requires { o->active = 1; }) o->active = 1;
        active_.push_back(o);
        pool_.erase(it);
        return o;
    }

    // Walks the active objects from the last to the first: step(o) updates one, then
    // finished(o) decides whether it goes back to the pool (its active flag is cleared).
    template <class Step, class Finished>
    void update(Step step, Finished finished) {
        for (std::size_t i = active_.size(); i-- > 0;) {
            T* o = active_[i];
            step(o);
            if (finished(o)) retireAt(i);
        }
    }
    // The common rule: an object whose active flag is 0 is retired.
    template <class Step>
    void update(Step step) {
        update(step, [](T* o) { return o->active == 0; });
    }

    // Visits the active objects from the first to the last (drawing order).
    template <class Visit>
    void forEachActive(Visit visit) const {
        for (T* o : active_) visit(o);
    }

    // Sends the active object at index i back to the pool.
    void retireAt(std::size_t i) {
        T* o = active_[i];
        if constexpr (requires { o->active = 0; }) o->active = 0;
        pool_.push_back(o);
        active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    const std::vector<T*>& active() const { return active_; }
    const std::vector<T*>& pooled() const { return pool_; }
    std::size_t capacity() const { return active_.capacity(); }

private:
    std::vector<T*> active_;
    std::vector<T*> pool_;
};
