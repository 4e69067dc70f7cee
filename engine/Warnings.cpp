/*
 * Keeps two lists for the whole process: subjects already seen, which decide whether a warning
 * goes out, and the messages issued, in order.
 */
#include "engine/Warnings.h"

#include <cstdio>
#include <set>

namespace engine {
namespace {

std::set<std::string>& subjects() {
  static std::set<std::string> seen;
  return seen;
}

std::vector<std::string>& messages() {
  static std::vector<std::string> all;
  return all;
}

}  // namespace

bool Warnings::once(const std::string& subject, const std::string& message) {
  // A known subject is dropped even when its message differs.
  if (!subjects().insert(subject).second) return false;
  messages().push_back(message);
  std::fprintf(stderr, "pellinqua: warning: %s\n", message.c_str());
  return true;
}

const std::vector<std::string>& Warnings::issued() { return messages(); }

void Warnings::reset() {
  subjects().clear();
  messages().clear();
}

}  // namespace engine
