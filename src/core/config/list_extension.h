#pragma once

#include <algorithm>
#include <vector>

// A list as a stack whose top is its first element.
namespace sonarra::ListExtension {

template <class T>
void Push(std::vector<T>& list, T item) {
  list.insert(list.begin(), std::move(item));
}

template <class T>
T Pop(std::vector<T>& list, std::size_t index = 0) {
  T item = std::move(list.at(index));
  list.erase(list.begin() + index);
  return item;
}

}  // namespace sonarra::ListExtension

namespace sonarra {

template <class List, class T>
bool Contains(const List& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace sonarra
