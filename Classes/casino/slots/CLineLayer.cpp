/*
 * Shows the winning lines of a spin over the reels, one sprite per line. initWithSize loads the
 * sprite sheet for the machine, setDrawLine stores the list and draws all of it, and
 * setDrawLineWithIndex then draws a single entry of that stored list. Both clear the children and
 * go through the virtual addLineSprite, where the two classes part: CLineLayer hangs its pictures
 * from their top left corner, CLineLayer2 stands them on their bottom left corner and tints them.
 */
#include "casino/slots/CLineLayer.h"

#include "casino/machine/CSlotMachine.h"
#include "core/CGameConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace engine;

namespace {
constexpr float kLineScale = 5.0f / 3;
constexpr float kLineScale2 = 2;
constexpr float kLineX = 40;
constexpr float kLineX2 = 8;

/// The pictures leave this much room above a line's y for the stroke of its highest point.
constexpr float kLineHeadroom = 48;

// Looked up by line index. There are 30 entries, and CLineLayer draws nothing for an index beyond
// them.
constexpr float kLineTops[] = {320, 506, 112, 494, 489, 486, 495, 499, 498, 465, 469, 513, 481, 506, 487,
                               473, 518, 480, 455, 497, 495, 531, 461, 501, 485, 485, 472, 471, 517, 465};

constexpr float kLineBottoms2[] = {380, 228, 532, 76, 76,  228, 76, 76, 380, 76,  76, 76, 228, 76,  380, 76,  228,
                                   76,  380, 76,  76, 228, 380, 76, 76, 228, 380, 76, 76, 76,  228, 76,  228, 76};
// Used for line indexes from 34 on, which kLineBottoms2 does not list.
constexpr float kLineBottom2Rest = 76;

constexpr Color kLineColours2[] = {
    {255, 0, 0},    {255, 156, 0},  {102, 255, 0},   {0, 180, 255},   {156, 0, 255},  {249, 150, 150}, {255, 237, 36},
    {55, 138, 0},   {10, 59, 126},  {245, 59, 226},  {245, 76, 31},   {248, 211, 35}, {71, 178, 0},    {44, 229, 250},
    {99, 1, 161},   {151, 12, 12},  {227, 141, 6},   {217, 235, 93},  {4, 108, 187},  {156, 15, 148},  {253, 195, 195},
    {119, 78, 21},  {11, 116, 3},   {10, 59, 126},   {213, 146, 254}, {192, 14, 14},  {254, 255, 223}, {86, 214, 0},
    {2, 145, 204},  {113, 7, 112},  {255, 102, 102}, {248, 181, 35},  {49, 84, 13},   {18, 83, 133},   {205, 19, 186},
    {90, 35, 35},   {169, 105, 13}, {49, 84, 13},    {24, 173, 169},  {127, 4, 205},  {169, 69, 42},   {255, 247, 152},
    {181, 227, 83}, {26, 182, 200}, {255, 127, 242}, {112, 22, 22},   {91, 62, 23},   {90, 161, 27},   {5, 76, 155},
    {71, 7, 113},
};
} // namespace

// The fire-and-ice machine has a sheet per overlay class; other machines share two sheets by odd
// and even FID, so FID 7 loads room_line_1.plist and FID 8 room_line_2.plist.
std::string CLineLayer::getLineSheet(const CSlotMachine& machine, bool second)
{
    if (machine.getMachineType() == kMachineFireAndIce)
        return second ? fmt::format("room_line_{}.plist", machine.getFID()) : "room_line_101.plist";
    return machine.getFID() % 2 ? "room_line_1.plist" : "room_line_2.plist";
}

CLineLayer* CLineLayer::createWithSize(Size size, int rows, int columns, CSlotMachine* machine)
{
    auto* layer = engine::create<CLineLayer>();
    return layer->initWithSize(size, rows, columns, machine) ? layer : nullptr;
}

bool CLineLayer::initWithSize(Size size, int rows, int columns, CSlotMachine* machine)
{
    // Must come before the divisions by columns and rows and before the machine is dereferenced
    // below; createWithSize turns the false into a null layer.
    if (!machine || rows <= 0 || columns <= 0)
        return false;
    setColor(kBlack);
    setOpacity(0);
    setContentSize(size);
    m_rows = rows;
    m_columns = columns;
    m_cellSize = {size.width / columns, size.height / rows};
    m_machine = machine;
    // The cast sees CLineLayer2 because the object is fully constructed by now; in the CLineLayer
    // constructor it would still be null.
    spriteFrames().addSheet(getLineSheet(*machine, dynamic_cast<CLineLayer2*>(this) != nullptr));
    return true;
}

void CLineLayer::setDrawLine(const std::vector<CLine>& lines, bool /*draw*/)
{
    m_lines = lines;
    // -1 means that no single line has been picked since this list was set.
    m_shownIndex = -1;
    removeAllChildren();
    for (size_t i = 0; i < m_lines.size(); ++i)
        addLineSprite(m_lines[i], static_cast<int>(i));
}

void CLineLayer::setDrawLineWithIndex(int index)
{
    removeAllChildren();
    // An index outside the list leaves the overlay empty and m_shownIndex at its earlier value.
    if (index < 0 || index >= static_cast<int>(m_lines.size()))
        return;
    m_shownIndex = index;
    addLineSprite(m_lines[index], index);
}

void CLineLayer::hideLine() { removeAllChildren(); }

int CLineLayer::get5OfKindLineIndex() const
{
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].runLength >= m_columns)
            return static_cast<int>(i);
    return -1;
}

// lrand48() is never negative, so the remainder runs from 0 to 39 and the result from 20 down to
// -19.
float CLineLayer::getLineRandomDistance() { return static_cast<float>(20 - lrand48() % 40); }

void CLineLayer::addLineSprite(const CLine& line, int /*place*/)
{
    if (line.index < 0 || line.index >= static_cast<int>(std::size(kLineTops)))
        return;
    Sprite* sprite = Sprite::create(fmt::format("slots_line_{}.png", line.index + 1));
    sprite->setAnchorPoint({0, 1});
    sprite->setScale(m_machine->getMachineType() == kMachineFireAndIce ? kLineScale2 : kLineScale);
    // With the anchor at the top left, y is the picture's top edge: line index 0 gives 320 + 48 =
    // 368 before autoPosition.
    sprite->setPosition(CGameConfig::autoPosition(kLineX, kLineTops[line.index] + kLineHeadroom));
    addChild(sprite);
}

CLineLayer2* CLineLayer2::createWithSize(Size size, int rows, int columns, CSlotMachine* machine)
{
    auto* layer = engine::create<CLineLayer2>();
    return layer->initWithSize(size, rows, columns, machine) ? layer : nullptr;
}

void CLineLayer2::addLineSprite(const CLine& line, int place)
{
    if (line.index < 0)
        return;
    const float bottom =
        line.index < static_cast<int>(std::size(kLineBottoms2)) ? kLineBottoms2[line.index] : kLineBottom2Rest;
    Sprite* sprite = Sprite::create(fmt::format("slots_line_{}.png", line.index + 1));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(m_machine->getMachineType() == kMachineFireAndIce ? kLineScale2 : kLineScale);
    sprite->setPosition(CGameConfig::autoPosition(kLineX2, bottom));
    // The tint follows the place in the list, not the line index, so neighbouring wins differ in
    // colour; after 50 colours it starts over, and place 50 is red like place 0.
    sprite->setColor(kLineColours2[place % std::size(kLineColours2)]);
    addChild(sprite);
}
