/*
 * Shows the update notes in a popup and hands out the gems that come with them. The constructor
 * loads the scene file, which fills the members through `bind`, and then `initShow` lays out the
 * text and the scroll view. Texts and gem count come from `CUpdateBonusSystem`. Collecting pays,
 * records the version, saves, and then closes the popup; closing it without collecting leaves the
 * bonus waiting.
 */
#include "events/updatebonus/CUpdateBonusLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "events/updatebonus/CUpdateBonusSystem.h"
#include "farm/map/CFarmMap.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/popups/RunningScene.h"

using namespace engine;

namespace {
constexpr std::string_view kSheet = "updatebonus.plist";
constexpr std::string_view kFont = "Arial";
constexpr float kFontSize = 24;
constexpr Color kInk{72, 33, 20};
// The lengths here are design sizes and go through `CGameConfig::autoLength` before use.
constexpr float kAreaShrink = 10;
constexpr float kTitleRise = 24;
constexpr float kTitleWidth = 480;
constexpr float kGemCountX = 60;
constexpr int kUpdateStandType = 45;

// Only the width is fixed. The height of 0 leaves it to the wrapped text, and `initShow` measures
// the result to stack the labels.
Label* makeText(std::string_view text, float width, TextAlign align)
{
    Label* label = Label::create(text, kFont, CGameConfig::autoLength(kFontSize));
    label->setColor(kInk);
    label->setDimensions({width, 0});
    label->setAlignment(align);
    return label;
}
} // namespace

CUpdateBonusLayer* CUpdateBonusLayer::showUpdateBonusLayer() { return addToRunningScene(create()); }

// The order matters: the members are set only once `createNode` has run, and everything after it
// uses them.
CUpdateBonusLayer::CUpdateBonusLayer()
{
    spriteFrames().addSheet(kSheet);
    addChild(CGameConfig::createNode("ccb/ui_updatebonus.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    GameUtils::setButtonSelectImage(m_btnCollect, GameUtils::kButtonShrinks, false);
    GameUtils::setButtonSelectImage(m_btnClose);
    initShow();
    appear();
}

CUpdateBonusLayer::~CUpdateBonusLayer() { spriteFrames().removeSheet(kSheet); }

// The strings are the names used in the scene file, so renaming one means changing it in both
// places.
void CUpdateBonusLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_btnCollect", m_btnCollect);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_layerScrollRect", m_layerScrollRect);
    scene.member("m_gemPos", m_gemPos);
    scene.onTap("onClose", this, &CUpdateBonusLayer::onClose);
    scene.onTap("onCollectReward", this, &CUpdateBonusLayer::onCollectReward);
}

void CUpdateBonusLayer::initShow()
{
    const CUpdateBonusSystem* bonus = CUpdateBonusSystem::config();
    Size area = m_layerScrollRect->getContentSize();
    area.height -= CGameConfig::autoLength(kAreaShrink);
    m_layerScrollRect->setContentSize(area);

    Label* title = makeText(bonus->getUpdateMessagePrefix(), CGameConfig::autoLength(kTitleWidth), TextAlign::Left);
    title->setAnchorPoint({0, 0});
    // Finds the lower left corner of the text area whatever its anchor. At position (300, 200)
    // with anchor (0.5, 0.5) and a size of 400 by 200, the corner is (100, 100).
    const Vec2 corner = m_layerScrollRect->getPosition() - Vec2{m_layerScrollRect->getAnchorPoint().x * area.width,
                                                                m_layerScrollRect->getAnchorPoint().y * area.height};
    title->setPosition(corner + Vec2{0, area.height + CGameConfig::autoLength(kTitleRise)});
    // Added beside the text area and not inside it, so the title stays put while the notes scroll.
    m_layerScrollRect->getParent()->addChild(title);

    Label* body =
        makeText(fmt::format("{}\n\n{}\n\n", bonus->getUpdateMessageContent(), bonus->getUpdateMessageSubfix()),
                 area.width, TextAlign::Left);
    Label* signature = makeText(bonus->getUpdateMessageEnd(), area.width, TextAlign::Right);
    // Both labels hang from their top edge. With a body of 300 and a signature of 30, the
    // container is 330 high, the body starts at 330 and the signature at 30, right below it.
    const float bodyHeight = body->getContentSize().height;
    const float height = bodyHeight + signature->getContentSize().height;
    Node* container = Node::create();
    container->setContentSize({area.width, height});
    body->setAnchorPoint({0, 1});
    body->setPosition(0, height);
    signature->setAnchorPoint({0, 1});
    signature->setPosition(0, height - bodyHeight);
    container->addChild(body);
    container->addChild(signature);

    // The view is no taller than the text. Notes of 100 in an area of 250 get a view of 100 placed
    // at 150, so short notes sit at the top and not at the bottom.
    const Size view{area.width, std::min(area.height, height)};
    m_scroll = ScrollView::create(view, ScrollDirection::Vertical);
    m_scroll->getContainer()->addChild(container);
    m_scroll->setContainerSize({area.width, height});
    m_scroll->setPosition(0, area.height - view.height);
    m_layerScrollRect->addChild(m_scroll);
    if (height <= area.height)
        m_scroll->setTouchEnabled(false);
    else
        m_scroll->scrollToStart();

    Label* gems = Label::create(std::to_string(bonus->getGemsForUpdateBonus()), "font24.fnt");
    gems->setPosition(CGameConfig::autoLength(kGemCountX), m_btnCollect->getContentSize().height / 2);
    m_btnCollect->addChild(gems);
}

void CUpdateBonusLayer::onCollectReward()
{
    // The popup stays on screen while it closes, and without this check another tap in that time
    // would pay the gems again.
    if (isDisappearing())
        return;
    CUpdateBonusSystem* bonus = CUpdateBonusSystem::config();
    const int gems = bonus->getGemsForUpdateBonus();
    CGameData::data()->addGems(gems);
    bonus->saveUpdateBonusVersion();
    // Saved with the gems at once, so that a restart neither loses the gift nor offers it again.
    CGameData::saveGameData();
    // The effect belongs to the running scene and not to this layer, which is about to go away.
    if (Scene* scene = director().getRunningScene())
        CFarmGetResEffect::create(kResTypeGems, gems, m_gemPos->getWorldPosition(), CGameConfig::getGemsWorldPos(),
                                  scene);
    CGameConfig::updateGems(true);
    disappear();
    // The bonus has been taken, so its stand leaves the farm, if a farm map exists at the moment.
    if (CFarmMap* map = CFarmMap::getInstance())
        map->removeFarmObject(kUpdateStandType);
}

void CUpdateBonusLayer::onClose() { disappear(); }
