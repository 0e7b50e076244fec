#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "farm/products/ProductDrag.h"

/// A board over the farm into whose box the player drags products from its bar. It covers the farm whether or not
/// the bar is open, and hands the touches to its picker. Its scene gives the shade `m_layerBG` and, above it,
/// `m_spriteContainer` with all the rest.
class ProductBoard : public engine::Layer, public engine::SceneOwner {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { m_picker.moved(touch); }
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    CFarmMachineBar* getMachineBar() const { return m_picker.getBar(); }

protected:
    ProductBoard() { setTouchEnabled(true); }

    /// The box that products are dropped into; null until the board has made it.
    virtual ProductBoxNode* box() const = 0;
    /// Takes the product that the player dropped into the box.
    virtual void addProduct(int fid) = 0;

    /// Opens the bar of the running collection event's goods above the box button at `boxButton` in the container,
    /// kept inside the window; not while a bar is open or the board closes.
    void openEventBar(engine::Vec2 boxButton);
    /// Lets a touch on a cell of `bar` reach the board before the buttons under the bar.
    void hearCellsBeforeTheBox(CFarmMachineBar& bar);
    /// Hides the tips of the box and of the cell under the finger.
    void hideTips();
    /// Closes the bar, hides the board and fades its shade out, then takes the board away. Only the first call counts.
    void hide();

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    ProductPicker m_picker;
    bool m_closing = false;
};
