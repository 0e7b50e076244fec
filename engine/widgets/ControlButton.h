#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// A button whose backgrounds are stretched to its size, which is that of its first background until it is given one.
class ControlButton : public Button {
public:
    static constexpr float kDefaultTouchDelay = 0.2f;

    /// From a frame or picture file.
    static ControlButton* create(std::string_view background);

    /// Whether it grows a little while pressed, unless its pressed look has a scale of its own. It does at first.
    void setZoomOnTouch(bool zoom) { m_zoomOnTouch = zoom; }

    /// For so many seconds after a tap further touches do nothing, so that a double click counts once.
    void setTouchDelay(float seconds) { m_touchDelay = seconds; }

protected:
    Node* createImage(std::string_view name) const override;
    void fitToImage(Node& normal) override;
    void layOutImage(Node& image) const override;
    float getPressedZoom() const override;
    bool isResting() const override;
    void onTouchEnded(const Touch& touch) override;

private:
    std::optional<uint64_t> m_lastTapFrame;
    float m_touchDelay = kDefaultTouchDelay;
    bool m_zoomOnTouch = true;
};

} // namespace engine
