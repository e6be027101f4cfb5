#pragma once
#include <vector>

#include "ArtFrame.h"

// The interface art: everything that is not a unit, an effect of a unit or a map.

// Glyphs of the three text sizes and the cards' serif titles for the 75 characters the game
// writes.
std::vector<ArtFrame> drawGlyphs();
// The stretchable white flash and beam textures ("white…").
std::vector<ArtFrame> drawFlashes();
// The title art and the loading panel (loaded before the loading screen shows).
ArtFrame drawTitleArt();
ArtFrame drawLoadingPanel();
// The main menu picture with its four buttons.
ArtFrame drawMainMenu();
// Buttons, banner, card frame, arrows and the pause window.
std::vector<ArtFrame> drawMenuParts();
// The campaign tabs of mission select (each campaign plain and chosen) and the three medals.
std::vector<ArtFrame> drawCampaignParts();
// Bars, HUD buttons, build-menu buttons and the cursor.
std::vector<ArtFrame> drawHudParts();
// The icons of the tower card's rows ("icon_card_…"): damage, range, rate, burn, slow,
// freeze, price.
std::vector<ArtFrame> drawCardIcons();
// The game controller's button faces for the prompts ("pad_a" .. "pad_dpad") and its pointer.
std::vector<ArtFrame> drawPadParts();
