#pragma once

/// The main screen of a scene; see `CGameConfig::setGameInfoDelegate`.
class CGameInfoDelegate {
public:
    virtual void OnGameInfoUpdate() = 0;

protected:
    virtual ~CGameInfoDelegate() = default;
};

/// A screen that opens the shop.
class CIapLayerDelegate {
public:
    virtual void onIapPurchaseSucceed(int amount) = 0;

protected:
    virtual ~CIapLayerDelegate() = default;
};

/// A screen that opens the settings dialog.
class CGameSettingDelegate {
public:
    virtual void onMusicStateUpdate(bool on) = 0;
    /// The developers' information was switched on or off.
    virtual void onDebugInfoUpdate(bool /*shown*/) {}

protected:
    virtual ~CGameSettingDelegate() = default;
};
