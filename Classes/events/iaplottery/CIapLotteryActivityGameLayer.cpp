/*
 * Runs a ladder of card rows, where a right pick climbs and a wrong one ends the climb and pays
 * its row. A bar takes the tap, asks the lottery system for the outcome in onLottery and turns the
 * card; it then moves the current row up, or leaves the reveal and the popup to onMiss. The
 * current row lives in the open game layer. Bars and cards learn of changes only through two
 * notifications, so whoever sets the row must also see that kRefreshGameBar is posted. Rewards are
 * credited when the climb ends, not when the popup is collected.
 */
#include "events/iaplottery/CIapLotteryActivityGameLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/iaplottery/CIapLotteryActivityLayer.h"
#include "events/iaplottery/CIapLotteryActivitySystem.h"
#include "ui/GameUtilsUi.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr Color kDimmed{100, 100, 100};
// Bounds the redraws in onMiss, which could otherwise go on for as long as the random draw kept
// giving the picked card.
constexpr int kMaxRetries = 10000;
// Of the body's scale, on small devices.
constexpr float kSmallDeviceShare = 0.83f;

CIapLotteryActivitySystem& lottery() { return *CIapLotteryActivitySystem::config(); }
// The length of the reward table sets both the height of the ladder and the number of cards in
// each row.
int rowCount() { return static_cast<int>(lottery().getGameRewardDataArray().size()); }
} // namespace

// A card

CIapLotteryActivityGameResult::CIapLotteryActivityGameResult()
{
    // Loading the scene file with this card as its owner fills the sprite members through bind, so
    // none of them can be used before this line.
    Node* root = CGameConfig::createNode("ccb/ui_iaplotteryactivity_game_result.ccbi", this);
    addChild(root);
    // Placed by its middle, as the face is.
    const Size size = m_spriteBG->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    root->setPosition(size.center());
    notifications().addObserver(this, CIapLotteryActivityGameLayer::kResetGameResult,
                                &CIapLotteryActivityGameResult::turnDown);
}

CIapLotteryActivityGameResult::~CIapLotteryActivityGameResult() { notifications().removeAllObservers(this); }

void CIapLotteryActivityGameResult::bind(SceneBindings& scene)
{
    scene.member("m_spriteBG", m_spriteBG);
    scene.member("m_spriteCorrect", m_spriteCorrect);
    scene.member("m_spriteWrong", m_spriteWrong);
    scene.member("m_spriteUnknown", m_spriteUnknown);
}

void CIapLotteryActivityGameResult::updateNode(bool right, bool picked)
{
    // isFaceUp reads the visibility of this sprite, so hiding it also keeps the card from being
    // picked again.
    m_spriteUnknown->setVisible(false);
    m_spriteCorrect->setVisible(right);
    m_spriteWrong->setVisible(!right);
    if (!picked) {
        for (Sprite* sprite : {m_spriteBG.get(), m_spriteCorrect.get(), m_spriteWrong.get()})
            sprite->setColor(kDimmed);
    }
    CGameConfig::playSoundWithName("game_choose.mp3");
}

void CIapLotteryActivityGameResult::turnDown()
{
    // Undoes all that updateNode did, the dimming included, because the same cards serve the next
    // climb. The notification reaches the cards of every row, also those that were never turned.
    m_spriteUnknown->setVisible(true);
    m_spriteCorrect->setVisible(false);
    m_spriteWrong->setVisible(false);
    for (Sprite* sprite : {m_spriteBG.get(), m_spriteCorrect.get(), m_spriteWrong.get()})
        sprite->setColor(engine::kWhite);
}

// A row

CIapLotteryActivityGameBar::CIapLotteryActivityGameBar(int row) : m_row(row)
{
    const int rows = rowCount();
    // Rows count upwards from 0 at the bottom, so the last entry of the reward table is the top of
    // the ladder.
    const bool top = row == rows - 1;
    m_background = Sprite::create(top ? "iaplotteryactivity_game_smallbarbg.png" : "iaplotteryactivity_game_barbg.png");
    m_selected = Sprite::create(top ? "iaplotteryactivity_game_smallbarbg_selected.png"
                                    : "iaplotteryactivity_game_barbg_selected.png");
    addChild(m_background);
    addChild(m_selected);
    const Size size = m_background->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    const Vec2 middle = size.center();
    m_background->setPosition(middle);
    m_selected->setPosition(middle);

    const std::vector<Reward> rewards = lottery().getGameRewardArray(row);
    if (top) {
        m_rewardNodes = CIapLotteryActivityGameLayer::addRewardNodeArray(rewards, this, middle, kAlignCenter);
    } else {
        // The rows get shorter towards the top: with five rows, row 0 has five cards and row 3 has
        // two. The row below the top thus has at least two, which leaves onMiss another card to
        // show as the right one.
        for (int c = 0; c < std::max(rows - row, 0); ++c) {
            CIapLotteryActivityGameResult* card = CIapLotteryActivityGameResult::create();
            const float width = card->getContentSize().width;
            // For a bar 1000 wide and cards 100 wide, the cards stand 440, 330 and 220 left of the
            // middle, and so on to the right.
            card->setPosition(middle + Vec2{-0.44f * size.width + static_cast<float>(c) * 1.1f * width, 0});
            // The reward index of a card is its row and the other index its place in that row.
            // onTouchBegan compares the first with the current row, and onLottery is given the
            // second.
            card->setRewardIdx(row);
            card->setIdx(c);
            addChild(card);
            m_cards.emplace_back(card);
        }
        m_rewardNodes = CIapLotteryActivityGameLayer::addRewardNodeArray(
            rewards, this, middle + Vec2{0.47f * size.width, 0}, kAlignEnd);
    }

    m_listener = TouchListener::create();
    // Every bar claims each touch in onTouchBegan. If one swallowed it, the bar that was really
    // tapped might not hear of it.
    m_listener->setSwallowing(false);
    m_listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    m_listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    addTouchListener(m_listener);
    notifications().addObserver(this, CIapLotteryActivityGameLayer::kRefreshGameBar,
                                &CIapLotteryActivityGameBar::refreshBar);
    refreshBar();
}

CIapLotteryActivityGameBar::~CIapLotteryActivityGameBar() { notifications().removeAllObservers(this); }

void CIapLotteryActivityGameBar::refreshBar()
{
    const CIapLotteryActivityGameLayer* game = CIapLotteryActivityGameLayer::getInstance();
    // Without this, each refresh of the current row would add another endless pulse on top of the
    // running one.
    m_selected->stopAllActions();
    if (game && game->getCurrentRewardIdx() == m_row) {
        m_selected->setOpacity(255);
        m_selected->runAction(repeatForever(sequence(fadeOut(0.5f), fadeIn(0.5f))));
    } else {
        m_selected->setOpacity(0);
    }
}

CIapLotteryActivityGameResult* CIapLotteryActivityGameBar::cardAt(Vec2 point) const
{
    for (const Ref<CIapLotteryActivityGameResult>& card : m_cards) {
        const Sprite* face = card->getSpriteBG();
        // The bounding box is in the space of the face's parent, so the point is converted to that
        // space and not to the bar's own.
        if (face->getBoundingBox().contains(face->getParent()->convertToNodeSpace(point)))
            return card;
    }
    return nullptr;
}

bool CIapLotteryActivityGameBar::onTouchBegan(const Touch& touch)
{
    const CIapLotteryActivityGameLayer* game = CIapLotteryActivityGameLayer::getInstance();
    CIapLotteryActivityGameResult* card = cardAt(touch.location);
    // Only a card of the current row is remembered. The touch is claimed in any case, and a
    // release with no remembered card does nothing.
    m_touchedCard = card && game && card->getRewardIdx() == game->getCurrentRewardIdx() ? card : nullptr;
    return true;
}

void CIapLotteryActivityGameBar::onTouchEnded(const Touch& touch)
{
    // The memory is cleared wherever the finger lifts, so a press dragged off its card cannot
    // count later.
    CIapLotteryActivityGameResult* card = std::exchange(m_touchedCard, nullptr);
    if (card && cardAt(touch.location) == card)
        onLottery(card->getIdx());
}

// Finds where the particles of a miss go. With the first icon starting at 600 and the last label
// ending at 900, the middle is 750; a row without rewards uses the centre of the bar.
Vec2 CIapLotteryActivityGameBar::rewardRowMiddle() const
{
    if (m_rewardNodes.empty())
        return getContentSize().center();
    const Rect first = m_rewardNodes.front()->getBoundingBox();
    const Rect last = m_rewardNodes.back()->getBoundingBox();
    return {(first.origin.x + last.origin.x + last.size.width) / 2, first.center().y};
}

void CIapLotteryActivityGameBar::onLottery(int card)
{
    CIapLotteryActivityGameLayer* game = CIapLotteryActivityGameLayer::getInstance();
    // Checked again here because the method is public: a pick needs an open game without its
    // cover, a card that exists and is still face down, and this row as the current one.
    if (!game || CIapLotteryActivityGameLayer::isCoverLayer() || card < 0 || card >= static_cast<int>(m_cards.size()) ||
        game->getCurrentRewardIdx() != m_row || m_cards[card]->isFaceUp())
        return;
    // One ticket pays for a whole climb, so only the bottom row takes it. Without a ticket the
    // method returns before the draw, and the card stays face down.
    if (m_row == 0) {
        if (lottery().getValueWithPropertyName("gameTickets") < 1)
            return;
        lottery().addValueWithPropertyName(-1, "gameTickets");
        CIapLotteryActivityGameLayer::updateLayer();
    }
    // The draw is given the row but not the card, so the outcome does not depend on which card was
    // picked.
    const bool win = lottery().drawGameReward(m_row);
    m_cards[card]->updateNode(win, true);
    if (!win)
        return onMiss(card);

    const int top = rowCount() - 1;
    // With five rows, a right pick in row 3 makes row 4 current. That row has no cards, so
    // reaching it ends the climb and pays at once.
    game->setCurrentRewardIdx(std::min(m_row + 1, top));
    notifications().post(CIapLotteryActivityGameLayer::kRefreshGameBar);
    if (game->getCurrentRewardIdx() == top) {
        CIapLotteryActivityGameRewardLayer::popLayer(top);
        for (const Reward& reward : lottery().getGameRewardArray(top))
            GameUtils::addRes(reward.type, reward.amount, false, false);
    }
}

// Reveals the other cards one by one and then opens the popup. With five cards the last one turns
// after 0.3 + 4 x 0.2 = 1.1 seconds, and the popup follows 0.6 seconds later.
void CIapLotteryActivityGameBar::onMiss(int card)
{
    CIapLotteryActivityGameLayer* game = CIapLotteryActivityGameLayer::getInstance();
    // The refresh comes only at the end of the sequence, so the pulse of the lost row is ended by
    // hand here.
    m_selected->stopAllActions();
    m_selected->setOpacity(0);
    const int cards = static_cast<int>(m_cards.size());
    // Starts as the picked card so that the loop runs at least once. The card chosen is only for
    // show, as the pick has already lost; if the retries ran out, no card would be shown as right.
    int right = card;
    for (int tries = 0; tries < kMaxRetries && right == card; ++tries)
        right = GameUtils::getRandValue(0, cards - 1);
    // Keeps picks and the close button out until the last step of the sequence lifts the cover.
    CIapLotteryActivityGameLayer::setIsCoverLayer(true);

    std::vector<Action*> steps{delay(0.3f)};
    for (int other = 0; other < cards; ++other) {
        if (other == card)
            continue;
        steps.push_back(delay(0.2f));
        // Held weakly, as the step runs later and must skip a card that is gone by then.
        Weak<CIapLotteryActivityGameResult> face = m_cards[other].get();
        steps.push_back(call([face, right, other] {
            if (face)
                face->updateNode(other == right, false);
        }));
    }
    const int row = m_row;
    steps.push_back(call([this] {
        GameUtils::playParticleWithFile("part_iapactivity_gamereward.plist", this, 10, rewardRowMiddle());
        CGameConfig::playSoundWithName("game_award.mp3");
    }));
    steps.push_back(delay(0.6f));
    steps.push_back(call([row] {
        notifications().post(CIapLotteryActivityGameLayer::kResetGameResult);
        // By now the current row is back at 0, since the line after the sequence was started set
        // it long before this step, so the bottom bar lights up.
        notifications().post(CIapLotteryActivityGameLayer::kRefreshGameBar);
        CIapLotteryActivityGameLayer::setIsCoverLayer(false);
        CIapLotteryActivityGameRewardLayer::popLayer(row);
    }));
    runAction(sequence(steps));

    // The climb pays where it ended, and the next one starts at the bottom.
    for (const Reward& reward : lottery().getGameRewardArray(m_row))
        GameUtils::addRes(reward.type, reward.amount, false, false);
    // Runs as soon as the sequence has started, not after it. The credit and the new row therefore
    // do not wait for the reveal.
    game->setCurrentRewardIdx(0);
}

// The game

CIapLotteryActivityGameLayer* CIapLotteryActivityGameLayer::popLayer()
{
    // Only one game is open at a time; a second call gets the one that is there.
    if (CIapLotteryActivityGameLayer* open = getInstance())
        return open;
    Scene* scene = director().getRunningScene();
    if (!scene)
        return nullptr;
    auto* game = engine::create<CIapLotteryActivityGameLayer>();
    scene->addChild(game);
    return game;
}

void CIapLotteryActivityGameLayer::closeLayer()
{
    if (auto* open = getInstance())
        open->disappear(0);
}

void CIapLotteryActivityGameLayer::setIsCoverLayer(bool on)
{
    // The enabled state of the listener is itself the flag that isCoverLayer reads, so there is no
    // second value to keep in step.
    if (auto* open = getInstance())
        open->m_coverListener->setEnabled(on);
}

bool CIapLotteryActivityGameLayer::isCoverLayer()
{
    const CIapLotteryActivityGameLayer* open = getInstance();
    return open && open->m_coverListener->isEnabled();
}

void CIapLotteryActivityGameLayer::updateLayer()
{
    if (CIapLotteryActivityGameLayer* open = getInstance())
        open->m_labelTicketsNum->setText(std::to_string(lottery().getValueWithPropertyName("gameTickets")));
}

std::vector<Node*> CIapLotteryActivityGameLayer::addRewardNodeArray(const std::vector<Reward>& rewards, Node* parent,
                                                                    Vec2 position, int align)
{
    std::vector<Node*> nodes;
    // Each reward adds its icon and then its label, in reading order. rewardRowMiddle relies on
    // this when it takes the first and last nodes as the ends of the row.
    for (size_t i = 0; i < rewards.size(); ++i) {
        Sprite* icon = Sprite::create(CDataConfig::getResSmallImgNameWithType(rewards[i].type));
        icon->setScale(0.7f);
        icon->setPosition({position.x, position.y});
        parent->addChild(icon);
        const std::string amount = GameUtils::getFormatWithValue(rewards[i].amount);
        // All but the last amount carry a plus sign, so two rewards of 500 and 20 read "500 +" and
        // "20".
        Label* label =
            Label::create(i + 1 < rewards.size() ? amount + " +" : amount, "Arial-BoldMT", CGameConfig::autoLength(24));
        label->setOutline({71, 26, 2}, CGameConfig::autoLength(2));
        label->setPosition({position.x, position.y});
        parent->addChild(label);
        nodes.push_back(icon);
        nodes.push_back(label);
    }
    // Every node was put at the same x above; this call spreads them out in a row.
    GameUtils::alignNodeArray(nodes, position.x, align, CGameConfig::autoLength(4));
    return nodes;
}

CIapLotteryActivityGameLayer::CIapLotteryActivityGameLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_iaplotteryactivity_game.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    m_btnAddTicket->setVisible(false);
    m_btnDrawSuccess->setVisible(false);
    m_labelTicketsTitle->setOutline({0, 0, 0}, CGameConfig::autoLength(2));
    // Set before the bars are made, because their constructor calls refreshBar, which compares
    // this row with their own.
    m_currentRow = 0;

    const Size body = m_spriteContainer->getContentSize();
    Vec2 position{0.483f * body.width, 0.16f * body.height};
    for (int row = 0; row < rowCount(); ++row) {
        CIapLotteryActivityGameBar* bar = CIapLotteryActivityGameBar::create(row);
        // Each bar is raised by the height of the one below it: above a bar 100 high, the next one
        // sits 92 higher.
        if (row > 0)
            position.y += 0.92f * m_bars.back()->getContentSize().height;
        bar->setTag(row);
        bar->setPosition(position);
        m_spriteContainer->addChild(bar);
        m_bars.emplace_back(bar);
    }

    m_coverListener = TouchListener::create();
    // While enabled, it claims every touch and does nothing with it.
    m_coverListener->onBegan = [](const Touch&) { return true; };
    m_coverListener->setEnabled(false);
    touchDispatcher().addListener(m_coverListener, std::numeric_limits<int>::min());
    m_labelTicketsNum->setOutline({0, 0, 0}, CGameConfig::autoLength(2));
    updateLayer();
    appear("carte.mp3", kSmallDeviceShare);
}

CIapLotteryActivityGameLayer::~CIapLotteryActivityGameLayer()
{
    notifications().removeAllObservers(this);
    // This listener was given to the dispatcher directly and not to a node, so it is taken out by
    // hand.
    m_coverListener->remove();
    forgetInstance();
}

void CIapLotteryActivityGameLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_labelTicketsTitle", m_labelTicketsTitle);
    scene.member("m_labelTicketsNum", m_labelTicketsNum);
    scene.member("m_btnAddTicket", m_btnAddTicket);
    scene.member("m_btnDrawSuccess", m_btnDrawSuccess);
    scene.onTap("onAddTicket", [] {});
    scene.onTap("onDrawSuccess", [] {});
    scene.onTap("onClose", this, &CIapLotteryActivityGameLayer::onClose);
}

void CIapLotteryActivityGameLayer::onClose()
{
    // Closing during a reveal would cut off the steps that turn the cards down and open the popup.
    if (!isCoverLayer())
        disappear(0);
}

// The reward

CIapLotteryActivityGameRewardLayer* CIapLotteryActivityGameRewardLayer::popLayer(int row)
{
    // An open popup is returned as it is and keeps the rewards of its own row, whatever row is
    // asked for.
    if (CIapLotteryActivityGameRewardLayer* open = getInstance())
        return open;
    Scene* scene = director().getRunningScene();
    if (!scene)
        return nullptr;
    auto* popup = engine::create<CIapLotteryActivityGameRewardLayer>(row);
    scene->addChild(popup);
    return popup;
}

CIapLotteryActivityGameRewardLayer::CIapLotteryActivityGameRewardLayer(int row)
    : m_rewards(lottery().getGameRewardArray(row))
{
    addChild(CGameConfig::createNode("ccb/ui_iaplotteryactivity_game_reward.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    GameUtils::setButtonSelectImage(m_btnCollect);
    m_labelDesc->setText(CGameConfig::getLocalizedString("You have won:"));
    const Size body = m_spriteContainer->getContentSize();
    // Kept in the body's space, for onCollect to start the flying rewards from the same spot.
    m_rewardPosition = {0.48f * body.width, 0.39f * body.height};
    CIapLotteryActivityGameLayer::addRewardNodeArray(m_rewards, m_spriteContainer, m_rewardPosition, kAlignCenter);
    appear();
}

void CIapLotteryActivityGameRewardLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_spriteTitle", m_spriteTitle);
    scene.member("m_labelDesc", m_labelDesc);
    scene.member("m_btnCollect", m_btnCollect);
    scene.onTap("onCollect", this, &CIapLotteryActivityGameRewardLayer::onCollect);
}

void CIapLotteryActivityGameRewardLayer::onCollect()
{
    // The rewards were credited when the climb ended; this only shows them going.
    if (std::exchange(m_collected, true))
        return;
    const Vec2 middle = m_spriteContainer->convertToWorldSpace(m_rewardPosition);
    for (size_t i = 0; i < m_rewards.size(); ++i) {
        // Rewards start alternately left and right of the middle: the first at -30, the second at
        // +30, before scaling.
        const float side = CGameConfig::autoLength(30) * (i % 2 == 0 ? -1.0f : 1.0f);
        GameUtils::addResWithFlyEffect(m_rewards[i].type, m_rewards[i].amount, middle + Vec2{side, 0}, false);
    }
    CIapLotteryActivityGameLayer* game = CIapLotteryActivityGameLayer::getInstance();
    // With no ticket left there can be no new climb, so the game closes and the lottery layer
    // takes its place.
    if (lottery().getValueWithPropertyName("gameTickets") < 1) {
        CIapLotteryActivityGameLayer::closeLayer();
        CIapLotteryActivityLayer::popLayer();
    } else if (game && game->getCurrentRewardIdx() == rowCount() - 1) {
        // Needed only after a climb to the top. After a miss, onMiss has already set the row to 0
        // and turned the cards down.
        game->setCurrentRewardIdx(0);
        notifications().post(CIapLotteryActivityGameLayer::kResetGameResult);
        notifications().post(CIapLotteryActivityGameLayer::kRefreshGameBar);
    }
    disappear(0);
}
