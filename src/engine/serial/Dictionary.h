// A field of .NET type Dictionary<K, V>: a map that keeps its entries in insertion order (the
// order the data files carry and the game iterates in). Keys are integers or strings. Lookups go
// through a hash index; erasing shifts the later entries down.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::serial {

template <class K, class V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const K& KeyAt(size_t index) const { return entries_[index].first; }
    const V& ValueAt(size_t index) const { return entries_[index].second; }
    V& ValueAt(size_t index) { return entries_[index].second; }

    bool contains(const K& key) const { return index_.contains(key); }

    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    const V& at(const K& key) const {
        const V* value = find(key);
        if (!value) throw std::out_of_range("key not in dictionary");
        return *value;
    }
    V& at(const K& key) {
        V* value = find(key);
        if (!value) throw std::out_of_range("key not in dictionary");
        return *value;
    }

    // The value of `key`; a missing key is appended with a default value.
    V& operator[](const K& key) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted) entries_.emplace_back(key, V{});
        return entries_[it->second].second;
    }

    // Appends the entry; false (and no change) when the key is present.
    bool insert(K key, V value) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted) entries_.emplace_back(std::move(key), std::move(value));
        return inserted;
    }

    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const size_t position = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    void reserve(size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }

    bool operator==(const Dictionary& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace engine::serial
