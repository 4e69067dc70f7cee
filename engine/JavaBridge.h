#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace engine {

// Static methods of the application's Java side, found by class path, name and
// signature. Hosts register the ones they offer; a lookup of anything else finds
// nothing.
class JavaBridge {
 public:
  using Method = std::function<void()>;

  static void registerStaticMethod(const std::string& classPath, const std::string& name, const std::string& signature,
                                   Method method);
  static void unregisterStaticMethod(const std::string& classPath, const std::string& name,
                                     const std::string& signature);
  static std::optional<Method> findStaticMethod(const std::string& classPath, const std::string& name,
                                                const std::string& signature);
  static void clear();

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  static std::map<Key, Method>& methods();
};

}  // namespace engine
