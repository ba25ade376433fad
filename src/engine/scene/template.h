#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace engine {

// A named recipe for a tree of nodes. Copies of a Template are the same template; a default one is empty.
class Template {
 public:
  Template() = default;
  Template(std::string name, std::function<void(Node&)> build);

  // The one registered under that resource path, named after the path's last piece; empty when there is none.
  static Template Load(std::string_view path);

  explicit operator bool() const { return m_recipe != nullptr; }
  bool operator==(const Template&) const = default;
  const void* Id() const { return m_recipe.get(); }
  const std::string& Name() const;

  // Builds the tree and leaves it inactive, for a caller with more to set before it wakes.
  Node& InstantiateInactive(Node& parent) const;
  Node& Instantiate(Node& parent) const;

 private:
  struct Recipe {
    std::string name;
    std::function<void(Node&)> build;
  };

  const Recipe& GetRecipe() const;

  std::shared_ptr<const Recipe> m_recipe;
};

}  // namespace engine
