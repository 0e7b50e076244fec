/*
 * Lays out up to four missing resources with their counts and offers one confirmation, either for
 * a price or as a plain notice. The `showDialog` overloads build on each other: the first creates,
 * fills and shows the dialog, and the others then replace its text or set the guide flag. Both
 * confirming buttons run the same callback and remove the dialog; the OK button also completes a
 * guide step.
 */
#include "ui/dialogs/CResDialogLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "ui/GameUtilsUi.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/popups/ScaleInLayer.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kUnlockGuideStep = 14;
constexpr float kGuideDelay = 0.3f;

constexpr float kCellSide = 150;
constexpr float kCellGap = 2.5f;

/// By the number of resources: each one's place, in cells and gaps from the middle, and the scale of the counts.
struct Layout {
    // Entries beyond the number of resources are zero and are not read.
    std::array<float, 4> cells;
    std::array<float, 4> gaps;
    float countScale;
};
// Offsets are cells times 150 plus gaps times 2.5. Two resources stand at -77.5 and 77.5, four at
// -230, -77.5, 77.5 and 230, all before `autoLength`.
constexpr Layout kLayouts[] = {
    {{0}, {0}, 1},
    {{-0.5f, 0.5f}, {-1, 1}, 0.8f},
    {{-1, 0, 1}, {-1, 0, 1}, 0.8f},
    {{-1.5f, -0.5f, 0.5f, 1.5f}, {-2, -1, 1, 2}, 0.7f},
};

// A price always gives the gems line, whatever `unlockName` holds; the name matters only for a
// notice, where an empty one selects the general sentence.
std::string defaultLine(bool hasCost, std::string_view unlockName)
{
    const auto localized = CGameConfig::getLocalizedString;
    if (hasCost)
        return localized("Not enough resources! Use gems to complete this action instead.");
    if (unlockName.empty())
        return localized("Unlock this machine with coins.");
    return fmt::sprintf("%s %s %s", localized("Unlock"), unlockName, localized("with coins."));
}
} // namespace

CResDialogLayer* CResDialogLayer::showDialog(const std::vector<Amount>& missing, Amount cost, const Callback& onConfirm)
{
    CResDialogLayer* dialog = createLayer();
    // Has to precede `setGameRes`: it may change the font of `m_labelResNum`, which the added
    // count labels copy.
    dialog->setCostType(cost, onConfirm, {});
    dialog->setGameRes(missing);
    dialog->showWithParent(director().getRunningScene(), {});
    return dialog;
}

CResDialogLayer* CResDialogLayer::showDialog(std::string_view text, const std::vector<Amount>& missing, Amount cost,
                                             const Callback& onConfirm)
{
    CResDialogLayer* dialog = showDialog(missing, cost, onConfirm);
    // Overwrites the usual line that `setCostType` has already set.
    dialog->setDialogTipTxt(text);
    return dialog;
}

CResDialogLayer* CResDialogLayer::showDialog(Amount missing, Amount cost, const Callback& onConfirm, bool checkGuide,
                                             std::string_view unlockName)
{
    CResDialogLayer* dialog =
        showDialog(defaultLine(cost.type != kResTypeNone, unlockName), {missing}, cost, onConfirm);
    // The dialog is already showing here, but the flag is in time because `showComplete` reads it
    // only after `kGuideDelay`.
    dialog->setIsCheckGameGuide(checkGuide);
    return dialog;
}

CResDialogLayer::CResDialogLayer()
{
    spriteFrames().addSheet("icon_product.plist");
    addChild(CGameConfig::createNode("ccb/ui_dialog_res.ccbi", this));
    for (MenuItem* button : {m_btnClose, m_btnOk, m_btnUseGems})
        GameUtils::setButtonSelectImage(button);
}

void CResDialogLayer::bind(SceneBindings& scene)
{
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnOk", m_btnOk);
    scene.member("m_btnUseGems", m_btnUseGems);
    scene.member("m_tipBtnOk", m_tipBtnOk);
    scene.member("m_tipBtnUseGmes", m_tipBtnUseGmes);
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spriteResIcon", m_spriteResIcon);
    scene.member("m_spriteFrame", m_spriteFrame);
    scene.member("m_labelResNum", m_labelResNum);
    scene.member("m_labelCostNum", m_labelCostNum);
    scene.member("m_labelDes", m_labelDes);
    scene.onTap("onClose", this, &CResDialogLayer::hideLayer);
    scene.onTap("onOk", this, &CResDialogLayer::onOk);
    scene.onTap("onUseGems", this, &CResDialogLayer::onUseGems);
}

void CResDialogLayer::setCostType(Amount cost, const Callback& onConfirm, std::string_view unlockName)
{
    m_onConfirm = onConfirm;
    const bool hasCost = cost.type != kResTypeNone;
    if (!hasCost)
        m_labelResNum->setFont("font_farmcoins_50.fnt");
    (hasCost ? m_tipBtnOk : m_tipBtnUseGmes)->setVisible(false);
    setDialogTipTxt(defaultLine(hasCost, unlockName));
    GameUtils::setFormatValueWithLabel(m_labelCostNum, cost.count, m_labelCostNum->getContentSize().width);
}

void CResDialogLayer::setGameRes(const std::vector<Amount>& missing)
{
    // The list ends at the first `kResTypeNone`: with types A, none, B only A is shown. If there
    // is none, the whole list counts, cut to the four layouts that exist.
    const auto present = std::ranges::find(missing, kResTypeNone, &Amount::type) - missing.begin();
    const size_t count = std::min(static_cast<size_t>(present), std::size(kLayouts));
    for (size_t i = 0; i < count; ++i) {
        // Stays inside the loop because a count of 0 would make the index wrap around; with no
        // resources the loop body never runs.
        const Layout& layout = kLayouts[count - 1];
        const float offset = CGameConfig::autoLength(layout.cells[i] * kCellSide + layout.gaps[i] * kCellGap);

        Sprite* icon = Sprite::create(CDataConfig::getResImgNameWithType(missing[i].type));
        icon->setPosition(m_spriteResIcon->getPosition() + Vec2{offset, 0});
        setIconScale(*icon, CGameConfig::autoSize({kCellSide, kCellSide}), 1);
        m_spriteFrame->addChild(icon);

        // The first count reuses the scene file's label, and the others are made to match it.
        Label* label = i == 0 ? m_labelResNum.get() : addCountLabel();
        GameUtils::setFormatValueWithLabel(label, missing[i].count);
        // A single count keeps the place and size the scene file gives it.
        if (count > 1) {
            label->setPositionX(icon->getPosition().x);
            label->setScale(layout.countScale);
        }
    }
}

// Fits the sprite into `size` in proportion and never above `maxScale`: a 300 by 100 picture in a
// 150 square gets 0.5, and a small one stays at 1 if that is the limit. A sprite without width or
// height is skipped, which avoids dividing by zero.
void CResDialogLayer::setIconScale(Node& sprite, Size size, float maxScale)
{
    if (const Size own = sprite.getContentSize(); own.width > 0 && own.height > 0)
        sprite.setScale(std::min({maxScale, size.width / own.width, size.height / own.height}));
}

// Takes font, colour and position from the first label; the caller then corrects x and scale for
// the resource's place.
Label* CResDialogLayer::addCountLabel()
{
    Label* label = Label::create("", m_labelResNum->getFont());
    label->setColor(m_labelResNum->getColor());
    label->setPosition(m_labelResNum->getPosition());
    m_spriteFrame->addChild(label);
    return label;
}

void CResDialogLayer::showWithParent(Node* parent, Vec2 position)
{
    parent->addChild(this);
    setPosition(position);
    springUp(m_layerBg, m_spriteBg);
    // Gives the opening a moment before the guide may point at the button.
    scheduleOnce(&CResDialogLayer::showComplete, kGuideDelay);
}

void CResDialogLayer::showComplete()
{
    if (m_checkGuide)
        CGameGuideSystem::config()->checkForAddGameGuide(kUnlockGuideStep, m_btnOk);
}

void CResDialogLayer::onUseGems()
{
    m_onConfirm();
    hideLayer();
}

// Completes the guide step whether or not `m_checkGuide` was set. After `hideLayer` no member is
// used, as the removal may end the dialog's life.
void CResDialogLayer::onOk()
{
    m_onConfirm();
    hideLayer();
    CGameGuideSystem::config()->completeGameGuide(kUnlockGuideStep);
}
