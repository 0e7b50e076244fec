#pragma once

#include "core/GameTypes.h"

namespace engine {
class Node;
}

/// The main screen of a `tNextSceneType` or, for a bonus game, of its `tSmallGameType`; null for an unknown number.
engine::Node* createScreen(int sceneType, int smallGameType = kSmallGameNone);
