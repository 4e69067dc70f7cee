#pragma once

#include <string>

namespace engine {

// Numbered asset names: a format with one %d, such as "BC_Dust_%d.png", filled
// with a number.
std::string numberedFile(const std::string& format, int number);

}  // namespace engine
