#pragma once

#include <string>
#include <vector>

namespace sonarra {

// Name, value, name, value and so on.
using TextPairs = std::vector<std::string>;

// A lone last name is left out.
template <class Pair>
void AppendPairs(std::vector<Pair>& list, const TextPairs& pairs) {
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) list.push_back({pairs[i], pairs[i + 1]});
}

}  // namespace sonarra
