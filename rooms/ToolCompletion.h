#pragma once

// When a tool whose items have all reached their end value counts as finished.
// The bathroom and the sink wait for a move that steps nothing, so a tool
// completes on the move after its last step; the garden, the bedroom and the
// kitchen test every move, so it completes on the event of its last step.
class ToolCompletion {
 public:
  enum class On { NextMove, SameEvent };

  // True once: when the items are done, the tool is not yet, and (for NextMove)
  // this move stepped nothing.
  static bool isDue(On on, bool steppedThisMove, bool itemsDone, bool toolDone) {
    if (toolDone || !itemsDone) return false;
    return on == On::SameEvent || !steppedThisMove;
  }
};
