/*
 * Pages through full-size pay table pictures whose file names are built from a prefix and a page
 * number. An arrow first drops the texture of the page being left, then changes m_page and
 * rebuilds the picture and the dots. That order matters, because the file name is always worked
 * out from the current m_page.
 */
#include "casino/popups/CPaytableLayer.h"

#include "core/CGameConfig.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

CPaytableLayer* CPaytableLayer::showLayerWithFilePrefix(std::string_view prefix, int pageCount)
{
    CPaytableLayer* layer = createLayer();
    if (Scene* scene = director().getRunningScene())
        layer->showWithParent(scene, {}, prefix, pageCount);
    return layer;
}

Scene* CPaytableLayer::createScene() { return Scene::create(createLayer()); }

CPaytableLayer::CPaytableLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_paytable.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    for (MenuItem* button : {m_btnBackGame, m_btnLeft, m_btnRight})
        GameUtils::setButtonSelectImage(button);
}

// Drops the last page shown; the arrows have already dropped the ones before it.
CPaytableLayer::~CPaytableLayer() { releasePageContent(); }

void CPaytableLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_nodeContent", m_nodeContent);
    scene.member("m_btnBackGame", m_btnBackGame);
    scene.member("m_btnLeft", m_btnLeft);
    scene.member("m_btnRight", m_btnRight);
    scene.onTap("onLeft", this, &CPaytableLayer::onLeft);
    scene.onTap("onRight", this, &CPaytableLayer::onRight);
    scene.onTap("onBack", this, &CPaytableLayer::hide);
}

// Prefix "slot" and page 2 give "slot_2.pvr.ccz". There is no upper check against the page count.
std::optional<std::string> CPaytableLayer::getPageFileName(int page) const
{
    if (m_prefix.empty() || page < 1)
        return std::nullopt;
    return fmt::format("{}_{}.pvr.ccz", m_prefix, page);
}

void CPaytableLayer::showWithParent(Node* parent, Vec2 position, std::string_view prefix, int pageCount)
{
    m_prefix = prefix;
    m_pageCount = pageCount;
    m_page = 1;
    // The first page is in place before the layer is attached and appears.
    updatePageContent();
    parent->addChild(this);
    setPosition(position);
    appear();
}

void CPaytableLayer::updatePageContent()
{
    m_nodeContent->removeAllChildren();
    if (const auto file = getPageFileName(m_page))
        m_nodeContent->addChild(Sprite::create(*file));
    // The dots are children of the panel tagged from 1 up; a page without a dot in the scene file
    // is skipped.
    for (int dot = 1; dot <= m_pageCount; ++dot)
        if (auto* sprite = m_spriteBg->getChildByTag<Sprite>(dot))
            sprite->setPicture(dot == m_page ? "ui_point_1.png" : "ui_point_2.png");
}

// Call this before changing m_page, or the wrong texture is dropped.
void CPaytableLayer::releasePageContent()
{
    if (const auto file = getPageFileName(m_page))
        textures().remove(*file);
}

void CPaytableLayer::onLeft()
{
    if (m_pageCount < 1)
        return;
    releasePageContent();
    // Wraps at the first page: of 3 pages, left from 1 goes to 3.
    m_page = m_page <= 1 ? m_pageCount : m_page - 1;
    updatePageContent();
}

void CPaytableLayer::onRight()
{
    if (m_pageCount < 1)
        return;
    releasePageContent();
    m_page = m_page >= m_pageCount ? 1 : m_page + 1;
    updatePageContent();
}
