#pragma once

#include "engine/scene/Layer.h"
#include "ui/widgets/GUISpinView.h"

class CSelectGameLayer;

/// One reel of the bonus-game picker: the three games' pictures on a drum, seen through a window.
class CSelectGameSpinView : public engine::Layer, public GUISpinViewDelegate {
public:
    static CSelectGameSpinView* create() { return engine::create<CSelectGameSpinView>(); }

    CSelectGameSpinView();

    void setSelectGameLayer(CSelectGameLayer* picker) { m_picker = picker; }
    void gameScorllToIndex(int index) { m_spinView->scrollTo(index); }
    GUISpinView* getSpinView() const { return m_spinView; }

    // GUISpinViewDelegate
    int itemsCountForSpinView(GUISpinView* view) override;
    engine::Node* createItemForSpinView(GUISpinView* view, int index) override;
    void spinFinished(int index) override;

private:
    engine::Ref<GUISpinView> m_spinView;
    CSelectGameLayer* m_picker = nullptr;
};
