#include "screens/CampaignSelect.h"

#include <cstdio>

#include "game/CCGameWorld.h"
#include "graphics/CCImageManager.h"
#include "graphics/CCImageSprite.h"
#include "save/Campaigns.h"
#include "screens/ScreenDraw.h"

using screens::clickIn;
using screens::drawAt;
using screens::text;

namespace {

// The tabs stand one under the other in the margin left of the card, above the left arrow.
constexpr float kTabX = -424.0f, kTabTopY = 250.0f, kTabStep = 60.0f;
constexpr float kTabHalfWidth = 84.0f, kTabHalfHeight = 21.0f;
// The medals sit on the top right corner of their difficulty buttons.
constexpr float kMedalY = -270.0f;
constexpr float kDifficultyCentreX[3] = {-100.0f, 100.0f, 300.0f};
constexpr float kMedalOffsetX = 64.0f;
// A locked card's plate, centred on the card; its line of text under the padlock.
constexpr float kLockPlateY = 0.0f, kLockLineTopY = -20.0f;

}  // namespace

namespace campaignselect {

Zone tabZone(int campaign) {
    const float y = kTabTopY - kTabStep * static_cast<float>(campaign);
    return {kTabX - kTabHalfWidth, kTabX + kTabHalfWidth, y - kTabHalfHeight, y + kTabHalfHeight, kTabX, y};
}

CCImageSprite* thumbnail(CCGameWorld& w, int32_t mission) {
    if (mission >= 0 && mission < 20) return w.missionThumbs[mission];
    if (mission >= 50 && mission < 60) return w.boardThumbs[mission - 50];
    return nullptr;
}

std::string lockedLine(const CCGameApp& app, int32_t mission) {
    const int32_t opener = campaigns::openedBy(mission);
    if (opener < 0) return "";
    // the card shows the mission's name once the campaigns show, else only "Mission N"
    const std::string name =
        app.campaignsShown() ? campaigns::missionName(opener) : "Mission " + std::to_string(opener + 1);
    return "Win " + name + " to open";
}

void drawLock(CCGameApp& app, int32_t mission) {
    CCGameWorld& w = *app.world;
    drawAt(CCImageManager::instance().findImage("plate_locked"), 0.0f, kLockPlateY);
    const std::string line = lockedLine(app, mission);
    if (CCFont* font = w.fonts[2])
        text(font, line.c_str(), -font->advance * 0.5f * static_cast<float>(line.size()), kLockLineTopY);
}

void updateTabs(CCGameApp& app) {
    if (!app.campaignsShown()) return;
    for (int c = 0; c < campaigns::kCount; ++c) {
        const Zone z = tabZone(c);
        if (clickIn(app, z.x1, z.x2, z.y1, z.y2)) app.pressCampaignTab(c);
    }
}

void drawExtras(CCGameApp& app) {
    if (!app.campaignsShown()) return;
    CCGameWorld& w = *app.world;
    const int32_t m = w.currentMission;
    const int shown = campaigns::of(m);
    for (int c = 0; c < campaigns::kCount; ++c) {
        const Zone z = tabZone(c);
        drawAt(w.campaignTabImages[c][c == shown ? 1 : 0], z.centreX, z.centreY);
    }
    text(w.fonts[2], campaigns::missionName(m), -284.0f, 204.0f);
    const int32_t startLives = m >= 0 && m < CCGameWorld::kMissionRows ? w.startLives[m] : 0;
    for (int d = 0; d < 3; ++d) {
        const Medal medal = medalFor(app.progress.best(m, d).lives, startLives);
        if (medal != Medal::None)
            drawAt(w.medalImages[static_cast<int>(medal) - 1], kDifficultyCentreX[d] + kMedalOffsetX, kMedalY);
    }
    char totals[32];
    std::snprintf(totals, sizeof totals, "Medals %d/%d", app.progress.medalsWon(),
                  Progress::kMissions * Progress::kDifficulties);
    text(w.fonts[2], totals, -500.0f, 80.0f);
}

}  // namespace campaignselect

bool CCGameApp::missionOpen(int32_t mission) const {
    return world && campaigns::open(mission, world->unlockedMission, progress);
}

bool CCGameApp::campaignsShown() const { return world && campaigns::firstWon(world->unlockedMission, progress); }

void CCGameApp::pressCampaignTab(int campaign) {
    world->uiClickSound = 1;
    if (campaigns::of(world->currentMission) == campaign) return;
    // the furthest open mission: the one to win next
    const Campaign& c = campaigns::campaign(campaign);
    int32_t card = c.first;
    for (int32_t m = c.first; m <= c.last; ++m)
        if (missionOpen(m)) card = m;
    world->currentMission = card;
}

void CCGameApp::readProgress() { progress.load(); }

void CCGameApp::recordWin() {
    // a win in the frame the last life went is a loss
    if (winRecorded_ || world->levelWon != 1 || world->gameOver == 1) return;
    winRecorded_ = true;
    bestBeforeWin_ = progress.best(world->currentMission, world->difficulty);
    // only a mission the player could have started counts (not one the command line opened)
    if (!missionOpen(world->currentMission)) return;
    if (progress.record(world->currentMission, world->difficulty, world->lives, static_cast<float>(missionSeconds)))
        progress.save();
}
