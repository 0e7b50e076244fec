/*
 * Builds and runs the popup that shows the dog card and the seven unit cards in a scrolling strip.
 * Opening it starts the chain if needed and refreshes the stored progress and states; only then is
 * the layer created, and it fills its cards from CTaskDailySystem when it first enters the scene.
 * After that the cards refresh themselves, while the layer watches for a reason to close. The
 * close button, the auto-close event and the periodic check all end in onCloseCall, which saves
 * the game and acts once.
 */
#include "events/taskchain/CTaskDailyLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "events/EventTime.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "events/taskchain/CTaskUnit.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

namespace {
constexpr float kCardGap = 10;
constexpr float kDogCardInset = 5;
constexpr float kCardRaise = 10;
constexpr float kChainCheckSeconds = 0.2f;
constexpr int kCards = CTaskDailySystem::kUnitCount + 1;

CTaskDailySystem* tasks() { return CTaskDailySystem::getInstance(); }
} // namespace

CTaskDailyLayer* CTaskDailyLayer::showTaskDailyLayer()
{
    if (CTaskDailyLayer* open = getInstance())
        return open;
    CTaskDailySystem* system = tasks();
    if (system->getFirstPopTime() == CTaskDailySystem::kNotStarted)
        system->setFirstPopTime(event_time::now());
    // Progress and states are brought up to date before the layer exists, because the cards copy
    // them from the system while they are built.
    system->updateUnitProgress();
    system->updateUnitOpenState();
    CTaskDailyLayer* layer = create();
    director().getRunningScene()->addChild(layer);
    layer->appear();
    return layer;
}

CTaskDailyLayer::CTaskDailyLayer()
{
    spriteFrames().addSheet("ui_task7days.plist");
    addChild(CGameConfig::createNode("ccb/ui_task7days.ccbi", this));
}

// The observer is registered with a plain pointer to this layer, so it must be gone before the
// layer is.
CTaskDailyLayer::~CTaskDailyLayer() { customEvents().removeAllObservers(this); }

void CTaskDailyLayer::bind(SceneBindings& scene)
{
    scene.member("btn_close", btn_close);
    scene.member("sprite_bg", sprite_bg);
    scene.member("scrollNode", scrollNode);
    scene.onTap("onCloseCall", this, &CTaskDailyLayer::onCloseCall);
}

void CTaskDailyLayer::onEnter()
{
    ScaleInLayer::onEnter();
    // Entering can happen more than once. The missing colour layer marks the first time, so the
    // cards, the observer and the timer are set up once.
    if (!m_layerColor) {
        m_layerColor = LayerColor::create({0, 0, 0}, 0, CGameConfig::gameScreenSize());
        m_layerColor->setName("layerColor");
        addChild(m_layerColor, -1);
        setBGNode(m_layerColor, sprite_bg);
        GameUtils::setButtonSelectImage(btn_close);
        m_scrollView = ScrollView::create(scrollNode->getContentSize(), ScrollDirection::Horizontal);
        m_scrollView->setBouncing(true);
        scrollNode->addChild(m_scrollView);
        addTaskUnit();
        customEvents().addObserver(this, CTaskDailySystem::kAutoCloseEvent, &CTaskDailyLayer::onCloseCall);
        schedule(&CTaskDailyLayer::checkChain, kChainCheckSeconds);
    }
}

void CTaskDailyLayer::addTaskUnit()
{
    CTaskDailySystem* system = tasks();
    Node* container = m_scrollView->getContainer();
    CTaskUnit* dog = CTaskUnit::createUnit(CTaskUnit::kDogDay, CTaskUnit::kDogUnit);
    const Size card = dog->getBgContentSize();
    const float gap = CGameConfig::autoLength(kCardGap);
    const float y = card.height / 2 + CGameConfig::autoLength(kCardRaise);
    // As tall as the view, so that the strip stays where the cards are placed and their badges are not cut off.
    m_scrollView->setContainerSize(
        {(card.width + gap) * kCards, std::max(card.height, scrollNode->getContentSize().height)});

    dog->setPosition({card.width / 2 + CGameConfig::autoLength(kDogCardInset), y});
    dog->setOpenState(kTaskDogCard);
    container->addChild(dog);
    m_cards.emplace_back(dog);

    for (int unit = 1; unit <= CTaskDailySystem::kUnitCount; ++unit) {
        const int day = system->getUnitInDays(unit);
        CTaskUnit* cell = CTaskUnit::createUnit(day, unit);
        cell->setName(fmt::format("unit{}", unit));
        // Cards stand by day, with the dog in slot 0. With a card 200 wide and a gap of 10, day 1
        // is centred at 310 and day 7 at 1570; the strip of 8 slots is 1680 wide.
        cell->setPosition({card.width / 2 + static_cast<float>(day) * (card.width + gap), y});
        const CData award = system->getUnitAward(unit);
        const CData cost = system->getUnitCost(unit);
        cell->setReward(award.getType(), award.getCount());
        cell->setRestarCost(cost.getType(), cost.getCount());
        // The card has no bar until it enters the scene, so this sets the label alone; the card
        // reads the progress again for its bar.
        cell->setLoadingBarPercent(system->getUnitProgress(unit));
        cell->setFinishTime(system->getUnitFinishTime(unit));
        cell->setOpenState(system->getUnitOpenState(unit));
        container->addChild(cell);
        m_cards.emplace_back(cell);
    }
    scrollToCurrentCard();
}

void CTaskDailyLayer::scrollToCurrentCard()
{
    const CTaskDailySystem* system = tasks();
    const auto isOpen = [system](int unit) {
        const TaskOpenState state = system->getUnitOpenState(unit);
        return state == kTaskOpen || state == kTaskReopened;
    };
    // What can be collected first, else today's task.
    int current = 0;
    for (int unit = CTaskDailySystem::kUnitCount; unit >= 1; --unit)
        if (isOpen(unit))
            current = unit;
    // A finished open unit takes precedence over the choice above, and the lowest such unit wins.
    // Zero remains when no unit is open, and the strip then keeps its offset.
    for (int unit = 1; unit <= CTaskDailySystem::kUnitCount; ++unit)
        if (isOpen(unit) && system->getUnitIsCanCollect(unit)) {
            current = unit;
            break;
        }
    const CTaskUnit* card = current != 0 ? getUnitCard(current) : nullptr;
    if (!card)
        return;
    const Vec2 offset = m_scrollView->getOffset();
    // Centres the card: in a view 600 wide, a card at 1570 needs an offset of 300 - 1570 = -1270.
    m_scrollView->setOffset({scrollNode->getContentSize().width / 2 - card->getPosition().x, offset.y});
}

CTaskUnit* CTaskDailyLayer::getUnitCard(int unit) const
{
    for (const Ref<CTaskUnit>& card : m_cards)
        if (card->getUnit() == unit)
            return card;
    return nullptr;
}

void CTaskDailyLayer::checkChain()
{
    // A save handed over from elsewhere may not have started the chain that the cards show.
    if (tasks()->getFirstPopTime() == CTaskDailySystem::kNotStarted)
        onCloseCall();
}

void CTaskDailyLayer::onCloseCall()
{
    if (isDisappearing())
        return;
    // The instance is dropped before the layer disappears, so that cards refuse taps from here on
    // and a new popup can be opened meanwhile.
    forgetInstance();
    CGameData::saveGameData();
    disappear();
}
