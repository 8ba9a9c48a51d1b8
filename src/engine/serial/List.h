// A field of .NET type List<T>: a std::vector that the data files carry as the standard generic
// list record {_items, _size, _version} instead of a bare array.
#pragma once

#include <vector>

namespace engine::serial {

template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

}  // namespace engine::serial
