// The mission select screen: one mission's card, arrows through its campaign (missions 1 to 5
// until the first campaign is won), the three difficulty buttons (only for missions the
// player has opened) and Back; the campaigns' tabs, medals and totals once they show.
#include "game/CCGameWorld.h"
#include "graphics/CCImageSprite.h"
#include "save/Campaigns.h"
#include "screens/ButtonZones.h"
#include "screens/CampaignSelect.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenDraw.h"
#include "screens/Shortcuts.h"

using screens::clickIn;
using screens::drawAt;
using screens::text;

namespace {

constexpr float kButtonRowBottom = buttonzones::kSelectRowBottom, kButtonRowTop = buttonzones::kSelectRowTop;

using buttonzones::kDifficulties;
using buttonzones::DifficultyButton;

bool clicked(const CCGameApp& app, const buttonzones::Zone& z) { return clickIn(app, z.x1, z.x2, z.y1, z.y2); }

}  // namespace

void CCGameApp::updateMissionSelect(float) {
    if (clicked(*this, buttonzones::kSelectBack) || keyHit(shortcuts::kEscape)) {
        world->uiClickSound = 1;
        screenState = SCREEN_MAIN_MENU;
    }
    if (missionOpen(world->currentMission)) {
        for (int d = 0; d < 3; ++d) {
            const DifficultyButton& b = kDifficulties[d];
            if (clickIn(*this, b.x1, b.x2, kButtonRowBottom, kButtonRowTop)) startMission(d);
        }
    }
    // The arrows cycle through the missions of the card's campaign; a mission beyond the
    // campaigns that show (one started from the command line) steps back into the first.
    const int32_t m = world->currentMission;
    const int32_t inView = campaigns::of(m) == 0 || campaignsShown() ? m : -1;
    if (clicked(*this, buttonzones::kSelectPrevious)) {
        world->uiClickSound = 1;
        world->currentMission = campaigns::previous(inView);
    }
    if (clicked(*this, buttonzones::kSelectNext)) {
        world->uiClickSound = 1;
        world->currentMission = campaigns::next(inView);
    }
    campaignselect::updateTabs(*this);
    buttonReleased = 0;
}

// The difficulty buttons: Normal and Hard also play the MP3 tune.
void CCGameApp::startMission(int32_t difficulty) {
    if (difficulty < 0 || difficulty > 2) difficulty = 0;
    if (difficulty >= 1) mp3Player.play();
    world->uiClickSound = 1;
    if (world->levelBackground) world->levelBackground->reset();
    screenState = SCREEN_MISSION_INTRO;
    world->difficulty = difficulty;
    world->musicStartRequest = 1;
}

void CCGameApp::drawMissionSelect() {
    screens::beginFrame();
    GLRenderer::instance()->setTextureFilter(false);
    CCGameWorld& w = *world;
    const int32_t m = w.currentMission;
    const bool unlocked = missionOpen(m);
    if (w.menuBackSprite) w.menuBackSprite->draw();
    if (CCImageSprite* thumb = campaignselect::thumbnail(w, m)) {
        thumb->set(0.0f, 0.0f, 1.0f, 1.0f);
        // a locked mission's map lies dimmed under its lock
        if (!unlocked && thumb->frame) thumb->frame->setColor(0.36f, 0.36f, 0.4f, 1.0f);
        thumb->draw();
        if (thumb->frame) thumb->frame->setColor(1.0f, 1.0f, 1.0f, 1.0f);
    }
    drawAt(w.frameImage, 0.0f, 0.0f);
    if (!unlocked) campaignselect::drawLock(*this, m);
    drawAt(w.arrowLeftImage, -390.0f, 0.0f);
    drawAt(w.arrowRightImage, 390.0f, 0.0f);
    drawAt(w.buttonImages[0], -300.0f, -300.0f);
    text(w.fonts[3], "Back", -330.0f, -288.0f);
    for (const DifficultyButton& b : kDifficulties) {
        if (unlocked) {
            drawAt(w.buttonImages[0], b.centreX, -300.0f);
            text(w.fonts[3], b.label, b.labelX, -288.0f);
        } else {
            // a locked mission's difficulties stay named, greyed like their plates
            drawAt(w.pauseButtonImages[2], b.centreX, -300.0f);
            if (w.fonts[3]) w.fonts[3]->drawText(b.label, b.labelX, -288.0f, 0.5f, 0.5f, 0.52f, 1.0f);
        }
    }
    drawAt(w.buttonImages[2], 10.0f, 287.0f);
    char title[32];
    std::snprintf(title, sizeof title, "Mission %d", static_cast<int>(m + 1));
    text(w.fonts[3], title, -65.0f, 300.0f);
    campaignselect::drawExtras(*this);
    screens::drawHover(*this);
    screens::drawPointer(*this);
    GLRenderer::instance()->flush();
}
