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

// False when it was there already.
template <class T>
bool AddOnce(std::vector<T>& list, const T& item) {
  if (Contains(list, item)) return false;
  list.push_back(item);
  return true;
}

// The first element whose field has that value, or null.
template <class List, class Key, class Field>
auto* FindBy(List& list, const Key& key, Field field) {
  const auto found = std::ranges::find(list, key, field);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace sonarra
