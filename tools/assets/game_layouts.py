"""The game's layout headers as the tools read them, each loaded once: the rooms,
the menus and the pieces the rooms share (layout_headers.py reads them).

    from game_layouts import BATHROOM, RING
"""
from layout_headers import load

BATHROOM = load("rooms/BathroomLayout.h").BathroomLayout
BEDROOM = load("rooms/BedroomLayout.h").BedroomLayout
GARDEN = load("rooms/GardenLayout.h").GardenLayout
KITCHEN = load("rooms/KitchenLayout.h").KitchenLayout
SINK = load("rooms/SinkLayout.h").SinkLayout
TOILET = load("rooms/ToiletLayout.h").ToiletLayout
MENUS = load("menus/MenusLayout.h").MenusLayout
BIN = load("rooms/LitterBin.h").LitterBin
PROBE = load("rooms/Probe.h").Probe
RING = load("rooms/DirtRings.h").DirtRings.kFile
TRAY_PANEL = load("rooms/ToolTray.h").ToolTray.kBackgroundFile
BUBBLE = load("rooms/Bubbles.h").Bubbles.kFile
GRID = load("shell/DesignGrid.h")
