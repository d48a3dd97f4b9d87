#pragma once
#include <utility>
#include <vector>

namespace engine {

/// A working list borrowed for a while (a routine's locals across its waits, say): it comes empty, from
/// the lists given back earlier, so that once the program has warmed up, filling it asks nothing of the
/// heap. Each thread keeps its own spare lists; two leases alive at once never share one.
template <class T>
class ScratchVector {
public:
    ScratchVector() {
        std::vector<std::vector<T>>& spare = Spare();
        if (!spare.empty()) {
            list_ = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~ScratchVector() {
        list_.clear();
        if (list_.capacity() > 0) Spare().push_back(std::move(list_));
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<std::vector<T>>& Spare() {
        thread_local std::vector<std::vector<T>> spare;
        return spare;
    }
    std::vector<T> list_;
};

}  // namespace engine
