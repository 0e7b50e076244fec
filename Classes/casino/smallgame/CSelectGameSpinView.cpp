/*
 * Builds one reel as a drum behind a clipping window and serves as the drum's delegate. It
 * supplies the item count and the pictures, and passes the end of a spin on to the picker, which
 * counts the stops of all its reels.
 */
#include "casino/smallgame/CSelectGameSpinView.h"

#include "casino/smallgame/CSelectGameLayer.h"
#include "core/CGameConfig.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ShapeNode.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
// The order must match CSelectGameLayer's Game enum, since the picker scrolls to a game's index.
constexpr std::string_view kItemPictures[] = {"selG_watering.png", "selG_guesswherel.png", "selG_beatmole.png"};
constexpr Size kWindow{215, 245};
constexpr Vec2 kWindowAt{0, 60};
constexpr Vec2 kDrumAt{52, 0};
constexpr float kDrumWidth = 155;
constexpr float kItemHeight = 245;
constexpr int kDrumZ = 10;
} // namespace

CSelectGameSpinView::CSelectGameSpinView()
{
    const auto autoLength = CGameConfig::autoLength;
    const Size window = CGameConfig::autoSize(kWindow);
    ShapeNode* stencil = ShapeNode::create();
    stencil->addRect({{}, window});
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setContentSize(window);
    clip->setPosition(CGameConfig::autoPosition(kWindowAt));
    addChild(clip);

    // The rectangle is centred on its own x = 0, from -77.5 to 77.5 before scaling, so the x of
    // kDrumAt is the drum's centre line.
    const Rect drum{{-autoLength(kDrumWidth) / 2, 0}, {autoLength(kDrumWidth), autoLength(kWindow.height)}};
    m_spinView = engine::create<GUISpinView>(drum, autoLength(kItemHeight), this);
    m_spinView->setPosition(CGameConfig::autoPosition(kDrumAt));
    clip->addChild(m_spinView, kDrumZ);
}

int CSelectGameSpinView::itemsCountForSpinView(GUISpinView* /*view*/)
{
    return static_cast<int>(std::size(kItemPictures));
}

Node* CSelectGameSpinView::createItemForSpinView(GUISpinView* /*view*/, int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kItemPictures)))
        return nullptr;
    return Sprite::create(kItemPictures[index]);
}

void CSelectGameSpinView::spinFinished(int /*index*/)
{
    // The pointer stays null until setSelectGameLayer is called; a reel without a picker spins
    // unreported.
    if (m_picker)
        m_picker->spinOver();
}
