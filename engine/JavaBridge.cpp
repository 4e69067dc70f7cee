/*
 * Keeps a process-wide table of callables keyed by class path, name and signature together, so
 * overloads with different signatures stay separate entries.
 */
#include "engine/JavaBridge.h"

#include <utility>

namespace engine {

std::map<JavaBridge::Key, JavaBridge::Method>& JavaBridge::methods() {
  // Built on first use, so registering from another static's constructor works too.
  static std::map<Key, Method> registry;
  return registry;
}

void JavaBridge::registerStaticMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature, Method method) {
  // An empty method is ignored and leaves an earlier registration in place.
  if (method) methods()[{classPath, name, signature}] = std::move(method);
}

void JavaBridge::unregisterStaticMethod(const std::string& classPath, const std::string& name,
                                        const std::string& signature) {
  methods().erase({classPath, name, signature});
}

std::optional<JavaBridge::Method> JavaBridge::findStaticMethod(const std::string& classPath, const std::string& name,
                                                               const std::string& signature) {
  auto found = methods().find({classPath, name, signature});
  if (found == methods().end()) return std::nullopt;
  // Returns a copy, which stays callable after the entry is unregistered.
  return found->second;
}

void JavaBridge::clear() { methods().clear(); }

}  // namespace engine
