#pragma once
#include <cstdint>
#include <span>

// The one table of the names a player reads: the twelve tower classes, the walking kinds and
// their bosses, and the stones. Cards, the wave preview, the help pages, the hints and the book
// all read their names here, and no other file spells one.
namespace names {

// A tower class 0..11 (0..5 the first family's sites, 6..11 the second's); "" for any other.
const char* tower(int32_t cls);

// A walking kind 0..29 or a boss 100..122; "" for any other.
const char* enemy(int32_t kind);
// What the picture of a walking kind or boss shows: wings (it flies over the ground, though it
// follows the same road) or armour (the machines, shells and plated beasts).
bool flies(int32_t kind);
bool armoured(int32_t kind);

// A stone 250..257; "" for any other.
const char* stone(int32_t kind);

// Every kind with a name, in the book's order: the thirty walking kinds, then the bosses.
std::span<const int32_t> enemyKinds();

}  // namespace names
