// The screen's measures, scene files, and the screens that every scene can reach.

#include "core/CGameConfig.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "store/settings/CSettingLayer.h"
#include "store/shop/CIapLayer.h"
#include "ui/dialogs/CDialogFreeLayer.h"

using namespace engine;

namespace {
// Scales positions and sizes from a reference screen to the game screen, sorts devices by window
// size, and gives any scene access to the top bar and the shared dialogs. The two screen sizes are
// shared by the whole program and hold the defaults below until the setters replace them, so
// scaling results taken earlier do not follow a later change. The device tests ask the director
// for its window size instead. Calls for the top bar go through three small helpers, which make
// them harmless while no bar is set.
constexpr Size kPhone{960, 640};
constexpr Size kWidePhone{1136, 640};
constexpr Size kDenseTablet{2048, 1536};
constexpr float kTabletHeight = 768;

constexpr std::string_view kSystemFont = "Arial-BlodMT";

Size referenceSize = kPhone;
Size gameSize = kWidePhone;

// Does nothing without a bar, so balances may change before a scene has one. The overload below
// serves methods that take a flag, and the type of the method pointer picks between them.
void tellTopBar(void (TopBar::*method)())
{
    if (TopBar* bar = CGameConfig::getTopBar())
        (bar->*method)();
}

void tellTopBar(void (TopBar::*method)(bool), bool argument)
{
    if (TopBar* bar = CGameConfig::getTopBar())
        (bar->*method)(argument);
}

Vec2 askTopBar(Vec2 (TopBar::*method)() const)
{
    const TopBar* bar = CGameConfig::getTopBar();
    // Without a bar the answer is the origin, which a caller cannot tell from a real position
    // there.
    return bar ? (bar->*method)() : Vec2{};
}
} // namespace

void CGameConfig::setReferenceScreenSize(Size size) { referenceSize = size; }
void CGameConfig::setGameScreenSize(Size size) { gameSize = size; }
Size CGameConfig::gameScreenSize() { return gameSize; }

float CGameConfig::getReferenceMultiple()
{
    // Only heights count here, and the reference height must not be 0.
    const float ratio = gameSize.height / referenceSize.height;
    // Rounds down to a quarter, a half or a whole number: a height of 300 against 640 gives 0.25,
    // 320 gives 0.5, and 1536 is 2.4 times as high and gives 2.
    if (ratio < 0.5f)
        return 0.25f;
    return ratio < 1 ? 0.5f : std::floor(ratio);
}

Vec2 CGameConfig::getAutoScreenReference()
{
    // Each axis has its own factor, so shapes can stretch: the default sizes give about 1.18
    // across and 1 down, which moves the point 480, 320 to 568, 320.
    return {gameSize.width / referenceSize.width, gameSize.height / referenceSize.height};
}

Vec2 CGameConfig::atuoScreenReferencePosition(Vec2 position)
{
    return Size{position.x, position.y}.at(getAutoScreenReference());
}

Size CGameConfig::atuoScreenReferenceSize(Size size)
{
    const Vec2 corner = size.at(getAutoScreenReference());
    return {corner.x, corner.y};
}

// A window 640 high is small, while one of exactly 768 already counts as large.
bool CGameConfig::isSmallDevice() { return director().getWindowSize().height < kTabletHeight; }
bool CGameConfig::isIphone5() { return director().getWindowSize() == kWidePhone; }
bool CGameConfig::isIpadHD() { return director().getWindowSize() == kDenseTablet; }
// True for three exact window sizes only, so a 1024 by 768 window is not HD even though it is not
// small.
bool CGameConfig::isHD() { return isIphone5() || isIpadHD() || director().getWindowSize() == kPhone; }

Node* CGameConfig::createNode(std::string_view file, SceneOwner* owner) { return readScene(file, owner); }

Node* CGameConfig::createNode(std::string_view smallFile, std::string_view largeFile, SceneOwner* owner)
{
    return createNode(isSmallDevice() ? smallFile : largeFile, owner);
}

Label* CGameConfig::getSystemLabelTTF(std::string_view text, float fontSize)
{
    return Label::create(text, kSystemFont, fontSize);
}

Label* CGameConfig::getSystemLabelTTF(std::string_view text, float fontSize, Size dimensions, TextAlign align,
                                      VerticalAlign vertical)
{
    Label* label = getSystemLabelTTF(text, fontSize);
    label->setDimensions(dimensions);
    label->setAlignment(align, vertical);
    return label;
}

void CGameConfig::setMainMenu(TopBar* bar) { config()->m_topBar = bar; }
TopBar* CGameConfig::getTopBar() { return config()->m_topBar; }
// Can be null even when a bar is set, since the bar itself decides what asMainMenu answers.
CMainMenu* CGameConfig::getMainMenu() { return getTopBar() ? getTopBar()->asMainMenu() : nullptr; }

void CGameConfig::updateCoins(bool animate) { tellTopBar(&TopBar::updateCoinsNum, animate); }
void CGameConfig::updateFarmCoins(bool animate) { tellTopBar(&TopBar::updateFarmCoinsNum, animate); }
void CGameConfig::updateGems(bool animate) { tellTopBar(&TopBar::updateGemsNum, animate); }
void CGameConfig::updateExp(bool animate) { tellTopBar(&TopBar::updateExp, animate); }
void CGameConfig::updateMessageNum() { tellTopBar(&TopBar::updateMessageNum); }
void CGameConfig::enableMainMenuButtonState(bool enable) { tellTopBar(&TopBar::enableButtonState, enable); }
void CGameConfig::checkForAddGameGuide() { tellTopBar(&TopBar::checkForAddGameGuide); }
void CGameConfig::checkLevelLocked() { tellTopBar(&TopBar::initLevelLocked); }

Vec2 CGameConfig::getCoinsWorldPos() { return askTopBar(&TopBar::getCoinsWorldPos); }
Vec2 CGameConfig::getFarmCoinsWorldPos() { return askTopBar(&TopBar::getFarmCoinsWorldPos); }
Vec2 CGameConfig::getGemsWorldPos() { return askTopBar(&TopBar::getGemsWorldPos); }
Vec2 CGameConfig::getExpWorldPos() { return askTopBar(&TopBar::getExpWorldPos); }

void CGameConfig::showIapLayerWithType(int shopType, CIapLayerDelegate* delegate)
{
    // The number is cast without a check, so it must be a value of tIapShopType.
    CIapLayer::showWithIapType(static_cast<tIapShopType>(shopType), delegate);
}

void CGameConfig::showSettingLayerWithDelegate(CGameSettingDelegate* delegate)
{
    CSettingLayer::showSettingLayerWithDelegate(delegate);
}

void CGameConfig::showFreeCoinsLayer() { CDialogFreeLayer::showDialog(); }
