#pragma once

#include "core/CGameConfig.h"
#include "ui/popups/ScaleInLayer.h"

/// An empty dialog that keeps two callbacks for a subclass to use.
class CDialogLayer : public ScaleInLayer {
public:
    CDialogLayer() { addChild(CGameConfig::createNode("ccb/ui_game_iphone.ccbi", "ccb/ui_game_ipad.ccbi", nullptr)); }

    void setSeelctorTarget(const engine::Callback& first, const engine::Callback& second)
    {
        m_firstCallback = first;
        m_secondCallback = second;
    }

protected:
    engine::NodeCallback m_firstCallback{this};
    engine::NodeCallback m_secondCallback{this};
};
