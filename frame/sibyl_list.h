// A list of pointer-sized values (the program keeps 32-bit integers in it).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class tSibylList;
using TFreeListItem = std::function<void(tSibylList *sender, intptr_t item)>;

class tSibylList {
public:
    virtual ~tSibylList() = default;

    TFreeListItem OnFreeItem;

    // Hands one item to OnFreeItem when it is assigned; the list never calls it itself.
    virtual void FreeItem(intptr_t item);

    int Count() const { return int(items_.size()); }
    int Add(intptr_t item);
    void Insert(int index, intptr_t item);
    void Delete(int index);
    int IndexOf(intptr_t item) const;
    int Remove(intptr_t item); // index it had, or -1
    void Clear() { items_.clear(); }
    intptr_t Get(int index) const { return items_.at(size_t(index)); }
    void Put(int index, intptr_t item) { items_.at(size_t(index)) = item; }
    intptr_t operator[](int index) const { return Get(index); }
    const std::vector<intptr_t> &Items() const { return items_; }

private:
    std::vector<intptr_t> items_;
};
