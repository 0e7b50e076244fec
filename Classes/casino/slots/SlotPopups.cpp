/*
 * Forwards each request to the layer class that shows it and passes the callback on, keeping no
 * state. The win, level-up and free-spin functions ignore their `screen` argument, while both
 * showSpecialWin overloads hand their `parent` to the layer.
 */
#include "casino/slots/SlotPopups.h"

#include "casino/popups/CFreeSpinLayer.h"
#include "casino/popups/CLevelUpLayer.h"
#include "casino/popups/CSpecialWinLayer.h"
#include "casino/popups/CWinLayer.h"

using namespace engine;

namespace slot_popups {

void showWin(Node* /*screen*/, int type, int64_t amount, const Callback& onClosed)
{
    CWinLayer::showWinLayerWithType(type, amount, onClosed);
}

void showLevelUp(Node* /*screen*/, int level, const Callback& onClosed)
{
    CLevelUpLayer::showLayerWithLevel(level, false, onClosed);
}

void showFreeSpins(Node* /*screen*/, int count, const Callback& onStart)
{
    CFreeSpinLayer::showLayerWithNum(count, onStart);
}

void showFreeSpinsOver(Node* /*screen*/, int64_t total, const Callback& onClosed)
{
    CFreeSpinOverLayer::showLayerWithNum(total, onClosed);
}

void showSpecialWin(Node* parent, int productFID, const Callback& done)
{
    CSpecialWinLayer::showWithFID(parent, productFID, done);
}

// Creates the layer itself and shows it with a picture name, where the FID overload leaves both
// steps to a static call.
void showSpecialWin(Node* parent, std::string_view frameName, const Callback& done)
{
    CSpecialWinLayer::createLayer()->showWithParent(parent, {}, frameName, done);
}

} // namespace slot_popups
