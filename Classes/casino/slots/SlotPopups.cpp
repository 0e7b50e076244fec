#include "casino/slots/SlotPopups.h"

#include "core/NotBuilt.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {
/// Until a popup exists, the chain goes on at the next frame, as if it had been closed at once.
void goOn(Node* screen, const Callback& next) { screen->runAction(action::after(0, next)); }
} // namespace

namespace slot_popups {

void showWin(Node* screen, int /*type*/, int64_t /*amount*/, const Callback& onClosed)
{
    notBuilt("CWinLayer");
    goOn(screen, onClosed);
}

void showLevelUp(Node* screen, int /*level*/, const Callback& onClosed)
{
    notBuilt("CLevelUpLayer");
    goOn(screen, onClosed);
}

void showFreeSpins(Node* screen, int /*count*/, const Callback& onStart)
{
    notBuilt("CFreeSpinLayer");
    goOn(screen, onStart);
}

void showFreeSpinsOver(Node* screen, int64_t /*total*/, const Callback& onClosed)
{
    notBuilt("CFreeSpinOverLayer");
    goOn(screen, onClosed);
}

void showSpecialWin(Node* parent, int /*productFID*/, const Callback& done)
{
    notBuilt("CSpecialWinLayer");
    goOn(parent, done);
}

void showSpecialWin(Node* parent, std::string_view /*frameName*/, const Callback& done)
{
    notBuilt("CSpecialWinLayer");
    goOn(parent, done);
}

} // namespace slot_popups
