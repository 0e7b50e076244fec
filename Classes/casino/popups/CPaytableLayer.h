#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/MenuItem.h"
#include "ui/OpenInstance.h"
#include "ui/popups/ScaleInLayer.h"

#include <optional>

/// A machine's pay table as full-size pages, one at a time, with arrows that wrap around and a dot per page. Only the
/// shown page's texture is kept in memory.
class CPaytableLayer : public ScaleInLayer, public engine::SceneOwner, public OpenInstance<CPaytableLayer> {
public:
    /// The pages "<prefix>_1.pvr.ccz" to "<prefix>_<pageCount>.pvr.ccz", on the running scene.
    static CPaytableLayer* showLayerWithFilePrefix(std::string_view prefix, int pageCount);

    static CPaytableLayer* createLayer() { return engine::create<CPaytableLayer>(); }
    static engine::Scene* createScene();

    CPaytableLayer();
    ~CPaytableLayer() override;

    void showWithParent(engine::Node* parent, engine::Vec2 position, std::string_view prefix, int pageCount);

    /// None before the viewer is shown, or for a page below 1.
    std::optional<std::string> getPageFileName(int page) const;
    int getCurrentPage() const { return m_page; }
    int getPageCount() const { return m_pageCount; }

    void onLeft();
    void onRight();
    void hide() { disappear(); }

private:
    void bind(engine::SceneBindings& scene) override;
    void updatePageContent();
    void releasePageContent();

    std::string m_prefix;
    int m_pageCount = 0;
    int m_page = 1;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Node> m_nodeContent;
    engine::Ref<engine::MenuItem> m_btnBackGame;
    engine::Ref<engine::MenuItem> m_btnLeft;
    engine::Ref<engine::MenuItem> m_btnRight;
};
