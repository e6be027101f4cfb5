/*
 * Loads the game's texture atlases in two stages, looks up every named frame the world draws and
 * stores the pointers in CCGameWorld, then sets the shared tints and anchors of interface frames.
 * Every lookup goes through need, which, when no loaded atlas defines the name, shows a message
 * box and then calls the installed missing-frame handler or exits. prefetchPictures starts
 * decoding the main pictures on a worker, loadStartupArt loads the first two atlases, and
 * loadInterfaceArt loads the other six, fills the world's slots, adjusts the frames and ends the
 * prefetch with pixelprefetch::finish. Mission backgrounds are loaded one atlas at a time through
 * loadLevelBackgroundFrame.
 */
#include "game/AssetCatalogue.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "game/CCGameWorld.h"
#include "graphics/CCFont.h"
#include "graphics/CCImage.h"
#include "graphics/ArtSet.h"
#include "graphics/CCImageManager.h"
#include "graphics/CCImageSprite.h"
#include "graphics/PixelPrefetch.h"
#include "platform/DataDir.h"
#include "platform/Headless.h"
#include "platform/MessageBox.h"

namespace catalogue {

// These names also feed atlasList, so the missing-frame message lists all eight atlases; each
// array runs parallel by index to its PixelLoad array below.
const char* const kStartupAtlases[2] = {"z4.xml", "568_menubackimage.xml"};
const char* const kBulkAtlases[6] = {"smallmap_1.xml", "smallmap_2.xml", "smallmap_3.xml",
                                     "568_menu_1_1_image.xml", "z.xml", "z2.xml"};

namespace {

// A function-local static is built on first use; while it holds an empty handler, needFrom ends
// the program instead of calling it.
MissingFrameHandler& handlerSlot() {
    static MissingFrameHandler handler;
    return handler;
}

// Gives "z4.xml, 568_menubackimage.xml, smallmap_1.xml, ..." with no leading comma, because only
// the first name added to an empty list skips the separator.
std::string atlasList() {
    std::string list;
    for (const char* a : kStartupAtlases) list += std::string(list.empty() ? "" : ", ") + a;
    for (const char* a : kBulkAtlases) list += std::string(", ") + a;
    return list;
}

// The 64-byte buffer cuts off longer results; format("tower%d_tai_%d_%d", 3, 2, 1) gives
// "tower3_tai_2_1".
std::string format(const char* pattern, int a) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a);
    return buffer;
}
std::string format(const char* pattern, int a, int b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}
std::string format(const char* pattern, int a, int b, int c) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
    return buffer;
}

CCImage* need(const std::string& name) { return catalogue::need(name.c_str()); }

// These helpers accept null, because need returns null once an installed handler returns instead
// of exiting.
void tint(CCImage* f, float r, float g, float b, float a) {
    if (f) f->setColor(r, g, b, a);
}
void corner(CCImage* f) {
    if (f) f->setAnchor(0.0f, 0.0f);
}
void centre(CCImage* f) {
    if (f) f->centreAnchor();
}
// Anchors the frame at its top-left corner and tints it.
void cornerTint(const char* name, float r, float g, float b, float a) {
    CCImage* f = need(name);
    corner(f);
    tint(f, r, g, b, a);
}
// Centres the frame and tints it.
void centreTint(const char* name, float r, float g, float b, float a) {
    CCImage* f = need(name);
    centre(f);
    tint(f, r, g, b, a);
}

// when[i] decides when names[i] is decoded; count must not exceed either array.
void loadAtlases(const char* const* names, int count, const PixelLoad* when) {
    CCImageManager& registry = CCImageManager::instance();
    for (int i = 0; i < count; ++i) registry.loadAtlas(names[i], when[i]);
}

// The three thumbnail atlases are drawn by mission select alone: their pictures are decoded
// when it first shows them, so the main menu comes up sooner (and the thumbnails of a
// campaign not yet open are never decoded). Every other picture is decoded as it loads, so
// none is decoded during play.
const PixelLoad kStartupPixels[2] = {PixelLoad::Now, PixelLoad::Now};
// Index by index these match kBulkAtlases: the three smallmap atlases wait for their first draw,
// and the last three decode as they load.
const PixelLoad kBulkPixels[6] = {PixelLoad::OnFirstDraw, PixelLoad::OnFirstDraw, PixelLoad::OnFirstDraw,
                                  PixelLoad::Now,         PixelLoad::Now,         PixelLoad::Now};

// The tints and anchors of the interface frames; frames are shared, so they hold for every
// slot that holds the frame, including those filled before this runs.
void adjustInterfaceFrames() {
    cornerTint("bloodbar_1", 1, 1, 1, 0.6f);
    cornerTint("bloodbar_2", 1, 1, 1, 0.6f);
    cornerTint("bloodbar_1_e", 1, 1, 1, 0.4f);
    cornerTint("bloodbar_2_e", 1, 1, 1, 0.4f);
    // The laser frame gets its own anchor instead of the corner or centre, and keeps its tint.
    if (CCImage* laser = need("bullet5_1_laser4")) laser->setAnchor(10.0f, 480.0f);
    centreTint("bullet1_1", 0.9f, 0.0f, 0.0f, 0.5f);
    centreTint("displaybar", 1, 1, 1, 0.7f);
    centreTint("displaybar_2", 1, 1, 1, 0.7f);
    for (int n = 0; n < 12; ++n) centreTint(format("tower%d_di_disable", n).c_str(), 1, 1, 1, 0.7f);
    centreTint("adbar", 1, 1, 1, 0.3f);
    centreTint("box", 1, 1, 1, 0.6f);
    for (const char* name : {"pic_fire1", "pic_fire2", "pic_fire3", "pic_arrow_1", "pic_arrow_2", "pic_arrow_3",
                             "speeddown0", "speeddown1", "speeddown2", "tower_dizuo"})
        centreTint(name, 1, 1, 1, 0.4f);
    centreTint("enemy_shadow", 1, 1, 1, 0.5f);
    centreTint("clickenemybian", 1, 1, 1, 0.5f);
    centreTint("towergroup_di_back_1", 1, 1, 1, 0.35f);
    centreTint("towergroup_di_back_2", 1, 1, 1, 0.35f);

    // The build-menu icons, each in a shade of blue.
    static const float kIconTint[12][3] = {
        {0.5f, 0.8f, 1.0f}, {0.2f, 0.9f, 1.0f}, {0.1f, 0.7f, 0.9f}, {0.2f, 0.6f, 1.0f},
        {0.3f, 0.8f, 1.0f}, {0.6f, 0.9f, 1.0f}, {0.1f, 0.9f, 1.0f}, {0.3f, 0.7f, 1.0f},
        {0.5f, 0.9f, 1.0f}, {0.1f, 0.7f, 1.0f}, {0.4f, 0.9f, 1.0f}, {0.4f, 0.8f, 0.9f}};
    // Each of the twelve icons "tower0_di" to "tower11_di" takes its own row of kIconTint, all at
    // alpha 0.9.
    for (int n = 0; n < 12; ++n)
        tint(need(format("tower%d_di", n)), kIconTint[n][0], kIconTint[n][1], kIconTint[n][2], 0.9f);
}

}  // namespace

// Installing an empty handler brings back the exit on a missing frame.
void setMissingFrameHandler(MissingFrameHandler handler) { handlerSlot() = std::move(handler); }

namespace {
// The search covers every atlas the registry has loaded; atlases only names them in the message.
// When the handler returns, the result is null, so every caller must handle null.
CCImage* needFrom(const std::string& name, const std::string& atlases) {
    if (CCImage* f = CCImageManager::instance().findImage(name)) return f;
    platform::messageBox("The picture \"" + name + "\" is missing: none of the atlases " + atlases + " in " +
                             platform::dataDir() + " defines it. The game cannot run without it.",
                         "Error", platform::BoxIcon::Error);
    if (handlerSlot())
        handlerSlot()(name);
    else
        std::exit(1);
    return nullptr;
}
}  // namespace

// The message names all eight atlases of the two stages, whichever atlas was expected to hold the
// frame.
CCImage* need(const char* name) { return needFrom(name, atlasList()); }

void prefetchPictures(int32_t texelScale) {
    // Without a display nothing is prefetched, and the atlases decode their pictures as they load.
    if (platform::headless()) return;
    // The pictures the atlases above name, in the order they load; a name that differs from
    // its atlas's only costs a decode that nobody takes.
    static const char* const kPictures[] = {"z4.png", "568_menubackimage.png", "568_menu_1_1_image.png", "z.png",
                                            "z2.png"};
    std::vector<std::string> paths;
    // artset::picturePath picks the file for this texelScale, and dataPath places it in the data
    // directory.
    for (const char* name : kPictures) paths.push_back(platform::dataPath(artset::picturePath(name, texelScale)));
    pixelprefetch::start(paths);
}

void loadStartupArt(CCGameWorld& w) {
    loadAtlases(kStartupAtlases, 2, kStartupPixels);
    w.loadingImage = need("loading_png");
    w.menuBackImage = need("menubackimage_m7");
    centre(w.loadingImage);
    centre(w.menuBackImage);
}

void loadInterfaceArt(CCGameWorld& w) {
    loadAtlases(kBulkAtlases, 6, kBulkPixels);

    w.buttonImages[0] = need("button_1");
    w.buttonImages[1] = need("button_2");
    w.buttonImages[2] = need("button_3");
    w.cursorImage = need("mouse");

    // For i = 9 this takes "explosion_10", so slots 9 and 10 hold the same frame.
    for (int i = 0; i < 10; ++i) w.explosionImages[i] = need(format("explosion_%d", i + 1));
    w.explosionImages[10] = need("explosion_10");
    for (CCImage*& slot : w.explosionFlameImages) slot = need("explosion_7");

    // Each look's three frames four times over: one run per walking direction. Looks 20..29
    // walk the board missions.
    for (int k = 0; k < static_cast<int>(std::size(w.enemyImages)); ++k)
        for (int i = 0; i < 12; ++i) w.enemyImages[k][i] = need(format("enemy_%d_%d", k, i % 3));
    for (int s = 0; s < 8; ++s)
        for (int i = 0; i < 12; ++i) {
            // s = 2, i = 4 gives "stone_c_2": the letter picks the stone and the digit cycles
            // through 1 to 3.
            const std::string name = std::string("stone_") + static_cast<char>('a' + s) + "_" +
                                     static_cast<char>('1' + i % 3);
            w.stoneImages[s][i] = need(name);
        }

    CCGameWorld::TowerImages& t = w.towerImages;
    for (int n = 0; n < 12; ++n) t.disabledBase[n] = need(format("tower%d_tai_1_1_disable", n));
    // Levels and parts are stored from 0 but named from 1: n = 3, level = 0, p = 1 gives
    // "tower3_tai_1_2".
    for (int n = 0; n < 12; ++n)
        for (int level = 0; level < 5; ++level)
            for (int p = 0; p < 2; ++p) t.turret[n][level][p] = need(format("tower%d_tai_%d_%d", n, level + 1, p + 1));

    w.moneyBarImage = need("moneybar");
    w.displayBarImage = need("displaybar");
    w.displayBar2Image = need("displaybar_2");
    w.adBarImage = need("adbar");
    for (int n = 0; n < 12; ++n) t.icon[n] = need(format("tower%d_di", n));
    for (int n = 0; n < 12; ++n) t.iconDisabled[n] = need(format("tower%d_di_disable", n));

    // Projectile slots share frames.
    static const std::pair<const char*, int> kBullets[] = {
        {"bullet0_1", 3}, {"bullet1_1", 9}, {"bullet3_1_missile", 9}, {"bullet5_1_laser4", 1},
        {"bullet6_1", 3}, {"bullet7_1", 3}, {"bullet8_1", 1},         {"bullet8_2", 1},
        {"bullet8_3", 1}, {"bullet8_4", 1}};
    // The counts add up to 32, filled in order: slots 0 to 2 take "bullet0_1", 3 to 11
    // "bullet1_1", and so on, so bulletImages needs at least 32 slots.
    int slot = 0;
    for (const auto& [name, count] : kBullets)
        for (int i = 0; i < count; ++i) w.bulletImages[slot++] = need(name);

    w.buildMenuImages[0] = need("menu_upgrade");
    w.buildMenuImages[1] = need("menu_upgrade_disable");
    w.buildMenuImages[2] = need("menu_sell");
    w.buildMenuImages[3] = need("menu_sell_disable");
    w.towerBaseImage = need("tower_dizuo");
    w.towerGroupBackImages[0] = need("towergroup_di_back_1");
    w.towerGroupBackImages[1] = need("towergroup_di_back_2");

    for (int m = 0; m < 20; ++m) {
        const std::string name = format("bk%d_small", m);
        w.missionThumbImages[m] = need(name);
        // A sprite is made only when the frame was found and the slot is still empty, so a second
        // call keeps the first sprites.
        if (w.missionThumbImages[m] && !w.missionThumbs[m])
            w.missionThumbs[m] = new CCImageSprite(w.missionThumbImages[m], name);
    }
    for (int b = 0; b < 10; ++b) {
        // Board thumbnails are "bk50_small" to "bk59_small", the same ids 50 to 59 that
        // hasLevelMap accepts.
        const std::string name = format("bk%d_small", 50 + b);
        w.boardThumbImages[b] = need(name);
        if (w.boardThumbImages[b] && !w.boardThumbs[b])
            w.boardThumbs[b] = new CCImageSprite(w.boardThumbImages[b], name);
    }
    for (int c = 0; c < 3; ++c) {
        w.campaignTabImages[c][0] = need(format("tab_campaign_%d", c));
        w.campaignTabImages[c][1] = need(format("tab_campaign_%d_on", c));
    }
    for (int m = 0; m < 3; ++m) w.medalImages[m] = need(format("medal_%d", m + 1));

    w.mainMenuImage = need("menu_1_1");
    w.pauseWindowImage = need("menu_window");
    // The pause menu reuses the first two main buttons, so a change to either shows in both
    // places.
    w.pauseButtonImages[0] = w.buttonImages[0];
    w.pauseButtonImages[1] = w.buttonImages[1];
    w.pauseButtonImages[2] = need("button_disable");
    w.frameImage = need("biankuang");
    w.boxImage = need("box");
    static const char* const kHud[7] = {"pic_continue", "pic_doublecontinue", "pic_doublecontinuenow", "pic_stop",
                                        "pic_sound",    "pic_notsound",       "pic_option"};
    for (int i = 0; i < 7; ++i) w.hudButtonImages[i] = need(kHud[i]);
    w.fastSpeedImages[0] = need("pic_fast4now");
    w.fastSpeedImages[1] = need("pic_fast8now");
    w.callWaveImages[0] = need("pic_nextwave");
    w.callWaveImages[1] = need("pic_nextwave_disable");
    w.priorityImage = need("pic_priority");
    w.arrowLeftImage = need("pic_arrowheadleft");
    w.arrowRightImage = need("pic_arrowheadright");

    static const char* const kBars[4] = {"bloodbar_1", "bloodbar_2", "bloodbar_1_e", "bloodbar_2_e"};
    for (int i = 0; i < 4; ++i) w.healthBarImages[i] = need(kBars[i]);
    w.enemyShadowImage = need("enemy_shadow");
    w.enemyMarkImage = need("clickenemybian");
    for (int i = 0; i < 3; ++i) {
        w.slowImages[i] = need(format("speeddown%d", i));
        w.fireImages[i] = need(format("pic_fire%d", i + 1));
        w.arrowImages[i] = need(format("pic_arrow_%d", i + 1));
        w.boardGateImages[i] = need(format("board_gate%d", i + 1));
        centre(w.boardGateImages[i]);
        // The exit frames are centred here but not stored in the world.
        centre(need(format("board_exit%d", i + 1)));  // the exit's, found by name when drawn
    }
    w.panelImage = need("panel_white");

    static const char* const kRewards[8] = {"bi2",       "bi5",        "pic_add_3",  "pic_add_5",
                                            "pic_add_10", "pic_add_20", "pic_add_50", "pic_add_80"};
    for (int i = 0; i < 8; ++i) w.rewardImages[i] = need(kRewards[i]);
    for (int i = 0; i < 5; ++i) w.towerLevelImages[i] = need(format("pic_towerlevel_%d", i + 1));

    // This runs after every slot above is filled; since frames are shared, its tints and anchors
    // reach those slots too.
    adjustInterfaceFrames();
    // every picture decoded ahead has been taken: the worker is done
    pixelprefetch::finish();
}

void loadFlashImages(CCGameWorld& w) {
    struct Flash {
        const char* name;
        float r, g, b, a;  // a < 0: the tint stays as it is
    };
    // The count must match the loop bound and the size of flashImages, one entry per slot in this
    // order.
    static const Flash kFlashes[23] = {
        {"white", 0, 0, 0, -1},
        {"white_4_1", 1, 1, 1, 0.4f},
        {"white_4_2", 0.59f, 0.8f, 0.79f, 0.8f},
        {"white_4_3", 0, 0, 1, 0.5f},
        {"white_5_1", 1, 1, 1, 0.25f},
        {"white_5_2", 1, 0, 0, 0.25f},
        {"white_5_3", 0, 0, 1, 0.25f},
        {"white_10_a_1", 1, 1, 1, 0.4f},
        {"white_10_a_2", 1, 0, 0, 0.4f},
        {"white_10_a_3", 0, 0, 1, 0.5f},
        {"white_10_b_1", 1, 1, 1, 0.4f},
        {"white_10_b_2", 1, 0, 0, 0.8f},
        {"white_10_b_3", 0, 0, 1, 0.6f},
        {"white_11_a_1", 1, 1, 1, 0.1f},
        {"white_11_a_2", 1, 1, 1, 0.1f},
        {"white_11_b_1", 1, 0.5f, 0, 0.1f},
        {"white_11_b_2", 1, 0.5f, 0, 0.1f},
        {"white_11_c_1", 0.5f, 0, 1, 0.1f},
        {"white_11_c_2", 0.5f, 0, 1, 0.1f},
        {"white2", 0, 0, 0, -1},
        {"white3", 0, 0, 0, -1},
        {"white4", 1, 1, 1, 0.4f},
        {"white5", 1, 1, 1, 0.4f},
    };
    for (int i = 0; i < 23; ++i) {
        const Flash& f = kFlashes[i];
        CCImage* frame = need(f.name);
        w.flashImages[i] = frame;
        corner(frame);
        // Every flash frame is anchored at its corner; an alpha below zero skips the tint.
        if (f.a >= 0.0f) tint(frame, f.r, f.g, f.b, f.a);
    }
}

void buildFontsAndMenuBack(CCGameWorld& w) {
    static const float kSizes[5] = {16.0f, 20.0f, 20.0f, 30.0f, 30.0f};
    for (int i = 0; i < 5; ++i)
        if (!w.fonts[i]) w.fonts[i] = new CCFont(kSizes[i]);
    if (!w.titleFont) w.titleFont = new CCFont(CCFont::kTitleSize);
    // menuBackImage comes from loadStartupArt; while it is null, no sprite is made.
    if (!w.menuBackSprite && w.menuBackImage) w.menuBackSprite = new CCImageSprite(w.menuBackImage, "menubackimage_m7");
}

// Valid ids are 0 to 19 for missions and 50 to 59 for boards, matching the thumbnail names above.
bool hasLevelMap(int32_t missionId) { return (missionId >= 0 && missionId <= 19) || (missionId >= 50 && missionId <= 59); }

CCImage* loadLevelBackgroundFrame(int32_t missionId) {
    // An id without a map returns null without loading anything or showing a message.
    if (!hasLevelMap(missionId)) return nullptr;
    // missionId 7 loads "568_bk7_image.xml" and looks for frame "bk7"; a missing frame's message
    // names only this atlas.
    const std::string atlas = format("568_bk%d_image.xml", missionId);
    CCImageManager::instance().loadAtlas(atlas);
    return needFrom(format("bk%d", missionId), atlas);
}

}  // namespace catalogue
