#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its middle. A picture is named by its frame or by its image file; one
/// that is missing is reported and leaves the sprite empty, so callers have nothing to check.
class Sprite : public Node {
public:
    static Sprite* create(SpriteFrame* frame = nullptr) { return engine::create<Sprite>(frame); }
    static Sprite* create(std::string_view picture) { return engine::create<Sprite>(picture); }

    explicit Sprite(SpriteFrame* frame = nullptr);
    explicit Sprite(std::string_view picture);

    void setPicture(std::string_view picture);

    /// The sprite takes the frame's size; with null it shows nothing and has none.
    virtual void setFrame(SpriteFrame* frame);
    SpriteFrame* getFrame() const { return m_frame; }

    /// Mirrors the picture in its place, and not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlend(Blend blend) { m_blend = blend; }
    Blend getBlend() const { return m_blend; }

    /// Lists only what lies in `part` of the sprite's own space.
    virtual void drawPart(DrawList& list, const DrawState& state, const Rect& part) const;

    /// Lists only a slice: `turns` clockwise from the top, or anticlockwise when negative, around a hub that is given
    /// as fractions of the size.
    void drawSlice(DrawList& list, const DrawState& state, Vec2 hub, float turns) const;

    /// For a sprite that has a frame.
    Paint getPaint(const DrawState& state) const
    {
        return {m_frame->getTexture(), state.color, state.opacity, m_blend, isGray()};
    }

protected:
    void draw(DrawList& list, const DrawState& state) override;

    /// Mirrors a space of that size as the flips ask. It is its own inverse.
    Transform getFlip(Size size) const;

private:
    Ref<SpriteFrame> m_frame;
    Blend m_blend;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
