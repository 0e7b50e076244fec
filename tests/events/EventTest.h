#pragma once

#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "events/EventTime.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SaveText.h"

#include <set>

/// What the tests of the events share.
class EventTest : public GameTest {
protected:
    static int64_t at(std::string_view localTime) { return engine::clock::parseLocalTime(localTime).value(); }
    static int64_t now() { return event_time::now(); }
    static CGameData& player() { return *CGameData::data(); }

    /// The live row: a test sets the columns that its sums rest on.
    static Record product(int fid) { return CDataConfig::config()->getProductDataWithFID(fid); }

    /// Every value that comes up in many draws.
    template <class Draw>
    static auto outcomesOf(Draw draw)
    {
        std::set<decltype(draw())> outcomes;
        for (int count = 0; count < 1000; ++count)
            outcomes.insert(draw());
        return outcomes;
    }

    template <class Draw>
    static std::pair<int, int> rangeOf(Draw draw)
    {
        const auto outcomes = outcomesOf(draw);
        return {*outcomes.begin(), *outcomes.rbegin()};
    }

    /// Lets the events' clocks tick at least once.
    void tick() { wait(0.2); }

    /// Moves the clock without letting it tick.
    void moveTo(int64_t time)
    {
        engine::clock::fixAt(time);
        step();
    }

    void saveAndRestart()
    {
        CGameData::saveGameData();
        restart();
    }
};
