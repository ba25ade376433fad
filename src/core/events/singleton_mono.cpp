/*
 * Makes a readable name, without namespaces, from a type's runtime information.
 */
#include "core/events/singleton_mono.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace sonarra {

std::string BareTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace sonarra
