/*
 * Runs the stand where warehouse goods are exchanged for score towards lottery tickets. The
 * selected product drives the screen: updateLayer() derives the stepper range, the product cell,
 * the contribute button and the score display from it and from the current stock and tickets.
 * Handing in goods takes them from the warehouse, adds the score, selects the product that the
 * stand asks for next and refreshes everything. Opening the wheel or the prize list hides this
 * screen, and popLayer() later builds a new one.
 */
#include "events/lottery/CLotteryGetTicketLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/lottery/CLotteryBounsLayer.h"
#include "events/lottery/CLotteryGameLayer.h"
#include "events/lottery/CLotterySystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/controls/MyControlStepper.h"
#include "ui/popups/RunningScene.h"
#include "ui/popups/ScaleInLayer.h"

#include <fmt/printf.h>

#include <cmath>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kCollectionEventType = 2;

CLotterySystem& lottery() { return *CLotterySystem::config(); }
} // namespace

CLotteryGetTicketLayer* CLotteryGetTicketLayer::popLayer()
{
    // A screen that is fading out no longer counts as open, because hide() has already forgotten
    // it. The caller therefore never gets one that is about to disappear.
    if (CLotteryGetTicketLayer* open = getInstance())
        return open;
    return addToRunningScene(create());
}

CLotteryGetTicketLayer::CLotteryGetTicketLayer()
{
    // Has to come first: initLayer() uses the labels, the stepper and the progress bar that
    // loading binds.
    load("ccb/ui_lottery_getticket.ccbi");
    spriteFrames().addSheet("icon_product.plist");
    setSwallowsTouches(true);
    initLayer();
    CLotteryRequests::config()->addListener(this);
}

CLotteryGetTicketLayer::~CLotteryGetTicketLayer()
{
    // The listener list holds plain pointers, so the next answer would otherwise call into a
    // destroyed screen.
    CLotteryRequests::config()->removeListener(this);
    hideTips();
}

void CLotteryGetTicketLayer::onDrawn(std::optional<int> level)
{
    // An empty level means that the draw failed and no ticket was spent, so there is nothing to
    // refresh.
    if (level && !m_closing)
        updateLayer();
}

void CLotteryGetTicketLayer::bind(SceneBindings& scene)
{
    // Binds the members shared with other stands, which initLayer() and updateLayer() rely on,
    // before adding this screen's own.
    StandBoard::bind(scene);
    scene.member("m_labelScore", m_labelScore);
    scene.member("m_labelTickets", m_labelTickets);
    scene.member("m_labelRemainNum", m_labelRemainNum);
    scene.onTap("openGame", this, &CLotteryGetTicketLayer::openGame);
    scene.onTap("openBouns", this, &CLotteryGetTicketLayer::openBouns);
}

void CLotteryGetTicketLayer::initLayer()
{
    // Set before updateLayer(), which reads it. Only an id above 0 counts as a product.
    m_selectedFID = lottery().getNeededResForTicket();

    m_itemNode = CLotteryGetTicketItemNode::create();
    layOutBox(m_itemNode);
    // Raises the labels above the progress bar but never lowers them: with the bar at 5, a label
    // at 3 moves to 6 and one at 9 stays.
    for (Node* label : {m_labelProgress.get(), m_labelScore.get()})
        label->setZOrder(std::max(label->getZOrder(), m_progress->getZOrder() + 1));
    m_progressFG = nullptr;

    m_labelTitle->setText(CGameConfig::getLocalizedString("抽獎活動來啦!"));
    m_bmLabelDesc->setDimensions({m_bmLabelDesc->getContentSize().width, 0});
    m_bmLabelDesc->setText(CGameConfig::getLocalizedString(
        "Plowreel提供了好多好棒的獎品給各位喔！是真的可以實際獲得的禮物，只要將你多餘的食材提供給我們，滿5000分就可以兌"
        "換一張"
        "大輪盤抽獎劵，快點一起來抽iphone6 plus！食材越貴積累得分數越高，加油！！！立即打開輪盤抽獎吧！"));
    // The bitmap label only passes its text on: it is hidden below and this label is shown
    // instead.
    m_labelDesc->setText(m_bmLabelDesc->getText());
    m_labelDesc->setVisible(true);
    m_bmLabelDesc->setVisible(false);
    m_spriteActivityIcon->setPicture(
        fmt::sprintf("activity_collection_icon%s.png",
                     CFarmActivitySystem::config()->getActivityFileNameSuffix(kCollectionEventType)));

    updateLayer();
    schedule(&CLotteryGetTicketLayer::updateRemainTime, 0.1f);
    // Fills the label at once instead of leaving it until the first scheduled tick.
    updateRemainTime();

    springUp(m_layerBG, m_spriteContainer);
}

void CLotteryGetTicketLayer::updateLayer()
{
    const int fid = m_selectedFID;
    // The smaller of what the stand still accepts and what the warehouse holds: if it accepts 12
    // and 5 are in stock, the stepper runs from 1 to 5 and starts at 5. With no product or no
    // stock, everything becomes 0 and the contribute button is disabled.
    const int allowed =
        fid > 0 ? std::min(lottery().getNeededResNumForScore(fid), CWarehouseSystem::config()->getResNumWithFID(fid))
                : 0;
    if (allowed < 1) {
        m_stepper->setMinimumValue(0);
        m_stepper->setMaximumValue(0);
        m_stepper->setValue(0, false);
    } else {
        // The limits are set before the value, so that the new value is not held to the range of
        // the previous product.
        m_stepper->setMinimumValue(1);
        m_stepper->setMaximumValue(allowed);
        m_stepper->setValue(allowed, false);
    }
    const int value = static_cast<int>(m_stepper->getValue());
    if (fid > 0)
        m_itemNode->updateCell(fid, value);
    m_btnContribute->setEnabled(value > 0);

    const int tickets = lottery().getTickets();
    // At the ticket limit the bar shows a full score instead of the real one. Below it, a score of
    // 1250 out of 5000 fills 25 percent.
    const int shown =
        tickets > CLotterySystem::kMaxTickets - 1 ? CLotterySystem::kScorePerTicket : lottery().getScore();
    m_progress->setPercentage(100.0f * static_cast<float>(shown) / CLotterySystem::kScorePerTicket);
    m_labelScore->setText(fmt::sprintf("%i/%i", shown, CLotterySystem::kScorePerTicket));
    m_labelTickets->setText(fmt::sprintf("%i/%i", tickets, CLotterySystem::kMaxTickets));
    m_labelRemainNum->setText(CGameConfig::getLocalizedString(
        fmt::sprintf("尚須提供數量: %i", fid > 0 ? lottery().getNeededResNumForScore(fid) : 0)));
}

void CLotteryGetTicketLayer::updateRemainTime(float /*seconds*/)
{
    const int64_t left = CFarmActivitySystem::config()->getActivityEndTime() - CGameConfig::getCurrentTime();
    // Whole days are rounded down, so 200000 seconds show as 2 days. Below one day the label
    // switches to a running time, and once nothing is left it keeps its last text.
    if (left >= kSecondsPerDay)
        m_labelRemainTime->setText(GameUtils::fillText(CGameConfig::getLocalizedString("Time left: %iDay"),
                                                       static_cast<int>(left / kSecondsPerDay)));
    else if (left > 0)
        GameUtils::setTimeFormatWithLabel(m_labelRemainTime, static_cast<int>(left), 0, 0, 1);
}

// Only updates the display for the new amount; the warehouse is not touched until onContribute().
void CLotteryGetTicketLayer::changeResNum()
{
    const int value = static_cast<int>(m_stepper->getValue());
    if (m_selectedFID > 0)
        m_itemNode->updateCell(m_selectedFID, value);
    m_btnContribute->setEnabled(value > 0);
    m_picker.close();
}

void CLotteryGetTicketLayer::onContribute()
{
    if (m_closing)
        return;
    const int fid = m_selectedFID;
    // The stepper may be out of date: a save or another screen can have changed the warehouse or the tickets. A
    // warehouse that no longer holds what it shows hands in nothing; tickets that came meanwhile only take fewer.
    const int shown = static_cast<int>(m_stepper->getValue());
    const int units = std::min(shown, lottery().getNeededResNumForScore(fid));
    // Stock is checked against the amount shown, but only the accepted units are taken: with 8
    // shown and 5 accepted, 8 must be in stock and 5 go. The removal comes last in the condition
    // because it changes the warehouse, and score is added only if it succeeds.
    if (fid > 0 && units > 0 && CWarehouseSystem::config()->hasResWithFID(fid, shown) &&
        CWarehouseSystem::config()->delectResWithFID(fid, units, true))
        lottery().addResForScore(fid, units);
    // Returns to the product that the stand asks for, even if the player had picked another or
    // nothing was handed in.
    m_selectedFID = lottery().getNeededResForTicket();
    updateLayer();
    m_picker.close();
}

void CLotteryGetTicketLayer::onClickBox() { openEventBar(m_btnBox->getPosition()); }

// Takes the chosen product and, through updateLayer(), sets the stepper to the largest amount
// possible for it.
void CLotteryGetTicketLayer::addProduct(int fid)
{
    m_selectedFID = fid;
    updateLayer();
}

// The wheel returns here through popLayer() when it closes, and that creates a fresh screen with
// the current ticket count.
void CLotteryGetTicketLayer::openGame()
{
    if (m_closing)
        return;
    hide();
    CLotteryGameLayer::showWheelLayer();
}

void CLotteryGetTicketLayer::openBouns()
{
    if (m_closing)
        return;
    hide();
    CLotteryBounsLayer::showLayer();
}

// Forgets the instance only on the first call. A repeated call during the fade could otherwise
// drop the new screen that has been registered in the meantime.
void CLotteryGetTicketLayer::hide()
{
    // Closing counts at once: the wheel and the list may reopen the screen while this one still fades.
    if (!m_closing)
        forgetInstance();
    ProductBoard::hide();
}
