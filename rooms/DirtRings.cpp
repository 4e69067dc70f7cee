/*
 * Switches a set's rings by their items' opacity; Leave returns before touching any sprite.
 */
#include "rooms/DirtRings.h"

#include "engine/Sprite.h"

void DirtRings::change(Change change, int atLeast) const {
  if (change == Change::Leave) return;
  for (int number : numbers_) {
    if (items_[number]->opacity() >= atLeast) rings_[number]->setVisible(change == Change::Show);
  }
}
