#include "hosts/common/NumberText.h"

#include <cctype>
#include <cmath>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

// strtod, not from_chars: libc++ lacks the floating-point overload. The text is
// copied so that it ends where the view ends; leading blanks and signs are
// refused, and so are hexadecimal numbers, as from_chars would. strtod flags
// both overflow and underflow; only overflow is beyond what a caller can use.
std::optional<double> NumberText::decimal(std::string_view text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) || text.front() == '+') return {};
  if (text.find_first_of("xX") != std::string_view::npos) return {};
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return {};
  if (errno == ERANGE && std::abs(value) > 1.0) return std::copysign(HUGE_VAL, value);
  return value;
}

std::optional<long long> NumberText::whole(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}
