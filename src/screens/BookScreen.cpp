// The book's screen: its buttons, and the painter of its pages (what they say comes from
// BookPages).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "graphics/CCImageSprite.h"
#include "screens/BookPages.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenDraw.h"
#include "screens/Shortcuts.h"

using screens::clickIn;
using screens::drawAt;

namespace {

// updateBook moves bookFrame_ through 0, 1, 2 and back to 0 each time its timer passes this, and
// that frame picks the enemy and stone pictures.
constexpr float kFrameSeconds = 0.1f;  // the enemy on the page steps its walk as in play
// The page inside the gold frame.
constexpr float kPageLeft = -298.0f, kPageRight = 298.0f, kPageTop = 226.0f, kPageBottom = -230.0f;
constexpr float kPageY = -4.0f;  // the frame's centre

// A text colour; write passes it to drawText with full opacity.
struct Ink {
    float r, g, b;
};
constexpr Ink kTitleInk{1.0f, 0.86f, 0.55f};
constexpr Ink kTextInk{0.95f, 0.92f, 0.85f};
constexpr Ink kDimInk{0.72f, 0.68f, 0.6f};

// Width is the font's advance times the character count, so every character counts the same, e.g.
// advance 10 and "Lv 1" give 40. A null font gives 0.
float widthOf(const CCFont* f, const char* s) { return f ? f->advance * static_cast<float>(std::strlen(s)) : 0.0f; }

// A null font draws nothing, so a page with a missing font still draws its pictures.
void write(CCFont* f, const char* s, float x, float y, Ink ink = kTextInk) {
    if (f) f->drawText(s, x, y, ink.r, ink.g, ink.b, 1.0f);
}

// Centred on cx; y is the line's top.
void writeCentred(CCFont* f, const char* s, float cx, float y, Ink ink = kTextInk) {
    // The start is rounded to a whole pixel, e.g. cx 12 and a width of 41 give x = round(-8.5) =
    // -9 (round goes away from zero).
    write(f, s, std::round(cx - widthOf(f, s) * 0.5f), y, ink);
}

// Stretches panelImage over the rectangle, tinted and see-through by `a`, then sets it back to
// white so later draws of the same image are untinted. Without a panel image nothing is drawn.
void fill(const CCGameWorld& w, float l, float t, float r, float b, float red, float green, float blue, float a) {
    if (!w.panelImage) return;
    w.panelImage->setColor(red, green, blue, a);
    GLRenderer::instance()->drawImageQuad(w.panelImage, l, t, r, t, l, b, r, b);
    w.panelImage->setColor(1.0f, 1.0f, 1.0f, 1.0f);
}

// A picture tinted for this draw alone.
void drawTinted(CCImage* image, float x, float y, float scale, float r, float g, float b) {
    // The colour goes back to white after the draw, since the same image is drawn untinted
    // elsewhere.
    if (!image) return;
    image->setColor(r, g, b, 1.0f);
    drawAt(image, x, y, scale, scale);
    image->setColor(1.0f, 1.0f, 1.0f, 1.0f);
}

// A value as the book prints it: whole numbers plain, others with one or two decimals.
void number(char* out, std::size_t size, const char* prefix, float v, const char* unit) {
    // Within 0.005 of a whole number it prints whole: 2.004 gives "2". Below 1 in size it keeps
    // two decimals (0.25 gives "0.25"), otherwise one (1.5 gives "1.5").
    const float r = std::round(v);
    if (std::fabs(v - r) < 0.005f)
        std::snprintf(out, size, "%s%d%s", prefix, static_cast<int>(r), unit);
    else if (std::fabs(v) < 1.0f)
        std::snprintf(out, size, "%s%.2f%s", prefix, static_cast<double>(v), unit);
    else
        std::snprintf(out, size, "%s%.1f%s", prefix, static_cast<double>(v), unit);
}

// The five level columns of the towers' table.
float columnX(int level) { return -70.0f + 82.0f * static_cast<float>(level); }

// The page index is the tower class itself: it indexes the tower pictures directly. The rows start
// at y 12 and go down 34 each. The note about prices sits under the last row.
void drawTowerPage(const CCGameWorld& w, int32_t cls) {
    book::TowerPage p;
    book::towerPage(w, cls, p);
    write(w.fonts[3], p.name, kPageLeft + 18.0f, 214.0f, kTitleInk);
    write(w.fonts[1], p.role, kPageLeft + 18.0f, 176.0f);
    write(w.fonts[0], p.sites, kPageLeft + 18.0f, 150.0f, kDimInk);
    // Five level columns at columnX 0..4: x -70, 12, 94, 176, 258.
    for (int L = 0; L < 5; ++L) {
        drawAt(w.towerImages.icon[cls], columnX(L), 92.0f, 0.5f, 0.5f);
        drawAt(w.towerImages.turret[cls][L][0], columnX(L), 92.0f, 0.7f, 0.7f);
        char lv[8];
        std::snprintf(lv, sizeof lv, "Lv %d", L + 1);
        writeCentred(w.fonts[1], lv, columnX(L), 48.0f, kTitleInk);
    }
    // The note's y follows the row count, e.g. 6 rows give 12 - 204 - 10 = -202, just under the
    // last row at -158.
    const float below = 12.0f - 34.0f * static_cast<float>(p.rowCount) - 10.0f;
    write(w.fonts[0], "Level 1 costs the price of the tower, each level after it", kPageLeft + 18.0f, below, kDimInk);
    write(w.fonts[0], "the price of that upgrade. Selling pays for all of them.", kPageLeft + 18.0f, below - 16.0f, kDimInk);
    for (int i = 0; i < p.rowCount; ++i) {
        const book::LevelRow& r = p.rows[i];
        const float y = 12.0f - 34.0f * static_cast<float>(i);
        // Even rows get a faint band from 6 above to 26 below their text line, striping the table.
        if (i % 2 == 0) fill(w, kPageLeft + 10.0f, y + 6.0f, kPageRight - 10.0f, y - 26.0f, 1.0f, 0.9f, 0.7f, 0.07f);
        write(w.fonts[1], r.label, kPageLeft + 18.0f, y, kDimInk);
        for (int L = 0; L < 5; ++L) {
            char v[24];
            number(v, sizeof v, r.prefix, r.value[L], r.unit);
            writeCentred(w.fonts[1], v, columnX(L), y);
        }
    }
}

// Kinds from 100 on wear the picture of kind - 100 (103 draws as 3). Only looks 0..29 have
// pictures; others give null.
CCImage* enemyPicture(const CCGameWorld& w, int32_t kind, int frame) {
    const int32_t look = kind >= 100 ? kind - 100 : kind;
    return look >= 0 && look < 30 ? w.enemyImages[look][frame] : nullptr;
}

void drawEnemyPage(const CCGameWorld& w, const Progress& progress, int32_t kind, int frame) {
    book::EnemyPage e;
    book::enemyPage(kind, e);
    // A kind the player has not seen shows as a still, near-black shape at frame 0. A seen kind
    // walks with bookFrame_.
    const bool met = progress.seen(kind);
    // Bosses are drawn larger.
    const float scale = e.boss ? 1.9f : 1.6f;
    fill(w, -282.0f, 206.0f, -92.0f, 16.0f, 0.0f, 0.0f, 0.0f, 0.25f);
    if (met)
        drawAt(enemyPicture(w, kind, frame), -187.0f, 111.0f, scale, scale);
    else
        drawTinted(enemyPicture(w, kind, 0), -187.0f, 111.0f, scale, 0.05f, 0.05f, 0.08f);
    constexpr float kX = -72.0f;
    char line[128];
    // An unseen kind shows where it is first met, and no numbers: the return skips everything
    // below.
    if (!met) {
        write(w.fonts[3], "Not met yet", kX, 200.0f, kTitleInk);
        const int32_t first = book::firstMission(kind);
        if (first >= 0)
            std::snprintf(line, sizeof line, "First met on mission %d", static_cast<int>(first + 1));
        else
            std::snprintf(line, sizeof line, "No mission sends it yet");
        write(w.fonts[1], line, kX, 160.0f);
        write(w.fonts[0], "Its page opens once it has been met in play.", kX, 130.0f, kDimInk);
        return;
    }
    write(w.fonts[3], e.name, kX, 200.0f, kTitleInk);
    book::traitLine(e, line, sizeof line);
    // the line without its name: what the kind is
    const char* traits = line + std::strlen(e.name) + 2;
    // traits points past the name and the two characters after it in "Name: fast, flying". The
    // copy lets its first letter be capitalised, e.g. "fast, flying" becomes "Fast, flying".
    char shown[96];
    std::snprintf(shown, sizeof shown, "%s", traits);
    if (shown[0] >= 'a' && shown[0] <= 'z') shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
    write(w.fonts[1], shown, kX, 162.0f);
    struct Fact {
        const char* label;
        char value[48];
    } facts[3] = {{"Hit points", ""}, {"Speed", ""}, {"Reward", ""}};
    char a[16], b[16];
    // Hit points print as a range, e.g. 40 and 600 give "40 to 600".
    number(a, sizeof a, "", e.hpFirstWave, "");
    number(b, sizeof b, "", e.hpLastWave, "");
    std::snprintf(facts[0].value, sizeof facts[0].value, "%s to %s", a, b);
    number(facts[1].value, sizeof facts[1].value, "", e.speed, "");
    number(facts[2].value, sizeof facts[2].value, "$", e.reward, "");
    for (int i = 0; i < 3; ++i) {
        // Facts at y 120, 88 and 56, each value 160 to the right of its label.
        const float y = 120.0f - 32.0f * static_cast<float>(i);
        write(w.fonts[1], facts[i].label, kX, y, kDimInk);
        write(w.fonts[1], facts[i].value, kX + 160.0f, y);
    }
    write(w.fonts[0], "The same on Easy, Normal and Hard. Hit points grow", kPageLeft + 18.0f, -6.0f, kDimInk);
    write(w.fonts[0], "with the waves, and harder levels send more of them.", kPageLeft + 18.0f, -22.0f, kDimInk);
    write(w.fonts[1], "Comes in missions", kPageLeft + 18.0f, -56.0f, kTitleInk);
    // the missions, a row of numbers wrapped at the page's edge
    float x = kPageLeft + 18.0f, y = -88.0f;
    for (int32_t i = 0; i < e.missions.count; ++i) {
        char n[8];
        std::snprintf(n, sizeof n, i + 1 < e.missions.count ? "%d," : "%d", static_cast<int>(e.missions.mission[i] + 1));
        const float wdt = widthOf(w.fonts[1], n) + 10.0f;
        if (x + wdt > kPageRight - 10.0f) {
            x = kPageLeft + 18.0f;
            y -= 28.0f;
        }
        write(w.fonts[1], n, x, y);
        x += wdt;
    }
}

void drawStonePage(const CCGameWorld& w, int frame) {
    for (int i = 0; i < book::kStoneKinds; ++i) {
        book::StoneEntry s;
        book::stoneEntry(i, s);
        const float left = i < 4 ? kPageLeft + 10.0f : 8.0f;
        const float cy = 172.0f - 112.0f * static_cast<float>(i % 4);
        fill(w, left, cy + 50.0f, left + 280.0f, cy - 50.0f, 0.0f, 0.0f, 0.0f, 0.22f);
        drawAt(w.stoneImages[i][frame], left + 48.0f, cy, 1.0f, 1.0f);
        write(w.fonts[1], s.name, left + 92.0f, cy + 34.0f, kTitleInk);
        char line[48], v[16];
        number(v, sizeof v, "", s.hp, "");
        std::snprintf(line, sizeof line, "%s hit points", v);
        write(w.fonts[0], line, left + 92.0f, cy + 4.0f);
        number(v, sizeof v, "$", s.reward, "");
        std::snprintf(line, sizeof line, "Clearing it pays %s", v);
        write(w.fonts[0], line, left + 92.0f, cy - 16.0f);
    }
}

// Every picture is centred on y 118, above the page's lines.
void drawRulePicture(const CCGameWorld& w, book::Picture p, int frame) {
    constexpr float y = 118.0f;
    switch (p) {
        case book::Picture::Site:
            // The first three tower classes at level 1, each turret on its icon.
            for (int i = 0; i < 3; ++i) {
                drawAt(w.towerImages.icon[i], -100.0f + 100.0f * static_cast<float>(i), y, 0.9f, 0.9f);
                drawAt(w.towerImages.turret[i][0][0], -100.0f + 100.0f * static_cast<float>(i), y, 1.2f, 1.2f);
            }
            break;
        case book::Picture::Upgrade:
            drawAt(w.buildMenuImages[0], -50.0f, y, 1.6f, 1.6f);
            drawAt(w.buildMenuImages[2], 50.0f, y, 1.6f, 1.6f);
            break;
        case book::Picture::Stone:
            for (int i = 0; i < 3; ++i)
                drawAt(w.stoneImages[i * 3][frame], -100.0f + 100.0f * static_cast<float>(i), y, 1.5f, 1.5f);
            break;
        case book::Picture::Priority:
            drawAt(w.priorityImage, -60.0f, y, 1.4f, 1.4f);
            drawAt(w.enemyImages[0][frame], 60.0f, y, 1.3f, 1.3f);
            // The mark is drawn over the walking enemy at its own size.
            drawAt(w.enemyMarkImage, 60.0f, y);
            break;
        case book::Picture::Lives:
            for (int i = 0; i < 3; ++i)
                drawAt(w.enemyImages[i][frame], -100.0f + 100.0f * static_cast<float>(i), y, 1.4f, 1.4f);
            break;
        case book::Picture::CallWave: drawAt(w.callWaveImages[0], 0.0f, y, 1.6f, 1.6f); break;
        case book::Picture::Speed:
            drawAt(w.hudButtonImages[1], -80.0f, y, 1.4f, 1.4f);
            drawAt(w.fastSpeedImages[0], 0.0f, y, 1.4f, 1.4f);
            drawAt(w.fastSpeedImages[1], 80.0f, y, 1.4f, 1.4f);
            break;
        case book::Picture::Medal:
            for (int i = 0; i < 3; ++i) drawAt(w.medalImages[i], -90.0f + 90.0f * static_cast<float>(i), y, 1.5f, 1.5f);
            break;
    }
}

// `pad` reaches rulePage, which gives the controller's buttons on the page of keys.
void drawRulePage(const CCGameWorld& w, int32_t page, int frame, bool pad) {
    const book::RulePage& r = book::rulePage(page, pad);
    writeCentred(w.fonts[3], r.title, 0.0f, 214.0f, kTitleInk);
    drawRulePicture(w, r.picture, frame);
    // Lines stop at six or at the first empty one, 34 apart from y 40 downward.
    for (int i = 0; i < 6 && r.lines[i][0] != '\0'; ++i)
        write(w.fonts[1], r.lines[i], -280.0f, 40.0f - 34.0f * static_cast<float>(i));
}

}  // namespace

// The guard keeps bookReturn_ from becoming SCREEN_BOOK, which would leave closeBook nowhere to
// go. bookTab and bookPage are kept, so the book opens where it was left.
void CCGameApp::openBook() {
    if (screenState == SCREEN_BOOK) return;
    world->uiClickSound = 1;
    bookReturn_ = screenState;
    screenState = SCREEN_BOOK;
    bookTimer_ = 0.0f;
}

void CCGameApp::closeBook() {
    world->uiClickSound = 1;
    // Goes back to the screen openBook stored.
    screenState = bookReturn_;
}

void CCGameApp::pressBookTab(int32_t tab) {
    // A tab out of range changes nothing and makes no click sound.
    if (tab < 0 || tab >= book::kTabs) return;
    world->uiClickSound = 1;
    bookTab = tab;
}

// Each tab keeps its own page. The double modulo wraps both ways: 5 pages, page 0, step -1 gives
// (-1 % 5 + 5) % 5 = 4, the last page. A tab with fewer than two pages does not turn and makes no
// sound.
void CCGameApp::turnBookPage(int32_t step) {
    const int32_t n = book::pageCount(bookTab);
    if (n < 2) return;
    world->uiClickSound = 1;
    int32_t& page = bookPage[bookTab];
    page = ((page + step) % n + n) % n;
}

// The animation steps first. Then the zones are tried in order, and only the first one clicked is
// acted on (the break). Clearing buttonReleased keeps that click from reaching anything else.
void CCGameApp::updateBook(float dt) {
    bookTimer_ += dt;
    if (bookTimer_ > kFrameSeconds) {
        bookFrame_ = bookFrame_ >= 2 ? 0 : bookFrame_ + 1;
        bookTimer_ = 0.0f;
    }
    for (int32_t id = 0; id < book::kZoneCount; ++id) {
        const book::Zone& z = book::zone(id);
        if (!clickIn(*this, z.x1, z.x2, z.y1, z.y2)) continue;
        buttonReleased = 0;
        switch (z.id) {
            case book::kPrevious: turnBookPage(-1); break;
            case book::kNext: turnBookPage(1); break;
            case book::kBack: closeBook(); break;
            // The four tab zones come first in ZoneId, in the same order as Tab, so subtracting
            // kTabTowers gives tabs 0..3.
            default: pressBookTab(z.id - book::kTabTowers); break;
        }
        break;
    }
    // The screen check keeps a Back click and a key in the same frame from closing twice.
    if (screenState == SCREEN_BOOK && (keyHit(shortcuts::kEscape) || keyHit(shortcuts::kBook))) closeBook();
    buttonReleased = 0;
}

// Draws the background, the dark page, the frame, the buttons, the open page, the counter, then
// the hover and the pointer, in that order.
void CCGameApp::drawBook() {
    screens::beginFrame();
    // the pictures are drawn larger than in play: smoothed, not blocky
    GLRenderer::instance()->setTextureFilter(true);
    const CCGameWorld& w = *world;
    if (w.menuBackSprite) w.menuBackSprite->draw();
    fill(w, kPageLeft, kPageTop, kPageRight, kPageBottom, 0.09f, 0.07f, 0.06f, 0.9f);
    drawAt(w.frameImage, 0.0f, kPageY);
    for (int32_t id = 0; id < book::kZoneCount; ++id) {
        const book::Zone& z = book::zone(id);
        const float cx = (z.x1 + z.x2) * 0.5f, cy = (z.y1 + z.y2) * 0.5f;
        if (z.id == book::kPrevious || z.id == book::kNext) {
            // a tab of one page has nowhere to turn to
            if (book::pageCount(bookTab) > 1) drawAt(z.id == book::kNext ? w.arrowRightImage : w.arrowLeftImage, cx, cy);
        } else {
            // the open tab's plate is lit, the others lie in shade
            const bool lit = z.id == book::kBack || z.id - book::kTabTowers == bookTab;
            const float shade = lit ? 1.0f : 0.55f;
            drawTinted(w.buttonImages[0], cx, cy, 1.0f, shade, shade, shade);
            writeCentred(w.fonts[3], z.label, cx, cy + 12.0f, lit ? Ink{1.0f, 1.0f, 1.0f} : kDimInk);
        }
    }
    // "& 3" keeps the bookPage index within 0..3.
    const int32_t page = bookPage[bookTab & 3];
    // The enemies' page maps to a kind through enemyOfPage. The stones' single page ignores
    // `page`. Any other tab draws as the rules.
    switch (bookTab) {
        case book::kTowers: drawTowerPage(w, page); break;
        case book::kEnemies: drawEnemyPage(w, progress, book::enemyOfPage(page), bookFrame_); break;
        case book::kStones: drawStonePage(w, bookFrame_); break;
        default: drawRulePage(w, page, bookFrame_, padPrompts()); break;
    }
    char counter[24];
    // The counter is 1-based, e.g. page 1 of a 7-page tab prints "Page 2 of 7".
    std::snprintf(counter, sizeof counter, "Page %d of %d", static_cast<int>(page + 1),
                  static_cast<int>(book::pageCount(bookTab)));
    writeCentred(w.fonts[3], counter, 60.0f, -288.0f, kTitleInk);
    screens::drawHover(*this);
    screens::drawPointer(*this);
    GLRenderer::instance()->flush();
}

// Kinds 200 and up are never recorded. A true result from markSeen sets news, and progress is then
// saved once for the call, not once per enemy.
void CCGameApp::noteKindsMet() {
    if (!world || !world->enemyList) return;
    bool news = false;
    for (const CCEnemy_0* e : world->enemyList->activeEnemies)
        if (e->kind < 200 && progress.markSeen(e->kind)) news = true;
    if (news) progress.save();
}
