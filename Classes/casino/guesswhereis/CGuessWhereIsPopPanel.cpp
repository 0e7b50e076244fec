/*
 * Shows the coins won as a centred message on a dark layer over the whole screen. The constructor
 * turns touches on and swallows them, onEnter builds the words, and the end of a tap removes the
 * panel.
 */
#include "casino/guesswhereis/CGuessWhereIsPopPanel.h"

#include "core/CGameConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/Label.h"

#include <fmt/format.h>

using namespace engine;

namespace {
constexpr float kFontSize = 32;
constexpr float kWidthShare = 0.5f;
constexpr float kHeightShare = 0.2f;
/// White words need a dark ground, whatever lies below.
constexpr uint8_t kShadeOpacity = 170;
} // namespace

CGuessWhereIsPopPanel::CGuessWhereIsPopPanel(int coins) : m_coins(coins)
{
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void CGuessWhereIsPopPanel::onEnter()
{
    Layer::onEnter();
    // std::exchange hands back the old flag while setting it, so a panel that enters the scene a
    // second time keeps its shade and label and gets no second pair.
    if (std::exchange(m_built, true))
        return;
    spriteFrames().addSheet("main_menu.plist");
    const Size window = CGameConfig::gameScreenSize();
    addChild(LayerColor::create(kBlack, kShadeOpacity));
    Label* label = CGameConfig::getSystemLabelTTF(fmt::format("恭喜您获得 {} 金币！", m_coins),
                                                  CGameConfig::autoLength(kFontSize));
    label->setDimensions({window.width * kWidthShare, window.height * kHeightShare});
    label->setAlignment(TextAlign::Center, VerticalAlign::Center);
    label->setPosition(window.center());
    addChild(label);
}
