#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace game {

/// The data behind a scrolling list.
class ListAdapter {
public:
    virtual ~ListAdapter() = default;
    /// Invoked by `NotifyDataSetChanged`.
    std::function<void()> onNotifyDataSetChanged;
    void NotifyDataSetChanged() {
        if (onNotifyDataSetChanged) onNotifyDataSetChanged();
    }
    virtual int GetCount() const = 0;
    virtual std::int64_t GetItemId(int position) const { return position; }
    virtual int GetModelType(int /*index*/) const { return 0; }
    virtual bool HasStableIds() const { return false; }
};

/// A list adapter over the caller's list (no copy); none of its changes raises the change callback.
template <class T>
class ArrayAdapter : public ListAdapter {
public:
    explicit ArrayAdapter(std::vector<T>& dataList) : _dataList(dataList) {}
    int GetCount() const override { return static_cast<int>(_dataList.size()); }
    void AddItem(const T& element) { _dataList.push_back(element); }
    template <class Range>
    void AddMany(const Range& elements) {
        _dataList.insert(_dataList.end(), std::begin(elements), std::end(elements));
    }
    void Clear() { _dataList.clear(); }
    const T& GetItem(int index) const { return _dataList.at(static_cast<std::size_t>(index)); }
    void Insert(int index, const T& element) {
        _dataList.insert(_dataList.begin() + std::clamp(index, 0, GetCount()), element);
    }
    /// The first equal element, when there is one.
    void RemoveItem(const T& element) {
        auto it = std::find(_dataList.begin(), _dataList.end(), element);
        if (it != _dataList.end()) _dataList.erase(it);
    }
    /// Nothing for an index outside the list.
    void RemoveItemAt(int index) {
        if (index >= 0 && index < GetCount()) _dataList.erase(_dataList.begin() + index);
    }

protected:
    std::vector<T>& _dataList;
};

}  // namespace game
