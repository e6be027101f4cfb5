/*
 * Checks how a scenario script is parsed and loaded and how the command line is read, all without
 * starting the game. Script::parse turns text into a list of commands sorted by frame, or fails
 * with a message naming the file and line. anchorPaths then fixes the path of each file a command
 * writes against the current folder, and load adds a read error that names the path.
 * CommandLine::parse maps argv to an action plus options.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "platform/Gamepad.h"

namespace {

TEST(Script, ReadsCommandsInFrameOrder) {
    Script s;
    std::string err;
    ASSERT_TRUE(Script::parse("# a comment\n"
                              "at 30 dump out.json\n"
                              "\n"
                              "at 10 click -100 50   # press\n"
                              "at 10 key Escape\n"
                              "at 40 quit\n"
                              "at 30 screenshot shot.png\n",
                              "s.txt", s, err)) << err;
    const auto& c = s.commands();
    // Five commands, because the whole-line comment and the blank line add none and the trailing
    // "# press" is cut from the click line without spoiling its coordinates.
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Click);
    EXPECT_EQ(c[0].x, -100);
    EXPECT_EQ(c[0].y, 50);
    EXPECT_EQ(c[1].kind, ScriptCommand::Kind::Key);
    // The key name Escape maps to the character code 0x1B.
    EXPECT_EQ(c[1].key, 0x1B);
    EXPECT_EQ(c[2].kind, ScriptCommand::Kind::Dump) << "same frame keeps file order";
    EXPECT_EQ(c[3].kind, ScriptCommand::Kind::Screenshot);
    EXPECT_EQ(c[4].frame, 40);
}

// Pad lines: a button pressed and released, only pressed or only released; the stick (up
// positive, as the script's coordinates); the controller unplugged and plugged back.
TEST(Script, ReadsPadLines) {
    Script s;
    std::string err;
    ASSERT_TRUE(Script::parse("at 1 pad a\n"
                              "at 2 pad leftshoulder down\n"
                              "at 3 pad dpleft up\n"
                              "at 4 stick -0.5 1\n"
                              "at 5 pad unplug\n"
                              "at 6 pad plug\n",
                              "s.txt", s, err)) << err;
    using K = ScriptCommand::Kind;
    using E = ScriptCommand::Edge;
    struct Want {
        K kind;
        int key;
        E edge;
    };
    // Expected kind, key and edge for each line: a pad line without down or up gives Both, the
    // stick carries key 0 and Both, unplug is a Plug with edge Up, and plug is a Plug with edge
    // Down.
    const Want want[] = {{K::Pad, platform::PAD_A, E::Both},
                         {K::Pad, platform::PAD_LEFT_SHOULDER, E::Down},
                         {K::Pad, platform::PAD_DPAD_LEFT, E::Up},
                         {K::Stick, 0, E::Both},
                         {K::Plug, 0, E::Up},
                         {K::Plug, 0, E::Down}};
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), std::size(want));
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].kind, want[i].kind) << i;
        EXPECT_EQ(c[i].key, want[i].key) << i;
        EXPECT_EQ(c[i].edge, want[i].edge) << i;
    }
    // Stick values are read as floats with their sign kept, so -0.5 and 1 come back exactly.
    EXPECT_EQ(c[3].stickX, -0.5f);
    EXPECT_EQ(c[3].stickY, 1.0f);
}

TEST(Script, MalformedLinesAreRejectedWithTheirLineNumber) {
    struct Case { const char* text; const char* want; };
    const Case cases[] = {
        {"at 1 quit\nat x quit\n", "s.txt line 2: not a frame number"},
        {"at -3 quit\n", "line 1: not a frame number"},
        {"at 5 fly 1 2\n", "line 1: unknown command 'fly'"},
        {"at 5 move 1\n", "line 1: move needs X Y"},
        {"at 5 click 1 2x\n", "line 1: bad coordinates"},
        {"at 5 key hyperspace\n", "unknown key 'hyperspace'"},
        {"at 5 dump\n", "dump needs a file name"},
        {"quit\n", "line 1: expected 'at FRAME COMMAND"},
        {"at 1 quit now\n", "quit takes nothing"},
        {"at 5 pad guide\n", "unknown pad button 'guide'"},
        {"at 5 pad\n", "pad needs a button name"},
        {"at 5 pad a sideways\n", "'down' or 'up', not 'sideways'"},
        {"at 5 stick 0.5\n", "stick needs X Y"},
        {"at 5 stick 1.5 0\n", "stick X Y must lie in -1..1"},
        {"at 5 stick 0 nan\n", "stick X Y must lie in -1..1"},
    };
    for (const Case& c : cases) {
        Script s;
        std::string err;
        EXPECT_FALSE(Script::parse(c.text, "s.txt", s, err)) << c.text;
        EXPECT_NE(err.find(c.want), std::string::npos) << c.text << " -> " << err;
        // A failed parse leaves no commands, even when valid lines came before the bad one, as in
        // the first case.
        EXPECT_TRUE(s.commands().empty());
    }
}

TEST(Script, EveryFileItWritesIsTakenFromTheStartFolder) {
    // The save folder becomes the working directory later; the pictures and dumps stay where
    // the script was started, whichever kind writes them.
    Script s;
    std::string err;
    ASSERT_TRUE(Script::parse("at 1 screenshot a.png\n"
                              "at 2 screenshot-window b.png\n"
                              "at 3 dump c.json\n"
                              "at 4 click 1 2\n",
                              "s.txt", s, err)) << err;
    // anchorPaths joins each relative file name with the current folder, while the click has no
    // path and keeps it empty.
    s.anchorPaths();
    const std::filesystem::path start = std::filesystem::current_path();
    const char* const names[] = {"a.png", "b.png", "c.json"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.commands()[i].path, (start / names[i]).string()) << names[i];
    EXPECT_TRUE(s.commands()[3].path.empty());
}

TEST(Script, AFileThatCannotBeReadIsRefusedByName) {
    // A folder opens like a file but reads nothing: it is not an empty script.
    const std::string folder = std::filesystem::temp_directory_path().string();
    // A folder and a missing file both fail; rfind at position 0 checks only that the message
    // starts with the quoted path, not the reason that follows it.
    for (const std::string& path : {folder, std::string("no-such-script.txt")}) {
        Script s;
        std::string err;
        EXPECT_FALSE(Script::load(path, s, err)) << path;
        EXPECT_EQ(err.rfind("cannot read script '" + path + "': ", 0), 0u) << err;
    }
}

TEST(CommandLine, OptionsAndErrors) {
    {
        // --windowed gives screenMode 0, and --frames takes the count that follows it.
        const char* argv[] = {"brinkhold", "--windowed", "--script", "a.txt", "--fixed-step", "--frames", "120"};
        CommandLine c = CommandLine::parse(7, argv);
        EXPECT_EQ(c.action, CommandLine::Action::Run);
        EXPECT_EQ(c.screenMode, 0);
        EXPECT_EQ(c.scriptPath, "a.txt");
        EXPECT_TRUE(c.fixedStep);
        EXPECT_EQ(c.frames, 120);
        EXPECT_EQ(c.saveDir, "") << "the usual save folder unless one is given";
        const char* withSaves[] = {"brinkhold", "--save-dir", "my saves"};
        EXPECT_EQ(CommandLine::parse(3, withSaves).saveDir, "my saves");
    }
    struct Case { std::vector<const char*> args; CommandLine::Action action; };
    // An error comes from an unknown option, from a --frames value that is not a positive whole
    // number, or from an option whose value is missing or empty.
    const Case cases[] = {
        {{"brinkhold", "--help"}, CommandLine::Action::Help},
        {{"brinkhold", "--version"}, CommandLine::Action::Version},
        {{"brinkhold", "--bogus"}, CommandLine::Action::Error},
        {{"brinkhold", "--frames", "ten"}, CommandLine::Action::Error},
        {{"brinkhold", "--frames", "-1"}, CommandLine::Action::Error},
        {{"brinkhold", "--frames", "0"}, CommandLine::Action::Error},
        {{"brinkhold", "--script"}, CommandLine::Action::Error},
        {{"brinkhold", "--data", ""}, CommandLine::Action::Error},
        {{"brinkhold", "--save-dir"}, CommandLine::Action::Error},
        {{"brinkhold", "--save-dir", ""}, CommandLine::Action::Error},
    };
    for (const Case& c : cases) {
        CommandLine r = CommandLine::parse(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(r.action, c.action) << c.args.back();
    }
}

}  // namespace
