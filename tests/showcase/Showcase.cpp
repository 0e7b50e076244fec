/*
 * Runs a small order board that puts scenes, a table, buttons, a progress bar and particles to use
 * together. run() prepares the resources and shows the board; the constructor reads the scene,
 * whose members and taps are tied up in bind(), and adds the table. Taps change m_delivered and
 * m_earned and then call refresh(), which brings the display in line with both.
 */
#include "tests/showcase/Showcase.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/PackedResources.h"
#include "ui/neanim/NEAnimManager.h"
#include "ui/neanim/NEAnimNodeLoader.h"

using namespace engine;

namespace {
constexpr int kOrders = 12;
constexpr int kKindsOfGoods = 6;
constexpr int kOrdersPerTruck = 3;
constexpr int kOrderPrice = 320;
constexpr int kTruckBonus = 1000;
constexpr Size kCellSize{394, 92};

// The card is the first child of a cell's scene, so showcase_order.ccbi must keep it there.
Node* getCard(Node* cell) { return cell->getChildren().front(); }
} // namespace

// Resources, animation scale and animation loader are set up before the Showcase is created,
// because its constructor already reads a packed scene.
Showcase* Showcase::run()
{
    usePackedResources();
    neanim::NEAnimManager::setScaleFactor(0.5f);
    neanim::NEAnimNodeLoader::install();

    auto* showcase = engine::create<Showcase>();
    Scene* scene = Scene::create();
    scene->addChild(showcase);
    director().replaceScene(scene);
    return showcase;
}

// The scene comes first: reading it fills m_nodeList, which gives the table its size and parent.
// refresh() needs the table and the bound labels, so it comes last.
Showcase::Showcase()
{
    addChild(readScene("ccb/showcase.ccbi", this));
    m_table = TableView::create(this, m_nodeList->getContentSize());
    m_nodeList->addChild(m_table);
    refresh();
}

// The names must match those in showcase.ccbi. The taps capture this, so the board has to outlive
// its buttons' callbacks.
void Showcase::bind(SceneBindings& scene)
{
    scene.member("m_layerPopup", m_layerPopup);
    scene.member("m_btnOpen", m_btnOpen);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnSend", m_btnSend);
    scene.member("m_labelEarned", m_labelEarned);
    scene.member("m_labelProgress", m_labelProgress);
    scene.member("m_nodeList", m_nodeList);
    scene.member("m_bar", m_bar);
    scene.member("m_sparks", m_sparks);
    scene.onTap("onOpen", [this] { m_layerPopup->setVisible(true); });
    scene.onTap("onClose", [this] { m_layerPopup->setVisible(false); });
    scene.onTap("onSend", this, &Showcase::onSend);
}

// What it says, a test in a real window waits for.
void Showcase::onEnter() { log::info("The order board is up"); }

Button* Showcase::getDeliverButton(Node* cell) { return getCard(cell)->getChildByName<Button>("deliver"); }

int Showcase::getCellCount() { return kOrders; }

Size Showcase::getCellSize() { return kCellSize; }

Node* Showcase::createCell()
{
    return readScene("ccb/showcase_order.ccbi",
                     [this](SceneBindings& scene) { scene.onTap("onDeliver", this, &Showcase::onDeliver); });
}

// Sets picture, tag and enabled state on every call, so a cell filled before for another order
// keeps nothing of it. Pictures repeat after six orders: order 7 shows goods 1.
void Showcase::fillCell(Node* cell, int index)
{
    getCard(cell)->getChildByName<Sprite>("goods")->setPicture(
        fmt::format("showcase_goods_{}.png", index % kKindsOfGoods));
    Button* deliver = getDeliverButton(cell);
    deliver->setTag(index);
    deliver->setEnabled(!m_delivered.contains(index));
}

// The sender's tag is the order's index, set in fillCell. Once it is in m_delivered, refilling the
// cell disables the button, so an order is paid once per truck.
void Showcase::onDeliver(Node* sender)
{
    log::info("Delivered order {}", sender->getTag());
    m_delivered.insert(sender->getTag());
    m_earned += kOrderPrice;
    refresh();
}

// Emptying the set opens the orders again for the next truck. Three deliveries and a truck earn 3
// * 320 + 1000 = 1960.
void Showcase::onSend()
{
    m_delivered.clear();
    m_earned += kTruckBonus;
    refresh();
}

void Showcase::refresh()
{
    const int delivered = static_cast<int>(m_delivered.size());
    m_table->reloadData();
    // Compared before the label changes, so a sum is logged when it is new and not at each
    // refresh.
    if (m_labelEarned->getText() != fmt::to_string(m_earned))
        log::info("Earned {}", m_earned);
    m_labelEarned->setText(fmt::to_string(m_earned));
    m_labelProgress->setText(fmt::format("{} / {}", delivered, kOrdersPerTruck));
    m_bar->setPercentage(100.0f * static_cast<float>(delivered) / kOrdersPerTruck);
    m_btnSend->setEnabled(delivered >= kOrdersPerTruck);
    m_sparks->setVisible(m_earned > 0);
    m_sparks->restart();
}
