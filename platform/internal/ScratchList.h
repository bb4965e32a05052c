#pragma once
#include <utility>
#include <vector>

namespace Engine {

// A list borrowed for one walk over the object model and handed back emptied,
// keeping its storage: the walks that snapshot a tree or a component list
// before running steps on it allocate nothing once the lists have grown.
// Walks nest (a step may activate, start or destroy another tree), so each
// borrows a list of its own from the thread's stock.
template <class T>
class ScratchList {
public:
    ScratchList() {
        auto& stock = Stock();
        if (stock.empty()) return;
        list_ = std::move(stock.back());
        stock.pop_back();
    }
    ~ScratchList() {
        list_.clear();
        Stock().push_back(std::move(list_));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<std::vector<T>>& Stock() {
        thread_local std::vector<std::vector<T>> stock;
        return stock;
    }
    std::vector<T> list_;
};

}  // namespace Engine
