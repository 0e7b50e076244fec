/*
 * Declares the calls through which other code refreshes the top bar, asks where its counters are
 * and switches its buttons, without depending on the menu class. It holds no state, and an
 * implementation must supply every call except the destructor.
 */
#pragma once

#include "engine/base/Geometry.h"

class CMainMenu;

/// What the rules ask of the scene's top bar. `CMainMenu` is the one that the player sees.
class TopBar {
public:
    virtual CMainMenu* asMainMenu() = 0;

    // The update calls carry no amounts, so the implementation has to fetch the current values
    // itself.
    virtual void updateCoinsNum(bool animate) = 0;
    virtual void updateFarmCoinsNum(bool animate) = 0;
    virtual void updateGemsNum(bool animate) = 0;
    virtual void updateExp(bool animate) = 0;
    virtual void updateMessageNum() = 0;
    virtual void enableButtonState(bool enable) = 0;
    virtual void initLevelLocked() = 0;
    virtual void setVipBtnShowInfo() = 0;

    virtual engine::Vec2 getCoinsWorldPos() const = 0;
    virtual engine::Vec2 getFarmCoinsWorldPos() const = 0;
    virtual engine::Vec2 getGemsWorldPos() const = 0;
    virtual engine::Vec2 getExpWorldPos() const = 0;

    virtual void checkForAddGameGuide() = 0;
    virtual void onCompleteWarehouseFullGameGuide() = 0;
    virtual bool isFarmButtonEnabled() const = 0;

protected:
    // Protected, so that a bar can't be deleted through this interface. Its owner must hold the
    // concrete type.
    virtual ~TopBar() = default;
};
