/*
 * Declares a layer that takes three roles at once: it is the node on show, the owner that receives
 * a scene's bindings, and the source that its table asks for cells. The nodes a player would touch
 * or read are public, while the tally of delivered orders and earnings stays private.
 */
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TableView.h"

#include <set>

/// A make-believe order board that uses every kind of node.
class Showcase : public engine::Layer, public engine::SceneOwner, public engine::TableSource {
public:
    /// Makes a new one the running scene.
    static Showcase* run();

    Showcase();

    engine::Ref<engine::Node> m_layerPopup;
    engine::Ref<engine::Button> m_btnOpen;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnSend;
    engine::Ref<engine::Label> m_labelEarned;
    engine::Ref<engine::TableView> m_table;

    static engine::Button* getDeliverButton(engine::Node* cell);

private:
    void bind(engine::SceneBindings& scene) override;
    void onEnter() override;

    int getCellCount() override;
    engine::Size getCellSize() override;
    engine::Node* createCell() override;
    void fillCell(engine::Node* cell, int index) override;

    void onDeliver(engine::Node* sender);
    void onSend();
    void refresh();

    engine::Ref<engine::Node> m_nodeList;
    engine::Ref<engine::ProgressTimer> m_bar;
    engine::Ref<engine::Label> m_labelProgress;
    engine::Ref<engine::ParticleSystem> m_sparks;
    // As a set it holds a number once at most, so inserting the same one again leaves its size
    // unchanged.
    std::set<int> m_delivered;
    int m_earned = 0;
};
