#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that fills whatever size it is given by stretching the middle of its picture and not the borders. Until
/// it is given one, it has the picture's size.
class NineSliceSprite : public Sprite {
public:
    static NineSliceSprite* create(SpriteFrame* frame = nullptr) { return engine::create<NineSliceSprite>(frame); }
    static NineSliceSprite* create(std::string_view picture) { return engine::create<NineSliceSprite>(picture); }

    using Sprite::Sprite;

    void setFrame(SpriteFrame* frame) override;

    /// A zero size goes back to the picture's.
    void setContentSize(Size size) override;

    /// In points. While these are zero the frame's own apply; where it has none, each border is a third of it.
    void setCapInsets(const Insets& insets) { m_capInsets = insets; }
    Insets getCapInsets() const;

    void drawPart(DrawList& list, const DrawState& state, const Rect& part) const override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Size m_preferredSize;
    Insets m_capInsets;
};

} // namespace engine
