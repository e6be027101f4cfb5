#pragma once
#include <cstdint>
#include <functional>
#include <string>

class CCGameWorld;
class CCImage;

// The catalogue of the game's art: which atlases are loaded when, which frame goes into which
// slot of the world, and the tints and anchors set on shared frames once at load time.
//
// Every frame the catalogue asks for must be defined by an atlas. A missing one stops the
// game with a message box naming the frame and the atlases searched.
namespace catalogue {

// The atlases of the world's construction, then those of the bulk load.
extern const char* const kStartupAtlases[2];
extern const char* const kBulkAtlases[6];

// Called after the message box of a missing frame. The default exits the process with
// status 1; tests install one that records the name and returns, leaving the slot empty.
using MissingFrameHandler = std::function<void(const std::string& frameName)>;
void setMissingFrameHandler(MissingFrameHandler handler);  // empty: back to the default

// The registered frame of that name, or the missing-frame report.
CCImage* need(const char* name);

// Starts decoding, on a worker thread, the pictures of the atlases loaded before the main menu
// shows (those of the world's construction, then those of the bulk load decoded as they
// load), so that the window can be made meanwhile. The loads below take them as they come to
// them. Nothing in a headless run, which decodes no picture. `texelScale` names the art set
// the window is expected to draw from (see graphics/ArtSet.h); a wrong guess costs only time.
void prefetchPictures(int32_t texelScale);

// World construction: "z4.xml", "568_menubackimage.xml"; the loading picture and the menu
// background, both centred.
void loadStartupArt(CCGameWorld& world);
// The bulk load: its six atlases, every interface and unit frame in catalogue order (thirty
// enemy looks), the thirty mission thumbnails with their sprites, the campaign tabs and the
// medals, then the load-time tints and anchors.
void loadInterfaceArt(CCGameWorld& world);
// The 23 flash and beam frames with their tints and anchors.
void loadFlashImages(CCGameWorld& world);
// The five fonts (16, 20, 20, 30, 30) and the menu background sprite.
void buildFontsAndMenuBack(CCGameWorld& world);
// Whether a mission has a map: the landscapes 0..19 and the boards 50..59.
bool hasLevelMap(int32_t missionId);
// The map of a mission with one: "568_bkN_image.xml" and its frame "bkN" (null for other ids).
CCImage* loadLevelBackgroundFrame(int32_t missionId);

}  // namespace catalogue
