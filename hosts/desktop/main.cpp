// The game in a desktop window.

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "hosts/desktop/DesktopHost.h"

// Ends with 2 for a bad command line, 1 when the window cannot be opened, 0 after --help, else
// with the run's own status. The message is looked for before the options are taken out, since
// std::get throws when the variant holds the other type.
int main(int argc, char** argv) {
  const auto parsed = DesktopOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "pellinqua: %s\n%s", error->c_str(), DesktopOptions::usage());
    return 2;
  }
  if (std::get<DesktopOptions>(parsed).help) {
    std::fputs(DesktopOptions::usage(), stdout);
    return 0;
  }
  DesktopHost host(std::get<DesktopOptions>(parsed));
  if (!host.openError().empty()) {
    std::fprintf(stderr,
                 "pellinqua: cannot open the game window (%s).\n"
                 "Without a display, play headless with build/bin/pellinqua-driver (see the README).\n",
                 host.openError().c_str());
    return 1;
  }
  return host.run();
}
