/*
 * Checks CommandLine::parse on the mission, difficulty and soak options. It covers which mission
 * numbers are accepted, the defaults that get filled in, and how a soak leaves the single-mission
 * autoplay flags unset. It also checks that each refused input ends in Action::Error with the
 * offending text named in the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Puts a program name in front, as argv has, so the options start at index one; the pointers only
// need to live through the call.
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "brinkhold");
    return CommandLine::parse(static_cast<int>(args.size()), args.data());
}

TEST(MissionOption, EveryMissionWithContentStartsAtTheDifficultyGiven) {
    for (int id = 0; id < 100; ++id) {
        const std::string n = std::to_string(id);
        const CommandLine c = parse({"--mission", n.c_str()});
        // Accepted ids are 0 to 19 and 50 to 59; for example 20, 49 and 60 give Error.
        const bool content = id <= 19 || (id >= 50 && id <= 59);
        EXPECT_EQ(c.action, content ? CommandLine::Action::Run : CommandLine::Action::Error) << id;
        if (content) {
            EXPECT_EQ(c.mission, id);
            EXPECT_EQ(c.difficulty, 0) << "Easy unless told otherwise";
        }
    }
    const CommandLine hard = parse({"--difficulty", "2", "--mission", "53"});
    EXPECT_EQ(hard.action, CommandLine::Action::Run);
    EXPECT_EQ(hard.mission, 53);
    EXPECT_EQ(hard.difficulty, 2);
    // -1 stands for no mission chosen, so the program starts at the menus.
    EXPECT_EQ(parse({}).mission, -1) << "no option: the menus";
}

TEST(MissionOption, SoakGoesThroughTheMenusWithItsOwnAutoplayer) {
    // --autoplay next to --soak is accepted, but it is not kept as c.autoplay.
    const CommandLine c = parse({"--headless", "--soak", "12", "--autoplay"});
    EXPECT_EQ(c.action, CommandLine::Action::Run) << c.error;
    EXPECT_EQ(c.soak, 12);
    EXPECT_EQ(c.mission, -1);
    EXPECT_FALSE(c.autoplay) << "the soak brings an autoplayer for every mission";
    EXPECT_FALSE(c.soakPace);
    EXPECT_EQ(parse({}).soak, 0);
    // paced: the soak's autoplayers call waves early and play at 8x
    const CommandLine paced = parse({"--headless", "--soak", "30", "--autoplay-pace"});
    EXPECT_EQ(paced.action, CommandLine::Action::Run) << paced.error;
    EXPECT_TRUE(paced.soakPace);
    EXPECT_FALSE(paced.autoplay || paced.autoplayPace) << "no autoplayer of its own beside the soak's";
}

TEST(MissionOption, BadValuesAreRefusedByName) {
    struct Case {
        std::vector<const char*> args;
        const char* named;
    };
    // Each case gives the text the error must contain: the refused value in quotes, or the option
    // itself when its value is missing or it clashes with another; a value too large for an int is
    // refused like any other.
    const Case cases[] = {
        {{"--mission", "20"}, "'20'"},
        {{"--mission", "-1"}, "'-1'"},
        {{"--mission", "60"}, "'60'"},
        {{"--mission", "3x"}, "'3x'"},
        {{"--mission", ""}, "''"},
        {{"--mission", "99999999999999999999"}, "'99999999999999999999'"},
        {{"--mission"}, "--mission"},
        {{"--mission", "1", "--difficulty", "3"}, "'3'"},
        {{"--mission", "1", "--difficulty", "-1"}, "'-1'"},
        {{"--mission", "1", "--difficulty", "hard"}, "'hard'"},
        {{"--mission", "1", "--difficulty"}, "--difficulty"},
        {{"--difficulty", "1"}, "--difficulty needs --mission"},
        {{"--autoplay"}, "--autoplay needs --mission"},
        {{"--autoplay", "--script", "s.txt", "--record", "r.txt"}, "--record needs --mission"},
        {{"--soak", "0"}, "'0'"},
        {{"--soak", "many"}, "'many'"},
        {{"--soak"}, "--soak"},
        {{"--soak", "2", "--mission", "1"}, "--mission"},
        {{"--soak", "2", "--until-end"}, "--until-end"},
        {{"--soak", "2", "--autoplay", "--record", "r.txt"}, "--record"},
    };
    for (const Case& c : cases) {
        const CommandLine r = parse(c.args);
        EXPECT_EQ(r.action, CommandLine::Action::Error) << c.named;
        EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
    }
}

}  // namespace
