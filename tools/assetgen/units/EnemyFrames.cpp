// Enemy frames: enemy_K_F for the thirty looks and three frames.
#include <string>

#include "units/Enemies.h"
#include "units/UnitFamilies.h"

namespace unitart {

void addEnemyFrames(std::vector<ArtFrame>& out) {
    // Drawn at 0.4 (bosses 0.6): 112 pixels hold a creature of up to 44 pixels with its shadow.
    constexpr double kScale = 0.4;
    // Slender kinds are drawn a little larger so every silhouette fills about the same area.
    constexpr double kSize[kEnemyLooks] = {1.0, 1.15, 1.3, 1.0, 1.0, 1.0, 1.15, 1.0, 1.0, 1.0,
                                           1.0, 1.1, 1.05, 1.0, 1.0, 1.1, 1.05, 1.0, 1.0, 1.0,
                                           1.0, 1.05, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    for (int k = 0; k < kEnemyLooks; ++k)
        for (int f = 0; f < 3; ++f) {
            Canvas cv(112, 112, kScale);
            cairo_scale(cv.cr(), kSize[k], kSize[k]);
            if (k >= 20)
                drawBoardEnemy(cv.cr(), k, f);
            else if (isCreature(k))
                drawCreature(cv.cr(), k, f);
            else
                drawMachine(cv.cr(), k, f);
            // Enemies turn with their heading, so their shadow stays close under them.
            cv.dropShadow(0.5, 0.8, 1.8, 0.5);
            out.push_back(cv.frame("enemy_" + std::to_string(k) + "_" + std::to_string(f)));
        }
}

}  // namespace unitart
