#pragma once

#include "engine/render/SpriteFrame.h"

// Small pictures are written as rows of letters, top row first: R, G, B, Y(ellow), W(hite), and a dot for nothing.

using Rows = std::vector<std::string>;

engine::Image imageOf(const Rows& rows, float density = 1);
engine::SpriteFrame* frameOf(const Rows& rows);

/// The bytes of a deflated texture file.
std::string textureFileOf(const engine::Image& image);

/// The letters of the pixels at the middle of each cell of a grid. Black is a dot; an unknown colour is "?".
Rows rowsOf(const engine::Image& image, int columns, int rows);
