/*
 * Draws a picture as three by three quads, of which the outer ones keep their border sizes and the
 * middle ones stretch. One set of cuts divides the sprite and another the picture. Each cell is
 * handled as a unit square with one transform to the sprite and one to the picture, so what is
 * visible is worked out once and mapped to both.
 */
#include "engine/scene/NineSliceSprite.h"

namespace engine {

namespace {

using Cuts = std::array<float, 4>;

/// Borders that do not fit shrink in proportion.
Cuts cut(float length, float lowBorder, float highBorder)
{
    const float borders = lowBorder + highBorder;
    // For length 30 with borders 20 and 40, fit is 0.5 and the cuts are 0, 10, 10 and 30.
    const float fit = borders > length ? length / borders : 1;
    return {0, lowBorder * fit, length - highBorder * fit, length};
}

/// The space in which the cell at `column` and `row` is the unit square.
Transform cellSpace(const Cuts& xs, const Cuts& ys, int column, int row)
{
    return {{xs[column + 1] - xs[column], 0}, {0, ys[row + 1] - ys[row]}, {xs[column], ys[row]}};
}

/// Borders that meet leave a sliver of the picture between them to stretch.
Cuts cutPicture(float length, float lowBorder, float highBorder)
{
    constexpr float kSliver = 0.25f;
    Cuts cuts = cut(length, lowBorder, highBorder);
    // Cuts of 0, 10, 10 and 30 become 0, 10, 10.25 and 30, so the middle cell has a width and its
    // transform can be inverted.
    cuts[2] = std::max(cuts[2], cuts[1] + kSliver);
    return cuts;
}

} // namespace

void NineSliceSprite::setFrame(SpriteFrame* frame)
{
    Sprite::setFrame(frame);
    // Applies the wish again: a zero size takes on the new frame's size, and any other stays.
    setContentSize(m_preferredSize);
}

void NineSliceSprite::setContentSize(Size size)
{
    // The zero itself is remembered, not the picture's size, so that later frames can still set
    // the size.
    m_preferredSize = size;
    Sprite::setContentSize(size == Size{} && getFrame() ? getFrame()->getSize() : size);
}

Insets NineSliceSprite::getCapInsets() const
{
    const SpriteFrame* frame = getFrame();
    if (m_capInsets != Insets{} || !frame)
        return m_capInsets;
    if (frame->getCapInsets() != Insets{})
        return frame->getCapInsets();
    const Size third = frame->getSize() / 3;
    return {third.width, third.height, third.width, third.height};
}

void NineSliceSprite::draw(DrawList& list, const DrawState& state)
{
    drawPart(list, state, {{}, Sprite::getContentSize()});
}

void NineSliceSprite::drawPart(DrawList& list, const DrawState& state, const Rect& part) const
{
    constexpr Rect kUnitSquare{{}, {1, 1}};

    const SpriteFrame* frame = getFrame();
    if (!frame || !state.toWorld.apply(part).intersects(list.getVisibleBox()))
        return;
    const Size size = Sprite::getContentSize();
    const Insets insets = getCapInsets();
    const Cuts xs = cut(size.width, insets.left, insets.right);
    const Cuts ys = cut(size.height, insets.bottom, insets.top);
    const Cuts pictureXs = cutPicture(frame->getSize().width, insets.left, insets.right);
    const Cuts pictureYs = cutPicture(frame->getSize().height, insets.bottom, insets.top);
    const Transform flip = getFlip(size);
    const Paint paint = getPaint(state);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The flip acts on the whole sprite after the cell is placed, so borders change sides
            // along with the picture.
            const Transform toSprite = flip * cellSpace(xs, ys, column, row);
            const Transform toPicture = cellSpace(pictureXs, pictureYs, column, row);
            // The part asked for and the trimmed picture are both brought into the cell's unit
            // square. Without a flip, a cell from 10 to 30 and a part that ends at 20 leave the
            // cell's first half, up to 0.5.
            const Rect shown = kUnitSquare.intersection(toSprite.inverse().apply(part))
                                   .intersection(toPicture.inverse().apply(frame->getTrimmedRect()));
            if (!shown.isEmpty()) {
                list.addQuad(paint, cornersOf(shown, state.toWorld * toSprite),
                             cornersOf(shown, frame->getTransformToTexture() * toPicture));
            }
        }
    }
}

} // namespace engine
