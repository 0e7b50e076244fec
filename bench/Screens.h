#pragma once

#include "desktop/Session.h"

class CGameLayer;
class CLobbyLayer;
class CFarmMap;
struct GlWindow;

// The screens that the cases play, opened as the player opens them, through the loading screen. Each answers null
// when its screen did not come.

CLobbyLayer* openLobby(desktop::Session& session);

/// With chips enough to spin for the rest of the run.
CGameLayer* openSlotMachine(desktop::Session& session, int fid);

/// With every building open, zoomed out to a little above the farthest.
CFarmMap* openWholeFarm(desktop::Session& session);

/// Draws frames until no loading curtain is in front. A curtain opens once a frame drawn with GL has all its pictures
/// (or after some seconds), which the frames of a session alone never give it.
void drawUntilTheCurtainOpens(desktop::Session& session, GlWindow& window);

/// Scrolls the farm a step of a slow pan that crosses the map in a few seconds, turning back at its edges.
void panFarm(CFarmMap& map);
