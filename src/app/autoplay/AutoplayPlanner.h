#pragma once
#include <cstdint>
#include <vector>

class BuildSite;
class CCGameWorld;
class CCModel2DEnemy;

namespace autoplay {

// What the autoplayer wants to do next: one click at (x, y), screen-centred, or nothing.
struct PlannedAction {
    enum class Kind {
        Wait,        // nothing worth a click now (saving money, a menu button off the screen...)
        OpenSite,    // click a site to open its build menu or its upgrade and sell menu
        Build,       // click a tower choice of the open build menu
        Upgrade,     // click the upgrade button of the open upgrade menu
        CloseMenu,   // click the open menu's own site, which closes any menu without effect
        ClickStone,  // click a stone so the towers in range shoot it away
        ClickEnemy,  // click the leading enemy: towers held on a stone turn back to the road
    };
    Kind kind = Kind::Wait;
    float x = 0.0f;
    float y = 0.0f;
    const BuildSite* site = nullptr;  // the site the action is about (none for Wait)
    int32_t towerClass = -1;          // Build: the class chosen; Upgrade: the class standing
};

// The autoplayer's judgement. It reads the world the way a player reads the screen (money,
// lives, the sites, their open menu and prices, the road, the enemies and stones) and never
// writes to it; it draws no random numbers, so the same game gives the same decisions.
//
// Every possible build and upgrade is rated by the damage it adds to an enemy walking the
// road (the tower's damage per second times the length of road within its reach) per unit of
// money. The opening is damage first: plain damage dealers on the sites that see the most
// road, then upgrades where they pay; slowing towers join only once four damage dealers stand
// and their damage per second covers the hit points per second a wave seen on the road
// carries toward its exit. From then on kinds are mixed (each tower of a kind standing makes the
// next one of that kind worth less), a slowing tower is worth the damage standing around it,
// and missiles count more while a boss is on the road. The best action is taken as soon as it
// is affordable, and a cheaper one of some worth (a third of the best) is taken at once
// rather than saving up: a player who saves up for the best loses lives meanwhile.
//
// The ratings depend only on the board (the towers standing and their levels, the stones, the
// prices, a boss on the road, whether slowing is open); they are kept and made anew only when
// one of these changes, and the money only picks among them.
//
// A stone over a site better than every free one is clicked, one stone at a time, while no
// enemy walks the road; the towers in range then shoot only at it. When enemies come before
// it is gone, the leading enemy in reach of the held towers is clicked, so they turn on it
// and are free again once it dies.
class AutoplayPlanner {
public:
    // Measures the road around every build site of the mission being played; done again
    // whenever the mission or the world changes.
    void survey(const CCGameWorld& world);
    int32_t surveyedMission() const { return mission_; }

    // The next click, or Wait. Surveys first when the mission is not the surveyed one.
    PlannedAction decide(const CCGameWorld& world);

    // A point the autoplayer may click: inside the screen and below the top bar of buttons.
    static bool clickable(const CCGameWorld& world, float x, float y);

    // Estimated damage per second of tower class c at level L (slowing towers: what their
    // slowing is worth in damage), from the world's tower tables.
    static float damagePerSecond(const CCGameWorld& world, int32_t c, int32_t level);

    // How many times the actions have been rated (the ratings are kept while the board stays).
    long ratingPasses() const { return ratingPasses_; }

    static constexpr float kTopBarY = 320.0f;  // the buttons of the top bar lie above
    // A walker is shot while its circle touches a tower's range, so a tower reaches the road
    // within its range plus a walker's radius.
    static constexpr float kWalkerRadius = 18.0f;

private:
    struct SiteSurvey {
        const BuildSite* site = nullptr;
        float road[6][5] = {};  // road length inside the range of each class and level
        const CCModel2DEnemy* stone = nullptr;  // a stone lying on the site
        float stoneWorth = 0.0f;  // stone sites: the best build worth under the stone
        float stoneDps = 0.0f;    // stone sites: damage per second of the towers reaching it
    };
    struct Rated {
        PlannedAction::Kind kind = PlannedAction::Kind::Wait;
        const SiteSurvey* survey = nullptr;
        int32_t towerClass = -1;
        float price = 0.0f;
        float worth = 0.0f;  // added damage per unit of money
        float x = 0.0f, y = 0.0f;  // the menu button to click
    };

    void observe(const CCGameWorld& world);
    uint64_t boardKey(const CCGameWorld& world) const;
    void countTowers(const CCGameWorld& world);
    void findStones(const CCGameWorld& world);
    float towerValue(const CCGameWorld& world, const SiteSurvey& s, int32_t c, int32_t level) const;
    float slowValue(const CCGameWorld& world, const SiteSurvey& s, int32_t c, int32_t level) const;
    void rateActions(const CCGameWorld& world);
    void rateStones(const CCGameWorld& world);
    bool pointOnEnemy(const CCGameWorld& world, float x, float y) const;
    PlannedAction stoneToClear(const CCGameWorld& world, float bestWorth) const;
    PlannedAction enemyToFreeLocks(const CCGameWorld& world) const;
    bool anySiteLocked() const;

    int32_t mission_ = -1;
    const CCGameWorld* surveyedWorld_ = nullptr;  // a world made anew is surveyed anew
    std::vector<SiteSurvey> sites_;
    std::vector<Rated> rated_;  // the ratings of the board last rated
    int32_t builtOfClass_[12] = {};
    int32_t damageTowers_ = 0;
    float damageDps_ = 0.0f;  // damage per second of the damage dealers standing
    // what the enemies on the board show, read every decision
    bool bossOnRoad_ = false;
    uint64_t stoneKey_ = 0;    // the stones lying on the board
    float hpFlow_ = 0.0f;      // the most hit points per second seen walking toward the exit
    bool slowOpen_ = false;    // enough damage stands for slowing towers to join
    // the ratings kept
    bool ratedValid_ = false;
    uint64_t ratedKey_ = 0;
    uint64_t foundStonesKey_ = 0;
    long ratingPasses_ = 0;
};

}  // namespace autoplay
