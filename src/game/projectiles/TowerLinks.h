#pragma once

class CCModel2DTower;

// What a bolt or a beam asks of the tower that fired it. Declared here, defined with the
// towers (game/towers/TowerLinks.cpp), which sit above the projectiles. Each call ignores a
// null tower.
namespace towerlinks {

// The tower shows its firing picture.
void showFiring(CCModel2DTower* tower);
// The tower shows its idle picture.
void showIdle(CCModel2DTower* tower);
// The tower's bolt is gone: it may fire again, and shows its idle picture.
void boltRetired(CCModel2DTower* tower);
// The tower's beam is gone: it shows its idle picture, and may aim anew.
void beamRetired(CCModel2DTower* tower);

}  // namespace towerlinks
