#pragma once

#include "casino/machine/SpinResult.h"
#include "engine/scene/LayerColor.h"

#include <vector>

class CSlotMachine;

/// The winning lines of a spin over the reels, one picture each: all of them at once, or one at a time.
class CLineLayer : public engine::LayerColor {
public:
    static CLineLayer* createWithSize(engine::Size size, int rows, int columns, CSlotMachine* machine);

    bool initWithSize(engine::Size size, int rows, int columns, CSlotMachine* machine);

    /// Shows all of them, in their order.
    void setDrawLine(const std::vector<CLine>& lines, bool draw = true);

    /// Shows only the line at that place of the list; none for a place past it.
    void setDrawLineWithIndex(int index);
    void hideLine();

    const std::vector<CLine>& getLineArray() const { return m_lines; }
    int getShownIndex() const { return m_shownIndex; }

    /// The place of the first line that runs across every column; -1 when none does.
    int get5OfKindLineIndex() const;

    static float getLineRandomDistance();

    static std::string getLineSheet(const CSlotMachine& machine, bool second);

protected:
    virtual void addLineSprite(const CLine& line, int place);

    int m_rows = 0;
    int m_columns = 0;
    engine::Size m_cellSize;
    CSlotMachine* m_machine = nullptr;
    std::vector<CLine> m_lines;
    bool m_drawLines = false;
    int m_shownIndex = -1;
};

/// The overlay of the four-row screen: its lines are white pictures, tinted by their place in the list.
class CLineLayer2 : public CLineLayer {
public:
    static CLineLayer2* createWithSize(engine::Size size, int rows, int columns, CSlotMachine* machine);

protected:
    void addLineSprite(const CLine& line, int place) override;
};
