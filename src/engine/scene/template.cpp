/*
 * Builds node trees from named recipes and looks recipes up by resource path. Load turns a
 * registered path into a Template once and then hands out copies that share its recipe, which is
 * what makes them compare equal.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>

#include "engine/app.h"
#include "engine/game.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Kept, so that every load of a path gives the same template and pools can tell.
AppLocal<std::map<std::string, Template, std::less<>>> loaded;

}  // namespace

Template::Template(std::string name, std::function<void(Node&)> build)
    : m_recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

Template Template::Load(std::string_view path) {
  if (const auto known = loaded->find(path); known != loaded->end()) return known->second;
  const auto& registered = App::Current().GetGame().templates;
  const auto entry = registered.find(path);
  if (entry == registered.end()) return {};
  // The path ui/panels/Shop gives the name Shop. Without a slash, npos + 1 wraps to 0 and the
  // whole path is the name.
  return (*loaded)[entry->first] = Template(std::string(path.substr(path.rfind('/') + 1)), entry->second);
}

const Template::Recipe& Template::GetRecipe() const {
  if (!m_recipe) throw std::logic_error("Used an empty template");
  return *m_recipe;
}

const std::string& Template::Name() const { return GetRecipe().name; }

Node& Template::InstantiateInactive(Node& parent) const {
  Node& node = parent.AddChild(Name(), false);
  node.m_source = *this;
  // Name() has already thrown if the template is empty, so m_recipe is set here.
  m_recipe->build(node);
  return node;
}

Node& Template::Instantiate(Node& parent) const {
  Node& node = InstantiateInactive(parent);
  node.SetActive(true);
  return node;
}

}  // namespace engine
