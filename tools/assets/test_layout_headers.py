"""The layout header reader: the forms the headers use, a loud stop on a name it
cannot give, and every constant of the real headers readable.

    python3 -m unittest discover -s tools/assets -p 'test_*.py'
"""
import re
import unittest

import layout_headers
from layout_headers import LayoutError, ROOT, _parse, _strip_comments

SAMPLE = """
#pragma once
#include "engine/Vec2.h"
namespace engine { class Node; }  // a forward declaration
namespace Room {
using engine::Vec2;
inline constexpr int kCount = 3;  // trailing comment
inline constexpr const char* kFormat = "A_%d.png";
inline constexpr Vec2 kPoint{517, -328};
inline constexpr Vec2 kPoints[] = {{},         {1.5f, 2},
                                   {3, 4}};
constexpr int twice(int v) { return v * 2; }
inline constexpr float kHalf = 0.5f;
struct Spot { int picture; float scale; Vec2 point; };
inline constexpr Spot kSpots[] = {{}, {5, kHalf, {7, 8}}};
inline constexpr Vec2 kCentre{kPoint.x / 2, kCount * 2 + 1};
inline constexpr int kDoubled = twice(kCount);
namespace Inner {
inline constexpr int kCount = 9;
}  // namespace Inner
inline constexpr int kAfterInner = kCount;
}  // namespace Room
class Bin {
 public:
  static constexpr engine::Vec2 kInPoint{895, 199};
  enum class Side { Left, Right };
  void move(int steps);
  int steps() const { return steps_; }
 private:
  int steps_ = 0;
};
"""


class LayoutHeaderReaderTest(unittest.TestCase):
    def setUp(self):
        self.header = _parse(_strip_comments(SAMPLE), "sample.h")

    def test_reads_numbers_texts_points_and_tables(self):
        room = self.header.Room
        self.assertEqual(room.kCount, 3)
        self.assertEqual(room.kFormat % 2, "A_2.png")
        self.assertEqual(room.kPoint, (517, -328))
        self.assertEqual(room.kPoints, ((), (1.5, 2), (3, 4)))
        self.assertEqual(room.kSpots[1], (5, 0.5, (7, 8)))

    def test_earlier_names_members_and_arithmetic(self):
        self.assertEqual(self.header.Room.kCentre, (258.5, 7))

    def test_nested_scopes_and_class_constants(self):
        self.assertEqual(self.header.Room.Inner.kCount, 9)
        self.assertEqual(self.header.Room.kAfterInner, 3)
        self.assertEqual(self.header.Bin.kInPoint, (895, 199))

    def test_missing_or_unreadable_names_stop_loudly(self):
        with self.assertRaisesRegex(LayoutError, r"sample.h: no Room::kMissing"):
            self.header.Room.kMissing
        with self.assertRaisesRegex(LayoutError, r"Room::kDoubled cannot be read"):
            self.header.Room.kDoubled
        with self.assertRaisesRegex(LayoutError, r"no layout header"):
            layout_headers.load("rooms/NoSuchLayout.h")

    def test_every_constant_of_the_layout_headers_reads(self):
        headers = sorted(ROOT.glob("rooms/*Layout.h")) + [ROOT / "menus/MenusLayout.h"]
        self.assertGreater(len(headers), 1)
        for path in headers:
            with self.subTest(header=path.name):
                header = layout_headers.load(path.relative_to(ROOT))
                text = _strip_comments(path.read_text())
                declared = len(re.findall(r"\bconstexpr\b", text)) - len(_FUNCTION.findall(text))
                self.assertEqual(_count(header), declared)
                # The menus' thumbnail prefix is a function's result; the tools use the format itself.
                # The order pictures are decoded ahead in is the hosts' alone; no tool draws it.
                hosts_alone = {"kThumbnailPrefix", "kMetFirst", "kShownAtLaunch"}
                self.assertEqual(_names(header, "_unreadable") - hosts_alone, set())


_FUNCTION = re.compile(r"\bconstexpr\s[\w:<>\s]*?\w+\s*\(")


def _count(scope):
    return len(scope._values) + len(scope._unreadable) + sum(_count(child) for child in scope._scopes.values())


def _names(scope, kind):
    names = set(getattr(scope, kind))
    for child in scope._scopes.values():
        names |= _names(child, kind)
    return names


if __name__ == "__main__":
    unittest.main()
