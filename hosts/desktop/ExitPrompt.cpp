/*
 * Catches the game's call for the exit dialog and answers it later. The registered callback only
 * sets asked_; resolve clears it and gives either the scripted answer or the player's choice from
 * a message box.
 */
#include "hosts/desktop/ExitPrompt.h"

#include <string>

#include "engine/JavaBridge.h"
#include "engine/Warnings.h"
#include "shell/ExitDialog.h"

namespace {

constexpr int kLeave = 1;
constexpr int kStay = 0;

}  // namespace

ExitPrompt::ExitPrompt(DesktopOptions::Answer scripted) : scripted_(scripted) {
  // The callback holds this object's address, so the destructor has to take it back under the same
  // three names.
  engine::JavaBridge::registerStaticMethod(ExitDialog::kClassPath, ExitDialog::kMethod, ExitDialog::kSignature,
                                           [this] { asked_ = true; });
}

ExitPrompt::~ExitPrompt() {
  engine::JavaBridge::unregisterStaticMethod(ExitDialog::kClassPath, ExitDialog::kMethod, ExitDialog::kSignature);
}

bool ExitPrompt::resolve(SDL_Window* window) {
  asked_ = false;
  if (scripted_ != DesktopOptions::Answer::Ask) return scripted_ == DesktopOptions::Answer::Yes;
  return askPlayer(window);
}

bool ExitPrompt::askPlayer(SDL_Window* window) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kStay, "No"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kLeave, "Yes"},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window,  "Pellinqua", "Do you want to leave the game?",
                               SDL_arraysize(buttons),     buttons, nullptr};
  // Only the Yes button counts as leaving: chosen starts at kStay, and a box that cannot be shown
  // keeps the game running.
  int chosen = kStay;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    engine::Warnings::once("exit-dialog", std::string("cannot show the exit dialog: ") + SDL_GetError());
    return false;
  }
  return chosen == kLeave;
}
