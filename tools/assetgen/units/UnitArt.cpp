/*
 * Builds the whole unit frame list by letting each family append its frames, in a fixed order,
 * into one pre-sized vector.
 */
#include "units/UnitArt.h"

#include "units/UnitFamilies.h"

std::vector<ArtFrame> drawUnitArt() {
    std::vector<ArtFrame> out;
    out.reserve(420);
    unitart::addTowerFrames(out);
    unitart::addEnemyFrames(out);
    unitart::addStoneFrames(out);
    unitart::addProjectileFrames(out);
    unitart::addExplosionFrames(out);
    unitart::addMarkerFrames(out);
    return out;
}
