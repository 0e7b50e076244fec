#pragma once

#include "farm/objects/CFarmObject.h"

/// One order on the map's order panel: waiting, ready to deliver, or delivered.
class CFarmOrderCell : public engine::Node {
public:
    static CFarmOrderCell* create(int index) { return engine::create<CFarmOrderCell>(index); }

    explicit CFarmOrderCell(int index);

    void updateOrderCell();
    int getOrderIndex() const { return m_index; }
    bool getIsComplete() const { return m_complete; }
    void setIsComplete(bool complete) { m_complete = complete; }
    neanim::NEAnimNode* getAnimation() const { return m_animation; }

private:
    int m_index;
    engine::Ref<neanim::NEAnimNode> m_animation;
    bool m_complete = false;
};

/// The order board on the farm map, with a small cell for each order of the set.
class CFarmOrderPanel : public CFarmObject {
public:
    static CFarmOrderPanel* create(const Record& mapInfo);

    bool initWithMapInfo(const Record& mapInfo) override;
    void updateOrderCells(float seconds = 0);
    const std::vector<engine::Ref<CFarmOrderCell>>& getCells() const { return m_cells; }

private:
    std::vector<engine::Ref<CFarmOrderCell>> m_cells;
};
