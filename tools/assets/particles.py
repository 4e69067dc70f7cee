"""Writes the particle descriptions (XML property lists in the common
particle-designer layout) into the given folder.

usage: python3 particles.py OUT_DIR
"""
import os
import sys

from game_layouts import GRID

INTEGER_KEYS = {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"}

DEFAULTS = {
    "maxParticles": 50, "duration": -1.0, "emitterType": 0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "angle": 90.0, "angleVariance": 0.0, "speed": 0.0, "speedVariance": 0.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "startParticleSize": 32.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": 32.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0, "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0, "startColorVarianceBlue": 0.0,
    "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0, "finishColorVarianceBlue": 0.0,
    "finishColorVarianceAlpha": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "blendFuncSource": 770, "blendFuncDestination": 771,
    "textureFileName": "particle_star.png",
}

# Bursts emit for a short, finite time; ambient effects run without end.
EFFECTS = {
    # tool celebration at the screen centre: a fountain of coloured stars
    "ToolComplete": dict(
        maxParticles=120, duration=0.6, particleLifespan=1.3, particleLifespanVariance=0.4,
        angle=90.0, angleVariance=70.0, speed=520.0, speedVariance=180.0, gravityy=-650.0,
        sourcePositionVariancex=40.0, sourcePositionVariancey=20.0,
        startParticleSize=48.0, startParticleSizeVariance=18.0, finishParticleSize=22.0, finishParticleSizeVariance=8.0,
        rotationStartVariance=180.0, rotationEnd=360.0, rotationEndVariance=180.0,
        startColorRed=1.0, startColorGreen=0.75, startColorBlue=0.35,
        startColorVarianceRed=0.2, startColorVarianceGreen=0.4, startColorVarianceBlue=0.6,
        finishColorAlpha=0.0, finishColorRed=1.0, finishColorGreen=0.9, finishColorBlue=0.6),
    # star burst of a finished bathroom tool, shown at 0.4 scale
    "color_star_particle": dict(
        maxParticles=80, duration=0.5, particleLifespan=1.0, particleLifespanVariance=0.3,
        angle=90.0, angleVariance=180.0, speed=700.0, speedVariance=250.0, gravityy=-400.0,
        startParticleSize=90.0, startParticleSizeVariance=30.0, finishParticleSize=40.0,
        rotationStartVariance=180.0, rotationEnd=270.0, rotationEndVariance=90.0,
        startColorRed=1.0, startColorGreen=0.85, startColorBlue=0.2,
        startColorVarianceRed=0.0, startColorVarianceGreen=0.3, startColorVarianceBlue=0.2,
        finishColorRed=1.0, finishColorGreen=0.45, finishColorBlue=0.7, finishColorAlpha=0.0),
    # the room is chosen on level selection
    "trainEndParticles": dict(
        maxParticles=150, duration=0.8, particleLifespan=1.5, particleLifespanVariance=0.4,
        angle=90.0, angleVariance=180.0, speed=380.0, speedVariance=140.0, gravityy=-300.0,
        sourcePositionVariancex=120.0, sourcePositionVariancey=80.0,
        startParticleSize=40.0, startParticleSizeVariance=16.0, finishParticleSize=16.0,
        rotationStartVariance=180.0, rotationEnd=540.0, rotationEndVariance=180.0,
        startColorRed=0.6, startColorGreen=0.6, startColorBlue=0.6,
        startColorVarianceRed=0.4, startColorVarianceGreen=0.4, startColorVarianceBlue=0.4,
        finishColorAlpha=0.0),
    # gentle twinkles all over the menu backgrounds
    "bg_sparkle": dict(
        maxParticles=40, duration=-1.0, particleLifespan=2.0, particleLifespanVariance=0.8,
        angle=90.0, angleVariance=180.0, speed=12.0, speedVariance=8.0,
        # spread over the whole screen, about its centre
        sourcePositionVariancex=GRID.kDesignCentre[0], sourcePositionVariancey=GRID.kDesignCentre[1],
        startParticleSize=34.0, startParticleSizeVariance=18.0, finishParticleSize=6.0,
        rotationStartVariance=45.0, rotationEnd=90.0,
        startColorAlpha=0.9, finishColorAlpha=0.0,
        blendFuncSource=770, blendFuncDestination=1, textureFileName="particle_sparkle.png"),
    # water from the tap, falling into the basin
    "shower_particle": dict(
        maxParticles=120, duration=-1.0, particleLifespan=0.7, particleLifespanVariance=0.1,
        angle=270.0, angleVariance=5.0, speed=260.0, speedVariance=40.0, gravityy=-600.0,
        sourcePositionVariancex=7.0, sourcePositionVariancey=2.0,
        startParticleSize=22.0, startParticleSizeVariance=6.0, finishParticleSize=16.0, finishParticleSizeVariance=4.0,
        startColorRed=0.55, startColorGreen=0.82, startColorBlue=1.0, startColorAlpha=0.95,
        finishColorRed=0.75, finishColorGreen=0.92, finishColorBlue=1.0, finishColorAlpha=0.35,
        textureFileName="particle_drop.png"),
    # fine mist from the spray bottle's nozzle (pointing along +x)
    "spray": dict(
        maxParticles=60, duration=-1.0, particleLifespan=0.45, particleLifespanVariance=0.15,
        angle=0.0, angleVariance=12.0, speed=230.0, speedVariance=60.0,
        sourcePositionVariancey=3.0,
        startParticleSize=18.0, startParticleSizeVariance=6.0, finishParticleSize=60.0, finishParticleSizeVariance=20.0,
        startColorRed=0.85, startColorGreen=0.95, startColorBlue=1.0, startColorAlpha=0.85,
        finishColorRed=0.8, finishColorGreen=0.92, finishColorBlue=1.0, finishColorAlpha=0.0,
        textureFileName="particle_mist.png"),
}


def value(key, v):
    if key == "textureFileName":
        return "<string>%s</string>" % v
    if key in INTEGER_KEYS:
        return "<integer>%d</integer>" % v
    return "<real>%s</real>" % repr(float(v))


def plist(overrides):
    props = dict(DEFAULTS)
    props.update(overrides)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key in sorted(props):
        lines.append("\t<key>%s</key>\n\t%s" % (key, value(key, props[key])))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def main(out):
    os.makedirs(out, exist_ok=True)
    for name, overrides in sorted(EFFECTS.items()):
        with open(os.path.join(out, name + ".plist"), "w") as fh:
            fh.write(plist(overrides))


if __name__ == "__main__":
    main(sys.argv[1])
