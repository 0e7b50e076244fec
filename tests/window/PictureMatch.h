#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

/// How far apart two pictures of one size are within `area` (in pixels from the top left): the mean difference of
/// their colour channels, from 0 for the same to 255.
/// With `slack`, `b` may be shifted by up to that many pixels either way, and the closest match counts.
double differenceBetween(const engine::Image& a, const engine::Image& b, const engine::Rect& area, int slack = 0);

/// By how much the picture was scaled around `centre` from `before` to `after`, judged by what lies within `radius`
/// of the centre in `after`: above 1 for a zoom in. Between a third and three.
float measureZoom(const engine::Image& before, const engine::Image& after, engine::Vec2 centre, float radius);
